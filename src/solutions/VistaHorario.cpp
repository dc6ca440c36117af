/*
 * Holds the shared row list of the active all-entity page and the arithmetic behind the grid
 * shapes. It maps a view kind to its entity array and a grid cell to day, hour and entity. In
 * all-entity views HorasVista is the number of hours per day.
 */
#include "solutions/VistaHorario.h"

#include <algorithm>

#include "model/Modelo.h"

int32_t FilasEntidades[MAX_FILAS_ENTIDADES];
int32_t NumFilasEntidades = 0;

void PublicarFilasEntidades(const std::vector<int32_t>& filas) {
  // Every slot is reset to -1 first, so no rows from a longer earlier list remain. Lists longer
  // than MAX_FILAS_ENTIDADES are cut.
  std::fill(std::begin(FilasEntidades), std::end(FilasEntidades), -1);
  NumFilasEntidades = static_cast<int32_t>(std::min<size_t>(filas.size(), MAX_FILAS_ENTIDADES));
  std::copy_n(filas.begin(), NumFilasEntidades, FilasEntidades);
}

TEntidad* EntidadesDeVista(int32_t tipo) {
  switch (tipo) {
    case VISTA_PROF:
    case VISTA_PROFES: return Profesores;
    case VISTA_GRUPO:
    case VISTA_GRUPOS: return Grupos;
    case VISTA_AULA:
    case VISTA_AULAS: return Aulas;
    default: return nullptr;
  }
}

int32_t CuentaEntidades(const TEntidad* entidades) {
  if (!entidades) return 0;
  // Arrays are matched by address, so only the three global arrays themselves give a count.
  if (entidades == Profesores) return NumProfesores;
  if (entidades == Grupos) return NumGrupos;
  if (entidades == Aulas) return NumAulas;
  return 0;
}

bool CoordenadasCelda(const TVistaHorario& v, int32_t columna, int32_t fila, int32_t& dia, int32_t& hora,
                      int32_t& entidad) {
  // Without a layout record, hours count from 1.
  const int32_t desde = v.Conf ? v.Conf->HoraDesde : 1;
  dia = hora = entidad = -1;
  if (EsVistaUna(v.TipoVista)) {
    dia = columna - 1;
    hora = desde + fila - 2;
    entidad = v.EntidadActual;
  } else {
    // At least one hour, so a view not yet sized (HorasVista 0) does not divide by zero.
    const int32_t horas = std::max<int32_t>(1, v.HorasVista);
    if (columna >= 1) {
      dia = (columna - 1) / horas;
      hora = (columna - 1) % horas + desde - 1;
    }
    if (fila >= 1 && fila - 1 < static_cast<int32_t>(v.Filas.size())) entidad = v.Filas[fila - 1];
  }
  // A -1 entity from a heading or from a row past Filas makes the result false.
  return entidad >= 0 && entidad < CuentaEntidades(EntidadesDeVista(v.TipoVista));
}

int32_t ColumnasVista(const TVistaHorario& v) {
  // With 5 days and 6 hours shown, an all-entity view has 6 * 5 + 1 = 31 columns and a one-entity
  // view has 6.
  return EsVistaUna(v.TipoVista) ? NumDias + 1 : v.HorasVista * NumDias + 1;
}

int32_t FilasVista(const TVistaHorario& v) {
  return EsVistaUna(v.TipoVista) ? v.HorasVista + 1 : static_cast<int32_t>(v.Filas.size()) + 1;
}
