#pragma once
// The graded rules of a placement: weighting of subjects in a group's day (ponderation),
// contiguity of a teacher's day, preferences and prohibitions, and teachers' daily
// limits. Each judges one ring member at a ring position at a level; level 0 switches
// the rule off. Results: 1 met, 0 broken (the preference rule gives 2 when met on an
// obligatory mark).
#include <cstdint>

int ComprobarPonderacion(int32_t miembro, int32_t posicion, int8_t nivel);
int ComprobarContiguidad(int32_t miembro, int32_t posicion, int8_t nivel);
int ComprobarPreferencias(int32_t miembro, int32_t posicion, int8_t nivel);
// profesor -1 (or 29999): the member's teacher; miembro may be -1; posicion -1 judges
// the whole week.
int ComprobarLimitesProfesor(int32_t profesor, int32_t miembro, int32_t posicion, int8_t nivel);

// The mark that a preference code leaves at one slot of an entity's grid, as expanding
// the code over the grid would (with or without the marks 'a', 'd', 'o'); and the mark of
// a line's grid at one slot once its code is applied in mode 0. Slot-wise so the rules
// need no 280-mark buffer per evaluation.
char MarcaExpandida(const char* cuadro, const char* codigo, int32_t casilla, bool conAD);
char MarcaLineaConCodigo(const char* cuadro, const char* codigo, int32_t casilla);
// The two above for every cell of the week at once, into `destino`.
void MarcasExpandidas(const char* cuadro, const char* codigo, bool conAD, char* destino);
void MarcasLineaConCodigo(const char* cuadro, const char* codigo, char* destino);
// The mark a slot holding `destino` takes when a code is applied over it in mode 0.
char AplicarCodigoEn(char destino, const char* codigo, int32_t casilla);
