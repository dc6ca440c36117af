/*
 * Turns a click or a cursor move on a timetable grid into timetable coordinates and stores them in
 * the view's layout record (SelDia, SelFila, SelEntidad, MediaActual, SelSesion). SeleccionarCelda
 * and SeleccionarCeldaActual both map the cell through Coordenadas and then call PonerSesion.
 * PonerSesion reads the record just written, so the coordinates must be stored before it runs.
 * CeldaActual computes the same coordinates without storing anything, and MoverMitad only switches
 * the half.
 */
#include "solutions/SeleccionCelda.h"

#include "model/Modelo.h"

TOrigenArrastre OrigenArrastre;

namespace {

// Day, even half-hour row and entity of grid cell (column, row), both from 0 over the body.
void Coordenadas(TVistaHorario& v, int32_t c, int32_t r, int32_t& dia, int32_t& fila, int32_t& entidad) {
  TConfCelda& conf = *v.Conf;
  if (EsVistaUna(v.TipoVista)) {
    dia = c;
    // Hours count from HoraDesde (from 1) and are stored as half-hour rows. Body row 0 with
    // HoraDesde 9 gives row 2 * (0 + 9 - 1) = 16.
    fila = 2 * (r + conf.HoraDesde - 1);
    entidad = v.EntidadActual;
    return;
  }
  // A view not yet sized (HorasVista 0) is treated as one hour per day, so the division below
  // never divides by zero.
  const int32_t horas = v.HorasVista > 0 ? v.HorasVista : 1;
  // Columns run hour by hour within each day. With 6 hours shown, body column 8 is day 8 / 6 = 1
  // and hour index 8 % 6 = 2, which with HoraDesde 1 is row 4.
  dia = c / horas;
  fila = 2 * (c % horas + conf.HoraDesde - 1);
  // A row past Filas gives entity -1.
  entidad = r >= 0 && r < static_cast<int32_t>(v.Filas.size()) ? v.Filas[r] : -1;
}

void PonerSesion(TVistaHorario& v) {
  TConfCelda& conf = *v.Conf;
  // The session is looked up at the stored row plus the chosen half, so SelDia, SelFila,
  // SelEntidad and MediaActual must already be set.
  conf.SelSesion = SesionDeCelda(EntidadesDeVista(v.TipoVista), conf.SelEntidad, conf.SelDia,
                                 conf.SelFila + conf.MediaActual);
}

}  // namespace

int32_t SesionDeCelda(const TEntidad* entidades, int32_t entidad, int32_t dia, int32_t filaDia) {
  if (entidad < 0 || entidad >= CapacidadEntidades(entidades)) return -1;
  const int32_t* ocupacion = OcupacionEntidad(entidades, entidad);
  // Slots are numbered day after day. If CasillasDia() gave 30, day 2 and row 5 would be slot 65.
  // Any slot outside the week gives -1, as does a null occupancy.
  const int32_t casilla = dia * CasillasDia() + filaDia;
  if (!ocupacion || casilla < 0 || casilla >= CASILLAS_SEMANA) return -1;
  return ocupacion[casilla];
}

bool SeleccionarCelda(TVistaHorario& v, int32_t columna, int32_t fila, bool mitadInferior) {
  if (!v.Conf || columna < 0 || fila < 0) return false;
  TConfCelda& conf = *v.Conf;
  const int32_t cuenta = CuentaEntidades(EntidadesDeVista(v.TipoVista));
  int32_t dia, filaDia, entidad;
  // Grid row and column 0 are headings; they are raised to 1 before the shift to body coordinates,
  // so a click on a heading lands on the first body cell.
  Coordenadas(v, (columna < 1 ? 1 : columna) - 1, (fila < 1 ? 1 : fila) - 1, dia, filaDia, entidad);
  conf.SelDia = dia;
  conf.SelFila = filaDia;
  if (EsVistaTodas(v.TipoVista)) {
    // An entity at or above the count is lowered to the last one before it becomes the current
    // one.
    if (entidad >= cuenta) entidad = cuenta - 1;
    v.EntidadActual = entidad;
  }
  conf.SelEntidad = entidad;
  // The day, row and entity are stored even when this check fails.
  if (v.EntidadActual >= cuenta) return false;
  conf.MediaActual = mitadInferior ? 1 : 0;
  PonerSesion(v);
  return true;
}

bool SeleccionarCeldaActual(TVistaHorario& v, int32_t columna, int32_t fila) {
  if (!v.Conf) return false;
  TConfCelda& conf = *v.Conf;
  int32_t dia, filaDia, entidad;
  Coordenadas(v, (columna < 0 ? 1 : columna) - 1, (fila < 0 ? 1 : fila) - 1, dia, filaDia, entidad);
  // MediaActual is not touched here, so a cursor move keeps the half chosen before.
  conf.SelDia = dia;
  conf.SelFila = filaDia;
  conf.SelEntidad = entidad;
  if (EsVistaTodas(v.TipoVista)) v.EntidadActual = entidad;
  const TEntidad* entidades = EntidadesDeVista(v.TipoVista);
  if (v.EntidadActual < 0 || v.EntidadActual >= CuentaEntidades(entidades) ||
      entidades[v.EntidadActual].Numero == NO_USADO)
    return false;
  PonerSesion(v);
  return true;
}

bool MoverMitad(TConfCelda& conf, bool abajo) {
  // Without half-hour mode every Up or Down moves the grid's row.
  if (!MediasHoras) return true;
  // Down with MediaActual 0 sets 1 and keeps the row. Down with MediaActual 1 sets 0 and returns
  // true, so the grid enters the next row at its first half.
  if (abajo == (conf.MediaActual == 0)) {  // down from the first half, up from the second
    conf.MediaActual = abajo ? 1 : 0;
    return false;
  }
  conf.MediaActual = abajo ? 0 : 1;
  return true;
}

bool CeldaActual(const TVistaHorario& v, int32_t columna, int32_t fila, int32_t& dia, int32_t& filaDia,
                 int32_t& entidad) {
  if (!v.Conf) return false;
  const TConfCelda& conf = *v.Conf;
  int32_t hora;
  if (EsVistaUna(v.TipoVista)) {
    dia = columna - 1;
    // Hour index from 0: row 1 with HoraDesde 8 is hour 7, the same as Coordenadas' row 14 halved.
    hora = fila + conf.HoraDesde - 2;
    entidad = v.EntidadActual;
  } else {
    const int32_t horas = v.HorasVista > 0 ? v.HorasVista : 1;
    dia = (columna - 1) / horas;
    hora = (columna - 1) % horas + conf.HoraDesde - 1;
    entidad = fila >= 1 && fila - 1 < static_cast<int32_t>(v.Filas.size()) ? v.Filas[fila - 1] : -1;
  }
  const TEntidad* entidades = EntidadesDeVista(v.TipoVista);
  if (entidad < 0 || entidad >= CuentaEntidades(entidades) || entidades[entidad].Numero == NO_USADO) return false;
  if (columna < 1 || hora < conf.HoraDesde - 1 || hora > conf.HoraHasta - 1) return false;
  if (dia < 0 || dia >= NumDias) return false;
  // Hour 7 with the second half gives row 15; without half-hour mode it gives row 14.
  filaDia = 2 * hora + (MediasHoras ? conf.MediaActual : 0);
  return true;
}
