/*
 * Owns the work arrays of a preparation and their element counts in TamPreparacion.
 * ReservarArraysPreparacion first frees everything, then allocates the kept arrays and then the
 * ordering arrays, each zeroed. LiberarArraysOrdenacion and LiberarOrdenLineas later drop the
 * short-lived arrays, and LiberarArraysPreparacion drops all of them. Each free sets its count to
 * 0, so loops bounded by a count never pass a missing array.
 */
#include "model/Preparacion.h"

#include <cstring>
#include <new>

#include "model/Globales.h"
#include "model/Modelo.h"

TOrdenLinea* OrdenLineas = nullptr;
float* RatioGrupo = nullptr;
float* RatioProf = nullptr;
float* RatioAula = nullptr;
float* LineasPorConexion = nullptr;
TAulaEvaluacion* AulaEvaluacion = nullptr;
int32_t* AlumnosProfEvaluacion = nullptr;
int32_t* DisponibleProf = nullptr;
int32_t* HorasPorGrupo = nullptr;
int32_t* HorasPorAula = nullptr;
uint8_t* FactorPonderacionGrupo = nullptr;
TTamPreparacion TamPreparacion{};
uint32_t ReservasPreparacion = 0;

namespace {

int falloSimulado = 0;

// A zeroed array of n elements (at least one, so that an empty data set still has one),
// or null when the allocation fails.
template <typename T>
T* Reservar(int32_t n, int32_t& tam) {
  // Countdown of the test seam: the call that brings it to zero fails, and later calls succeed
  // while it stays 0.
  if (falloSimulado > 0 && --falloSimulado == 0) return nullptr;
  if (n < 0) n = 0;
  // An empty count still gets one element, but its size is recorded as 0.
  T* p = new (std::nothrow) T[n > 0 ? n : 1];
  if (p) {
    std::memset(static_cast<void*>(p), 0, sizeof(T) * (n > 0 ? n : 1));
    // On failure the size is left as it was, which the earlier free set to 0.
    tam = n;
  }
  return p;
}

template <typename T>
void Liberar(T*& p, int32_t& tam) {
  delete[] p;
  p = nullptr;
  tam = 0;
}

void LiberarConservados() {
  TTamPreparacion& t = TamPreparacion;
  Liberar(AulaEvaluacion, t.AulaEvaluacion);
  Liberar(AlumnosProfEvaluacion, t.AlumnosProfEvaluacion);
  Liberar(DisponibleProf, t.DisponibleProf);
  Liberar(HorasPorGrupo, t.HorasPorGrupo);
  Liberar(HorasPorAula, t.HorasPorAula);
  Liberar(FactorPonderacionGrupo, t.FactorPonderacionGrupo);
}

}  // namespace

void SimularFalloPreparacion(int n) { falloSimulado = n; }

int ReservarArraysPreparacion() {
  TTamPreparacion& t = TamPreparacion;
  // Everything left from before is freed first, so a repeated preparation does not pile up arrays.
  LiberarConservados();
  LiberarArraysOrdenacion();
  LiberarOrdenLineas();
  // Raised before any allocation, so even a failed preparation counts.
  ++ReservasPreparacion;

  // The kept arrays, in the order their stage words number them.
  if (!(AulaEvaluacion = Reservar<TAulaEvaluacion>(NumAulas + 5, t.AulaEvaluacion))) {
    AvisoMemoria("EN NUMERAR 6");
    return 0;
  }
  if (!(AlumnosProfEvaluacion = Reservar<int32_t>(NumProfesores, t.AlumnosProfEvaluacion))) {
    AvisoMemoria("EN NUMERAR 7");
    return 0;
  }
  if (!(DisponibleProf = Reservar<int32_t>(NumProfesores, t.DisponibleProf))) {
    AvisoMemoria("EN NUMERAR 8");
    return 0;
  }
  if (!(HorasPorGrupo = Reservar<int32_t>(NumGrupos, t.HorasPorGrupo))) {
    AvisoMemoria("EN NUMERAR 9");
    return 0;
  }
  if (!(HorasPorAula = Reservar<int32_t>(NumAulas, t.HorasPorAula))) {
    AvisoMemoria("EN NUMERAR 10");
    return 0;
  }
  if (!(FactorPonderacionGrupo = Reservar<uint8_t>(NumGrupos, t.FactorPonderacionGrupo))) {
    AvisoMemoria("EN NUMERAR 11");
    return 0;
  }

  // The arrays of this preparation: a failure frees those of them already made.
  const char* etapa = nullptr;
  // The chain stops at the first failure; the free calls after it also take the arrays not yet
  // made, which are already null.
  if (!(RatioGrupo = Reservar<float>(NumGrupos + 5, t.RatioGrupo))) etapa = "EN NUMERAR 1";
  else if (!(RatioProf = Reservar<float>(NumProfesores + 5, t.RatioProf))) etapa = "EN NUMERAR 2";
  else if (!(RatioAula = Reservar<float>(NumAulas + 5, t.RatioAula))) etapa = "EN NUMERAR 3";
  else if (!(LineasPorConexion = Reservar<float>(MAX_CONEXIONES, t.LineasPorConexion))) etapa = "EN NUMERAR 4";
  else if (!(OrdenLineas = Reservar<TOrdenLinea>(NumLineasAsig + 5, t.OrdenLineas))) etapa = "EN NUMERAR 5";
  if (etapa) {
    AvisoMemoria(etapa);
    LiberarArraysOrdenacion();
    LiberarOrdenLineas();
    return 0;
  }
  return 1;
}

void LiberarArraysOrdenacion() {
  TTamPreparacion& t = TamPreparacion;
  Liberar(RatioGrupo, t.RatioGrupo);
  Liberar(RatioProf, t.RatioProf);
  Liberar(RatioAula, t.RatioAula);
  Liberar(LineasPorConexion, t.LineasPorConexion);
}

void LiberarOrdenLineas() { Liberar(OrdenLineas, TamPreparacion.OrdenLineas); }

void LiberarArraysPreparacion() {
  LiberarArraysOrdenacion();
  LiberarOrdenLineas();
  LiberarConservados();
}
