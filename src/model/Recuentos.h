#pragma once
// Measurements of the model shared by the checks, the difficulty ordering, the evaluation of
// a position and the valuation of a timetable. Every time is counted in half hours.
#include <cstdint>
#include <vector>

#include "model/Registros.h"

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
