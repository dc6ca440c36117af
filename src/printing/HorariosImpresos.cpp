/*
 * Lays out the all-entity timetable grid. MaquetarHorarios measures the fonts, the name column and
 * the cell sizes into one Rejilla, clamps the record's hour range, and cuts the NumDias × horas
 * hour columns into slices of columnasPorPagina columns. Each slice starts a new page and adds one
 * FilaEntidad band per view row that passes the job's filters. The page-header callback builds
 * Cabecera from the same Rejilla and the current slice. In half-hour mode FilaEntidad splits an
 * hour into two blocks when its halves differ.
 */
#include "printing/HorariosImpresos.h"

#include <algorithm>
#include <cmath>

#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "model/Palabras.h"
#include "model/TextosLibres.h"
#include "printing/CeldaImpresa.h"
#include "solutions/VistaHorario.h"

namespace {

// Layout state shared by Cabecera and FilaEntidad for one print. MaquetarHorarios fills every
// measured field before the first page. horas and columnasPorPagina turn a slice number and a
// column index into a day and an hour.
struct Rejilla {
  const DatosHorariosImpresos& datos;
  const TConfCelda& celda;
  const Medidor& medidor;
  const TEntidad* entidades;
  DatosFuente columna0{}, fila0{};
  double altoColumna0 = 0, altoFila0 = 0, altoFila = 0, anchoColumna = 0, anchoPrimera = 0, limite = 0;
  int32_t horas = 0;              // hours shown
  int32_t columnasPorPagina = 1;
  bool enColor = true;
  uint32_t fondoRotulos = COLOR_PLATA;
  EstiloPluma pluma = EstiloPluma::Continua;
};

// Teachers are labelled by full name, groups and rooms by abbreviation. MaquetarHorarios sizes the
// first column from this same text, so both stay in step.
std::string NombreFila(const Rejilla& r, int32_t entidad) {
  const TEntidad& e = r.entidades[entidad];
  return r.entidades == Profesores ? LeerCadena(e.NOMBRE) : LeerCadena(e.ABREV);
}

// The page header: logo, header items, and the day and hour headings of the slice's columns.
Banda Cabecera(const Rejilla& r, int32_t corte) {
  const TConfCelda& c = r.celda;
  Banda b;
  // Three rows of altoFila0 are added for teachers and four for other views. The day row and the
  // hour row take the last two, at the band's foot.
  b.alto = std::floor(c.AltoCabecera + (r.entidades == Profesores ? 3 : 4) * r.altoFila0);
  if (!r.datos.Logo.empty()) b.Imagen(0, 0, 55, 63, r.datos.Logo);
  TextosCabecera t = TextosCabeceraComunes(r.datos.Vista, r.datos.Centro);
  ColocarCabecera(b, c, false, t, r.medidor, r.limite);
  for (int32_t j = 0; j < r.columnasPorPagina; ++j) {
    // Columns are numbered across the whole week, day after day. For example, with horas 6 and 4
    // columns a page, slice 1 column 2 is g 6: day 1, h 0.
    const int32_t g = corte * r.columnasPorPagina + j;
    const int32_t dia = g / r.horas, h = g % r.horas;
    // The last slice may be part-filled: 5 days of 6 hours in slices of 8 leave 6 columns on the
    // fourth.
    if (dia >= NumDias) break;
    const double x = j * r.anchoColumna + r.anchoPrimera;
    // A day heading starts at each page's first column, even mid-day, and at each day's first
    // hour. It spans the rest of that day on this page: at h 4 of 6 with 4 columns a page it
    // covers min(2, 4) = 2 columns.
    if (j == 0 || h == 0) {
      // Over every column of the day that the page still holds.
      const double ancho = std::min(r.horas - h, r.columnasPorPagina - j) * r.anchoColumna - 4;
      ElementoInforme& e = b.Texto(x + 2, b.alto - 2 * r.altoFila0 - 4, ancho, r.altoFila0 - 2,
                                   " " + LeerCadena(NombresDias[dia]), r.fila0);
      e.opaco = true;
      e.colorFondo = r.fondoRotulos;
    }
    // TablaHoras holds half-hour rows, so hour h of the shown range is row 2·(HoraDesde + h − 1).
    // HoraDesde is 1-based.
    ElementoInforme& e = b.Texto(x + 2, b.alto - r.altoFila0 - 2, r.anchoColumna - 4, r.altoFila0 - 2,
                                 " " + LeerCadena(TablaHoras[2 * (c.HoraDesde + h - 1)].Texto), r.fila0);
    e.opaco = true;
    e.colorFondo = r.fondoRotulos;
  }
  return b;
}

// One entity's row of the slice.
Banda FilaEntidad(const Rejilla& r, int32_t entidad, int32_t corte, const char* preferencias) {
  const TConfCelda& c = r.celda;
  Banda b;
  b.alto = r.altoFila + 3;
  ElementoInforme& nombre = b.Texto(0, 2, r.anchoPrimera - 4, r.altoColumna0, " " + NombreFila(r, entidad), r.columna0);
  nombre.opaco = true;
  nombre.colorFondo = r.fondoRotulos;
  // The second half gets its own NumLineas only in half-hour mode. l1 is also the line offset at
  // which the second half's lines are drawn.
  const int32_t l1 = c.NumLineas, l2 = MediasHoras ? c.NumLineas : 0;
  const uint8_t lados = c.DibujarLineas ? TodosLosLados : 0;
  for (int32_t j = 0; j < r.columnasPorPagina; ++j) {
    const int32_t g = corte * r.columnasPorPagina + j;
    const int32_t dia = g / r.horas;
    if (dia >= NumDias) break;
    // fila is the half-hour row of the hour's first half, and base is the day's first slot in the
    // entity's week occupation, so base + fila indexes that array.
    const int32_t fila = 2 * (g % r.horas + c.HoraDesde - 1);
    const int32_t base = dia * CasillasDia();
    const double x = j * r.anchoColumna + r.anchoPrimera;
    LugarCelda lugar;
    lugar.x = x;
    lugar.anchoColumna = r.anchoColumna;
    lugar.todas = true;
    lugar.enColor = r.enColor;

    TParteCelda primera;
    primera.Fila = fila;
    primera.Bandas = l1;
    primera.TextoLibre = BuscarTextoLibre(dia, fila, r.entidades, entidad);
    ComponerLineasParte(c, r.entidades, entidad, dia, preferencias, UsoTextos::HorariosImpresos, primera);

    // In half-hour mode the second half is a block of its own when it holds other lines or
    // a free text; otherwise the hour shows as one block.
    bool partida = false;
    TParteCelda segunda;
    if (MediasHoras) {
      segunda.Fila = fila + 1;
      segunda.Bandas = l2;
      segunda.TextoLibre = BuscarTextoLibre(dia, fila + 1, r.entidades, entidad);
      const int32_t* ocupacion = OcupacionEntidad(r.entidades, entidad);
      // When the entity has no occupation array, both halves count as empty.
      const int32_t a = ocupacion ? ocupacion[base + fila] : -1, s = ocupacion ? ocupacion[base + fila + 1] : -1;
      const bool vacias = a < 0 && s < 0;
      partida = segunda.TextoLibre >= 0 || (!vacias && !MismasLineas(a, s, base + fila, base + fila + 1));
      if (partida) {
        ComponerLineasParte(c, r.entidades, entidad, dia, preferencias, UsoTextos::HorariosImpresos, segunda);
        // An empty second half gets no preference mark.
        std::erase_if(segunda.Lineas, [](const TBandaCelda& x) { return x.Sesion < 0 && !x.EsTextoLibre; });
      }
    }
    // A split cell draws two stacked boxes, each half the inner height; an unsplit cell draws one
    // box filling the row.
    const double mitad = (r.altoFila - 2) / 2;
    ElementoInforme& celda =
        b.Recuadro(x + 2, 2, r.anchoColumna - 2, partida ? mitad : r.altoFila - 2, 0xFFFFFF, PINCEL_SOLIDO, lados);
    celda.pluma = r.pluma;
    if (partida) {
      ElementoInforme& abajo = b.Recuadro(x + 2, (r.altoFila - 4) / 2 + 2, r.anchoColumna - 2, mitad, 0xFFFFFF,
                                          PINCEL_SOLIDO, lados);
      abajo.pluma = r.pluma;
    }
    LineasCeldaImpresa(b, c, primera, lugar, 0, r.columna0);
    if (partida) LineasCeldaImpresa(b, c, segunda, lugar, l1, r.columna0);
  }
  return b;
}

}  // namespace

std::vector<int32_t> FilasDeTabla(const TEntidad* entidades) {
  std::vector<int32_t> filas;
  for (const std::string& abrev : FilasTablaEntidades(entidades)) {
    // Blank rows and the '*' row are skipped. Abbreviations that resolve to no entity, or to
    // INDETERMINADO or beyond, are dropped, so the result can be shorter than the table.
    if (abrev.empty() || abrev[0] == '*') continue;
    int32_t e = EntidadDeAbreviatura(entidades, abrev);
    if (e >= 0 && e < INDETERMINADO) filas.push_back(e);
  }
  return filas;
}

Documento MaquetarHorarios(const DatosHorariosImpresos& datos, TConfCelda& celda, const Medidor& medidor) {
  const TTrabajoImpresion& t = datos.Trabajo;
  Maquetador maquetador(GeometriaMm(t.Ancho, t.Alto, t.MargenIzq, t.MargenSup, t.MargenDer, t.MargenInf));
  Rejilla r{datos, celda, medidor, EntidadesDeVista(datos.Vista)};
  // Views without an entity table, and single-entity views, give an empty document with no title.
  if (!r.entidades || !EsVistaTodas(datos.Vista)) return maquetador.Terminar();

  const TFuentesCelda& fuentes = FuentesCelda(celda);
  r.columna0 = FuenteCelda(fuentes.Impresion[1]);
  r.fila0 = FuenteCelda(fuentes.Impresion[0]);
  // Draft mode turns colour off and uses white label backgrounds and dotted cell borders.
  r.enColor = celda.EnColor && !celda.Borrador;
  if (!r.enColor) r.columna0.color = 0;
  r.fondoRotulos = celda.Borrador ? 0xFFFFFF : COLOR_PLATA;
  r.pluma = celda.Borrador ? EstiloPluma::Punteada : EstiloPluma::Continua;
  r.altoColumna0 = medidor.Alto(r.columna0) + 2;
  r.altoFila0 = medidor.Alto(r.fila0) + 2;
  // A row holds NumLineas lines per half-hour block, with two blocks in half-hour mode, plus 4 of
  // padding.
  r.altoFila = celda.AltoLinea * celda.NumLineas * (MediasHoras ? 2 : 1) + 4;
  // The page count at the slicing step divides by this width, so a zero sum is replaced by 100.
  r.anchoColumna = celda.AnchoCelda + 4 == 0 ? 100 : celda.AnchoCelda + 4;
  double ancho = 10;
  // The name column fits the widest name among the used entity slots, never narrower than 10, plus
  // 10.
  for (int32_t e = 0; e < CuentaEntidades(r.entidades) && e < CapacidadEntidades(r.entidades); ++e)
    if (r.entidades[e].Numero != NO_USADO) ancho = std::max(ancho, medidor.Ancho(r.columna0, NombreFila(r, e)));
  r.anchoPrimera = 10 + ancho;
  // The clamped range is written back into the caller's record.
  if (celda.HoraHasta > HorasDia) celda.HoraHasta = HorasDia;
  if (celda.HoraDesde < 1) celda.HoraDesde = 1;
  r.horas = celda.HoraHasta - celda.HoraDesde + 1;
  r.limite = std::floor(maquetador.AnchoColumna());
  if (r.horas <= 0 || NumDias <= 0 || datos.Filas.empty()) return maquetador.Terminar();
  // At least one column a slice: a column wider than the page prints cut at its edge.
  r.columnasPorPagina = std::max(1, static_cast<int32_t>((r.limite - r.anchoPrimera) / r.anchoColumna));
  // This is a ceiling division: 5 days × 6 hours = 30 columns at 8 a page gives 4 slices.
  const int32_t cortes = (NumDias * r.horas + r.columnasPorPagina - 1) / r.columnasPorPagina;

  int32_t corte = 0;
  // The callback reads corte by reference when each page starts, so the header follows the slice
  // being laid out. Set corte before calling NuevaPagina.
  maquetador.CabeceraPagina = [&](int) { return Cabecera(r, corte); };
  for (corte = 0; corte < cortes; ++corte) {
    maquetador.NuevaPagina();
    int32_t numero = 0;
    for (int32_t entidad : datos.Filas) {
      // numero counts every row of the view, including rows skipped below, so range filters see
      // the row's place in the view.
      ++numero;
      if (entidad < 0 || entidad >= CapacidadEntidades(r.entidades)) continue;
      // The department for the filter is taken for teachers only, with trailing spaces trimmed;
      // other views pass an empty one.
      std::string depart = r.entidades == Profesores ? LeerCadena(r.entidades[entidad].DEPART) : "";
      while (!depart.empty() && depart.back() == ' ') depart.pop_back();
      TTrabajoImpresion filtros = t;
      // The current-only filter is turned off on a copy, leaving the caller's job as it was.
      filtros.SoloActual = 0;
      if (!PasaFiltros(filtros, numero, LeerCadena(r.entidades[entidad].ABREV), depart, r.entidades == Profesores))
        continue;
      char preferencias[CASILLAS_SEMANA];
      PreferenciasEntidad(r.entidades, entidad, preferencias);
      maquetador.Anadir(FilaEntidad(r, entidad, corte, preferencias));
    }
  }
  Documento d = maquetador.Terminar();
  d.titulo = TituloHorario(datos.Vista);
  return d;
}
