#pragma once
// Measurements of the model shared by the checks, the difficulty ordering, the evaluation of
// a position and the valuation of a timetable. Every time is counted in half hours.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/Modelo.h"
#include "model/Registros.h"

// The week as the grids read it: days (0 to MAX_DIAS) and slots of a day (at least one hour).
// Inline: the evaluation of a position asks for them in its inner loops.
inline int DiasSemana() { return std::clamp<int>(NumDias, 0, MAX_DIAS); }
inline int CasillasDiaSemana() { return 2 * std::clamp<int>(HorasDia, 1, MAX_HORAS_DIA); }
// A counted item of a preference code ("on n days this window stays free"); pair and block
// items with a digit for a day have no day of the week and are not windows.
inline bool EsItemContado(const char* item) {
  return item[0] >= '1' && item[0] <= '9' && item[1] != 'B' && item[1] != 'I' && item[1] != 'i';
}
// Start and end of an item's window in slots of the day, held to the day: a code typed for
// longer days reads no further.
inline int InicioVentana(const char* item) {
  return std::clamp(static_cast<unsigned char>(item[2]) - '0', 0, CasillasDiaSemana());
}
inline int FinVentana(const char* item) {
  return std::clamp(static_cast<unsigned char>(item[3]) - '0', 0, CasillasDiaSemana());
}

// Whether half hours are in use: 1 in the lines' texts, 2 in the placed sessions, 3 in the free
// texts (those outside the week or under a session are dropped first); 0 otherwise.
int UsaMediasHoras();

// Usable cells of a grid after a preference code (codigo may be null): '.', 'p', 'o', 'a', 'd'
// one each, '1' to '9' their value; counted items then take back their windows.
int CuentaCeldasLibres(const char* cuadro, const char* codigo);

// Gaps (free half hours between the first and the last class of each stretch of a day between
// breaks) and classes on prohibited ('x', 'z': celdasX) or unwanted ('p', 'x', 'z': celdasP)
// cells of entity e of arr (Grupos, Profesores or Aulas; a room's layer 0).
void CuentaHuecos(const TEntidad* arr, int e, int* huecos, int* celdasX, int* celdasP);

// Class half hours of a group (tipo 1), teacher (2) or room (3); 0 for another tipo. Sessions
// of a connection count once, as wide as the connection's matrix makes them.
int HorasClase(int tipo, int i);
int HorasClaseGrupo(int g);
int HorasClaseProfesor(int t);
int HorasClaseAula(int r);
// Load of a group weighted by its subjects, relative to divisor: load div divisor + 1, or 1
// when divisor is not above 0.
int CargaPonderadaGrupo(int g, int divisor);
// Half hours of a subject taught with an open teacher to a group of that level and course.
int HorasAsigNivelCurso(const char* asig, const char* nivel, const char* curso);

// How well unit u at posicion keeps the alternation of days: 3 no restriction applies, 2 the
// alternation item is met, 1 level 1 is met, 0 the rule is broken, -1 the item is broken.
int CompruebaAlternancia(const TSesion* u, int posicion, int nivel);

// Counters of one hour of the week: usable and prohibited first half, usable and prohibited
// second half. Entry dia x HorasDia + hora.
constexpr int CONTADORES_HORA = 4;
// Per hour of the week, how many matching lines (tipo 0) or groups, teachers, rooms (tipo 1, 2,
// 3) can or cannot be timetabled in each half. Patterns as in CoincideAbreviatura; contadores
// holds CONTADORES_HORA x NumDias x HorasDia int32.
void ContarDisponibilidad(const char* asig, const char* grupo, const char* prof, const char* aula, int tipo,
                          int32_t* contadores);
void SumarRejilla(const char* cuadro, int32_t* contadores);
// The combined grid of a line's teachers, groups and rooms with its code (of every line of its
// connection), without the lines' own grids; marks the lines taken into visitadas (one flag per
// line, may be null).
void RejillaLineaFiltrada(int linea, const char* grupo, const char* prof, const char* aula, char* cuadro,
                          std::vector<uint8_t>* visitadas = nullptr);
