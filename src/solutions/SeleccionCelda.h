#pragma once
// The selected cell of a timetable grid: grid coordinates turned into timetable coordinates
// (day, half-hour row, entity), kept in the view's layout record so that the painter frames
// and highlights it and the hand-editing commands find their cell. In half-hour mode a cell
// is selected by halves (TConfCelda::MediaActual).
#include <cstdint>

#include "solutions/VistaHorario.h"

// A click on grid cell (column, row) (a heading counts as the first column or row), on its
// lower half or not: the selected cell, its half and its session go into the layout record;
// on an all-entity view the row's entity becomes the current one. False when the entity is
// not one below the kind's count.
bool SeleccionarCelda(TVistaHorario& v, int32_t columna, int32_t fila, bool mitadInferior);

// The cell chosen with the cursor keys (the grid's current cell; negative column or row
// taken as 1): the same as a click, keeping the half of the record. False when the entity is
// not one below the kind's count or its record is free.
bool SeleccionarCeldaActual(TVistaHorario& v, int32_t columna, int32_t fila);

// Up or Down in half-hour mode: the half of the selection moves; true when the grid must
// also move its current row (from the first half up, or from the second half down).
bool MoverMitad(TConfCelda& conf, bool abajo);

// The timetable coordinates of the grid's current cell: day, half-hour row of the day (with
// the selected half in half-hour mode) and entity. False when the entity is not one below
// the kind's count or is free, or the hour or day lies outside what the view shows.
bool CeldaActual(const TVistaHorario& v, int32_t columna, int32_t fila, int32_t& dia, int32_t& filaDia,
                 int32_t& entidad);

// The cell a mouse press took as the source of a drag: day, half-hour row, entity, the
// session unit there and the free text there (-1 none).
struct TOrigenArrastre {
  int32_t Dia = 0, Fila = 0, Entidad = -1, Sesion = -1, Texto = -1;
};
extern TOrigenArrastre OrigenArrastre;

// The first-layer session unit of an entity at a day and half-hour row; -1 none.
int32_t SesionDeCelda(const TEntidad* entidades, int32_t entidad, int32_t dia, int32_t filaDia);
