#pragma once
// Work arrays of the preparation of a generation: per line and per entity figures that the
// data-set checks fill, the difficulty ordering reads and the generator keeps using while
// it evaluates positions. Sized for the current counts of the data set, allocated anew by
// every preparation; null while they do not exist.
#include <cstdint>

struct TOrdenLinea {
  int32_t Linea;       // assignment line
  int32_t Celdas;      // usable half-hour cells of the line's combined grid; 0 for a free line
  float Dificultad;    // difficulty value
};

struct TAulaEvaluacion {  // one room while a ring is evaluated
  int32_t Prof;    // teacher using the room in the ring; 29999 none
  int32_t Plazas;  // spare seats; 29999 unknown, 30000 not a candidate
  int32_t Carga;   // occupied half hours of the first layer; 30000 not set
};
static_assert(sizeof(TAulaEvaluacion) == 12);

// Arrays of one preparation: freed at the end of the ordering (OrdenLineas by the stacking).
extern TOrdenLinea* OrdenLineas;     // NumLineasAsig + 5
extern float* RatioGrupo;            // NumGrupos + 5
extern float* RatioProf;             // NumProfesores + 5
extern float* RatioAula;             // NumAulas + 5
extern float* LineasPorConexion;     // 1000

// Arrays kept until the next preparation.
extern TAulaEvaluacion* AulaEvaluacion;    // NumAulas + 5
extern int32_t* AlumnosProfEvaluacion;     // NumProfesores
extern int32_t* DisponibleProf;            // NumProfesores
extern int32_t* HorasPorGrupo;             // NumGrupos
extern int32_t* HorasPorAula;              // NumAulas
extern uint8_t* FactorPonderacionGrupo;    // NumGrupos

// Elements of each array as last allocated (0 while it does not exist).
struct TTamPreparacion {
  int32_t OrdenLineas, RatioGrupo, RatioProf, RatioAula, LineasPorConexion;
  int32_t AulaEvaluacion, AlumnosProfEvaluacion, DisponibleProf, HorasPorGrupo, HorasPorAula,
      FactorPonderacionGrupo;
};
extern TTamPreparacion TamPreparacion;
// Raised by every allocation of the kept arrays: what is known of their contents stands
// only while it stays the same.
extern uint32_t ReservasPreparacion;

// Frees the kept arrays of the previous preparation, then allocates the kept arrays and
// those of this preparation for the current counts, all zeroed. On a failure reports
// "EN NUMERAR n" through AvisoMemoria, frees what this step allocated and returns 0.
int ReservarArraysPreparacion();
// Frees the three ratio arrays and LineasPorConexion (end of the ordering).
void LiberarArraysOrdenacion();
// Frees OrdenLineas (end of the stacking).
void LiberarOrdenLineas();
// Frees every array of the preparation, the kept ones included (the checks refused).
void LiberarArraysPreparacion();

// Test seam: the n-th allocation of a preparation from now on (1 = the next) fails; 0 off.
void SimularFalloPreparacion(int n);
