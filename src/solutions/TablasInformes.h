#pragma once
// The eleven report tables of the solution windows: the eight session lists (unplaced,
// placed, fixed, marked, reassigned, and those that break a prohibition, a preference or the
// alternation rule) and the teacher information and teacher and room availability lists.
// Each is a working dBASE table of the data module, shared by every solution window, that
// keeps nothing between showings: a page empties it and fills it again from the model each
// time it is shown. A report is named by its kind word, which the window keeps in
// TipoInforme and the printed lists read.
#include <cstdint>
#include <functional>
#include <string>

class Tabla;

// The kind words: the eight session lists, then the three per teacher or room.
inline constexpr const char* kPalabrasSesiones[] = {"sincolocar", "colocadas", "fijas", "marcadas",
                                                     "libres",     "noprohib",  "nopref", "noalter"};
inline constexpr const char* kPalabrasEntidades[] = {"infoprof", "profdisp", "aulasdisp"};

// The data module's table of a kind word (exact, case counts); null for another word or
// without a data module.
Tabla* TablaDeInforme(const std::string& palabra);
// The component name of the grid that shows it ("DBGridSinColocar", ...); empty for another word.
std::string RejillaDeInforme(const std::string& palabra);
// The grid of a report table, by the table's component name ("TablaSinColocar").
std::string RejillaDeTabla(const std::string& nombreTabla);
// One of the eight session lists.
bool EsInformeSesiones(const std::string& palabra);

// 1 while a report table is being filled: the grids' row changes then say nothing to the
// session panel.
extern int32_t RellenandoInforme;

// Empties the table and fills it again with the rows `anadir` appends, its views quiet
// meanwhile; afterwards it is open on its first row in the order of the index named. A
// table missing on disk is created first.
void RellenarTabla(Tabla& tabla, const std::function<void(Tabla&)>& anadir, const std::string& indice = "NUM");

// The last sort made by a column title: the table's component name followed by the field's.
extern std::string ClaveOrdenInforme;
// A click on the title of field `campo` of a report grid sorts the report that the kind word
// names by that column (each sortable field has an index of its own name). The availability
// fields of days after the fifth or hours after the eighth have none and do not sort. False
// when nothing changed.
bool OrdenarInforme(const std::string& palabra, const std::string& campo);
// The title of that column is the one last sorted by (shown in red), whichever grid it is in.
bool TituloOrdenado(const std::string& palabra, const std::string& campo);
