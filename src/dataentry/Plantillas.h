#pragma once
// Templates: folders under "<program folder>/plantillas", each with a catalogue of subject
// names (NomAsgpl.dbf), the school's levels and courses (NivCurPl.dbf) and the subjects each
// level and course takes, common or optional, with hours and sessions (AsigCurPl.DBF). The
// templates window edits them and the add-group dialog builds groups from them; both reach
// the current template through the data module's database "VantorPl" and its five template
// tables, which these services point at a folder.
#include <string>
#include <vector>

class Tabla;

// The folder that holds the templates.
std::string CarpetaPlantillas();

// A name the user may give a template: one folder inside the templates folder, never a
// path. Not empty, at most 40 characters (the settings keep no more), no separator, no
// drive, no "..", not hidden (a leading '.'), no control character.
bool NombrePlantillaValido(const std::string& nombre);

// The template folders, by name: plain writable folders with a valid name. Hidden and
// read-only folders are left out.
std::vector<std::string> ListarPlantillas();

// The template a window opens on: the current template (PlantillaActual) when it is listed,
// else the first listed one; empty when there is none.
std::string PlantillaInicial(const std::vector<std::string>& lista);

// Points "VantorPl" at template `nombre` and opens its five tables (a table the folder lacks
// is created empty). False, with the tables closed, when the name is not valid or the
// folder cannot be used.
bool AbrirPlantilla(const std::string& nombre);
// The template the tables are open on; empty while none is.
const std::string& PlantillaAbierta();

// Creates the folder of template `nombre` with the master tables of the templates folder
// (the .dbf and .mdx files lying directly in it) that it lacks; files already there stay.
// False when the name is not valid or the folder cannot be made.
bool CrearPlantilla(const std::string& nombre);

// The display numbers of a template table: N = 1, 2, 3 ... in the order and under the filter
// it shows (its index, the level and course of the course subjects); the table ends in its
// order on N, on the row that was current. Nothing for a closed table.
void RenumerarTablaPlantilla(Tabla& t);
// The table sorted by field `campo`, the order then kept as its numbering; N itself sorts
// nothing.
void OrdenarTablaPlantilla(Tabla& t, const std::string& campo);
