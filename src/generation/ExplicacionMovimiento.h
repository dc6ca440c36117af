#pragma once
// The explanation of a hand move before it is made: which rules it would break, which
// sessions would have to leave the timetable, which free texts would be deleted and
// whether the move is impossible. It fills the explanation lines of the alternatives
// browser and the working change list (the move and the displacements it implies); nothing
// in the timetable is placed or unplaced here.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Registros.h"

constexpr int MAX_LINEAS_EXPLICACION = 100;
constexpr int LARGO_LINEA_EXPLICACION = 99;

struct TExplicacion {
  std::vector<std::string> Lineas;  // Windows-1252
  int32_t MovimientoImposible = 0;
};

// Appends a line while fewer than 100 are held, cut to 99 characters.
void AnadirLineaExplicacion(TExplicacion& e, const std::string& texto);

// Explains putting `sesion` (or, with no session, the free text `texto`; null for none) at
// `posicion`. `desplazadas` (20 entries, -1 free) lists the rings in the way, as the room
// check of the move left them. Sets `imposible` to 1 when the move cannot be made and
// `avisos` to 1 when anything was listed; the caller empties the change list and the
// explanation first.
void ExplicarMovimiento(TExplicacion& e, int32_t sesion, const TTextoLibre* texto, int32_t posicion,
                        int32_t& imposible, int32_t& avisos, int32_t* desplazadas);

// "%s", "%d" and "%1.1f" of a translated format filled in order; any other '%' stays as
// typed, so a language file cannot make the formatting read what was not passed.
std::string RellenarFormato(const std::string& formato, const std::vector<std::string>& valores);
