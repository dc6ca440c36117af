#pragma once
// How far the items of a preference code that are not grid marks fall short on a timetable:
// counted windows ("on n days this window stays free"), pairs of windows ("one of the two
// stays free") and free blocks ("n stretches of the day between breaks stay free").
#include "model/Registros.h"

// The shortfall of the code if slot casilla were taken too (0 when nothing falls short); the
// first item that falls short gives it. nivelTipo is 'p', 'x' or 'z': counted items of a
// weaker kind are not looked at.
int CuentaFaltasCodigo(const int32_t* ocupacion, const char* codigo, int casilla, char nivelTipo);
// The same for a line's code, judged on the occupancy of u's first entity and counting only
// units of u's own line.
int CuentaFaltasCodigoSesion(const TSesion* u, const char* codigo, int casilla, char nivelTipo);
// Total shortfall of the code over the whole week, at least 0.
int PuntuaCodigo(const int32_t* ocupacion, const char* codigo);
