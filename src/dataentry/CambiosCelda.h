#pragma once
// What the lines grids complete in the row under the cursor each time their current cell
// moves: a new row's placeholder subject "." becomes "-", and a row with its hours but no
// sessions text gets the default sessions for those hours.
#include <string>

class Tabla;

// The sessions text a line gets for its hours (NHORAS) when it has none: one-hour sessions
// up to 14 hours, two-hour sessions up to 28, none beyond; a last half hour joins the last
// session ("0½" for half an hour alone, the half-hour session the line check accepts).
std::string SesionesPorDefecto(const std::string& horas);

// What CompletarFilaLinea did to the current row (put into editing, not posted).
enum class CompletadoFila { Nada, Asignatura, Sesiones };

// On the current row of a lines or department-lines table: a subject "." becomes "-" and
// nothing more happens on that move; otherwise, with `sesiones` and a table that has them,
// an empty SESI beside a non-empty NHORAS receives the default. A table without rows (and
// not inserting one) is left alone.
CompletadoFila CompletarFilaLinea(Tabla& tabla, bool sesiones);
