#pragma once
// dBASE data files (.DBF, dBASE III+/IV layout): field definitions, reading with a full
// check of the header against the file, writing, and the coding of one field's bytes.
// Texts are Windows-1252 bytes; the files we write carry the code page byte of 1252 and
// no production-index flag, so any dBASE reader opens them.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// Every failure of the table engine; the message names the file or table concerned.
class ErrorBaseDatos : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The types the program asks for ("C10", "S", "I", "F", "L"), plus dates and the field
// kinds we only carry along (memo and other foreign kinds: read as empty, kept as stored).
enum class TipoCampo : char { Texto = 'C', Corto = 'S', Entero = 'I', Real = 'F', Logico = 'L', Fecha = 'D', Otro = 'M' };

struct DefCampo {
  std::string nombre;
  TipoCampo tipo = TipoCampo::Texto;
  int ancho = 0;      // bytes in the record
  int decimales = 0;
  char tipoDbf = 'C'; // the type letter in the file
};

// A field as the program defines it: tipo "C" followed by the width, or "S", "I", "F", "L", "D".
DefCampo Campo(const std::string& nombre, const std::string& tipo);
// The same short form back ("C10", "S", ...); "M" for carried-along kinds.
std::string CodigoTipo(const DefCampo& campo);

// Live records in file order, each without its deletion byte.
struct ContenidoDbf {
  std::vector<DefCampo> campos;
  std::vector<std::string> registros;
};

int LongitudRegistro(const std::vector<DefCampo>& campos);     // without the deletion byte
std::vector<int> Desplazamientos(const std::vector<DefCampo>& campos);

// Reads a table file: its header first, then only the records it declares; a missing,
// truncated or malformed file raises ErrorBaseDatos naming it.
ContenidoDbf LeerDbf(const std::string& ruta);
// The same over bytes already in memory; `nombre` goes into the messages.
ContenidoDbf InterpretarDbf(const std::string& bytes, const std::string& nombre);

std::string ComponerDbf(const ContenidoDbf& contenido);
// Writes through a temporary file of its own renamed over the target, so a failed write
// leaves the old file and two writes at once never spoil each other.
void EscribirDbf(const std::string& ruta, const ContenidoDbf& contenido);

// One field's bytes as text: texts without trailing blanks, numbers trimmed, logicals
// "T"/"F" (empty when unset), dates "YYYYMMDD"; carried-along kinds read as empty.
std::string LeerTextoCampo(const DefCampo& campo, const char* bytes);
bool CampoNulo(const DefCampo& campo, const char* bytes);
double LeerNumeroCampo(const DefCampo& campo, const char* bytes);  // 0 when empty or not a number
bool LeerLogicoCampo(const DefCampo& campo, const char* bytes);

// Writing: texts are cut to the width and padded with blanks; numbers are checked against
// the field's range; an empty text leaves the field empty. Bad values raise ErrorBaseDatos.
void EscribirTextoCampo(const DefCampo& campo, char* bytes, const std::string& valor);
void EscribirNumeroCampo(const DefCampo& campo, char* bytes, double valor);
void EscribirLogicoCampo(const DefCampo& campo, char* bytes, bool valor);

bool EsNumerico(const DefCampo& campo);
