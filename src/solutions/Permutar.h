#pragma once
// Rotating the places of up to nine sessions: the user marks them one by one in the list
// ListaPermutar (entries 1 to 9, each a session and the slot of the cell it was marked on;
// the timetable grids draw each entry's number in its cells), then the first goes where the
// second was marked, the second where the third was, ..., the last where the first was. The
// rotation is explained like any hand move and is undone whole when it is impossible or
// declined.
#include <cstdint>

// Entries in use (the first ones, 1 to n).
int32_t EntradasPermutar();
// Marks session s on slot `posicion`, or unmarks it when it (or another unit of its ring)
// is in the list already; later entries move down one place. Nothing happens when all nine
// are in use or s is not a session.
void MarcarParaPermutar(int32_t s, int32_t posicion);
// The rotation of the entries in use (nothing with fewer than two): 0 done, 3 done and
// stopped there ("Alto"), 6 done and the displaced sessions are for the generator, 2 nothing
// changed (the list stays for another
// try). A rotation carried out empties the list; fixed or marked sessions keep their state.
int32_t Permutar();
