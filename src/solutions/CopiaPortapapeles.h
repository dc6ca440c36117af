#pragma once
// The timetables of a solution window as plain text for the clipboard, to be pasted into a
// word processor or a spreadsheet: cells separated by tabs, lines ended by a line feed alone.
// A cell writes the elements of the view's cell layout as fixed-width texts (each element
// filled with blanks or cut to its width, the elements separated by one blank), a free text
// where the cell has no session, or nothing (the tab alone).
//
// One entity per timetable (views of one teacher, group or room): one block per entity, days
// across and hours down, between the lines "VINICIO" and "VFIN" when the markers are asked
// for. All entities at once: one table, a row per entity and a column per day and hour.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Registros.h"
#include "shell/ConfCelda.h"

// What the selection dialog chose.
struct TOpcionesPortapapeles {
  bool SoloActual = false;     // only the entity on view (by its abbreviation)
  bool Identificador = false;  // the abbreviation on a line before each timetable
  bool Dias = false;           // a line of day names
  bool Horas = false;          // a column of hour labels
  bool Marcas = true;          // "VINICIO" and "VFIN" around each timetable
  int32_t Desde = 0, Hasta = 0;  // timetables numbered from 1 in the order given; 0: all
  std::string Abreviaturas;      // as typed: abbreviations separated by commas
  std::string Departamento;      // teachers only; empty: every one
};

// A whole number from the leading digits of a text; 0 when it has none.
int32_t NumeroDeTexto(const std::string& texto);

// The text of one line of a cell of entity `entidad` (of the array's kind) at day `dia` and
// half-hour row `fila`, ending in a tab.
std::string CeldaPortapapeles(const TConfCelda& conf, const TEntidad* entidades, int32_t entidad, int32_t dia,
                              int32_t fila, int32_t linea);

// The one-entity copy: a block per entity of `orden` that the options let through. `actual`
// is the entity on view (for "only the current one").
std::string TextoHorariosPortapapeles(const TConfCelda& conf, const TEntidad* entidades,
                                      const std::vector<int32_t>& orden, int32_t actual,
                                      const TOpcionesPortapapeles& opciones);
// The all-entity copy: the table of the entities of `orden` that the options let through.
std::string TextoTablaPortapapeles(const TConfCelda& conf, const TEntidad* entidades,
                                   const std::vector<int32_t>& orden, int32_t actual,
                                   const TOpcionesPortapapeles& opciones);
