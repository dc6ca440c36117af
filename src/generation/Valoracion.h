#pragma once
// Valuation of a timetable by weighted figures, and the alternatives of the advanced
// generation: each a complete set of moves that places a ring, with its figures.
#include <cstdint>

#include "generation/NodoBusqueda.h"

constexpr int MAX_ALTERNATIVAS = 200;
constexpr int MAX_MOVIMIENTOS = 200;
constexpr int ALTERNATIVA_CAMBIOS = 200;   // record of the working change list
constexpr int ALTERNATIVA_SOLUCION = 201;  // record of the current solution's valuation

struct TMovimiento {
  int32_t Sesion;            // -1 unused
  int32_t PosicionNueva;     // -1 taken out
  int32_t PosicionAnterior;  // -1 was not placed
};

struct TAlternativa {
  TMovimiento Movimientos[MAX_MOVIMIENTOS];
  int32_t NumMovimientos;
  float Huecos;
  float CeldasP;
  float CeldasX;
  float FaltasCodigo;
  float ProfesSinMinimo;
  float FallosPonderacion;
  float DeficitAlternancia;
  float Puntuacion;
};

extern TAlternativa Alternativas[MAX_ALTERNATIVAS + 2];
extern int32_t NumAlternativas;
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
// The weighted score of a valuation, in single precision and the order of its terms.
float PuntuarAlternativa(const TAlternativa& a);
