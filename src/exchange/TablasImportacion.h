#pragma once
// What every import routine shares: the tables it reads (another program's dBASE files,
// checked field by field and value by value) and the working tables it fills, which are
// built aside and put in place only once every table has been read. A table that cannot be
// imported therefore leaves the working tables, and the model, as they were.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Tabla.h"

struct EstructuraTabla;

// A descriptive text longer than its field, cut to it: where it was (Windows-1252).
struct TextoCortado {
  std::string tabla;
  int fila = 0;
  std::string campo;
};
// What the user is told once the import is done: how many texts were cut, and which (the first
// twenty).
std::string MensajeTextosCortados(const std::vector<TextoCortado>& cortados);

// A table that cannot be imported: its name and what is wrong with it (both Windows-1252).
class ErrorImportacion : public std::runtime_error {
 public:
  ErrorImportacion(std::string tabla, std::string detalle);
  const std::string& Tabla() const { return tabla_; }
  const std::string& Detalle() const { return detalle_; }
  // "No se puede importar la tabla <tabla>: <detalle>. No se ha importado nada."
  std::string Mensaje() const;

 private:
  std::string tabla_, detalle_;
};

// A table of the converters' folder or of the "Import" folder, read in its physical order.
// Every failure, the table engine's included, is an ErrorImportacion naming the table.
class TablaOrigen {
 public:
  // Opens <carpeta>/<nombre>.DBF (found without regard to case).
  TablaOrigen(const std::string& carpeta, const std::string& nombre);
  // The file exists (an import skips a table that does not).
  static bool Existe(const std::string& carpeta, const std::string& nombre);

  const std::string& Nombre() const { return nombre_; }
  // Refused when any of these fields is missing.
  void Exigir(std::initializer_list<const char*> campos);
  bool Tiene(const std::string& campo);
  // Rows: Primero / Siguiente / Eof, with Fila() the 1-based row being read (for messages).
  void Primero();
  void Siguiente();
  bool Eof() const;
  int Fila() const { return fila_; }
  // More rows than `maximo` are refused (the model holds no more).
  void LimitarFilas(int maximo);

  // The field's text without the blanks around it; "" for a field the table lacks when
  // `opcional` is set. A text holding a control character (a NUL inside it included) is
  // refused, naming the row and the field; so is one longer than `largo`.
  std::string Texto(const std::string& campo);
  std::string Texto(const std::string& campo, size_t largo);
  std::string TextoOpcional(const std::string& campo);
  // A descriptive text (a name, a department, a period's times): one longer than `largo` is
  // cut to it and noted in Cortados(). Keys and references are never cut (Texto above).
  std::string TextoRecortado(const std::string& campo, size_t largo);
  const std::vector<TextoCortado>& Cortados() const { return cortados_; }
  // A key of the table (an abbreviation), as Texto with its length; refused, naming both
  // rows, when the blanks taken from around it make it the key of an earlier row that reads
  // otherwise (" PEPE" after "PEPE"). Keys the table itself repeats are left to the checks of
  // the data.
  std::string Clave(const std::string& campo, size_t largo);
  // The field read as a number: 0 when empty; refused when it is not a number or lies
  // outside [minimo, maximo].
  double Numero(const std::string& campo, double minimo, double maximo);
  // A count the working tables keep in a small whole number (pupils, a teacher's hours a
  // day): 0 to 32767, cut to a whole number; 0 when empty.
  int64_t Cantidad(const std::string& campo);
  bool Logico(const std::string& campo);
  // A connection number as the lines keep it: empty, or a whole number up to 999.
  std::string Conexion(const std::string& campo);
  // The table itself, for what the helpers above do not cover (writing back its numbers).
  ::Tabla& Tabla() { return tabla_; }
  [[noreturn]] void Rechazar(const std::string& detalle) const;
  [[noreturn]] void RechazarValor(const std::string& campo, const std::string& valor) const;

 private:
  // The field's text as the table holds it, without its padding.
  std::string TextoLeido(const std::string& campo);
  void ExigirLargo(const std::string& campo, const std::string& texto, size_t largo) const;

  std::string nombre_;
  ::Tabla tabla_;
  int fila_ = 0;
  std::vector<TextoCortado> cortados_;
  // Per key field, each key met: its first row and its text as read there.
  std::map<std::string, std::map<std::string, std::pair<int, std::string>>> claves_;
};

// A whole number as the converters write it ("12", " 3 ", "+4"); nothing for anything else.
std::optional<int64_t> LeerEntero(const std::string& texto);
// A decimal number, with '.' or ',' as its decimal sign; nothing for anything else.
std::optional<double> LeerReal(const std::string& texto);

// Working tables being filled aside, in a folder of their own; Instalar puts each in place of
// the working table of the same name in the program folder. Dropping the object unused
// leaves the working tables untouched.
class TablasNuevas {
 public:
  TablasNuevas();
  ~TablasNuevas();
  TablasNuevas(const TablasNuevas&) = delete;
  TablasNuevas& operator=(const TablasNuevas&) = delete;

  // The new, empty table of that layout, open; the same object on a second call.
  ::Tabla& Tabla(const EstructuraTabla& estructura);
  // Closes every new table and copies it over its working table.
  void Instalar();
  // The texts a source table had cut, to be told once the import is in place.
  void Anotar(const TablaOrigen& origen);
  const std::vector<TextoCortado>& Cortados() const { return cortados_; }

 private:
  struct Nueva;
  std::string carpeta_;
  std::vector<TextoCortado> cortados_;
  std::vector<std::unique_ptr<Nueva>> tablas_;
};

// The preference grid of a line, group, teacher or room with every half hour free.
const std::string& CuadroLibre();

// What the imports put alike into a new row: fields copied by name (whole, or refused); a group's, teacher's or room's numbers
// (N = 10, 20, 30 ..., ID = 0, 1, 2 ...); a subject name's numbers (N = 1, 2, 3 ...) and
// its default weight and colours; free preference grids; grids copied from the source,
// free where the source has none or leaves one empty.
void CopiarCampos(TablaOrigen& o, Tabla& t, std::initializer_list<const char*> campos);
// One text into a field of the new row, whole: a text longer than a text field is refused.
void CopiarTexto(TablaOrigen& o, const std::string& origen, Tabla& t, const char* destino);
// The same for a key (TablaOrigen::Clave).
void CopiarClave(TablaOrigen& o, const std::string& origen, Tabla& t, const char* destino);
// A descriptive text into a text field of the new row, cut to the field (and noted) when longer.
void CopiarDescripcion(TablaOrigen& o, const std::string& origen, Tabla& t, const char* destino);
void NumerarEntidad(Tabla& t, int i);
void NuevoNombreAsig(Tabla& t, int i);
void CuadrosLibres(Tabla& t);
void CopiarCuadros(TablaOrigen& o, Tabla& t);
// NHORAS and SESI of a new line from the source's weekly hours (cut to a whole number) and
// sessions (their first 14 characters, a longer text noted as cut); a line of less than one
// hour becomes one session of one hour. Hours that NHORAS cannot hold are refused. Returns
// the SESI stored.
std::string PonerHorasSesiones(TablaOrigen& o, Tabla& t, const char* horas, const char* sesiones);
