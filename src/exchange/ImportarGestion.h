#pragma once
// Import of the converter tables that a converter leaves in "\VTEMP": the four lists
// (subject names, groups, teachers, rooms), the assignment lines of "ASIGT" and the day and
// period names of "DIASHORAST". Each table is read only when its file exists; its working
// table is then replaced whole. A table with a missing field or a value that does not fit
// raises ErrorImportacion naming it, and nothing at all is imported: the working tables and
// the model's day and period names stay as they were.
class TablasNuevas;

// The four list tables into the new working tables NOMASG, GRUP, PROF and AULA.
void ImportarListas(TablasNuevas& nuevas);
// Lists, lines and the week's names, then the working tables put in place.
void ImportarDatosGestion();
