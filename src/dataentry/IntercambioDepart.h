#pragma once
// The department exchange with the companion planning program, through four dBASE tables in
// the exchange folder "Departamentos" of the program folder:
//   Depart.dbf      the department and its week (one row);
//   Profe.dbf       its teachers, with their availability grids (CUAD1, CUAD2);
//   asigdepart.dbf  its active lines;
//   AsigDeProf.dbf  one row per teacher and active line, with the groups the teacher takes
//                   (NGRUPOSPRO, which the companion fills in).
// The export writes them for the department shown and copies them to a folder the user
// chooses; the import takes a folder the companion wrote, checks every table and value it
// reads before anything changes, copies the tables into the exchange folder and merges the
// group counts into the department's lines and the grids into its teachers.
//
// dBASE field names hold ten characters: the groups of a teacher travel in NGRUPOSPRO and
// the used groups of a line in NGRUPOSUSA.
#include <string>
#include <vector>

// The exchange folder.
std::string CarpetaDepartamentos();

// Writes the four tables of department `departamento` into `carpeta` (made when missing):
// its active lines as TablaAsigDepart shows them, its teachers by abbreviation with their
// grids from the model. Raises ErrorBaseDatos when a table cannot be written.
void EscribirTablasDepartamento(const std::string& carpeta, const std::string& departamento);

// What an exchange folder brings back for one department, every value checked.
struct GruposProfesor {
  std::string Prof, Asig, Nivel, Curso;
  int Grupos = 0;
};
struct CuadroProfesor {
  std::string Abrev, Depart, Cuad1, Cuad2;
};
struct DatosDepartamento {
  std::vector<GruposProfesor> Grupos;   // AsigDeProf.dbf, in its stored order
  std::vector<CuadroProfesor> Cuadros;  // Profe.dbf (none when the folder has no Profe.dbf)
  std::vector<std::string> Archivos;    // the table files of the folder, as found
};
// Reads and checks the tables of an exchange folder; ErrorImportacion (exchange/) names the
// table and what is wrong with it. A folder without AsigDeProf.dbf gives no files at all.
DatosDepartamento LeerTablasDepartamento(const std::string& carpeta);

// Merges checked data into department `departamento`: the group counts into its active
// lines (through TablaAsigDepart, each changed row copied into its line), the grids into its
// teachers (the model and prof.dbf). Returns how many lines and teachers it reached; what
// could not be recorded goes to `avisos`.
int AplicarDatosDepartamento(const DatosDepartamento& datos, const std::string& departamento,
                             std::vector<std::string>& avisos);

// The buttons "Exportar hacia VantorDep" and "Importar desde VantorDep" of the department
// page, with their folder dialogs and messages. Cancelling a folder dialog changes nothing.
void ExportarDepartamento(const std::string& departamento);
void ImportarDepartamento(const std::string& departamento);
