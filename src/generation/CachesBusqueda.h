#pragma once
// What a run keeps while it works. A run changes no line, group, teacher or room, and the
// session stack only where the preparation builds it and a flexible connection changes its
// distribution; meanwhile the search asks the same questions at every evaluated position:
// each ring's members and initial member, each room's weekly load, the merged grids of a line
// and of its entities, a teacher's hours on a day, each line's rooms and sessions (the room
// check's cache, ActivarCacheAulas). Those answers are kept from the start of a run to its
// end, and built again after the stack changes.
#include <cstdint>
#include <vector>

#include "model/Registros.h"

// On while the run works (a Generar and what it starts), off in between. What is kept stays
// from one Generar of a run to the next (the automatic restarts find it again).
void ActivarCachesBusqueda(bool activas);
// Drops what is kept: a run begins or ends, or the session stack was rebuilt or rearranged.
void InvalidarCachesBusqueda();
// Test seam: false keeps every run from keeping anything (each question is then answered by
// walking the model again), so that a test can compare the two.
void PermitirCachesBusqueda(bool permitidas);

// Kept grids, or null while no run keeps them (the caller then builds its own):
// the candidate grid of a line: '.' merged with RejillaLinea in mode 0, then in mode 1;
const char* RejillaCandidatas(int32_t linea);
// the line's grid with its code applied (MarcaLineaConCodigo at every half hour of the week);
const char* MarcasLinea(int32_t linea);
// a group's, teacher's or room's grid with its code expanded, 'a', 'd', 'o' included
// (MarcaExpandida at every half hour of the week).
const char* MarcasEntidad(const TEntidad* arr, int32_t e);

// The kept plan of a line's candidate half hours for rings of that step and length, which
// PosicionesCandidatas fills at its first use (empty until then); null while nothing is kept.
std::vector<int32_t>* PlanCandidatas(int32_t linea, int32_t paso, int32_t largo);

// By session, a bit mask of the (subject, planned group) pairs of the members of its ring
// (empty cells of a connection included): a pair whose bit (BitPar) is clear has no member to
// find. Null while nothing is kept; every bit set for a session without a ring number.
uint64_t BitPar(int32_t a, int32_t b);
const uint64_t* MascarasAsignaturas();

// The first member of o's ring, from o in ring order, whose subject and planned group are
// these; -1 none; -2 while nothing is kept (the caller walks the ring).
int32_t MiembroConAsignatura(int32_t o, int32_t asig, int32_t grupo);
// What the rule of one subject a day needs of that member: -1 none, 0 one not of type 'G',
// 1 one of type 'G'; -2 while nothing is kept.
int AsignaturaEnAnillo(int32_t o, int32_t asig, int32_t grupo);
// AnillosEquivalentes(x, y) as kept: 1 when every (line, length) of x's ring is one of y's;
// -1 while nothing is kept.
int EquivalenciaGuardada(int32_t x, int32_t y);
// Whether s's ring is kept and none of its members with a line has an open planned room.
bool AnilloSinAulaAbierta(int32_t s);

// The rule of one subject a day for member mi on day d of its group g: the first occupant of
// the day in cell order whose ring has a member with mi's subject and planned group, and what
// AsignaturaEnAnillo says of that occupant. Kept until the group's occupancy changes (one day
// a member: the positions of one day are evaluated one after another); false when not kept.
bool AsignaturaDiaGuardada(int32_t mi, int32_t g, int32_t d, int32_t& ocupante, int& tipoG);
void GuardarAsignaturaDia(int32_t mi, int32_t g, int32_t d, int32_t ocupante, int tipoG);
// By ring number, a bit (BitPar) of each (line, length) of its members: a ring with a bit the
// other lacks is not equivalent to it (AnillosEquivalentes). Null while nothing is kept.
const uint64_t* MascarasEquivalencia();

// Occupied half hours of teacher t's day d, kept until the teacher's occupancy changes; -1
// while nothing is kept.
int32_t CargaDiaProfesor(int32_t t, int32_t d);
// Half hours of teacher t's day d whose session is not of type 'G' (what the daily maximum
// counts), kept until the teacher's occupancy changes; -1 while nothing is kept.
int32_t HorasDiaProfesor(int32_t t, int32_t d);
// Gaps and occupied half hours of teacher t's day d (what the contiguity rule counts), kept
// until the teacher's occupancy changes, counted by `contar` when needed; false while nothing
// is kept.
using ContadorDia = void (*)(int32_t t, int32_t d, int32_t& huecos, int32_t& ocupadas);
bool HuecosDiaProfesor(int32_t t, int32_t d, ContadorDia contar, int32_t& huecos, int32_t& ocupadas);
