#pragma once
// Printed timetables of all teachers, groups or rooms in one grid: a row per entity, a
// column per hour of each day. When the hour columns do not fit the page's width the grid is
// cut into vertical slices, each printed on its own pages with every entity row again and
// the day and hour headings of its columns on every page.
#include <cstdint>
#include <string>
#include <vector>

#include "printing/MotorInforme.h"
#include "printing/SelecImprimir.h"

struct DatosHorariosImpresos {
  int32_t Vista = VISTA_PROFES;  // 4 teachers, 5 groups, 6 rooms
  TTrabajoImpresion Trabajo;     // range, list, department and paper (one column, no current-only)
  std::vector<int32_t> Filas;    // the entity of each row, in the order of the view
  std::string Logo;
  std::string Centro;
};

// The report laid out with the view's layout record (hours shown brought within the day and
// kept so in the record). A column wider than the page still prints, one to a slice.
Documento MaquetarHorarios(const DatosHorariosImpresos& datos, TConfCelda& celda, const Medidor& medidor);

// The rows of an all-entity view when the window has none to give: the entities of the
// working table's rows in its order, the open entity's "*" row left out.
std::vector<int32_t> FilasDeTabla(const TEntidad* entidades);
