#pragma once
// One session unit as the exports write it: the subject, the effective teacher, group and
// room, and the day, start hour and length of the unit. The Export folder, the converter
// tables and the attendance product all describe a unit with these same rules.
#include <cstdint>
#include <string>

struct FilaSesion {
  std::string asig;   // subject abbreviation
  int32_t prof = -1;  // effective teacher, group and room: index, -1 when there is none
  int32_t grupo = -1;
  int32_t aula = -1;
  bool colocada = false;
  int32_t dia = 0;        // 1-based; 0 unplaced
  double hora = 0;        // 1-based start hour, .5 for a start at the half hour; 0 unplaced
  double sesiones = 0;    // length in hours: the unit's slots x 0.5
  int32_t alumnos = 0;
};

// The row of session unit `sesion`; false when the record stands for no line (an empty cell
// of a connection, or a free record), which gives no row.
bool FilaDeSesion(int sesion, FilaSesion& fila);

// The abbreviation of an entity of the row, empty for -1.
std::string AbrevProfesor(int32_t i);
std::string AbrevGrupo(int32_t i);
std::string AbrevAula(int32_t i);
