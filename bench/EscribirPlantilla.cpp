// Writes the template that ships in data/plantillas/: the subjects of a Spanish secondary
// school (ESO 1st to 4th, Bachillerato 1st and 2nd) with their usual weekly hours, common
// ("C") or optional ("O"), one session an hour. The build copies it into the program
// folder's "plantillas", where the add-group dialog and the templates window find it.
//
//   EscribirPlantilla "data/plantillas/ESO y Bachillerato"
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "model/Modelo.h"
#include "platform/Tabla.h"
#include "shell/TablasTrabajo.h"

namespace {

// One subject for the names table: Abrev goes to ABREV and is the text the course entries in
// kCursos repeat, Corta goes to ABREV8, and Nombre goes to NOMBRE.
struct Asignatura {
  const char* Abrev;
  const char* Corta;  // eight letters at most
  const char* Nombre;
};

// The order of this table fixes each subject's number N (the first entry gets 1) and, through that
// number, its background colour.
const Asignatura kAsignaturas[] = {
    {"LEN", "Lengua", "Lengua Castellana y Literatura"},
    {"MAT", "Matem.", "Matem\xE1ticas"},
    {"ING", "Ingl\xE9s", "Ingl\xE9s"},
    {"GEH", "Geo.Hist", "Geograf\xED" "a e Historia"},
    {"BYG", "Biolog\xED" "a", "Biolog\xED" "a y Geolog\xED" "a"},
    {"FYQ", "F\xEDs.Qu\xEDm", "F\xEDsica y Qu\xEDmica"},
    {"EF", "Ed.F\xEDs.", "Educaci\xF3n F\xEDsica"},
    {"MUS", "M\xFAsica", "M\xFAsica"},
    {"TEC", "Tecnol.", "Tecnolog\xED" "a y Digitalizaci\xF3n"},
    {"EPV", "Pl\xE1stica", "Educaci\xF3n Pl\xE1stica, Visual y Audiovisual"},
    {"TUT", "Tutor\xED" "a", "Tutor\xED" "a"},
    {"EVC", "Valores", "Educaci\xF3n en Valores C\xEDvicos y \xC9ticos"},
    {"REL", "Religi\xF3n", "Religi\xF3n"},
    {"AEDU", "At.Educ.", "Atenci\xF3n Educativa"},
    {"FRA", "Franc\xE9s", "Franc\xE9s"},
    {"ALE", "Alem\xE1n", "Alem\xE1n"},
    {"CCL", "Cult.Cl\xE1", "Cultura Cl\xE1sica"},
    {"CYR", "Rob\xF3tica", "Computaci\xF3n y Rob\xF3tica"},
    {"OYE", "Oratoria", "Oratoria y Emprendimiento"},
    {"MATA", "Mat. A", "Matem\xE1ticas A"},
    {"MATB", "Mat. B", "Matem\xE1ticas B"},
    {"LAT", "Lat\xEDn", "Lat\xEDn"},
    {"ECO", "Econom\xED" "a", "Econom\xED" "a y Emprendimiento"},
    {"DIG", "Digital.", "Digitalizaci\xF3n"},
    {"EXP", "Exp.Art.", "Expresi\xF3n Art\xEDstica"},
    {"FOP", "FOPP", "Formaci\xF3n y Orientaci\xF3n Personal y Prof."},
    {"FIL", "Filosof.", "Filosof\xED" "a"},
    {"BGC", "Biol.Geo", "Biolog\xED" "a, Geolog\xED" "a y C. Ambientales"},
    {"DIB", "Dibujo T", "Dibujo T\xE9" "cnico"},
    {"TIN", "Tec.Ing.", "Tecnolog\xED" "a e Ingenier\xED" "a"},
    {"GRI", "Griego", "Griego"},
    {"HMC", "H.M.C.", "Historia del Mundo Contempor\xE1neo"},
    {"MCS", "Mat.CCSS", "Matem\xE1ticas Aplicadas a las CC. SS."},
    {"LIT", "Lit.Univ", "Literatura Universal"},
    {"TIC", "TIC", "Tecnolog\xED" "as de la Informaci\xF3n"},
    {"ANA", "Anatom\xED" "a", "Anatom\xED" "a Aplicada"},
    {"HES", "H.Espa\xF1" "a", "Historia de Espa\xF1" "a"},
    {"HFI", "H.Filos.", "Historia de la Filosof\xED" "a"},
    {"FIS", "F\xEDsica", "F\xEDsica"},
    {"QUI", "Qu\xEDmica", "Qu\xEDmica"},
    {"BIO", "Biolog\xED" "a", "Biolog\xED" "a"},
    {"GEO", "Geograf.", "Geograf\xED" "a"},
    {"HAR", "H.Arte", "Historia del Arte"},
    {"EMP", "Empresa", "Empresa y Dise\xF1o de Modelos de Negocio"},
    {"PSI", "Psicolog", "Psicolog\xED" "a"},
};

// A subject of a level and course: common or optional, and its weekly hours.
struct Materia {
  // Written as the ABREV text of the course's subject record, so it has to match the Abrev of an
  // entry in kAsignaturas letter for letter.
  const char* Abrev;
  // 'C' for common or 'O' for optional, written to BLOQUE as a one-character text.
  char Bloque;
  // Written as text to NHORAS, and it also sets the length of SESIONES: 4 hours gives "1111", four
  // sessions of one hour.
  int Horas;
};

// Nivel and Curso are joined to form the NIVCUR key that ties a course to its subjects, e.g. "ESO"
// and "1" give "ESO1", "BACH" and "2" give "BACH2".
struct Curso {
  const char* Nivel;
  const char* Curso;
  std::vector<Materia> Materias;
};

// Each course fills a week of 30 hours: its common subjects, one optional subject of each
// kind, and Religion or Educational Attention in ESO.
const std::vector<Curso> kCursos = {
    {"ESO", "1", {{"LEN", 'C', 4}, {"MAT", 'C', 4}, {"ING", 'C', 4}, {"GEH", 'C', 3}, {"BYG", 'C', 3},
                  {"EF", 'C', 2},  {"MUS", 'C', 2}, {"EPV", 'C', 2}, {"TEC", 'C', 2}, {"TUT", 'C', 1},
                  {"FRA", 'O', 2}, {"ALE", 'O', 2}, {"CCL", 'O', 2}, {"CYR", 'O', 2}, {"REL", 'O', 1},
                  {"AEDU", 'O', 1}}},
    {"ESO", "2", {{"LEN", 'C', 4}, {"MAT", 'C', 4}, {"ING", 'C', 4}, {"GEH", 'C', 3}, {"FYQ", 'C', 3},
                  {"EF", 'C', 2},  {"MUS", 'C', 2}, {"EPV", 'C', 2}, {"TEC", 'C', 2}, {"TUT", 'C', 1},
                  {"FRA", 'O', 2}, {"ALE", 'O', 2}, {"CCL", 'O', 2}, {"CYR", 'O', 2}, {"REL", 'O', 1},
                  {"AEDU", 'O', 1}}},
    {"ESO", "3", {{"LEN", 'C', 4}, {"MAT", 'C', 4}, {"ING", 'C', 4}, {"GEH", 'C', 3}, {"BYG", 'C', 2},
                  {"FYQ", 'C', 2}, {"EF", 'C', 2},  {"MUS", 'C', 2}, {"TEC", 'C', 2}, {"EVC", 'C', 1},
                  {"TUT", 'C', 1}, {"FRA", 'O', 2}, {"ALE", 'O', 2}, {"CCL", 'O', 2}, {"CYR", 'O', 2},
                  {"OYE", 'O', 2}, {"REL", 'O', 1}, {"AEDU", 'O', 1}}},
    {"ESO", "4", {{"LEN", 'C', 4}, {"ING", 'C', 4}, {"GEH", 'C', 3}, {"EF", 'C', 2},  {"TUT", 'C', 1},
                  {"MATA", 'O', 4}, {"MATB", 'O', 4}, {"BYG", 'O', 3}, {"FYQ", 'O', 3}, {"LAT", 'O', 3},
                  {"ECO", 'O', 3}, {"DIG", 'O', 3}, {"TEC", 'O', 3}, {"EXP", 'O', 3}, {"MUS", 'O', 3},
                  {"FRA", 'O', 3}, {"FOP", 'O', 3}, {"CYR", 'O', 2}, {"OYE", 'O', 2}, {"REL", 'O', 1},
                  {"AEDU", 'O', 1}}},
    {"BACH", "1", {{"LEN", 'C', 3}, {"ING", 'C', 3}, {"FIL", 'C', 3}, {"EF", 'C', 2},  {"TUT", 'C', 1},
                   {"MAT", 'O', 4}, {"FYQ", 'O', 4}, {"BGC", 'O', 4}, {"DIB", 'O', 4}, {"TIN", 'O', 4},
                   {"LAT", 'O', 4}, {"GRI", 'O', 4}, {"HMC", 'O', 4}, {"MCS", 'O', 4}, {"ECO", 'O', 4},
                   {"LIT", 'O', 4}, {"FRA", 'O', 2}, {"TIC", 'O', 2}, {"ANA", 'O', 2}, {"REL", 'O', 2}}},
    {"BACH", "2", {{"LEN", 'C', 3}, {"ING", 'C', 3}, {"HES", 'C', 3}, {"HFI", 'C', 3}, {"MAT", 'O', 4},
                   {"FIS", 'O', 4}, {"QUI", 'O', 4}, {"BIO", 'O', 4}, {"DIB", 'O', 4}, {"TIN", 'O', 4},
                   {"LAT", 'O', 4}, {"GRI", 'O', 4}, {"MCS", 'O', 4}, {"GEO", 'O', 4}, {"HAR", 'O', 4},
                   {"EMP", 'O', 4}, {"FRA", 'O', 2}, {"TIC", 'O', 2}, {"PSI", 'O', 2}}},
};

// The folder, table name, field definitions and index definitions must all be set before
// CrearTabla, and the table is opened straight away so records can be added. Any ErrorBaseDatos
// raised here reaches the handler in main because every call is made inside its try block.
void Crear(Tabla& t, const EstructuraTabla& e, const std::string& carpeta) {
  t.NombreBaseDatos = carpeta;
  t.NombreTabla = e.archivo;
  t.DefCampos = e.campos;
  t.DefIndices = e.indices;
  t.CrearTabla();
  t.Abrir();
}

}  // namespace

// Exit codes: 2 when the argument count is wrong, 1 on a database error, 0 when all three tables
// were written and closed.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s <carpeta de la plantilla>\n", argv[0]);
    return 2;
  }
  const std::string carpeta = argv[1];
  // The folder and any missing parent folders are created first so the tables can be created
  // inside it; a folder that already exists is left as it is.
  std::filesystem::create_directories(carpeta);
  // The model has to be reserved before LimpiarModelo runs, and PaletaColores is read further down
  // only after both calls.
  ReservarModelo();
  LimpiarModelo();  // the colour palette
  try {
    Tabla nombres, niveles, materias;
    Crear(nombres, EstructuraNomAsgPl(), carpeta);
    Crear(niveles, EstructuraNivCurPl(), carpeta);
    Crear(materias, EstructuraAsigCurPl(), carpeta);
    // Subject numbers start at 1 because n is incremented before each write.
    int n = 0;
    for (const Asignatura& a : kAsignaturas) {
      nombres.Anadir();
      nombres.Campo("N").PonerEntero(++n);
      nombres.Campo("ABREV").PonerTexto(a.Abrev);
      nombres.Campo("ABREV8").PonerTexto(a.Corta);
      nombres.Campo("NOMBRE").PonerTexto(a.Nombre);
      nombres.Campo("POND").PonerEntero(1);
      // The palette index wraps every 23 subjects: n = 1 uses entry 1, n = 23 uses entry 0, and n
      // = 24 uses entry 1 again. The value is stored as decimal text.
      nombres.Campo("COLORFONDO").PonerTexto(std::to_string(PaletaColores[n % 23]));
      nombres.Campo("ESTILOFOND").PonerEntero(4);
      nombres.Campo("COLORFUENT").PonerTexto("0");
      nombres.Grabar();
    }
    // Each course adds one record to the levels table, then one record per subject to the
    // subjects-by-course table under the same NIVCUR.
    for (const Curso& c : kCursos) {
      const std::string nivcur = std::string(c.Nivel) + c.Curso;
      niveles.Anadir();
      niveles.Campo("NIVCUR").PonerTexto(nivcur);
      niveles.Campo("NIVEL").PonerTexto(c.Nivel);
      niveles.Campo("CURSO").PonerTexto(c.Curso);
      niveles.Grabar();
      // k restarts for each course, so N numbers the subjects within a course (1, 2, ...) rather
      // than across the whole template.
      int k = 0;
      for (const Materia& m : c.Materias) {
        materias.Anadir();
        materias.Campo("N").PonerEntero(++k);
        materias.Campo("NIVCUR").PonerTexto(nivcur);
        materias.Campo("ABREV").PonerTexto(m.Abrev);
        materias.Campo("BLOQUE").PonerTexto(std::string(1, m.Bloque));
        materias.Campo("NHORAS").PonerTexto(std::to_string(m.Horas));
        // One '1' per weekly hour, meaning one session an hour: 3 hours gives "111".
        materias.Campo("SESIONES").PonerTexto(std::string(static_cast<size_t>(m.Horas), '1'));
        materias.Grabar();
      }
    }
    // The tables are closed only when every record was written; after an exception the handler
    // returns without closing them.
    for (Tabla* t : {&nombres, &niveles, &materias}) t->Cerrar();
  } catch (const ErrorBaseDatos& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
