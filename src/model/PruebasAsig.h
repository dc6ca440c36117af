#pragma once
// Checks of the assignment lines: every line against the names it refers to and against
// the rules of hours, sessions and connections. Findings go to the errors table under
// "EN ASIGNATURAS", each citing the line's row in the assignment table.
#include <functional>

// Checks every line (after recounting the lines and numbering the table's rows), then
// lets the data-entry window set up its line filter.
void ComprobarAsig();
// Checks one line.
void ComprobarLinea(int i);

// Called at the end of ComprobarAsig with ErroresEnTablas: the data-entry window shows its
// filter bar, or with findings lifts its line filter and brings the lines page forward. True
// when it lifted the filter: the lines table then shows lines the pass did not number, and the
// pass runs again over them. That second call comes with `repaso`: the filter bar and its
// commands stay as the lift left them, and only the lines as counted are taken again.
using AvisoFiltroLineas = std::function<bool(bool hayErroresEnLineas, bool repaso)>;
void InstalarAvisoFiltroLineas(AvisoFiltroLineas aviso);
