#pragma once
// A copy of the timetable taken before a hand move, so that a move that turns out impossible,
// or that the user declines or stops, leaves everything exactly as it was: every session
// where it stood with its rooms, teachers and fixed or marked state, the teachers' group
// counters of the Pr/Gr/As lines, the free texts and the modified flag. The occupancy grids
// are not copied: the rings that moved are taken out and placed again, so the grids follow.
#include <array>
#include <cstdint>
#include <vector>

#include "model/Registros.h"

struct TCopiaHorario {
  std::vector<TSesion> Sesiones;  // 0 to UltimaSesion
  std::vector<std::array<uint8_t, MAX_PROF_LINEA>> CuentasGrupos;  // per Pr/Gr/As line in use
  std::vector<TTextoLibre> Textos;
  uint8_t Modificada = 0;
};

TCopiaHorario TomarCopiaHorario();
// Brings the timetable back to the copy.
void RestaurarCopiaHorario(const TCopiaHorario& copia);
// The ring of unit s takes back the fixed or marked state it had in the copy (taking a ring out
// clears it; a ring moved by hand keeps it).
void RestaurarMarcas(int32_t s, const TCopiaHorario& copia);
