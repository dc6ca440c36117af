#pragma once
// Fixing and marking placed sessions by hand. A fixed session stays where it is through
// every later generation; a marked one is what the generation mode "MoverMarcadas" and the
// report page "Marcadas" pick out. Both states are bits of TSesion::Marcas; on every unit of
// a ring the two bits are the same, and no unit has both.
//
// Every operation takes a timetable cell: the entity array (Profesores, Grupos or Aulas),
// the entity, the day and the half-hour row of the day; the cell's session is the first
// layer of the entity's occupancy there. An empty cell changes nothing. Any change marks the
// solution modified, since the states are saved with it.
#include <cstdint>

#include "model/Registros.h"

// Toggles the fixed (marked) state of the cell's ring; a marked (fixed) ring loses that first.
void FijarSesion(const TEntidad* entidades, int32_t entidad, int32_t dia, int32_t fila);
void MarcarSesion(const TEntidad* entidades, int32_t entidad, int32_t dia, int32_t fila);
// Every ring with a unit in the entity's timetable (first layer) takes the fixed (marked)
// state of the cell's session, and loses the other state.
void FijarTodo(const TEntidad* entidades, int32_t entidad, int32_t dia, int32_t fila);
void MarcarTodo(const TEntidad* entidades, int32_t entidad, int32_t dia, int32_t fila);
// Every placed unit of the whole solution takes the fixed state of the cell's session and
// loses its mark; unplaced units keep theirs.
void FijarHorario(const TEntidad* entidades, int32_t entidad, int32_t dia, int32_t fila);
