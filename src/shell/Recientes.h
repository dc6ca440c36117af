#pragma once
// The recent-files list: the last five data set files that were current, offered under
// "Historia" in both main menus.
#include <array>
#include <string>
#include <vector>

constexpr int PLAZAS_HISTORIA = 6;        // places 1..5 hold the list, place 6 is kept as read
constexpr int LARGO_RUTA_HISTORIA = 259;  // a place keeps 260 bytes in the settings file (RutaParaGuardar)

// HistoriaArchivos[0..4] = places 1..5, oldest to newest (newest always in [4], empty places
// first); HistoriaArchivos[5] = place 6, never filled by the program. Paths in the system's
// bytes; the settings file keeps them as RutaParaGuardar makes them (platform/Rutas.h).
extern std::array<std::string, PLAZAS_HISTORIA> HistoriaArchivos;

// Enters the current file (ArchivoActual) as the newest path when it qualifies (a .DAT file,
// not already the newest, not in a folder whose name holds "NUBE", short enough for a place),
// and sets CarpetaDatos to its folder.
void ActualizarHistoria();
// After the six places were read from the program settings: place 6 entered as a current
// file, repeats removed, the list closed up towards the newest place.
void NormalizarHistoria();
// The paths as the menus show them, newest first.
std::vector<std::string> RutasHistoria();
