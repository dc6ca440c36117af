#pragma once
// The column titles of every grid of the data-entry window and the labels of the fields of
// its line tables and look-up lists, in one table read from the language file (section
// "Otros"). A "~" in a title breaks it into two lines. The pages lay their columns out as
// they like; their titles come from here, each time the window's texts are set.
#include <map>
#include <string>
#include <utility>

// The grid of the lines page and the lines grids under a teacher, group, room and connection.
inline constexpr const char* REJILLAS_LINEAS[] = {"DBGridAsig", "DBGridAsigProf", "DBGridAsigGrup", "DBGridAsigAula",
                                                  "DBGridConex"};

struct TituloColumna {
  std::string Titulo;  // Windows-1252
  int Ancho = 0;       // characters of the column's width; 0 leaves the width as the grid has it
};

// (grid name, field name) -> title, in the language now open.
using TablaTitulos = std::map<std::pair<std::string, std::string>, TituloColumna>;
TablaTitulos TitulosRejillas();

// The display label of a field of a table component ("TablaAsig", "TablaAsigEstruct",
// "TablaNomAsgList", "TablaGrupList", "TablaProfList", "TablaAulaList"); the field's own name
// for any other. The first room of the line tables carries its digit only with alternative
// rooms in use.
std::string EtiquetaCampo(const std::string& tabla, const std::string& campo);

// The captions of the look-up lists of the window, by what they list: "NomAsg", "Grup",
// "Prof", "Aula", "NivCur", "Activ", "Conex", "Depart".
std::string TituloLista(const std::string& lista);
