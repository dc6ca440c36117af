#pragma once
// The recent-files list: the last five data set files that were current.
#include <array>
#include <string>

constexpr int PLAZAS_HISTORIA = 6;        // places 1..5 hold the list, place 6 is kept as read
constexpr int LARGO_RUTA_HISTORIA = 259;  // a place keeps 260 bytes in the settings file

// HistoriaArchivos[0..4] = places 1..5, oldest to newest (newest always in [4]);
// HistoriaArchivos[5] = place 6, never filled by the program.
extern std::array<std::string, PLAZAS_HISTORIA> HistoriaArchivos;
