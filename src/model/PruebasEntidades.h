#pragma once
// Checks of the groups, teachers and rooms: a unique abbreviation for every record, level,
// course and group letter for a group, and only the marks allowed for its kind in every
// grid cell (a wrong mark is repaired to '.' on the spot).

// nombre "Grup", "Prof" or "Aula" (any letter case); indice a record to check alone, or -1
// for all. Result 1 when this pass wrote a finding with a row (or for an unknown name); 0 when
// it wrote none, when the kind's table has no rows or while the checks are switched off.
// HayErrores is cleared once the header is written, so it too tells about this pass only.
int ComprobarEntidades(const char* nombre, int indice);
