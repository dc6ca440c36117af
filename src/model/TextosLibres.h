#pragma once
// Free texts of the timetable cells: finding the text of a cell, handing out a free
// record, and dropping the texts that no longer fit the week or stand under a session.
#include <cstdint>

#include "model/Registros.h"

// The first text (index order) at that day and half-hour row of that teacher, group or
// room (the array says which kind); -1 when none or for any other array.
int32_t BuscarTextoLibre(int32_t dia, int32_t fila, const TEntidad* entidades, int32_t entidad);
// The first free record, cleared; -1 when every record is in use.
int32_t NuevoTextoLibre();
// Clears every text outside the week or on a half hour where one of its owners has a
// session; each clearing marks the solution modified.
void RecolocarTextos();

// A cleared record: all zero, no owners, slot -1.
void LimpiarTextoLibre(TTextoLibre& t);
