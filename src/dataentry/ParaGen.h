#pragma once
// General parameters of a data set: the week's shape and its re-laying.
#include <cstdint>

// Re-lays every group's, teacher's and room's availability grid and occupancy (a room's
// first layer) and every free text from the current NumDias x HorasDia week to dias x horas:
// each mark, session number and free text keeps its day and its half hour from the start
// of the day; what fell in a removed hour or day is dropped, new cells start free.
// NumDias and HorasDia are left for the caller. Does nothing for dias outside 1..7 or horas
// outside 1..20.
void Redimensionar(int32_t dias, int32_t horas);

// The breaks stand first: no break is 0 while a later one is above 0.
bool CortesAcumulados(const int32_t cortes[6]);
