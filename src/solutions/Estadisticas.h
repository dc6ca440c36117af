#pragma once
// The statistics of the teacher, group or room on view: half hours placed and not placed,
// the gaps between classes and the stay at school within each stretch of the day between
// breaks, and the sessions reassigned by hand.
#include <cstdint>
#include <string>

#include "model/Registros.h"

struct TRecuentoHuecos {
  int32_t Estancia = 0;   // E: from the first to the last occupied half hour of each stretch
  int32_t Huecos = 0;     // H: the free half hours between them
  int32_t SinPoner = 0;   // U: class half hours not placed (never negative)
  int32_t Puestas = 0;    // P: occupied half hours (a room's layers each count)
};

// The counts of record `entidad` of the array, in half hours. A free record leaves `r` as
// the caller set it.
void ContarHuecos(const TEntidad* entidades, int32_t entidad, TRecuentoHuecos& r);

// Session units of the entity that are reassigned by hand to someone, placed or not.
int32_t ContarReasignadas(const TEntidad* entidades, int32_t entidad);

// The statistics text of the entity for the view kind shown (1 to 6); empty for another kind
// or when the kind has no records. The words are translated; lines are split by "\n".
std::string TextoEstadisticas(int32_t tipoVista, int32_t entidad);
