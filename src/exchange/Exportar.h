#pragma once
// Export of the data set and its timetable for other programs: the folder "Export" of the
// program folder receives copies of the working tables of subject names, teachers, groups,
// rooms and lines (without the rows "*" of the open teacher and room) and the solution
// table "Soluc.dbf" with one row per session unit. The export to the converter tables
// (ExportarVTemp.h) writes the same solution rows.
#include <functional>
#include <string>

class Tabla;
struct TSesion;

// The solution row of one session unit: subject, effective teacher, group (with its shift,
// level, course and letter) and room, the unit's day (1-based), start hour (1-based, .5 at
// the half hour; both 0 while unplaced), length in hours and pupils. The activity is
// written to the converter tables only.
struct FilaSolucion {
  std::string asig, prof, codGrupo, turno, nivel, curso, grupo, aula, tarea;
  bool hayProf = false, hayGrupo = false, hayAula = false;
  int dia = 0;
  double hora = 0;
  double sesiones = 0;
  int alumnos = 0;
};
FilaSolucion FilaDeSesion(const TSesion& s);
// Appends the row to a table of the solution table's layout and posts it; the teacher,
// group and room fields stay empty where the unit has none.
void EscribirFilaSolucion(Tabla& t, const FilaSolucion& f);

// Empties the solution table "Soluc.dbf" of the folder and writes the row of every session
// unit that stands for a line, as `ajustar` leaves it (it also says whether to write it).
void EscribirSolucion(const std::string& carpeta, const std::function<bool(const TSesion&, FilaSolucion&)>& ajustar);

// The folder "Export": copies, then the solution table refilled. Returns 1. Errors of the
// table engine (a table that cannot be written) reach the caller as ErrorBaseDatos.
int Exportar();
