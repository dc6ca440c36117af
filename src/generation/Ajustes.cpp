/*
 * Storage of the run settings, the values of the attempt in hand and the per-teacher caches;
 * AjustesPorDefecto resets all of them.
 */
#include "generation/Ajustes.h"

TAjustesEjecucion AjustesEjecucion;

uint8_t PotenciaActual = 0;
int8_t NivelProfesorActual = 0;
int32_t RecorridoEnCurso = 0;

int32_t CargaProfesor[MAX_PROF_CACHE];
int32_t DiasSinMinimoProf[MAX_PROF_CACHE];

void ReiniciarCachesProfesor() {
  for (int i = 0; i < MAX_PROF_CACHE; ++i) {
    CargaProfesor[i] = -1;
    DiasSinMinimoProf[i] = -1;
  }
}

namespace {
// Runs the cache reset during static initialisation, so the caches hold -1, not 0, before any run.
struct Inicio {
  Inicio() { ReiniciarCachesProfesor(); }
} inicio;
}  // namespace

void AjustesPorDefecto() {
  AjustesEjecucion = TAjustesEjecucion{};
  PotenciaActual = 0;
  NivelProfesorActual = 0;
  RecorridoEnCurso = 0;
  ReiniciarCachesProfesor();
}
