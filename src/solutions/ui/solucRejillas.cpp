// The six timetable grids of the solution window: sizing from the layout record, painting
// of each cell from its composition, and the selection with the mouse and the keys.
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <map>

#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "model/TextosLibres.h"
#include "platform/ui/FuenteQt.h"
#include "platform/ui/RejillaDibujo.h"
#include "platform/ui/TextoQt.h"
#include "shell/ConfCelda.h"
#include "model/Palabras.h"
#include "solutions/ComposicionCelda.h"
#include "solutions/SeleccionCelda.h"
#include "solutions/ui/InfoSesion.h"
#include "solutions/ui/soluc.h"

// Fonts of each layout record, made when its grid is sized.
struct TMarcoSoluc::Fuentes {
  struct DeVista {
    QFont Textos;
    QFont Elementos[NUM_ELEMENTOS_CELDA];
  };
  std::map<const TConfCelda*, DeVista> PorVista;
};

namespace {

QFont FuenteDe(const std::optional<DatosFuente>& f) { return FuenteQt(f ? *f : FuenteTrabajoCelda()); }

QColor Color(uint32_t bgr) { return ColorQt(bgr); }

constexpr int TEXTO = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;

}  // namespace

// Rebuilds the fonts of this layout record, then sets the grid's size, row heights, first column
// width and current cell from it. It does nothing when either pointer is null.
void TMarcoSoluc::AjustarRejilla(TRejillaDibujo* rejilla, TConfCelda* conf) {
  if (!rejilla || !conf) return;
  if (!fuentes_) fuentes_ = std::make_shared<Fuentes>();
  // operator[] adds the record's entry on its first sizing; the fonts are rebuilt from the stored
  // ones on every call.
  Fuentes::DeVista& f = fuentes_->PorVista[conf];
  const TFuentesCelda& guardadas = FuentesCelda(*conf);
  f.Textos = FuenteDe(guardadas.Textos);
  for (int j = 0; j < NUM_ELEMENTOS_CELDA; ++j) f.Elementos[j] = FuenteDe(guardadas.Elemento[j]);
  rejilla->setFont(f.Textos);

  const int32_t tipo = VistaDeConfCelda(*conf);
  const bool una = EsVistaUna(tipo);
  // The hours shown run from HoraDesde to HoraHasta inclusive, or none if the range is inverted;
  // for example 2 to 7 gives 6.
  HorasVista = std::max(0, conf->HoraHasta - conf->HoraDesde + 1);
  // A one-entity view has a column per day and a row per hour. Other views have a column per day
  // and hour and a row per entity of Vista.Filas. Each layout adds one heading column and one
  // heading row; for example 5 days of 6 hours gives 31 columns.
  NumColumnas = una ? NumDias + 1 : HorasVista * NumDias + 1;
  NumFilas = una ? HorasVista + 1 : static_cast<int32_t>(Vista.Filas.size()) + 1;
  if (!una && tipo != TipoVista) NumFilas = 1;  // the rows are those of the page shown
  rejilla->PonerDimensiones(NumColumnas, NumFilas);
  rejilla->PonerFijas(1, 1);
  rejilla->PonerAnchoColumnas(1, conf->AnchoCelda + 20);
  // The heading row is as high as the grid font's text.
  const QFontMetrics medidas(f.Textos);
  // Points converted to pixels at the grid's logical DPI, or the font's metric height if that is
  // larger; for example 9 pt at 96 dpi gives 12.
  const int alto = std::max(f.Textos.pointSize() * rejilla->logicalDpiY() / 72, medidas.height());
  AltoFila0 = AltoTexto = alto;
  // Body rows hold NumLineas lines, doubled when half hours are on, so each half of the hour gets
  // the full line count.
  rejilla->PonerAltoFilas(1, conf->AltoLinea * conf->NumLineas * (1 + (MediasHoras ? 1 : 0)));
  rejilla->PonerAltoFila(0, alto);
  int primera;
  if (una) {
    int ancho = 10;
    // Measures the widest hour label, reading TablaHoras at even rows (two rows per hour) and
    // staying below FILAS_HORA. The width is at least 10, plus 10 of margin, or 0 when the hour
    // column is hidden.
    for (int32_t h = 0; h < HorasDia && 2 * h < FILAS_HORA; ++h)
      ancho = std::max(ancho, medidas.horizontalAdvance(DesdeCp1252(LeerCadena(TablaHoras[2 * h].Texto))));
    primera = conf->OcultarColumnaHoras ? 0 : ancho + 10;
  } else {
    // The entity column's width is counted in heading heights: 15 for teachers, 4 for the other
    // kinds.
    primera = (tipo == VISTA_PROFES ? 15 : 4) * alto;
  }
  rejilla->PonerAnchoColumna(0, primera);
  // The grid's current cell is the view's selected cell when it is on the grid.
  int columna = 1, fila = 1;
  if (una) {
    columna = conf->SelDia + 1;
    // SelFila counts half-hour rows, so /2 gives the hour. For example SelFila 4 with HoraDesde 1
    // lands on grid row 3.
    fila = conf->SelFila / 2 - conf->HoraDesde + 2;
  } else if (tipo == TipoVista) {
    // Day-major columns: for example SelDia 1, HorasVista 6, SelFila 4 and HoraDesde 1 give 6 + 2
    // - 1 + 2 = 9.
    columna = conf->SelDia * HorasVista + conf->SelFila / 2 - conf->HoraDesde + 2;
    auto it = std::find(Vista.Filas.begin(), Vista.Filas.end(), conf->SelEntidad);
    // An entity not listed in Vista.Filas falls back to the first body row.
    fila = it == Vista.Filas.end() ? 1 : static_cast<int>(it - Vista.Filas.begin()) + 1;
  }
  // A position outside the body leaves the grid's current cell as it was.
  if (columna >= 1 && columna < NumColumnas && fila >= 1 && fila < NumFilas) rejilla->PonerCeldaActual(columna, fila);
  rejilla->viewport()->update();
}

// Draws one cell from ComponerCelda's composition: nothing for empty cells, and the heading colour
// for non-body cells, with text only for the Cabecera class. A body cell is drawn as up to two
// parts (upper and lower half hour), then the block line and the dotted frame.
void TMarcoSoluc::PintarCelda(QPainter& p, int32_t columna, int32_t fila, const QRect& rect) {
  if (!ConfCelda || !fuentes_) return;
  const TCeldaCompuesta c = ComponerCelda(Vista, columna, fila);
  if (c.Clase == ClaseCelda::Vacia) return;
  // Reads the fonts stored by AjustarRejilla. A record not yet sized gets a default entry here.
  const Fuentes::DeVista& f = fuentes_->PorVista[ConfCelda];
  if (c.Clase != ClaseCelda::Cuerpo) {
    p.fillRect(rect, Color(COLOR_CABECERA));
    if (c.Clase == ClaseCelda::Cabecera) {
      p.setFont(f.Textos);
      p.setPen(Qt::black);
      p.drawText(rect.adjusted(5, 0, 0, 0), TEXTO, DesdeCp1252(c.Cabecera));
    }
    return;
  }
  const TConfCelda& conf = *ConfCelda;
  // With half hours the upper part takes lineas - lineas/2 lines; for example NumLineas 3 gives 6
  // lines, 3 above. With AltoLinea 15 the split falls 45 pixels below the top.
  const int lineas = conf.NumLineas * (1 + (MediasHoras ? 1 : 0));
  const int primeras = MediasHoras ? lineas - lineas / 2 : lineas;
  const int yMitad = rect.top() + conf.AltoLinea * primeras;
  // Without half hours, part 0 is the whole cell; part 1 runs from the split down to the cell's
  // bottom.
  const QRect partes[2] = {MediasHoras ? QRect(rect.left(), rect.top(), rect.width(), yMitad - rect.top()) : rect,
                           QRect(rect.left(), yMitad, rect.width(), rect.bottom() - yMitad + 1)};
  int fondoUltima = rect.bottom();
  for (int i = 0; i < c.NumPartes; ++i) {
    const TParteCelda& parte = c.Partes[i];
    const QRect pr = partes[i].intersected(rect);
    p.fillRect(pr, Color(parte.Fondo));
    // An upper part that continues gets a one-pixel line just above the cell. A lower part that
    // does not continue gets a dividing line at the split.
    if (i == 0 && parte.Continuacion) p.fillRect(QRect(rect.left(), rect.top() - 1, rect.width(), 1), Color(COLOR_COLOCADA));
    if (i == 1 && !parte.Continuacion) p.fillRect(QRect(rect.left(), yMitad, rect.width(), 1), Color(COLOR_LINEA_MITAD));
    for (const TBandaCelda& b : parte.Lineas) {
      // Each band is one line high, placed by its index within its own part.
      const QRect banda(rect.left(), partes[i].top() + conf.AltoLinea * b.Banda, rect.width(), conf.AltoLinea);
      if (b.EsTextoLibre) {
        p.setFont(c.TextosEnCelda ? f.Elementos[NUM_ELEMENTOS_CELDA - 1] : f.Textos);
        p.setPen(Color(parte.Tinta));
        // Free text is indented 20 pixels in the upper part, clearing the two colour strips, and
        // 10 pixels in the lower part.
        const QRect donde = i == 0 ? banda.adjusted(20, 0, 0, 0) : banda.adjusted(10, 1, 0, 0);
        p.drawText(donde.intersected(pr), TEXTO, DesdeCp1252(b.Texto));
        continue;
      }
      const TSesion* s = ObtenerSesion(b.Sesion);
      // With colour on, two 10-pixel strips are drawn at the band's left: first the flexible
      // connection, then the connection. Each is drawn only when its index is within
      // MAX_CONEXIONES.
      if (s && conf.EnColor) {
        if (s->ConexionFlex >= 0 && s->ConexionFlex < MAX_CONEXIONES)
          p.fillRect(QRect(banda.left(), banda.top(), 10, banda.height()), Color(Conexiones[s->ConexionFlex].COLORFONDO));
        if (s->Conexion >= 0 && s->Conexion < MAX_CONEXIONES)
          p.fillRect(QRect(banda.left() + 10, banda.top(), 10, banda.height()), Color(Conexiones[s->Conexion].COLORFONDO));
      }
      // The subject's own colours are used only with colour on and a subject index below
      // MaxNomAsig. Otherwise elements are black on white.
      const bool colorAsig = s && conf.EnColor && s->Asig >= 0 && s->Asig < MaxNomAsig;
      for (int j = 0; j < NUM_ELEMENTOS_CELDA; ++j) {
        if (!b.Elementos[j]) continue;
        const TRectCelda& caja = conf.RectElemento[j];
        // An element's box is its layout rectangle shifted 20 pixels right, past the strips. Its
        // right edge is kept one pixel inside the band, and the box is clipped to its part.
        const int izquierda = banda.left() + 20 + caja.Left;
        const int derecha = std::min(izquierda + caja.Right - caja.Left, banda.right() - 1);
        const QRect cajaQt = QRect(izquierda, banda.top() + caja.Top, derecha - izquierda, caja.Bottom - caja.Top).intersected(pr);
        if (cajaQt.isEmpty()) continue;
        QColor fondo = Color(COLOR_BLANCO), tinta = Color(COLOR_NEGRO);
        if (!s) {  // the marks of an empty or continuing part: black on the part's own colour
          fondo = Color(parte.Fondo);
        } else if (colorAsig) {
          fondo = Color(static_cast<uint32_t>(NomAsigs[s->Asig].COLORFONDO));
          tinta = Color(static_cast<uint32_t>(NomAsigs[s->Asig].COLORFUENT));
        }
        p.fillRect(cajaQt, fondo);
        p.setFont(f.Elementos[j]);
        p.setPen(tinta);
        p.drawText(cajaQt, TEXTO, DesdeCp1252(*b.Elementos[j]));
      }
    }
    // The permutation number is drawn white on a black box, at the part's top-left in the upper
    // part or at its given band in the lower part.
    if (parte.Permutacion > 0) {
      const QFontMetrics medidas(f.Textos);
      const QString digito = QString::number(parte.Permutacion);
      const QPoint en = i == 0 ? pr.topLeft() + QPoint(1, 1)
                               : QPoint(pr.left() + 1, pr.top() + conf.AltoLinea * parte.BandaPermutacion);
      const QRect caja(en, QSize(medidas.horizontalAdvance(digito) + 2, medidas.height()));
      p.fillRect(caja, Qt::black);
      p.setFont(f.Textos);
      p.setPen(Qt::white);
      p.drawText(caja, Qt::AlignCenter, digito);
    }
    // Keeps the bottom of the last part drawn, so the vertical block line stops there.
    fondoUltima = pr.bottom();
  }
  // In a one-entity view the block line runs under the cell. Otherwise it runs down the cell's
  // right side, from one pixel above the cell to past the last part's bottom.
  if (c.LineaBloque) {
    if (EsVistaUna(TipoVista)) p.fillRect(QRect(rect.left() - 1, rect.bottom() + 1, rect.width() + 2, 1), Qt::black);
    else p.fillRect(QRect(rect.right() + 1, rect.top() - 1, 1, fondoUltima - rect.top() + 3), Qt::black);
  }
  // A dotted frame, inset 2 to 3 pixels, goes around the whole cell or the chosen half. It is
  // drawn in white when that part's ink is white.
  if (c.Marco != MarcoCelda::Ninguno) {
    const QRect marco = c.Marco == MarcoCelda::Celda      ? rect
                        : c.Marco == MarcoCelda::Superior ? partes[0]
                                                          : partes[1];
    const TParteCelda& bajo = c.Partes[c.Marco == MarcoCelda::Inferior ? 1 : 0];
    QPen pluma(bajo.Tinta == COLOR_BLANCO ? Qt::white : Qt::black);
    pluma.setStyle(Qt::DotLine);
    p.setPen(pluma);
    p.setBrush(Qt::NoBrush);
    p.drawRect(marco.adjusted(2, 2, -3, -3));
  }
}

std::string TMarcoSoluc::TextoCeldaVista(int32_t columna, int32_t fila) {
  return TextoCeldaCompuesta(ComponerCelda(Vista, columna, fila));
}

// Returns false off the timetable page or without a grid. Otherwise it maps the grid's current
// cell to day, row and entity through the view.
bool TMarcoSoluc::CeldaActual(int32_t& dia, int32_t& fila, int32_t& entidad) {
  if (!EnPaginaHorario() || !Rejilla) return false;
  return ::CeldaActual(Vista, Rejilla->Columna(), Rejilla->Fila(), dia, fila, entidad);
}

// An Arrastre of -1, or a press outside a fully visible cell, resets Arrastre to 0 and selects
// nothing. A successful selection records the drag origin, shows the drag cursor, sets Arrastre to
// 1 and updates the panel and info.
void TMarcoSoluc::DrawGridMouseDown(QMouseEvent* e) {
  if (!Rejilla) return;
  int c, f;
  // Only a cell that shows whole is taken.
  const bool enCelda = Rejilla->CeldaEn(e->pos(), c, f) && Rejilla->CeldaEntera(c, f);
  if (Arrastre == -1 || !enCelda) {
    Arrastre = 0;
    return;
  }
  const QRect r = Rejilla->RectCelda(c, f);
  // The lower half is chosen at or below the cell's middle; for example a 40-pixel cell at top 100
  // takes y 120 as lower.
  if (!SeleccionarCelda(Vista, c, f, e->pos().y() >= r.top() + r.height() / 2)) {
    Arrastre = 0;
    return;
  }
  MostrarEstadisticas();
  int32_t dia, filaDia, entidad;
  if (!CeldaActual(dia, filaDia, entidad)) return;
  OrigenArrastre.Dia = dia;
  OrigenArrastre.Fila = filaDia;
  OrigenArrastre.Entidad = entidad;
  OrigenArrastre.Sesion = SesionDeCelda(Entidades, entidad, dia, filaDia);
  OrigenArrastre.Texto = BuscarTextoLibre(dia, filaDia, Entidades, entidad);
  Rejilla->viewport()->setCursor(Qt::DragMoveCursor);
  Arrastre = 1;
  PanelEnCelda(Entidades, entidad, dia, filaDia);
  MostrarInfoSesion(OrigenArrastre.Sesion, OrigenArrastre.Texto);
}

void TMarcoSoluc::DrawGridDblClick(QMouseEvent*) {
  MEditarClick();
  if (Rejilla) Rejilla->viewport()->unsetCursor();
  // The double click is itself the second press (no press follows it to be ignored, as one
  // would): the next press is the user's next click, which selects its cell.
  Arrastre = 0;
}

// Up and Down return MoverMitad's result when half hours are on. Every other case returns true.
bool TMarcoSoluc::DrawGridKeyDown(QKeyEvent* e) {
  if (!MediasHoras || !ConfCelda) return true;
  if (e->key() == Qt::Key_Up) return MoverMitad(*ConfCelda, false);
  if (e->key() == Qt::Key_Down) return MoverMitad(*ConfCelda, true);
  return true;
}

void TMarcoSoluc::DrawGridKeyUp(QKeyEvent*) {
  if (!Rejilla || !SeleccionarCeldaActual(Vista, Rejilla->Columna(), Rejilla->Fila())) return;
  MostrarEstadisticas();
  // With half hours, the half row is the hour row plus MediaActual, so the lookups see the half
  // that was chosen.
  const int32_t fila = ConfCelda->SelFila + (MediasHoras ? ConfCelda->MediaActual : 0);
  const int32_t texto = BuscarTextoLibre(ConfCelda->SelDia, fila, Entidades, EntidadActual);
  PanelEnCelda(Entidades, EntidadActual, ConfCelda->SelDia, fila);
  MostrarInfoSesion(ConfCelda->SelSesion, texto);
}
