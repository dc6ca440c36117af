#pragma once
#include <string>
#include <vector>

#include "exchange/TablasImportacion.h"

// Import of the group organiser's tables in "\VTEMP": the four lists (as the converter
// tables are imported), then one assignment line per group and subject from "TIPGRUP",
// with the weekly hours of "ASIGCURT" and the connections of "CONEX", which this import
// numbers 1, 2, 3 ... (the organiser reads the numbers back). Teacher and room are left for
// the user. A table that cannot be read whole raises ErrorImportacion naming it, and then
// nothing is imported (CONEX keeps its numbers too). Gives the descriptive texts of the lists
// that were cut to their field.
std::vector<TextoCortado> ImportarDatosGrupos();

// The sessions of a subject of `horas` weekly hours in a week of `dias` days: one-hour
// sessions when every day can take one, else two-hour sessions and a single hour for an odd
// count; at most 14 of either.
std::string SesionesOrganizador(double horas, int dias);
