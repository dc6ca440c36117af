#pragma once
// Preference count: the data-entry window's summary of preferences printed as the screen
// shows it, its first row as the column titles, its other rows as lines, each column as
// wide as on the screen. The day columns that do not fit across the paper go on in a
// further slice with the first column again.
#include <string>
#include <vector>

#include "printing/ListaInforme.h"

struct RejillaResumen {
  std::vector<std::vector<std::string>> Celdas;  // rows of cells, row 0 the titles
  std::vector<int> Anchos;                       // of the columns, in screen pixels
  // Per column, the day it belongs to (0 the first column): slices keep a day whole. Empty:
  // two columns a day after the first.
  std::vector<int> Bloques;
};

// The rows printed: from row 1 to the last whose first cell is not empty.
int UltimaFilaResumen(const RejillaResumen& rejilla);

Documento MaquetarRecuentoPreferencias(const RejillaResumen& rejilla, const ImpresionLista& impresion,
                                       const Medidor& medidor);
