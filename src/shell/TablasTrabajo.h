#pragma once
// The layouts of the working tables: every table's file, fields in their stored order and
// index tags. The data module gives them to its table components; the recreation creates
// the tables from them.
#include <string>
#include <vector>

#include "platform/BaseDatos.h"
#include "platform/Dbf.h"

struct EstructuraTabla {
  std::string archivo;  // file name as the program names it
  std::vector<DefCampo> campos;
  std::vector<DefIndice> indices;
};

// Data tables and their lists.
EstructuraTabla EstructuraNomAsg();
EstructuraTabla EstructuraProf();
EstructuraTabla EstructuraGrup();
EstructuraTabla EstructuraAula();
EstructuraTabla EstructuraAsig();
EstructuraTabla EstructuraAsigProf();
EstructuraTabla EstructuraConex();
EstructuraTabla EstructuraDepart();
EstructuraTabla EstructuraAsigDepart();
EstructuraTabla EstructuraTextosCelda();
EstructuraTabla EstructuraSTOcup();
EstructuraTabla EstructuraNivCur();

// Report tables of the solution windows: the eight session lists share one layout.
EstructuraTabla EstructuraSesiones(const std::string& archivo);
EstructuraTabla EstructuraInfoProf();
EstructuraTabla EstructuraProfDisp();
EstructuraTabla EstructuraAulasDisp();

// Errors, incidents, generation weights, export.
EstructuraTabla EstructuraErrores();
EstructuraTabla EstructuraInciden();
EstructuraTabla EstructuraConfGen();
EstructuraTabla EstructuraSoluc();

// Templates (database "VantorPl") and the import layout of the "Import" folder's "asig.dbf".
EstructuraTabla EstructuraNomAsgPl();
EstructuraTabla EstructuraNivCurPl();
EstructuraTabla EstructuraAsigCurPl();
EstructuraTabla EstructuraAsigImport();

class Tabla;
// Opens `t` on the layout `e` in the folder `carpeta`, creating the file when it is missing. A
// table already open is closed first; one without a component name yet is called `nombre`.
void AbrirTablaCreandola(Tabla& t, const EstructuraTabla& e, const std::string& carpeta, const char* nombre);

// The names of the 140 day-hour fields of the availability reports (L1..L20, M1.., .. D20).
std::vector<std::string> CamposDiaHora();
