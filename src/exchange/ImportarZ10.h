#pragma once
// Import of the exchange tables that the program's versions of 2001 and before wrote: five
// tables with the working tables' field names in the "Import" folder of the program folder
// (ASIG, NOMASG, GRUP, prof, aula), copied into the working tables with defaults for what
// the old tables lack. A table that is missing is skipped; one with a missing field or a
// value that does not fit raises ErrorImportacion naming it, and then nothing is imported
// (two abbreviations that only the blanks around them keep apart are refused too); only
// names, descriptions and the session lengths (14 characters) are cut instead, and given back.
#include <vector>

#include "exchange/TablasImportacion.h"

std::vector<TextoCortado> ImportarDatosGestionZ10();
