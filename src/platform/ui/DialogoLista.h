#pragma once
// A look-up list as a modal dialog: the rows of a table in its order, with the columns
// chosen, of which several may be selected. The data-entry windows use it to choose the
// teachers, groups or rooms a command acts on.
#include <string>
#include <vector>

class QWidget;
class Tabla;

// A column of the list (its own name: the report engine has a ColumnaLista of its own).
struct ColumnaEleccion {
  std::string Campo;
  std::string Titulo;  // Windows-1252
  int Ancho;           // characters
};

// Shows the list (dialog `nombre`, grid "Lista") and, when it is closed with OK, gives the
// values of `campoClave` of the rows selected, in the table's order; false on Cancel.
// The table's cursor is left where it was.
bool ElegirFilas(QWidget* padre, const char* nombre, const std::string& titulo, Tabla& tabla,
                 const std::vector<ColumnaEleccion>& columnas, const std::string& campoClave,
                 std::vector<std::string>& elegidas);
