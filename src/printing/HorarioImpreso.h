#pragma once
// Printed timetables per entity: the timetable of every teacher, group or room that the
// print job lets through, one after the other in the order of its working table, each a
// grid of days by hours under its page-header items and day names, then the entity's
// comment and the list of its subjects when the layout record asks for them.
//
// A timetable is kept on one page (or report column) when it fits one. Days that do not fit
// the width of a report column are not dropped: they print in a further block of the same
// timetable, under its header again.
#include <cstdint>
#include <string>
#include <vector>

#include "printing/MotorInforme.h"
#include "printing/SelecImprimir.h"

struct DatosHorarioImpreso {
  int32_t Vista = VISTA_PROF;      // 1 teachers, 2 groups, 3 rooms
  TTrabajoImpresion Trabajo;
  std::vector<std::string> Filas;  // ABREV of every row of the working table, in its order
  std::string Logo;                // picture file, or empty
  std::string Centro;              // the school's name
};

// The report laid out with the view's layout record. The hours shown are first brought
// within the day (1 to HorasDia) and stay so in the record.
Documento MaquetarHorario(const DatosHorarioImpreso& datos, TConfCelda& celda, const Medidor& medidor);

// The subjects of an entity's timetable (at most 100 lines): subject abbreviation, group
// abbreviation (empty on group timetables), subject name and teacher name (empty on teacher
// timetables); one line per line of the data, and one for sessions of the same subject that
// share the teacher and group.
struct LineaListaAsignaturas {
  std::string Asig, Grupo, Nombre, Profesor;
};
std::vector<LineaListaAsignaturas> ListarAsignaturas(const TEntidad* entidades, int32_t entidad);
