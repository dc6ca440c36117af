#pragma once
// Recreation of the working tables: every table that belongs to a data set is thrown away
// and created anew, empty, with its layout; the add dialogs' twins are made through the
// "\VTEMP" folder and the program folder's "Import" folder is seeded. Errors of the table
// engine (a table held open, a folder that cannot be written) reach the caller.
#include <string>

// Closes every table of the data module and recreates the data, report, error, incident,
// export and temporary tables empty; prepares the "Import" folder.
void RecrearTablas();
// Deletes "asig.dbf" (and "asig.mdx") of the program folder and creates the lines table
// anew; the caller closes the tables over it first.
void CrearTablaAsig();
// Exact byte copy, target first; returns 1. A source that cannot be read leaves the target
// as it was.
int CopiarArchivo(const std::string& destino, const std::string& origen);
