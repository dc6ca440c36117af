/*
 * Implements the owner-drawn grid. Column widths and row heights are kept in two vectors. From
 * these, Recalcular builds running start positions, cuts the fixed counts to what exists, clamps
 * the current cell and sets the scroll bars in whole columns and rows. Every setter ends in
 * Recalcular, so the start arrays always match the sizes before any geometry query. XColumna,
 * CeldaEn and RectCelda turn content pixels into viewport pixels, taking the first body column and
 * row that show from the scroll bar values. Painting, border dragging and key moves all rest on
 * these helpers, and the owner's callbacks run after the grid's own handling.
 */
#include "platform/ui/RejillaDibujo.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace {
constexpr int LINEA = 1;        // grid line after each cell
constexpr int ZONA_BORDE = 3;   // pixels either side of a border that grab it
constexpr QRgb COLOR_LINEA = 0xC0C0C0;
}  // namespace

// Mouse tracking lets mouseMoveEvent run with no button held, so the resize cursor shows over
// heading borders. The final Recalcular gives the start arrays their single zero entry, so
// AnchoFijas and AltoFijas are valid before any size is set.
TRejillaDibujo::TRejillaDibujo(QWidget* padre) : QAbstractScrollArea(padre) {
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setMouseTracking(true);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setFrameShape(QFrame::StyledPanel);
  Recalcular();
}

void TRejillaDibujo::PonerDimensiones(int columnas, int filas) {
  // Existing columns and rows keep their sizes and new ones take the current default; a negative
  // count becomes zero.
  anchos_.resize(std::max(0, columnas), anchoDefecto_);
  altos_.resize(std::max(0, filas), altoDefecto_);
  Recalcular();
}

void TRejillaDibujo::PonerFijas(int columnas, int filas) {
  // The counts asked for are kept apart from the fixed counts in use, so a grid that grows later
  // gets back the fixed columns Recalcular had to cut.
  pedidasC_ = std::max(0, columnas);
  pedidasF_ = std::max(0, filas);
  Recalcular();
}

void TRejillaDibujo::PonerAnchoColumna(int columna, int ancho) {
  // An index outside the grid is ignored.
  if (columna < 0 || columna >= Columnas()) return;
  anchos_[columna] = std::max(0, ancho);
  Recalcular();
}

void TRejillaDibujo::PonerAltoFila(int fila, int alto) {
  if (fila < 0 || fila >= Filas()) return;
  altos_[fila] = std::max(0, alto);
  Recalcular();
}

void TRejillaDibujo::PonerAnchoColumnas(int desde, int ancho) {
  // The default changes too, so columns added later by PonerDimensiones get this width.
  anchoDefecto_ = std::max(0, ancho);
  for (int c = std::max(0, desde); c < Columnas(); ++c) anchos_[c] = anchoDefecto_;
  Recalcular();
}

void TRejillaDibujo::PonerAltoFilas(int desde, int alto) {
  altoDefecto_ = std::max(0, alto);
  for (int f = std::max(0, desde); f < Filas(); ++f) altos_[f] = altoDefecto_;
  Recalcular();
}

void TRejillaDibujo::Recalcular() {
  // For example, one fixed column asked for on a grid of no columns gives zero fixed columns.
  fijasC_ = std::min(pedidasC_, Columnas());
  fijasF_ = std::min(pedidasF_, Filas());
  auto inicios = [](const std::vector<int>& tamanos, std::vector<int>& inicio) {
    inicio.assign(tamanos.size() + 1, 0);
    // A cell of size zero takes no grid line. For example, widths {64,0,30} give starts
    // {0,65,65,96}, so a hidden column takes no pixels at all.
    for (size_t i = 0; i < tamanos.size(); ++i) inicio[i + 1] = inicio[i] + tamanos[i] + (tamanos[i] > 0 ? LINEA : 0);
  };
  inicios(anchos_, inicioC_);
  inicios(altos_, inicioF_);
  // The scroll bars count whole columns and rows, as a grid scrolls: the first body column
  // and row that show are always whole.
  const QSize vista = viewport()->size();
  // maximo is the first scroll value from which every remaining body column fits. pagina counts
  // the body columns that fit whole from the first one. With no fixed columns, starts
  // {0,65,130,195} and 140 pixels visible, maximo is 1 (195-65 fits) and pagina is 2.
  auto ajustar = [](QScrollBar* barra, const std::vector<int>& inicio, int fijas, int visible) {
    const int cuerpo = static_cast<int>(inicio.size()) - 1 - fijas;
    int maximo = 0;
    while (maximo < cuerpo && inicio.back() - inicio[fijas + maximo] > visible) ++maximo;
    int pagina = 0;
    while (pagina < cuerpo && inicio[fijas + pagina + 1] - inicio[fijas] <= visible) ++pagina;
    barra->setRange(0, maximo);
    // The page step is at least 1 so PageUp and PageDown still move when no row fits whole.
    barra->setPageStep(std::max(1, pagina));
    barra->setSingleStep(1);
  };
  ajustar(horizontalScrollBar(), inicioC_, fijasC_, std::max(0, vista.width() - AnchoFijas()));
  ajustar(verticalScrollBar(), inicioF_, fijasF_, std::max(0, vista.height() - AltoFijas()));
  // With no body cells there is no current cell. Otherwise the cell is clamped into the body, so
  // shrinking the grid leaves it valid.
  if (Columnas() <= fijasC_ || Filas() <= fijasF_) {
    columna_ = fila_ = -1;
  } else {
    columna_ = std::clamp(columna_, fijasC_, Columnas() - 1);
    fila_ = std::clamp(fila_, fijasF_, Filas() - 1);
  }
  viewport()->update();
}

int TRejillaDibujo::DesplazamientoX() const {
  // For example, if the fixed columns end at 65 and the left body column starts at 195, the body
  // is shifted 130 pixels left.
  return InicioColumna(ColumnaIzquierda()) - AnchoFijas();
}

int TRejillaDibujo::DesplazamientoY() const { return InicioFila(FilaSuperior()) - AltoFijas(); }

// Fixed columns stay at their content position; body columns move with the scroll.
int TRejillaDibujo::XColumna(int c) const { return c < fijasC_ ? InicioColumna(c) : InicioColumna(c) - DesplazamientoX(); }

int TRejillaDibujo::YFila(int f) const { return f < fijasF_ ? InicioFila(f) : InicioFila(f) - DesplazamientoY(); }

int TRejillaDibujo::ColumnaIzquierda() const {
  // The result never passes the last column unless the grid has no body columns. It then equals
  // fijasC_, which is still a valid entry of inicioC_, since that array has one more entry than
  // there are columns.
  return std::min(fijasC_ + horizontalScrollBar()->value(), std::max(fijasC_, Columnas() - 1));
}

int TRejillaDibujo::FilaSuperior() const {
  return std::min(fijasF_ + verticalScrollBar()->value(), std::max(fijasF_, Filas() - 1));
}

QRect TRejillaDibujo::RectCelda(int columna, int fila) const {
  // An index outside the grid, such as -1 when there is no current cell, gives an empty rectangle.
  // A repaint of that rectangle does nothing.
  if (columna < 0 || fila < 0 || columna >= Columnas() || fila >= Filas()) return {};
  return QRect(XColumna(columna), YFila(fila), anchos_[columna], altos_[fila]);
}

bool TRejillaDibujo::CeldaEn(const QPoint& punto, int& columna, int& fila) const {
  auto buscar = [](const std::vector<int>& inicio, int fijas, int v, int desplazado) {
    // Fixed cells first, at their own place; the body moved by the scroll.
    if (v < inicio[fijas]) {
      // upper_bound finds the last start at or before v. A point on a grid line therefore falls to
      // the cell before it, and a zero-size cell is never hit. With starts {0,65,65,96}, v=65
      // gives column 2.
      auto it = std::upper_bound(inicio.begin(), inicio.begin() + fijas + 1, v);
      return static_cast<int>(it - inicio.begin()) - 1;
    }
    // A body point is moved by the scroll offset into content pixels; past the last cell it is
    // outside every cell.
    const int contenido = v + desplazado;
    if (contenido >= inicio.back()) return -1;
    auto it = std::upper_bound(inicio.begin() + fijas, inicio.end(), contenido);
    return static_cast<int>(it - inicio.begin()) - 1;
  };
  if (punto.x() < 0 || punto.y() < 0) return false;
  columna = buscar(inicioC_, fijasC_, punto.x(), DesplazamientoX());
  fila = buscar(inicioF_, fijasF_, punto.y(), DesplazamientoY());
  return columna >= 0 && fila >= 0 && columna < Columnas() && fila < Filas();
}

bool TRejillaDibujo::CeldaEntera(int columna, int fila) const {
  const QRect r = RectCelda(columna, fila);
  if (r.isEmpty()) return false;
  const QRect vista = viewport()->rect();
  // Body cells must start past the fixed headings, because the headings cover that part of the
  // viewport.
  const int izquierda = columna < fijasC_ ? 0 : AnchoFijas(), arriba = fila < fijasF_ ? 0 : AltoFijas();
  return r.left() >= izquierda && r.top() >= arriba && r.right() <= vista.right() && r.bottom() <= vista.bottom();
}

void TRejillaDibujo::MostrarCelda(int columna, int fila) {
  // The cell comes in as the first one shown, or as the last that fits whole.
  auto mostrar = [](QScrollBar* barra, const std::vector<int>& inicio, int fijas, int k, int visible) {
    // Fixed cells never scroll, and an index past the end is ignored.
    if (k < fijas || k + 1 >= static_cast<int>(inicio.size())) return;
    int primero = fijas + barra->value();
    if (k < primero) primero = k;
    while (primero < k && inicio[k + 1] - inicio[primero] > visible) ++primero;
    barra->setValue(primero - fijas);
  };
  mostrar(horizontalScrollBar(), inicioC_, fijasC_, columna, viewport()->width() - AnchoFijas());
  mostrar(verticalScrollBar(), inicioF_, fijasF_, fila, viewport()->height() - AltoFijas());
}

void TRejillaDibujo::PonerCeldaActual(int columna, int fila) {
  // With no body there is nothing to move to. The clamp keeps the cell in the body, so PageDown
  // past the end lands on the last row.
  if (Columnas() <= fijasC_ || Filas() <= fijasF_) return;
  const int c = std::clamp(columna, fijasC_, Columnas() - 1), f = std::clamp(fila, fijasF_, Filas() - 1);
  if (c == columna_ && f == fila_) return;
  const QRect antes = RectCelda(columna_, fila_);
  columna_ = c;
  fila_ = f;
  MostrarCelda(c, f);
  // Old and new cells are repainted a little beyond their rectangles, so marks the painter drew
  // over the surrounding lines are refreshed. If MostrarCelda scrolled, scrollContentsBy has
  // already asked for a repaint of the whole viewport.
  viewport()->update(antes.adjusted(-2, -2, 2, 2));
  viewport()->update(RectCelda(c, f).adjusted(-2, -2, 2, 2));
}

void TRejillaDibujo::paintEvent(QPaintEvent* e) {
  QPainter p(viewport());
  const QRect zona = e->rect();
  // The whole dirty area is filled first because the viewport is marked opaque; space past the
  // last cell stays blank.
  p.fillRect(zona, palette().color(QPalette::Base));
  if (Columnas() == 0 || Filas() == 0) return;
  // The visible range of body columns and rows, then the fixed ones.
  auto rango = [](int desde, int hasta, int total) { return std::pair{desde, std::min(hasta, total - 1)}; };
  // The last column and row are stretched while the next one begins inside the dirty area.
  int ultimaC = ColumnaIzquierda(), ultimaF = FilaSuperior();
  while (ultimaC + 1 < Columnas() && XColumna(ultimaC + 1) <= zona.right()) ++ultimaC;
  while (ultimaF + 1 < Filas() && YFila(ultimaF + 1) <= zona.bottom()) ++ultimaF;
  const auto [c0, c1] = rango(ColumnaIzquierda(), ultimaC, Columnas());
  const auto [f0, f1] = rango(FilaSuperior(), ultimaF, Filas());
  auto pintar = [&](int c, int f) {
    const QRect r = RectCelda(c, f);
    if (r.width() <= 0 || r.height() <= 0) return;
    const QRect conLinea = r.adjusted(0, 0, LINEA, LINEA);
    if (!conLinea.intersects(zona)) return;
    // A cell may draw over the grid lines around it (a continuation hides the line above);
    // the body never paints over the fixed headings.
    QRect clip = r.adjusted(-LINEA, -LINEA, LINEA, LINEA);
    if (c >= fijasC_) clip.setLeft(std::max(clip.left(), AnchoFijas()));
    if (f >= fijasF_) clip.setTop(std::max(clip.top(), AltoFijas()));
    if (clip.isEmpty()) return;
    p.save();
    p.setClipRect(clip);
    // The lines are drawn before DibujarCelda so the owner can paint over them.
    p.fillRect(QRect(r.right() + 1, r.top(), LINEA, r.height() + LINEA), QColor(COLOR_LINEA));
    p.fillRect(QRect(r.left(), r.bottom() + 1, r.width() + LINEA, LINEA), QColor(COLOR_LINEA));
    if (DibujarCelda) DibujarCelda(p, c, f, r);
    p.restore();
  };
  // Body first, then fixed rows, fixed columns and the corner, so headings lie over anything a
  // body cell lets spill.
  for (int f = f0; f <= f1; ++f)
    for (int c = c0; c <= c1; ++c) pintar(c, f);
  for (int f = 0; f < fijasF_; ++f)
    for (int c = c0; c <= c1; ++c) pintar(c, f);
  for (int c = 0; c < fijasC_; ++c)
    for (int f = f0; f <= f1; ++f) pintar(c, f);
  for (int f = 0; f < fijasF_; ++f)
    for (int c = 0; c < fijasC_; ++c) pintar(c, f);
}

void TRejillaDibujo::resizeEvent(QResizeEvent* e) {
  // The base handler runs first so that Recalcular reads the new viewport size.
  QAbstractScrollArea::resizeEvent(e);
  Recalcular();
}

// Positions come from the scroll values, not from dx and dy, so the whole viewport is repainted.
void TRejillaDibujo::scrollContentsBy(int, int) { viewport()->update(); }

int TRejillaDibujo::BordeEn(const QPoint& punto, int& indice) const {
  int c, f;
  if (!CeldaEn(punto, c, f)) return 0;
  // Column borders are grabbed only in fixed rows, and row borders only in fixed columns. The cell
  // before is also tried: with column 0 of width 64, x=66 lies in column 1 but is 2 pixels from
  // column 0's border, so index 0 is returned.
  if (f < fijasF_) {
    // The right border of the column under the point, or of the one before it.
    for (int k : {c, c - 1}) {
      if (k < 0) continue;
      const int borde = XColumna(k) + anchos_[k];
      if (std::abs(punto.x() - borde) <= ZONA_BORDE) {
        indice = k;
        return 1;
      }
    }
  }
  if (c < fijasC_) {
    for (int k : {f, f - 1}) {
      if (k < 0) continue;
      const int borde = YFila(k) + altos_[k];
      if (std::abs(punto.y() - borde) <= ZONA_BORDE) {
        indice = k;
        return 2;
      }
    }
  }
  return 0;
}

void TRejillaDibujo::mousePressEvent(QMouseEvent* e) {
  setFocus(Qt::MouseFocusReason);
  int indice = -1;
  // A press on a border starts a drag and returns without moving the current cell or calling
  // AlPulsarRaton. The start point and start size are stored so each move measures from the drag's
  // start.
  if (e->button() == Qt::LeftButton && (arrastreTipo_ = BordeEn(e->pos(), indice)) != 0) {
    arrastreIndice_ = indice;
    arrastreOrigen_ = arrastreTipo_ == 1 ? e->pos().x() : e->pos().y();
    arrastreTamano_ = arrastreTipo_ == 1 ? anchos_[indice] : altos_[indice];
    return;
  }
  int c, f;
  // Only body cells become current; clicks on headings go to the owner alone.
  if (CeldaEn(e->pos(), c, f) && c >= fijasC_ && f >= fijasF_) PonerCeldaActual(c, f);
  if (AlPulsarRaton) AlPulsarRaton(e);
}

void TRejillaDibujo::mouseMoveEvent(QMouseEvent* e) {
  if (arrastreTipo_ != 0) {
    // For example, a width of 64 grabbed at x=64 and dragged to x=80 becomes 80. Dragging past the
    // start clamps to zero, which hides the column.
    const int delta = (arrastreTipo_ == 1 ? e->pos().x() : e->pos().y()) - arrastreOrigen_;
    const int tamano = std::max(0, arrastreTamano_ + delta);
    if (arrastreTipo_ == 1) PonerAnchoColumna(arrastreIndice_, tamano);
    else PonerAltoFila(arrastreIndice_, tamano);
    return;
  }
  // While a button is held the owner's cursor (a drag's) stays.
  if (e->buttons() != Qt::NoButton) return;
  int indice;
  const int borde = BordeEn(e->pos(), indice);
  viewport()->setCursor(borde == 1 ? Qt::SplitHCursor : borde == 2 ? Qt::SplitVCursor : Qt::ArrowCursor);
}

void TRejillaDibujo::mouseReleaseEvent(QMouseEvent* e) {
  if (arrastreTipo_ != 0) {
    // The release that ends a drag is not passed to the owner.
    arrastreTipo_ = 0;
    return;
  }
  if (AlSoltarRaton) AlSoltarRaton(e);
}

void TRejillaDibujo::mouseDoubleClickEvent(QMouseEvent* e) {
  if (AlDobleClic) AlDobleClic(e);
}

void TRejillaDibujo::keyPressEvent(QKeyEvent* e) {
  // The owner sees the key before the grid moves; a false return stops it there.
  if (AlPulsarTecla && !AlPulsarTecla(e)) return;
  // With no current cell the keys get the base scroll area's handling.
  if (columna_ < 0) {
    QAbstractScrollArea::keyPressEvent(e);
    return;
  }
  const int paginaFilas = std::max(1, verticalScrollBar()->pageStep());
  int c = columna_, f = fila_;
  switch (e->key()) {
    case Qt::Key_Left: --c; break;
    case Qt::Key_Right: ++c; break;
    case Qt::Key_Up: --f; break;
    case Qt::Key_Down: ++f; break;
    case Qt::Key_PageUp: f -= paginaFilas; break;
    case Qt::Key_PageDown: f += paginaFilas; break;
    // Home and End go to the first and last body column; with Ctrl they also go to the first and
    // last body row.
    case Qt::Key_Home: c = fijasC_; if (e->modifiers() & Qt::ControlModifier) f = fijasF_; break;
    case Qt::Key_End: c = Columnas() - 1; if (e->modifiers() & Qt::ControlModifier) f = Filas() - 1; break;
    default: QAbstractScrollArea::keyPressEvent(e); return;
  }
  // PonerCeldaActual clamps the move, so Left on the first body column stays where it is.
  PonerCeldaActual(c, f);
  viewport()->update();
}

void TRejillaDibujo::keyReleaseEvent(QKeyEvent* e) {
  // Auto-repeated releases are not reported, so a held key reaches the owner as a single release.
  if (AlSoltarTecla && !e->isAutoRepeat()) AlSoltarTecla(e);
  QAbstractScrollArea::keyReleaseEvent(e);
}
