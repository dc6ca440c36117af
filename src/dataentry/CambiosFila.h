#pragma once
// What the data-entry window does with a changed row besides copying it into its record:
// a changed abbreviation carried into every line, teacher line and department line that
// names the record; the filter of the lines shown under a teacher, group, room or
// connection; the teacher's summary of shared subjects.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Filtro.h"

// The model arrays whose texts a carried abbreviation changed: their tables must be
// rewritten from the model.
struct CambiosAbreviatura {
  bool Lineas = false;
  bool LineasProf = false;
  bool LineasDepart = false;
  bool Alguno() const { return Lineas || LineasProf || LineasDepart; }
};

// Carries the abbreviation that record `id` now holds in the model into every text that
// named it as `anterior`: a text whose reference is `id`, and a text equal to `anterior` whose
// reference names no record (not resolved yet, or a line of several rooms).
//   subject name: ASIG and ACTIV of the lines, ASIG of the teacher and department lines;
//   teacher: PROF of the lines, PR1..PR10 of the teacher and department lines;
//   group: GRUP of the lines;
//   room: AULA0..AULA4 of the lines.
CambiosAbreviatura LlevarAbrevAsignatura(int32_t id, const std::string& anterior);
CambiosAbreviatura LlevarAbrevProfesor(int32_t id, const std::string& anterior);
CambiosAbreviatura LlevarAbrevGrupo(int32_t id, const std::string& anterior);
CambiosAbreviatura LlevarAbrevAula(int32_t id, const std::string& anterior);
// Rewrites from the model the tables of the arrays that changed (the department lines
// through the data-entry window's writer, when it installed one) and resolves the keys again.
void ReescribirCambiados(const CambiosAbreviatura& cambios);

// Which master row filters the lines view (the Tag of TablaAsigEstruct).
enum class VistaLineas { Profesor = 1, Grupo = 2, Aula = 3, Conexion = 4 };

// The lines shown under a master row with abbreviation `abrev`; `hayFila` false when the
// master table is empty (no line then). Teachers and groups: the lines naming it ("*" the
// open teacher); rooms: the lines whose only room it is, in whichever room column, and for
// "*" the lines whose room is open or several; connections (`abrev` its three digits): the
// lines of that number, as flexible or plain connection by the model's kind of it.
Filtro FiltroLineasDe(VistaLineas vista, const std::string& abrev, bool hayFila);

// The filter of the lines page's five combos, in the order subject, teacher, group, room
// (its first column only), connection: a combo counts when its text is not blank and gives
// its text as typed; the connection only as a number 1..999, by the model's kind of it.
// Empty when no combo counts.
struct TextosFiltroLineas {
  std::string Asig, Prof, Grup, Aula, Conex;
};
Filtro FiltroCombosLineas(const TextosFiltroLineas& textos);

// The teacher's share of each teacher line that names it, one text per slot:
// "<groups> grups de <subject> niv <level> cur <course> (<hours> h)".
std::vector<std::string> ResumenAsigProfesor(const std::string& abrev);
