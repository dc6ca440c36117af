#pragma once
// Terms shared by the evaluation of positions, the graded rules, the candidate positions
// and the valuation: spans, effective group, teacher and room, occupancy cells and ring
// walks (unit, day and week lengths are the model's UnidadSesion, CasillasDia and
// CasillasUsadas). Small inline functions over the model's flat arrays, so
// that the hot path of the search allocates nothing and calls nothing it need not.
#include <cstdint>

#include "model/IndiceAnillos.h"
#include "model/Modelo.h"

namespace terminos {

constexpr int32_t kLibre = -1;

inline bool Real(int32_t i) { return i >= 0 && i < INDETERMINADO; }

inline TSesion& Ses(int32_t s) { return Sesiones[s]; }

// A unit's length when longer than the unit; otherwise the rest of its session from it.
inline int32_t Tramo(const TSesion& m) {
  int32_t u = UnidadSesion();
  if (m.Unidad > u) return m.Unidad;
  return (m.NumUnidades - m.OrdenUnidad) * u;
}

// Effective group, teacher and room as the search reads them: reassigned, else planned,
// else (teacher and room) chosen; each only when a real index.
inline int32_t GrupoDe(const TSesion& m) {
  if (Real(m.GrupoReal)) return m.GrupoReal;
  if (Real(m.Grupo)) return m.Grupo;
  return NO_USADO;
}
inline int32_t ProfDe(const TSesion& m) {
  if (Real(m.ProfReal)) return m.ProfReal;
  if (Real(m.Prof)) return m.Prof;
  if (Real(m.ProfElegido)) return m.ProfElegido;
  return NO_USADO;
}
inline int32_t AulaDe(const TSesion& m) {
  if (Real(m.AulaReal)) return m.AulaReal;
  if (Real(m.Aula)) return m.Aula;
  if (Real(m.AulaElegida)) return m.AulaElegida;
  return NO_USADO;
}
// Planned teacher when real, else the chosen one when real.
inline int32_t ProfPlanElegido(const TSesion& m) {
  if (Real(m.Prof)) return m.Prof;
  if (Real(m.ProfElegido)) return m.ProfElegido;
  return NO_USADO;
}

// An index of the session stack in use.
inline bool EsSesion(int32_t s) { return s >= 0 && s <= UltimaSesion && s < MaxSesiones; }
inline bool Bloqueada(int32_t s) { return (Sesiones[s].Marcas & (SES_FIJA | SES_EN_BUSQUEDA)) != 0; }

// Occupancy arrays: 280 cells for a group or teacher; a room has 10 layers of 280.
inline int32_t* OcupGrupo(int32_t g) { return OcupacionGrupo(g); }
inline int32_t* OcupProf(int32_t t) { return OcupacionProfesor(t); }
inline int32_t* OcupAula(int32_t a) { return OcupacionAula(a); }

// Every member of s's ring, s first. The walk stops after as many steps as there are
// sessions, so a broken ring cannot hold the search forever.
template <typename F>
inline void RecorrerAnillo(int32_t s, F&& f) {
  int32_t p = s;
  for (int32_t n = 0; n <= UltimaSesion; ++n) {
    if (!f(p)) return;
    p = Sesiones[p].Siguiente;
    if (p == s || p < 0 || p > UltimaSesion) return;
  }
}

inline int32_t MiembrosAnillo(int32_t s) {
  if (const int32_t guardados = MiembrosAnilloIndice(s); guardados >= 0) return guardados;
  int32_t n = 0;
  RecorrerAnillo(s, [&](int32_t) { ++n; return true; });
  return n;
}

// Break slots in use: the non-zero breaks, each as 2 × hour. Returns how many are set and
// whether they stand first (the day then splits into stretches between them).
struct Cortes {
  int32_t casilla[6];
  int32_t n = 0;
  bool prefijo = true;
};
inline Cortes LeerCortes() {
  Cortes c;
  const int32_t valores[6] = {Corte1, Corte2, Corte3, Corte4, Corte5, Corte6};
  bool hueco = false;
  for (int i = 0; i < 6; ++i) {
    if (valores[i] != 0) {
      if (hueco) c.prefijo = false;
      c.casilla[c.n++] = valores[i] * 2;
    } else {
      hueco = true;
    }
  }
  return c;
}

}  // namespace terminos
