#pragma once
// What a generation run asks of the session stack again and again, kept while the run works.
//
// During a run the rings do not change (only the preparation and a change of a flexible
// connection's distribution rebuild them), so each session's ring and its initial member are
// found once instead of walking the ring at every question; and each room's weekly load is
// kept until a ring is placed in it or removed from it. Outside a run nothing is kept and
// every question walks the model as before: hand edits may leave the grids in any state,
// and the walks clean up after them.
//
// The answers are those of the walks (MismoAnillo, SesionInicialAnillo, the removal of a
// ring): the index only keeps them. A session that is not on a closed ring (a damaged link)
// has no entry and is answered by the walk.
#include <cstdint>
#include <vector>

#include "model/Modelo.h"

// Turns the keeping on (built at first use) or off. What was kept stays until it is
// invalidated, so that the restarts of one run find it again.
void ActivarIndiceAnillos(bool activo);
bool IndiceAnillosActivo();
// The session stack was rebuilt or rearranged (clearing the sessions or the occupancy says
// so too): what was kept is built again at next use.
void InvalidarIndiceAnillos();
// Counts the invalidations, so that what others keep about the stack can be dropped with it.
namespace indice_anillos {
extern uint32_t version;
}
inline uint32_t VersionIndiceAnillos() { return indice_anillos::version; }
// Keeps nothing while it lives (for work that rewrites the rings as it goes), then turns the
// keeping back to what it was, with nothing kept.
struct PausaIndiceAnillos {
  PausaIndiceAnillos() : antes(IndiceAnillosActivo()) { ActivarIndiceAnillos(false); }
  ~PausaIndiceAnillos() {
    InvalidarIndiceAnillos();
    ActivarIndiceAnillos(antes);
  }
  PausaIndiceAnillos(const PausaIndiceAnillos&) = delete;
  PausaIndiceAnillos& operator=(const PausaIndiceAnillos&) = delete;
  bool antes;
};

namespace indice_anillos {
// The kept ring numbers and initial members (MaxSesiones entries each) while they are built
// and on, else null; the questions of the search read them inline.
extern const int32_t* numeros;
extern const int32_t* cabezas;
extern int32_t ultima;  // UltimaSesion they were built for
int32_t NumeroConstruyendo(int32_t s);
int32_t CabezaConstruyendo(int32_t s);
}  // namespace indice_anillos

// The kept ring numbers and initial members of every session up to UltimaSesion, when they are
// built and on; null otherwise (NumeroAnillo then builds them, or answers -1).
inline const int32_t* NumerosAnillo() {
  return indice_anillos::ultima == UltimaSesion ? indice_anillos::numeros : nullptr;
}
inline const int32_t* CabezasAnillo() {
  return indice_anillos::ultima == UltimaSesion ? indice_anillos::cabezas : nullptr;
}

// Ring number of session s (the same for every member of one closed ring), or -1 when the
// index is off or s has no entry. Always inlined: the search asks it at every occupied cell
// it meets, and an out-of-line call costs more than the answer.
[[gnu::always_inline]] inline int32_t NumeroAnillo(int32_t s) {
  if (indice_anillos::numeros && indice_anillos::ultima == UltimaSesion)
    return s >= 0 && s <= UltimaSesion ? indice_anillos::numeros[s] : -1;
  return indice_anillos::NumeroConstruyendo(s);
}
// SesionInicialAnillo(s) as kept; -1 when s has no ring number.
inline int32_t CabezaAnilloIndice(int32_t s) {
  if (indice_anillos::numeros && indice_anillos::ultima == UltimaSesion)
    return s >= 0 && s <= UltimaSesion && indice_anillos::numeros[s] >= 0 ? indice_anillos::cabezas[s] : -1;
  return indice_anillos::CabezaConstruyendo(s);
}
// Members of ring number n in ring order, from the member the walk of the index met first;
// count and first element (null for a number not kept).
int32_t MiembrosDeAnillo(int32_t numero, const int32_t** miembros);
// Members of s's ring (empty cells of a connection included) when kept, else -1.
int32_t MiembrosAnilloIndice(int32_t s);

// Occupied half hours of room r's first layer over the week (the load the room choice
// compares), kept between changes of the room while the index is on.
int32_t CargaSemanalAula(int32_t r);
// The occupancy of room r changed (placing and removing tell it).
void AulaModificada(int32_t r);
// Sessions with a real line left unplaced from s up to UltimaSesion, kept while the index is
// on (placing and removing keep it); -1 when it is off.
int32_t NoColocadasDesde(int32_t s);

// What placing and removing keep up to date at every member, read inline: the bits of the
// unplaced sessions (up to `ultimaSinColocar`, -1 while not made) and the counts of changes
// of each teacher's and group's occupancy.
namespace indice_anillos {
extern uint64_t* bitsSinColocar;
extern int32_t ultimaSinColocar;
struct CuentaCambios {
  std::vector<uint32_t> cuentas;  // one per entity of the capacity, made at the first change
  void Cambio(int32_t e, int32_t capacidad) {
    if (static_cast<size_t>(e) < cuentas.size()) ++cuentas[static_cast<size_t>(e)];
    else Primera(e, capacidad);
  }
  uint32_t Version(int32_t e) const {
    return static_cast<size_t>(e) < cuentas.size() ? cuentas[static_cast<size_t>(e)] : 0;
  }
  void Primera(int32_t e, int32_t capacidad);
};
extern CuentaCambios cambiosProfesor, cambiosGrupo;
}  // namespace indice_anillos

// Session s was placed or removed.
inline void PosicionModificada(int32_t s) {
  using namespace indice_anillos;
  if (s >= 0 && s <= ultimaSinColocar && ultimaSinColocar == UltimaSesion) {
    const uint64_t bit = 1ull << (s % 64);
    uint64_t& w = bitsSinColocar[s / 64];
    w = LineaReal(Sesiones[s]) && Sesiones[s].Posicion == -1 ? w | bit : w & ~bit;
  }
}
// The same for a teacher: every change of its occupancy by placing or removing raises its
// count, so that what is kept about a teacher's days can tell when to count again (any other
// change of the occupancy invalidates the index).
inline void ProfesorModificado(int32_t t) { indice_anillos::cambiosProfesor.Cambio(t, MaxProfesores); }
inline uint32_t VersionProfesor(int32_t t) { return indice_anillos::cambiosProfesor.Version(t); }
// The same for a group.
inline void GrupoModificado(int32_t g) { indice_anillos::cambiosGrupo.Cambio(g, MaxGrupos); }
inline uint32_t VersionGrupo(int32_t g) { return indice_anillos::cambiosGrupo.Version(g); }
