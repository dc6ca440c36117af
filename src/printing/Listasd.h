#pragma once
// Session lists: the report table of the solution window's page the user is on (unplaced,
// placed, fixed, marked, reassigned sessions, and those that break a prohibition, a
// preference or the alternation rule) printed with one line per session and the same
// fourteen columns for every kind, in the order the page shows its rows.
#include <string>

#include "printing/ListaInforme.h"

class Tabla;

// The title and the data module's report table of a report-kind word ("sincolocar",
// "colocadas", "libres", "marcadas", "fijas", "nopref", "noprohib", "noalter"; case counts);
// false for any other word.
bool InformeSesiones(const std::string& palabra, std::string& titulo, Tabla*& tabla);

// The list of the rows the table shows, in its current order; its cursor does not move.
Documento MaquetarListaSesiones(const std::string& titulo, Tabla& datos, const ImpresionLista& impresion,
                                const Medidor& medidor);
