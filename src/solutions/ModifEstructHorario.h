#pragma once
// Changing the shape of the week while a solution exists: an empty hour row or an empty day
// is inserted, or one is deleted, and everything laid out over the week moves with it: the
// availability grids and preference codes of groups, teachers, rooms and lines, the breaks
// of the day, the placed sessions, the free texts and the places noted in the connections'
// distribution cells. The sessions are then rebuilt and placed again where they now stand
// (Regenerar); a session whose place is gone is left unplaced with its whole ring.
//
// Hours and days are counted from 0. Each operation changes HorasDia or NumDias by one and
// does nothing when the week cannot take it: an insertion beyond 20 hours or 7 days, a
// deletion of an hour or day the week does not have, or of the last one left.
#include <cstdint>

// The result of a change: the data changed (1), or nothing was done (0).
int InsertarHora(int32_t hora);
int EliminarHora(int32_t hora);
int InsertarDia(int32_t dia);
int EliminarDia(int32_t dia);
