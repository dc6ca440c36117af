#pragma once
// The working tables read into the model, in the one order every reader needs: subject
// names, teachers, groups and rooms (each with the lines view opened for it), the lines,
// and then what the kind of reading adds. The data-entry window's creation loads a data
// set whose tables are the source this way; a generation and the reorganise command read
// everything back before their checks.

enum class LecturaTablas {
  // Before a generation or a reorganisation: the teacher lines and department lines too;
  // the window, when there is one, posts what is being typed first (EnlaceTablas).
  Completa,
  // A data set whose tables are the source (an import): the departments the teachers name
  // are completed, the lines are read twice around a second read of the subject names and
  // written back in their normal form; the teacher lines and department lines are not read.
  // A table that cannot be read is skipped.
  Carga,
};

void LeerTablasEnModelo(LecturaTablas lectura);
