#pragma once
// What a timetable grid of a solution window shows: its view kind, its layout record, the
// entity of a one-entity view and the rows of an all-entity view. The painter, the cell
// selection and the statistics read it; the window keeps it up to date.
//
// Grid shapes: a one-entity view (kinds 1 to 3) has a column per day and a row per hour
// shown, with the day names in row 0 and the hour labels in column 0; an all-entity view
// (kinds 4 to 6) has a row per entity and a column per day and hour shown (all the hours of
// the first day, then of the second, ...), with day-and-hour headings in row 0 and the
// entity names in column 0.
#include <cstdint>
#include <vector>

#include "model/Registros.h"
#include "shell/ConfCelda.h"

constexpr int MAX_FILAS_ENTIDADES = 1000;

// The rows of the all-entity page of the active solution window: the entity of each row in
// the display order of the page's table, -1 beyond NumFilasEntidades. Printing and the
// clipboard copy read them; each window keeps its own rows (TVistaHorario::Filas) and copies
// them here when it becomes the active one or changes page.
extern int32_t FilasEntidades[MAX_FILAS_ENTIDADES];
extern int32_t NumFilasEntidades;
void PublicarFilasEntidades(const std::vector<int32_t>& filas);

struct TVistaHorario {
  int32_t TipoVista = VISTA_PROF;   // 1 to 6
  TConfCelda* Conf = nullptr;       // the layout record of the view
  int32_t EntidadActual = 0;        // one-entity views: the entity shown; else the row last chosen
  int32_t HorasVista = 0;           // hours shown, HoraHasta - HoraDesde + 1 at the last sizing
  std::vector<int32_t> Filas;       // all-entity views: the entity of each row
};

// One teacher, group or room (kinds 1 to 3), or all of them (4 to 6).
constexpr bool EsVistaUna(int32_t tipo) { return tipo >= VISTA_PROF && tipo <= VISTA_AULA; }
constexpr bool EsVistaTodas(int32_t tipo) { return tipo >= VISTA_PROFES && tipo <= VISTA_AULAS; }
// The entity array of a view kind: Profesores, Grupos or Aulas; null for another kind.
TEntidad* EntidadesDeVista(int32_t tipo);
// The count in use of the array's kind (NumProfesores, NumGrupos, NumAulas); 0 for another array.
int32_t CuentaEntidades(const TEntidad* entidades);

// The timetable coordinates of a grid cell: the day from 0 and the hour index of the day
// from 0 of its column (one-entity views: of its column and row), and the entity of the view
// (one-entity views) or of its row (all-entity views); -1 where a heading has none. True when
// the entity is one below the kind's count.
bool CoordenadasCelda(const TVistaHorario& v, int32_t columna, int32_t fila, int32_t& dia, int32_t& hora,
                      int32_t& entidad);
// Grid size of the view: columns and rows, headings included.
int32_t ColumnasVista(const TVistaHorario& v);
int32_t FilasVista(const TVistaHorario& v);
