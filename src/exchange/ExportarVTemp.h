#pragma once
// Export to the converter tables of "\VTEMP", before the export wizard runs a converter that
// carries them into a school-management system: the list tables a converter left there
// (AsigNomt, GRUPOST, proft, AULAT) gain the codes the data set added since, SOLUC is
// refilled with the timetable (with each unit's activity, and in half-hour mode with the
// units of a session merged into whole hours where they align), and the rows of DiasHorast
// take the week's day names, period texts and times. Tables the converter did not leave are
// not made. Errors of the table engine reach the caller as ErrorBaseDatos.
#include <string>

// Returns 1.
int Exportar2();

// The end of a period "HH:MM" from its start ("8:00", "08:00:00") and its length in minutes;
// empty when the start is not a time of day or is midnight, which stands for no time at all.
// A length that is not a number raises ErrorBaseDatos naming it.
std::string FinPeriodo(const std::string& inicio, const std::string& minutos);
