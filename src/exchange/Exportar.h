#pragma once
// Export of the data set and its timetable for other programs: the folder "Export" of the
// program folder receives copies of the working tables of subject names, teachers, groups,
// rooms and lines (without the rows "*" of the open teacher and room) and the solution
// table "Soluc.dbf" with one row per session unit. The export to the converter tables
// (ExportarVTemp.h) writes the same solution rows. The row of a unit: FilaSesion.h.
#include <functional>
#include <string>

struct FilaSesion;

// Empties the solution table "Soluc.dbf" of the folder and writes a row for every session
// unit that stands for a line (FilaDeSesion), once `ajustar` has seen it: it may give the
// unit's activity (written to the converter tables only) and change its length, and says
// whether the row is written.
using AjusteSolucion = std::function<bool(int sesion, FilaSesion& fila, std::string& tarea)>;
void EscribirSolucion(const std::string& carpeta, const AjusteSolucion& ajustar);

// The folder "Export": copies, then the solution table refilled. Returns 1. Errors of the
// table engine (a table that cannot be written) reach the caller as ErrorBaseDatos.
int Exportar();
