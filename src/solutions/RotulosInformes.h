#pragma once
// The columns of the eleven report grids of the solution windows and the titles of the
// report tables' fields: each grid's own list of fields, widths (in characters) and titles
// as designed, the translated titles that replace them, and which columns the data set can
// fill (the flexible-connection columns only with flexible connections, the availability
// columns only within the week's days and hours). The printed lists take the same titles.
#include <string>
#include <utility>
#include <vector>

class Tabla;

struct ColumnaInforme {
  std::string Campo;
  int Ancho;           // characters
  std::string Titulo;  // Windows-1252; "~" breaks it into two lines
};

// The designed columns of a report grid ("DBGridSinColocar", ...); none for another name.
std::vector<ColumnaInforme> ColumnasInforme(const std::string& rejilla);
// The translated titles of the grid's columns (field, title), as the language file gives them
// now; the columns not named keep their designed title.
std::vector<std::pair<std::string, std::string>> TitulosInforme(const std::string& rejilla);
// Whether the current data set fills the column of that field: CONFLEX and NIVELCON only
// with flexible connections, "L1" ... "D20" only for the days and hours of its week.
bool ColumnaInformeVisible(const std::string& campo);

// Gives the report tables' fields their translated display titles (run with the grids'
// titles, and again after the language changes).
void RotularTablasInformes();
// The display title of a field of a report table (by its component name, "TablaInfoProf"):
// the translated one given by RotularTablasInformes, else its grid's designed title, else
// the field's name.
std::string TituloCampoInforme(const std::string& nombreTabla, const std::string& campo);
