#pragma once
// Teacher information and availability lists: the report table of the solution window's
// "Info. prof", "Prof. disp" or "Aulas disp." page printed with a column for each of its
// fields, in the order the page shows its rows. The availability lists print the week as a
// compact grid, one narrow column per hour under the day's name, and carry on with further
// days in a slice of their own when the week does not fit across the paper.
#include <string>

#include "printing/ListaInforme.h"
#include "printing/Listas.h"

class Tabla;

enum class InformeEntidades { InfoProf, ProfDisp, AulasDisp };

// The report, its title and the data module's table of a page of the solution window's
// other reports ("TabInfHorProf", "TabProfDisp", "TabAulasDisp"); false for another page.
bool InformeProfesores(const std::string& pagina, InformeEntidades& informe, std::string& titulo, Tabla*& tabla);

// The list of the rows the table shows, in its current order; its cursor does not move.
// The fields are titled and measured as the solution window's report grid of the kind
// shows them (`tituloCampo`, when given, titles them instead).
Documento MaquetarListaEntidades(InformeEntidades informe, const std::string& titulo, Tabla& datos,
                                 const ImpresionLista& impresion, const TituloPantalla& tituloCampo,
                                 const Medidor& medidor);
