#pragma once
// The department lines between their working table (AsigDepart.DBF, the data module's
// TablaAsigDepart) and the model: the whole table written from the model and read back,
// one row copied into its line, the figures of the department shown (its teachers and its
// total hours) and the switch that turns all its lines on or off.
//
// The department page filters TablaAsigDepart to the department shown; the routines here
// act on the table as it stands (the whole-table read lifts the filter for the read).
#include <cstdint>
#include <string>

// The display number N of each department line slot, as its row last showed it; the
// messages of the department checks cite it. 0 for a slot never read.
int32_t NumeroLineaDepart(int32_t slot);
void PonerNumeroLineaDepart(int32_t slot, int32_t n);

// Empties AsigDepart.DBF and writes every department line in use in slot order, numbered
// N = 1, 2, 3 ...; the teacher and subject numbers are not written (reading resolves them).
void EscribirTablaAsigDepart();
// Replaces the model's department lines, of every department, with the table's rows; the
// table's filter is lifted for the read and put back, its current row kept.
void LeerTablaAsigDepart();
// The current row of TablaAsigDepart into department line `id`. A row whose subject is
// "-", "." or empty is a placeholder and is not taken; a teacher text that names no
// teacher exactly keeps its text, with no teacher number, no groups and no group names.
void LeerRegistroAsigDepart(int32_t id);

// The figures of department `dep`: its teachers in prof.dbf, and the hours of the lines
// TablaAsigDepart shows, each row's THORAS becoming NGRUPOS x its hours (posted where it
// changed). The table keeps its current row.
struct TotalesDepartamento {
  int32_t Profesores = 0;
  float Horas = 0;
};
TotalesDepartamento CalcularTotalesDepart(const std::string& dep);

// "Activar todas" / "Desactivar todas": MARCA of every row TablaAsigDepart shows, each
// row copied into its line at once.
void MarcarLineasDepart(bool activa);
