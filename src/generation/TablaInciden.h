#pragma once
// The incidents table "inciden.dbf" of the program folder: faults of the data met during a
// run (a teacher left open that could not be resolved, a connection short of teachers), at
// most one row per assignment line, emptied when a run starts and listed when it ends.
#include <cstdint>
#include <string>
#include <vector>

class Tabla;

struct TFilaIncidencia {
  int32_t NAsig = 0;
  std::string Texto;  // Windows-1252, at most 200 characters
};

// Points `t` at "inciden.dbf" in `carpeta` with index "NASIG", creating the file with its
// layout when it is missing, and opens it.
void AbrirTablaInciden(Tabla& t, const std::string& carpeta);
// Every row removed (fields and tag kept); the file is created when missing.
void VaciarTablaInciden(const std::string& carpeta);
// Appends a row unless the line already has one; true when added.
bool AnadirFilaInciden(const std::string& carpeta, int32_t linea, const std::string& texto);
// The rows in NASIG order.
std::vector<TFilaIncidencia> LeerTablaInciden(const std::string& carpeta);
