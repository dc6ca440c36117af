/*
 * Keeps the leading rows and columns of a table widget in view by laying three borderless table
 * views over the viewport's top edge, left edge and top-left corner. The views share the grid's
 * item model and paint their cells as header sections. Seguir copies the grid's column widths, row
 * heights, hidden rows and columns and font into each view, then places them. It runs after every
 * geometry update, header section resize, font change and call to PonerFijas. The grid's scroll
 * bars drive the views, wheel events over the views are sent back to the grid, and cursor moves,
 * selection and scrolling are adjusted so that fixed cells are never current, selected or hidden
 * under an overlay.
 */
#include "dataentry/ui/RejillaFijas.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QWheelEvent>
#include <algorithm>

#include "platform/ui/Nombrado.h"

namespace {

// A fixed cell looks like a heading: a header section with its text.
class DelegadoFijo : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Draws the cell as a raised, middle-positioned horizontal header section through the widget's
  // style, so fixed cells match the real headers. The model's text alignment is used when it has
  // one, and the text is centred otherwise.
  void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
    QStyleOptionHeader h;
    h.rect = opcion.rect;
    h.palette = opcion.palette;
    h.fontMetrics = opcion.fontMetrics;
    h.state = QStyle::State_Enabled | QStyle::State_Raised;
    h.orientation = Qt::Horizontal;
    h.position = QStyleOptionHeader::Middle;
    h.text = indice.data(Qt::DisplayRole).toString();
    const QVariant alineacion = indice.data(Qt::TextAlignmentRole);
    h.textAlignment = alineacion.isValid() ? Qt::Alignment(alineacion.toInt()) : Qt::AlignCenter;
    const QWidget* vista = opcion.widget;
    QStyle* estilo = vista ? vista->style() : QApplication::style();
    // The font is set between save and restore so that it does not carry over to the cells painted
    // after this one.
    p->save();
    p->setFont(opcion.font);
    estilo->drawControl(QStyle::CE_Header, &h, p, vista);
    p->restore();
  }
};

}  // namespace

// The grid and the views (see NuevaParte) all scroll per pixel, so their scroll bar values are
// pixel offsets that can be copied from one to another unchanged.
RejillaFijas::RejillaFijas(QWidget* padre) : QTableWidget(padre) {
  setHorizontalScrollMode(ScrollPerPixel);
  setVerticalScrollMode(ScrollPerPixel);
  arriba_ = NuevaParte("FijasArriba");
  izquierda_ = NuevaParte("FijasIzquierda");
  esquina_ = NuevaParte("FijasEsquina");
  // The links run one way and on one axis each: the top view follows only horizontally and the
  // left view only vertically, while the corner view is never linked.
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, arriba_->horizontalScrollBar(), &QScrollBar::setValue);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, izquierda_->verticalScrollBar(), &QScrollBar::setValue);
  // A view's range is laid out after the grid's value may have moved: it catches up then.
  connect(arriba_->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
          [this] { arriba_->horizontalScrollBar()->setValue(horizontalScrollBar()->value()); });
  connect(izquierda_->verticalScrollBar(), &QScrollBar::rangeChanged, this,
          [this] { izquierda_->verticalScrollBar()->setValue(verticalScrollBar()->value()); });
  // A row or column resized in the grid must be resized in the views too, or the fixed cells would
  // drift out of line with the cells under them.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { Seguir(); });
  connect(verticalHeader(), &QHeaderView::sectionResized, this, [this] { Seguir(); });
}

QTableView* RejillaFijas::NuevaParte(const char* nombre) {
  auto* v = Nombrado(new QTableView(this), nombre);
  v->setModel(model());
  v->setItemDelegate(new DelegadoFijo(v));
  v->setFocusPolicy(Qt::NoFocus);
  // The views take no focus, selection or editing, so the fixed cells shown over the grid stay
  // read-only.
  v->setSelectionMode(NoSelection);
  v->setEditTriggers(NoEditTriggers);
  v->setFrameShape(QFrame::NoFrame);
  v->setShowGrid(false);
  v->horizontalHeader()->hide();
  v->verticalHeader()->hide();
  v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  v->setHorizontalScrollMode(ScrollPerPixel);
  v->setVerticalScrollMode(ScrollPerPixel);
  v->viewport()->installEventFilter(this);  // the wheel scrolls the grid, not the view
  // The view starts hidden; Seguir shows it once there are fixed rows or columns that take up
  // pixels.
  v->hide();
  return v;
}

void RejillaFijas::PonerFijas(int filas, int columnas) {
  // Negative counts become zero: PonerFijas(-1, 2) gives no fixed rows and two fixed columns.
  filas_ = std::max(0, filas);
  columnas_ = std::max(0, columnas);
  Seguir();
}

bool RejillaFijas::EsFija(const QModelIndex& indice) const {
  // A cell counts as fixed when either its row or its column is fixed. With one of each, both
  // (0,5) and (5,0) are fixed.
  return indice.isValid() && (indice.row() < filas_ || indice.column() < columnas_);
}

int RejillaFijas::AltoFijas() const {
  int alto = 0;
  // The sum stops at the rows that exist and counts hidden rows as 0. With filas_ 3 and only 2
  // rows, just the heights of rows 0 and 1 are added.
  for (int f = 0; f < std::min(filas_, rowCount()); ++f) alto += isRowHidden(f) ? 0 : rowHeight(f);
  return alto;
}

int RejillaFijas::AnchoFijas() const {
  int ancho = 0;
  for (int c = 0; c < std::min(columnas_, columnCount()); ++c) ancho += isColumnHidden(c) ? 0 : columnWidth(c);
  return ancho;
}

void RejillaFijas::Seguir() {
  // Seguir can be reached before the three views exist, and it does nothing then.
  if (!arriba_) return;
  for (QTableView* v : {arriba_, izquierda_, esquina_}) {
    // The fonts are compared first, so that setFont, which makes the view lay itself out again,
    // runs only on a real change.
    if (v->font() != font()) v->setFont(font());
    for (int c = 0; c < columnCount(); ++c) {
      v->setColumnHidden(c, isColumnHidden(c));
      if (!isColumnHidden(c)) v->setColumnWidth(c, columnWidth(c));
    }
    for (int f = 0; f < rowCount(); ++f) {
      v->setRowHidden(f, isRowHidden(f));
      if (!isRowHidden(f)) v->setRowHeight(f, rowHeight(f));
    }
  }
  // The viewport's geometry is in the grid's coordinates, and the views are children of the grid.
  // The overlays therefore cover the cell area only, never the headers or the scroll bars.
  const QRect area = viewport()->geometry();
  // The overlays are clamped to the viewport: fixed rows 500 px tall in a 300 px viewport give a
  // top view 300 px tall.
  const int alto = std::min(AltoFijas(), area.height()), ancho = std::min(AnchoFijas(), area.width());
  arriba_->setGeometry(area.x(), area.y(), area.width(), alto);
  izquierda_->setGeometry(area.x(), area.y(), ancho, area.height());
  esquina_->setGeometry(area.x(), area.y(), ancho, alto);
  arriba_->setVisible(alto > 0);
  izquierda_->setVisible(ancho > 0);
  esquina_->setVisible(alto > 0 && ancho > 0);
  // The corner view is kept on top where it overlaps the top and left views, so the cells where
  // fixed rows and columns meet stay still.
  esquina_->raise();
  // Widths or heights may just have changed the scroll ranges, so the views are brought back to
  // the grid's offsets.
  arriba_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
  izquierda_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void RejillaFijas::updateGeometries() {
  // Qt calls this after the viewport or the headers are laid out again, for example on a resize or
  // when rows are added, so the overlays follow.
  QTableWidget::updateGeometries();
  Seguir();
}

void RejillaFijas::changeEvent(QEvent* evento) {
  QTableWidget::changeEvent(evento);
  if (evento->type() == QEvent::FontChange) Seguir();
}

bool RejillaFijas::eventFilter(QObject* objeto, QEvent* evento) {
  // Only wheel events over the three overlays' viewports are taken over; every other event and
  // object goes to the base class.
  const bool parte = objeto == arriba_->viewport() || objeto == izquierda_->viewport() || objeto == esquina_->viewport();
  if (parte && evento->type() == QEvent::Wheel) {
    // The wheel event is sent to the grid's viewport, so the grid scrolls and the views follow
    // through the links. Returning true keeps the view from also scrolling itself.
    QApplication::sendEvent(viewport(), evento);
    return true;
  }
  return QTableWidget::eventFilter(objeto, evento);
}

// The cursor keys stop at the first cell past the fixed ones.
QModelIndex RejillaFijas::moveCursor(CursorAction accion, Qt::KeyboardModifiers teclas) {
  const QModelIndex i = QTableWidget::moveCursor(accion, teclas);
  if (!EsFija(i)) return i;
  // A move that lands on a fixed cell is pushed to the first row and column past the fixed ones.
  // With one fixed row and one fixed column, Up from (1,3) gives (0,3) and then (1,3), and Home
  // from (4,2) gives (4,0) and then (4,1).
  const int fila = std::max(i.row(), filas_), columna = std::max(i.column(), columnas_);
  // When no cell lies past the fixed ones on that axis, the cursor stays where it is.
  if (fila >= rowCount() || columna >= columnCount()) return currentIndex();
  return model()->index(fila, columna);
}

QItemSelectionModel::SelectionFlags RejillaFijas::selectionCommand(const QModelIndex& indice,
                                                                   const QEvent* evento) const {
  // Presses and drags on fixed cells leave the selection as it is.
  if (EsFija(indice)) return QItemSelectionModel::NoUpdate;
  return QTableWidget::selectionCommand(indice, evento);
}

void RejillaFijas::selectAll() {
  // Select-all does nothing in the modes that allow at most one cell.
  if (selectionMode() == NoSelection || selectionMode() == SingleSelection) return;
  if (filas_ >= rowCount() || columnas_ >= columnCount()) return;
  // The selection runs from the first cell past the fixed ones to the last cell, so the fixed rows
  // and columns are left out.
  selectionModel()->select(QItemSelection(model()->index(filas_, columnas_), model()->index(rowCount() - 1, columnCount() - 1)),
                           QItemSelectionModel::ClearAndSelect);
}

// A cell shown is never left under the fixed ones.
void RejillaFijas::scrollTo(const QModelIndex& indice, ScrollHint pista) {
  QTableWidget::scrollTo(indice, pista);
  if (!indice.isValid()) return;
  const QRect celda = visualRect(indice);
  // After the base class scroll the cell may still sit under the overlay. With AltoFijas 40 and
  // the cell's top at 10, the grid scrolls up 30 px so that the top lands at 40. Cells in fixed
  // rows are not moved this way.
  if (indice.row() >= filas_ && celda.top() < AltoFijas())
    verticalScrollBar()->setValue(verticalScrollBar()->value() - (AltoFijas() - celda.top()));
  if (indice.column() >= columnas_ && celda.left() < AnchoFijas())
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (AnchoFijas() - celda.left()));
}
