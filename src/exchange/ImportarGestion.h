#pragma once
// Import of the converter tables that a converter leaves in "\VTEMP": the four lists
// (subject names, groups, teachers, rooms), the assignment lines of "ASIGT" and the day and
// period names of "DIASHORAST". Each table is read only when its file exists; its working
// table is then replaced whole. A table with a missing field or a value that does not fit
// raises ErrorImportacion naming it, and nothing at all is imported: the working tables and
// the model's day and period names stay as they were. Keys and references (abbreviations,
// a line's subject, teacher, group and room) are taken whole or refused, since a cut could
// make two of them one, and so are two abbreviations that only the blanks around them keep
// apart; descriptive texts (names, departments, descriptions, the week's names and times)
// and the session lengths (14 characters) are cut to their field and reported.
#include <vector>

#include "exchange/TablasImportacion.h"

// The four list tables into the new working tables NOMASG, GRUP, PROF and AULA.
void ImportarListas(TablasNuevas& nuevas);
// Lists, lines and the week's names, then the working tables put in place. Gives the texts
// that were cut.
std::vector<TextoCortado> ImportarDatosGestion();
