#pragma once
// The lists of the solution windows per teacher or room, built from the model: one row per
// record in use, numbered by its index + 1.
//
// "infoprof": a teacher's hours placed (PUESTAS) and not placed (SINPONER), gaps (HUECOS),
// stay at school (PERMANEN), the hours of the week outside that stay (HDISPEXT) and whether
// the daily maximum and minimum hours hold (MAXMIN: "Si / No").
// "profdisp", "aulasdisp": per day and hour (fields L1 ... D20) "D" where the teacher or
// room is free for the whole hour.
#include <cstdint>
#include <string>

#include "model/Registros.h"

class Tabla;

void AnadirFilaInfoProf(Tabla& tabla, int32_t profesor);
// The "Si / No" of the daily limits of a teacher: the most and the fewest hours of any day
// (sessions of type "G" left out) against MAXHDIA and MINHDIA.
std::string TextoMaxMin(int32_t profesor);
// A row of availability of record i of Profesores or Aulas.
void AnadirFilaDisponibilidad(Tabla& tabla, const TEntidad* entidades, int32_t i);

// Empty the table and fill it; the rows listed.
int32_t RellenarInfoProf(Tabla& tabla);
int32_t RellenarDisponibilidad(Tabla& tabla, const TEntidad* entidades);
