#pragma once
// The errors table and the conventions every consistency check shares: one row per
// finding (text, table code, row of the record as the grid shows it, column code), the
// errors-found flags, the row numbers of the records in their working tables, and the
// switch that turns the table checks off while the tables are being rewritten.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/Traduccion.h"

// Table codes written to TABLA.
inline constexpr const char* TABLA_NOMASG = "NOMASG";
inline constexpr const char* TABLA_ASIG = "ASIG";
inline constexpr const char* TABLA_ASIGPROF = "ASIGPROF";
inline constexpr const char* TABLA_GRUPOS = "GRUPOS";
inline constexpr const char* TABLA_PROFES = "PROFES";
inline constexpr const char* TABLA_AULAS = "AULAS";
inline constexpr const char* TABLA_DEPART = "DEPART";
inline constexpr const char* TABLA_NINGUNA = "";

inline constexpr int32_t LARGO_TEXTO_ERROR = 100;  // TEXTO field of "errores.dbf"

// 1 once a finding about a record has been appended; while set no generation starts and
// the solution windows cannot be entered.
extern int32_t HayErrores;
// 1 once an "ASIG" row other than the lines' section header has been appended.
extern int32_t ErroresEnTablas;
// 0 while the tables are being rewritten from the model: the table checks do nothing.
extern uint8_t ValidacionActiva;

// Row numbers (from 1, in grid order) of the records in their working tables; 0 for a
// record never numbered. They keep their values from one pass to the next.
extern int32_t LineaNomAsg[4000];
extern int32_t LineaGrup[1000];
extern int32_t LineaProf[1000];
extern int32_t LineaAula[1000];
extern int32_t LineaAsigProf[1000];

// One row of the errors table.
struct TFilaError {
  std::string Texto;
  std::string Tabla;
  int32_t Linea = -1;
  int32_t Item = -1;
};

// Appends one row (the text cut to 100 characters); a row with linea > -1 raises
// HayErrores; an "ASIG" row whose text is not the lines' header raises ErroresEnTablas.
void AnadirError(const char* texto, const char* tabla, int32_t linea, int32_t item);

// A finding about one record. A record the table does not show (linea -1) is still an
// error: the flag is raised whatever the row, so such a data set is never generated.
void AnadirErrorRegistro(const std::string& texto, const char* tabla, int32_t linea, int32_t item);

// A section header row: translated text, table code, no row, no column.
void AnadirCabecera(const char* clave, const char* porDefecto, const char* tabla, const char* sufijo = "");

// Empties the errors table and clears HayErrores.
void VaciarTablaErrores();
// The rows appended since the table was last emptied, in order.
const std::vector<TFilaError>& FilasErrores();
// Keeps the first `n` rows and drops the later ones, the flags as they are: a pass that must
// cite its rows again takes back what it wrote.
void RecortarErrores(size_t n);

// Where the rows go besides the list above: the data module's "errores.dbf" once it is
// open. Installed by the shell; tests leave it empty.
using EscritorErrores = std::function<void(const TFilaError&)>;
using VaciadorErrores = std::function<void()>;
void InstalarTablaErrores(EscritorErrores escribir, VaciadorErrores vaciar);

// The IDs of a working table's rows, in the order its grid shows them; nothing when the
// table is not open. Installed by the shell over the data module's tables; tests install
// their own to show records in any order. Without one, the records in use in record order.
using LectorIdsTabla = std::function<std::optional<std::vector<int32_t>>(const std::string& tabla)>;
void InstalarLectorIdsTabla(LectorIdsTabla lector);
std::optional<std::vector<int32_t>> IdsTabla(const std::string& tabla);
// The rows as the data-entry window writes a table from the model: the records in use in
// record order, the placeholder row of the open teacher or room first.
std::optional<std::vector<int32_t>> IdsTablaSegunModelo(const std::string& tabla);

// Gives every row whose ID is below capacidad the next number from 1 in entradas[ID]
// (entradas holds tamEntradas numbers).
void NumerarFilas(const std::vector<int32_t>& ids, int32_t capacidad, int32_t* entradas, int32_t tamEntradas);

// The row of a record in its table as shown, counted from 0: its number − 1, one more when
// the table shows a placeholder row above the records; -1 for a record never numbered.
int32_t FilaMostrada(int32_t numero, bool conFilaComodin);

// The translated text of a message key (section "Otros"), or its Spanish default.
std::string TextoMensaje(const char* clave, const char* porDefecto);

// The translated text of a message key formatted safely with its values.
std::string MensajeFormateado(const char* clave, const char* porDefecto, std::initializer_list<ArgFormato> args);

// Keeps the data module's ComprobandoTablas set while a check pass walks the tables, and
// clears it on every way out of the pass.
class PasoComprobacion {
 public:
  PasoComprobacion();
  ~PasoComprobacion();
  PasoComprobacion(const PasoComprobacion&) = delete;
  PasoComprobacion& operator=(const PasoComprobacion&) = delete;
};
using MarcadorComprobando = std::function<void(int32_t)>;
void InstalarMarcadorComprobando(MarcadorComprobando marcar);
