#pragma once
// Valuation of a timetable by weighted figures, and the alternatives of the advanced
// generation: each a complete set of moves that places a ring, with its figures.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "generation/NodoBusqueda.h"
#include "model/Modelo.h"

constexpr int ALTERNATIVA_CAMBIOS = MAX_ALTERNATIVAS;        // the working change list
constexpr int ALTERNATIVA_SOLUCION = MAX_ALTERNATIVAS + 1;  // the current solution's valuation

// TAlternativa, TMovimiento, Alternativas and NumAlternativas belong to the model.
// The working change list is record ALTERNATIVA_CAMBIOS; its count is its NumMovimientos.
inline TAlternativa& ListaCambios() { return Alternativas[ALTERNATIVA_CAMBIOS]; }

// Mode 1: only the working change list; otherwise records 0 to 200. NumAlternativas = 0.
void LimpiarCambios(int modo);
// Appends the moves of a node table and its descendants (parents first) to the change list.
void ListarMovimientos(const TNodoBusqueda* tabla);
// Records the moves of the search tree as a new alternative unless an equal one exists,
// with the figures of the timetable as it now stands.
void RegistrarAlternativa(const TNodoBusqueda* raiz);
// Values the current solution into record ALTERNATIVA_SOLUCION (teachers only).
void EvaluarSolucion();
// Sort callbacks: ascending score.
int CompararAlternativas(int i, int j);
void IntercambiarAlternativas(int i, int j);

// Figures of the current timetable into `a` (moves untouched): groups and rooms and the
// sessions' line grids too, or teachers only.
void ValorarHorario(TAlternativa& a, bool soloProfesores);
// A placed session's share of the alternation deficit, 2 less the alternation result at
// level 2: -1 unrestricted, 0 met, 1 only level 1 met, 2 broken, 3 the line's alternation
// item broken.
int DeficitAlternanciaSesion(int32_t s);
// The weighted score of a valuation, in single precision and the order of its terms.
float PuntuarAlternativa(const TAlternativa& a);

// The rows of the moves grid of the alternatives browser for alternative a: one row per
// session moved (members with a real line and unit index 0): number, subject, group,
// teacher, room, hours, type, connection, origin and destination ("Lunes(3.0)").
using FilaMovimiento = std::array<std::string, 10>;
std::vector<FilaMovimiento> FilasMovimientos(int a);
// A position as day name and hour, "Lunes(3.0)".
std::string TextoPosicion(int32_t posicion);
