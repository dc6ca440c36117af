#pragma once
// The drop of a session or free text dragged in a timetable grid from the cell the mouse
// went down on (OrigenArrastre) to the cell it came up on. It is the hand move of "Pegar": the
// source cell is emptied, the session (keeping the place under the mouse of the hour it was
// grabbed by) or text is put at the target through the explanation, and a move that is
// impossible or declined puts everything back as it was.
#include <cstdint>

#include "model/Registros.h"

// Drops at (dia, fila) of the window's entity array; `entidad` is the target cell's entity,
// owner of a moved free text. The source is OrigenArrastre's day, row and entity in the same
// array. Returns PonerSesion's result (6: the displaced sessions are for the generator), or
// -1 when nothing was to be done: the target's day and row are the source's, or the source
// holds neither a session nor a free text.
int32_t SoltarArrastre(const TEntidad* entidades, int32_t entidad, int32_t dia, int32_t fila);
