#pragma once
// Rooms an open-room session may use at a position, and the first preference breach of
// a session (or free text) at a position.
#include <cstdint>

#include "model/Registros.h"

constexpr int MAX_AULAS_CANDIDATAS = 400;

// Fills `aulas` (MAX_AULAS_CANDIDATAS entries, -1 unused) with the rooms that the
// session's line names, the room already chosen for its line first; excluded rooms are
// set back to -1. Returns the entries written before the exclusions; 0 when the session's
// planned room is not open.
int32_t AulasCandidatas(int32_t sesion, int32_t posicion, int32_t tramo, int32_t* aulas);

// 1 nothing broken; -1, -2, -3 prohibited for the group, teacher, room; -7 in the line's
// own grid; -10, -11, -12, -13 the code of the group, teacher, room or line falls short;
// -4, -5, -6 avoided ('p') for them, -8 in the line's grid.
int32_t BuscarIncumplimiento(int32_t sesion, int32_t posicion);
// The same for a free text at one half hour: 1, -1/-2/-3 prohibited, -4/-5/-6 avoided.
int32_t BuscarIncumplimientoTexto(const TTextoLibre& texto, int32_t posicion);
