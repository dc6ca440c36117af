#pragma once
// The element codes of a timetable cell ("As4", "Pr4", "Gr", ...) and the text each of them
// writes for a session line or an empty part of a cell. The screen grids, the printed
// timetables and the clipboard copy give the codes the same meanings; where they differ,
// the use (UsoTextos) says which rule applies. Texts are Windows-1252 bytes; nothing here
// writes into the model.
//
// A line of a cell is one session unit of the timetable of one entity (a teacher, a group or
// a room) at a day and a half-hour row. ComponerLineaCelda gives the text of every element
// slot of a layout record for that line; TextoElemento gives the text of one code.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/Registros.h"
#include "shell/ConfCelda.h"

// Element kinds, numbered as the cell layout dialog's buttons (1 to 21); 0 none.
enum TipoElementoCelda : int32_t {
  ELEM_NINGUNO = 0,
  ELEM_PREF,   // "Pref": the preference mark of the cell
  ELEM_AS4,    // subject abbreviation
  ELEM_AS8,    // subject long abbreviation
  ELEM_AS40,   // subject name
  ELEM_PR4,    // teacher abbreviation
  ELEM_PR40,   // teacher name
  ELEM_DEP,    // teacher department
  ELEM_GR,     // group abbreviation (internal name)
  ELEM_TUR,    // group shift
  ELEM_NIV,    // group level
  ELEM_CUR,    // group course
  ELEM_GRU,    // group letter
  ELEM_AU4,    // room abbreviation
  ELEM_AU40,   // room name
  ELEM_EDIF,   // building
  ELEM_CON,    // connection number
  ELEM_HORA,   // start time of the row
  ELEM_DURA,   // length of the session in minutes
  ELEM_NAI,    // pupils
  ELEM_DG,     // group description
  ELEM_HORD    // caption of the day and row
};
constexpr int NUM_TIPOS_ELEMENTO = 21;

// What one kind is called in the layout record and in the layout dialog.
struct TDescripcionElemento {
  const char* Codigo;   // as stored: "Pref", "As4", ...
  const char* Boton;    // the dialog's button component: "BPreferencias", ...
  const char* Titulo;   // its caption: "Preferencias", ...
  const char* ClaveRotulo;  // the message key of its label's text: "SRotuloPref", ...
  const char* Rotulo;   // the text of the label that stands for it on the band: "PREF", ...
};
// Kinds 1 to 21; null for any other.
const TDescripcionElemento* DescripcionElemento(int32_t tipo);
// The kind of a stored code compared without regard to case, as the painter reads it; 0 for
// a code of fewer than two characters or an unknown one.
int32_t TipoElemento(const char* codigo);
// The kind of a stored code compared exactly, as the layout dialog reads it; 0 otherwise.
int32_t TipoElementoExacto(const char* codigo);

// Who reads the texts. They agree but for these differences:
// - HorariosImpresos (all entities on one printed grid) writes no "HorD", and "Dura" is the
//   length of the cell's hour;
// - Portapapeles takes "Pref" from the entity's stored grid without its preference code,
//   "Dura" as "[<Duración of the row>m]" of the hour table, and writes no "HorD".
enum class UsoTextos { Pantalla, HorarioImpreso, HorariosImpresos, Portapapeles };

// One line of a cell.
struct TLineaCelda {
  const TEntidad* Entidades = nullptr;  // the kind of the timetable: Profesores, Grupos or Aulas
  int32_t Entidad = -1;                 // whose timetable
  int32_t Dia = 0;                      // from 0
  int32_t Fila = 0;                     // half-hour row of the day of the part the line stands in
  int32_t Linea = 0;                    // line index within the part: the first line carries the marks
  bool AcumularGrupos = false;          // teacher timetables: the ring's groups on one line
                                        // (ComponerLineaCelda takes it from the layout record)
  // The entity's preference grid (PreferenciasEntidad), when the caller has it at hand.
  const char* Preferencias = nullptr;
};

// Texts of the ten element slots of a line: none where nothing is written in the slot (a free
// slot, a code whose condition fails); a text, maybe empty, where the element is written.
using TTextosLinea = std::array<std::optional<std::string>, NUM_ELEMENTOS_CELDA>;

// Results of ComponerLineaCelda.
constexpr int32_t LINEA_ESCRITA = 1;
constexpr int32_t LINEA_AJENA = -1;     // the session is not in the entity's timetable
constexpr int32_t LINEA_ULTIMA = -2;    // nothing more in this part: an empty part, or an accumulated line

// The texts of every slot of the layout record for session `sesion` on the line, or with
// sesion -1 for an empty part (only "Pref", on the first line).
int32_t ComponerLineaCelda(const TConfCelda& conf, const TLineaCelda& linea, int32_t sesion, UsoTextos uso,
                           TTextosLinea& textos);
// The text of one element kind for the line; none when its condition fails.
std::optional<std::string> TextoElemento(int32_t tipo, const TLineaCelda& linea, int32_t sesion, UsoTextos uso);

// Whether the session is in the entity's timetable: its effective teacher, group or room
// (by the kind of the array) is the entity.
bool SesionDeEntidad(const TSesion& s, const TEntidad* entidades, int32_t entidad);
// The effective entity of the session of the array's kind; NO_USADO when none.
int32_t EntidadEfectiva(const TSesion& s, const TEntidad* entidades);

// The preference grid of an entity as the cells show it: 280 marks '.', its preference code
// written over them (with the marks 'a', 'd' and 'o'), then every mark of the used week
// still '.' taken from the entity's own grid.
void PreferenciasEntidad(const TEntidad* entidades, int32_t entidad, char (&rejilla)[CASILLAS_SEMANA]);

// Minutes of "Dura" on the screen and on a printed timetable of one entity: the rows from
// the line's row on (in steps of one half hour in half-hour mode, else one hour) while the
// entity holds the same sessions there as the session at the line's row, each adding the
// leading number of its Duración in the hour table.
int32_t MinutosSesion(const TLineaCelda& linea, int32_t sesion);
