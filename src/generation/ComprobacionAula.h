#pragma once
// Rooms an open-room session may use at a position, and the first preference breach of
// a session (or free text) at a position.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/Registros.h"

constexpr int MAX_AULAS_CANDIDATAS = 400;

// Fills `aulas` (MAX_AULAS_CANDIDATAS entries, -1 unused) with the rooms that the
// session's line names, the room already chosen for its line first; excluded rooms are
// set back to -1. Returns the entries written before the exclusions; 0 when the session's
// planned room is not open.
int32_t AulasCandidatas(int32_t sesion, int32_t posicion, int32_t tramo, int32_t* aulas);
// A generation run turns this on while it walks the stack (lines, rooms and the order of the
// sessions then stay as they are) so that each line's rooms and sessions are looked up once;
// InvalidarCacheAulas after the session stack is rebuilt or rearranged.
void ActivarCacheAulas(bool activa);
void InvalidarCacheAulas();
// The sessions of a line in index order while that cache is on; null while it is off.
const std::vector<int32_t>* SesionesDeLineaEnCache(int32_t linea);

// 1 nothing broken; -1, -2, -3 prohibited for the group, teacher, room; -7 in the line's
// own grid; -10, -11, -12, -13 the code of the group, teacher, room or line falls short;
// -4, -5, -6 avoided ('p') for them, -8 in the line's grid.
int32_t BuscarIncumplimiento(int32_t sesion, int32_t posicion);
// The same for a free text at one half hour: 1, -1/-2/-3 prohibited, -4/-5/-6 avoided.
int32_t BuscarIncumplimientoTexto(const TTextoLibre& texto, int32_t posicion);

// Findings of the room check of a hand move, as bits of the result divided by 256.
constexpr int32_t AULA_MISMO_DIA = 1;         // the subject already stands on that day
constexpr int32_t AULA_NO_CABE = 2;           // does not fit (day, room busy, no room)
constexpr int32_t AULA_BLOQUEADA = 4;         // a fixed or searched session is in the way
constexpr int32_t AULA_MAXIMO_DIARIO = 8;     // the teacher exceeds the daily maximum
constexpr int32_t AULA_SOBRE_CORTE = 16;      // the session stands over a break
constexpr int32_t AULA_EDIFICIO_PROF = 32;    // the teacher changes building
constexpr int32_t AULA_EDIFICIO_GRUPO = 64;   // the group changes building
constexpr int32_t AULA_SIN_PROFESOR = 128;    // no teacher for an open-teacher session

// The room dialog's "any of the available" answer during one operation: -1 not asked,
// 0 a room was picked, 1 any room will do (no more questions, first candidate taken).
extern int32_t AulaCualquiera;

// The room question of a hand move. The windows install the dialog; without one every
// question is answered "any of the available".
struct EleccionAula {
  bool Aceptada = false;   // OK pressed
  std::string Aula;        // the room picked (when not any)
  bool Cualquiera = true;  // the box "Cualquiera de las disponibles." ticked
};
using SelectorAula = std::function<EleccionAula(const std::string& aviso, const std::string& disponibles,
                                                const std::vector<std::string>& candidatas, bool cualquiera)>;
void InstalarSelectorAula(SelectorAula selector);

// The generator's choice of teachers for open-teacher sessions (session, combination);
// installed by the search. Without one such sessions keep no teacher.
using AsignadorProfesores = std::function<int(int32_t sesion, int combinacion)>;
void InstalarAsignadorProfesores(AsignadorProfesores asignador);

// Room check of putting the session (first unit of a session of the ring) with its ring
// at `posicion`: findings x 256 + rings listed in `desplazadas` (20 entries used, -1 free).
// May choose rooms for open-room members and teachers for open-teacher ones.
int32_t ComprobarAula(int32_t sesion, int32_t posicion, int32_t* desplazadas);
