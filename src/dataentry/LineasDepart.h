#pragma once
// Assignment lines made from the department lines, and department lines gathered from the
// assignment lines.
//
// CrearAsignaturasDepart checks every active line of a department and, only when none has
// a finding and every line it would make has a slot to go to, makes one assignment line per
// group and teacher (a line of the same subject and group already there gets the teacher
// instead) and, for the lines whose teacher is left open, the teacher line of the subject,
// level and course. Every finding is a row of the error list (table "DEPART", the line's
// number as shown); nothing changes while there is one.
//
// ReconstruirLineasDepart gathers assignment lines into department lines: those whose
// teacher belongs to the department shown, or those chosen, into a department named. What
// cannot be recorded (no department line left, a full teacher list, a group list past its
// width) is reported one by one.
#include <cstdint>
#include <string>
#include <vector>

// The groups in use of level `nivel` and course `curso` whose group codes `texto` lists,
// separated by commas ("A,B,C"; blanks around a code are ignored), in the order named; a code
// that names no such group is left out.
std::vector<int32_t> GruposDeTexto(const std::string& nivel, const std::string& curso, const std::string& texto);

struct ResultadoCrearDepart {
  bool Errores = false;  // findings were listed and nothing was made
  int32_t LineasNuevas = 0;
  int32_t LineasCambiadas = 0;  // lines of the same subject and group that took a new teacher
  int32_t LineasProf = 0;       // teacher lines made or filled
};
// The model's department lines of department `departamento` into assignment lines and
// teacher lines; the caller has read the table into the model and emptied the error list.
ResultadoCrearDepart CrearAsignaturasDepart(const std::string& departamento);

struct ResultadoReconstruir {
  int32_t LineasNuevas = 0;
  int32_t LineasCompletadas = 0;   // department lines that took a further group
  std::vector<std::string> Avisos;  // what could not be recorded, one text each
};
// With `nombre` empty: the assignment lines whose teacher's department is `mostrado`, each
// into a department line of its teacher's department. With a name: the assignment lines
// `elegidas` (line numbers), into department lines of department `nombre`. New department
// lines start inactive; nothing is ever removed. The table is not written here.
ResultadoReconstruir ReconstruirLineasDepart(const std::string& nombre, const std::string& mostrado,
                                             const std::vector<int32_t>& elegidas = {});
