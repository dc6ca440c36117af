#pragma once
// The search dialog of the data windows' navigators: the rows of a table listed by the
// fields offered, in the program's language; the row chosen becomes the table's current one.
#include <string>
#include <utility>
#include <vector>

class QWidget;
class Tabla;

// `campos`: (field, title) pairs (Windows-1252). True when a row was chosen.
bool BuscarEnLista(QWidget* owner, const char* nombre, Tabla& tabla,
                   const std::vector<std::pair<std::string, std::string>>& campos, const std::string& titulo);
