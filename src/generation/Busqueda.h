#pragma once
// The two searches for one ring. The standard search starts with every condition at its
// strictest level and relaxes them one at a time, innermost first, trying every power at each
// combination, and keeps the first placement found. The advanced search switches the graded
// conditions off, records every complete placement it finds as a scored alternative, and
// applies the best one (or the one the user picks). Also the progress and failure banners.
#include <cstdint>

// ColocaAvanzada when GeneracionAvanzada is set, else Coloca.
int ColocaSegunModo(int32_t sesion, int32_t posicionAnterior);
// 1 placed (or the search was abandoned: the driver reads the run state), 0 not placed.
int Coloca(int32_t sesion, int32_t posicionAnterior);
int ColocaAvanzada(int32_t sesion, int32_t posicionAnterior);
// A run begins: its first search sweeps the whole model clean of search marks, and the
// banners are translated again.
void BarrerAlEmpezarEjecucion();
// Counters and banner of the run dialog for the ring in hand.
void MostrarProgreso(int32_t sesion);
// The ring cannot be placed or moved: sound, banner, the instant of the failure.
void AvisarFallo(int32_t sesion);
// What the searches did since the counters were last cleared (the benchmark reports them).
struct TContadoresBusqueda {
  int64_t Intentos = 0;         // attempts: one ring at one power and one set of levels
  int64_t Evaluaciones = 0;     // positions evaluated by the displacement search
  int64_t Desplazamientos = 0;  // positions tried by moving other rings out of the way
  int64_t Reanudaciones = 0;    // automatic restarts of a run after a ring failed
  int64_t Fallos = 0;           // rings the search gave up (outside the reviews)
  // Where the time of a full run went (seconds of the run's clock): the preparation of a new
  // timetable (clearing, keys, checks, stacking) and the two reviews, with the evaluations
  // each review made; the rest is the placing walk.
  double SegundosPreparacion = 0;
  double SegundosRepaso[2] = {0, 0};
  int64_t EvaluacionesRepaso[2] = {0, 0};
};
extern TContadoresBusqueda ContadoresBusqueda;
