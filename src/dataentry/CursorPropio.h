#pragma once
// A table object of the dialog's own over the file of a data module component: searching,
// walking and writing through it move none of the rows the windows show and run none of the
// component's record events (the dialogs that write many rows choose their numbers and slots
// themselves).
#include <string>

class Tabla;

// Opens `t` over the file of `componente` (its database, table and index tags) in the order
// of index `indice`.
void AbrirCursorPropio(Tabla& t, const Tabla& componente, const std::string& indice);
