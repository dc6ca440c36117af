#pragma once
// Lists of data tables: the table the user is on (subject names, assignment lines,
// teachers, groups, rooms or teachers' subject lines of the data-entry window, the errors
// of the data checks, the incidents of the last generation run) printed as a plain list
// with a column for each of its fields, in the order the table shows its rows.
#include <functional>
#include <string>
#include <vector>

#include "platform/Dbf.h"
#include "printing/ListaInforme.h"

class Tabla;

enum class TablaListada { Incidencias, Errores, NomAsig, Asig, Prof, Grup, Aula, AsigProf };

// The list's title (translated).
std::string TituloTablaListada(TablaListada tabla);

struct ColumnaTablaListada {
  std::string Campo;
  int Caracteres = 3;  // width in characters, at least 3
  std::string Titulo;
  bool Numero = false;  // right-aligned
  bool Real = false;    // shown without the zeros of its decimals
};

// The title a window gives a field on screen ("" when it shows none).
using TituloPantalla = std::function<std::string(const std::string& campo)>;

// The columns printed of a table with these fields, in the table's field order (teachers,
// groups and rooms first their main fields), without the fields the list leaves out.
std::vector<ColumnaTablaListada> ColumnasTablaListada(TablaListada tabla, const std::vector<DefCampo>& campos,
                                                      const TituloPantalla& tituloPantalla);

// The list of the rows the table shows, in its current order; its cursor does not move.
Documento MaquetarListaTabla(TablaListada tabla, Tabla& datos, const ImpresionLista& impresion,
                             const TituloPantalla& tituloPantalla, const Medidor& medidor);
