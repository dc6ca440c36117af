#pragma once
// Databases of the table engine: a database is a folder of dBASE tables, reached by a
// registered name (driver "STANDARD", parameter "Path=") or named directly by its folder.
// Index tags live in memory: the tags a table was created with are remembered for its
// file (and follow its copies and renames); a file of unknown tags (another program's)
// opened on a field's name is indexed by that field.
#include <string>
#include <vector>

// An index tag: ascending on the field of its name unless an expression of fields joined
// by '+' is given ("TURNO+NIVEL+CURSO+GRUPO").
struct DefIndice {
  std::string nombre;
  std::string expresion;
  bool descendente = false;
};

DefIndice Indice(const std::string& nombre, const std::string& expresion = "", bool descendente = false);
DefIndice IndiceDescendente(const std::string& nombre);

class BaseDatos {
 public:
  std::string NombreBaseDatos;
  std::string Controlador = "STANDARD";
  std::vector<std::string> Parametros;  // "Path=<folder>"

  BaseDatos() = default;
  BaseDatos(const BaseDatos&) = delete;
  BaseDatos& operator=(const BaseDatos&) = delete;
  ~BaseDatos();

  // Registers the name with the folder of "Path=" (names compare without regard to case).
  void Abrir();
  void Cerrar();
  bool Conectada() const { return conectada_; }

 private:
  bool conectada_ = false;
  std::string registrada_;
};

// The folder of a registered name, else the text taken as a folder (through RutaLocal).
std::string CarpetaDeBaseDatos(const std::string& nombre);
// The file of a table: the database's folder and the table name, ".DBF" added when the
// name has no extension, matched against the folder without regard to case.
std::string RutaDeTabla(const std::string& baseDatos, const std::string& tabla);

// Exact byte copy of a file, aware of open tables: the source's pending rows are written
// first, the tags of a table file follow the copy, and an open target sees the new rows.
// False when the source cannot be read or the target cannot be written (the target is then
// left as it was: the copy goes through a temporary file renamed over it).
bool CopiarArchivoTabla(const std::string& destino, const std::string& origen);
// Writes the pending rows of every open table to disk.
void VolcarTablasAbiertas();
// True while some table object has the file open.
bool ArchivoEnUso(const std::string& ruta);
