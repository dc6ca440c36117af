#pragma once
// Words and hour texts printed on timetables: the title word, the words for teacher, group
// and room, the day names, one record per half-hour row of the day, and a caption per day
// and row. Kept in both settings files; the words and day names are also refreshed from
// the language file. Texts are Windows-1252, at most 20 characters, zero-terminated.
#include <cstddef>
#include <cstdint>
#include <string>

constexpr int LARGO_PALABRA = 21;  // 20 characters and the terminator
constexpr int FILAS_HORA = 40;     // half-hour rows of a day
constexpr int TAM_HORA = 47;

// One half-hour row r; h = r / 2 + 1. The start time and the duration are each preceded
// by their length and followed by a zero: set them with PonerInicioHora / PonerDuracionHora
// so both forms give the same text.
struct THora {
  char Etiqueta[4];          // "3", or "3½" for the second half
  char Texto[LARGO_PALABRA];  // row text
  uint8_t LargoInicio;
  char Inicio[10];           // "hh:mm"
  uint8_t LargoDuracion;
  char Duracion[10];         // minutes, up to three digits
};
static_assert(sizeof(THora) == TAM_HORA);
static_assert(offsetof(THora, Texto) == 4 && offsetof(THora, LargoInicio) == 25 && offsetof(THora, Inicio) == 26);
static_assert(offsetof(THora, LargoDuracion) == 36 && offsetof(THora, Duracion) == 37);

extern char PalabraHorario[LARGO_PALABRA];
extern char PalabraProfesor[LARGO_PALABRA];
extern char PalabraGrupo[LARGO_PALABRA];
extern char PalabraAula[LARGO_PALABRA];
extern char NombresDias[7][LARGO_PALABRA];
extern THora TablaHoras[FILAS_HORA];
extern char TextosDiaHora[7][FILAS_HORA][LARGO_PALABRA];

// Start time and duration with their length bytes (at most 9 characters each).
void PonerInicioHora(THora& hora, const std::string& texto);
void PonerDuracionHora(THora& hora, const std::string& texto);

// First-run values of every table above.
void PalabrasPorDefecto();

// The language-file keys of the words and day names, with their Spanish defaults.
struct ClavePalabra {
  const char* clave;
  const char* porDefecto;
  char (*destino)[LARGO_PALABRA];
};
// The four words (SHorario, SProfe, SGrupo, SAula), then the seven days (SLunes ... SDomingo).
const ClavePalabra* ClavesPalabras(int& cuantas);

// The day names, and the four words, taken again from section "Otros" of the language
// file (Traduce), each cut to 20 characters.
void TraducirNombresDias();
void TraducirPalabras();
// Writes the four words and the day names into section "Otros" of the open language file.
void GuardarPalabrasEnIdioma();
