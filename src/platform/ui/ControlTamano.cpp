/*
 * Lets the user move and resize chosen widgets with the mouse. TControlTamano filters its targets'
 * events: a press on a target frames it and starts a move, and the target's own moves and resizes
 * keep the frame in place. The frame, a TMarcoTamano sibling laid over the target, draws a dashed
 * border and eight handles and turns presses on a handle into resizes. Both paths go through
 * Empezar, Mover and Terminar, which work from the geometry saved at the press. Callbacks can veto
 * a change of target and hear of the new target and of each geometry change.
 */
#include "platform/ui/ControlTamano.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {
constexpr int ASA = 6;             // side of a grab handle
// The frame's rectangle is the target's grown by this margin on every side, so the handles
// straddle the target's edges.
constexpr int MARGEN = ASA / 2;    // the frame stands this far outside the target
}  // namespace

// The frame itself: a widget over the target, in the target's parent, drawing the border
// and the handles and taking the mouse on them.
class TMarcoTamano : public QWidget {
 public:
  TMarcoTamano(TControlTamano& control, QWidget* padre) : QWidget(padre), control_(control) {
    setObjectName("MarcoTamano");
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_NoSystemBackground);
  }

  // The handles clockwise from the top-left corner: 0 top-left, 1 top, 2 top-right, 3 right,
  // 4 bottom-right, 5 bottom, 6 bottom-left, 7 left.
  QRect RectAsa(int i) const {
    const QRect r = rect().adjusted(0, 0, -1, -1);
    // Handles are ASA-sized squares at the frame's left, middle or right column and top, middle or
    // bottom row; the tables give each handle number its column and row.
    const int x[3] = {r.left(), r.center().x() - MARGEN, r.right() - ASA + 1};
    const int y[3] = {r.top(), r.center().y() - MARGEN, r.bottom() - ASA + 1};
    static const int columna[8] = {0, 1, 2, 2, 2, 1, 0, 0}, fila[8] = {0, 0, 0, 1, 2, 2, 2, 1};
    return QRect(x[columna[i]], y[fila[i]], ASA, ASA);
  }
  int AsaEn(const QPoint& p) const {
    if (!control_.PuedeRedimensionar) return -1;
    for (int i = 0; i < 8; ++i)
      if (RectAsa(i).adjusted(-1, -1, 1, 1).contains(p)) return i;
    return -1;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QPen pluma(Qt::black);
    pluma.setStyle(Qt::DashLine);
    p.setPen(pluma);
    p.drawRect(rect().adjusted(MARGEN, MARGEN, -MARGEN - 1, -MARGEN - 1));
    for (int i = 0; i < 8; ++i) p.fillRect(RectAsa(i), control_.PuedeRedimensionar ? Qt::black : Qt::gray);
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton && e->button() != Qt::RightButton) return;
    setFocus();
    control_.Empezar(AsaEn(e->pos()), e->globalPosition().toPoint());
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (control_.Arrastrando()) {
      control_.Mover(e->globalPosition().toPoint());
      return;
    }
    static const Qt::CursorShape formas[8] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor,
                                              Qt::SizeHorCursor,   Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                              Qt::SizeBDiagCursor, Qt::SizeHorCursor};
    const int asa = AsaEn(e->pos());
    setCursor(asa >= 0 ? formas[asa] : control_.PuedeMover ? Qt::SizeAllCursor : Qt::ArrowCursor);
  }
  void mouseReleaseEvent(QMouseEvent*) override { control_.Terminar(); }
  bool event(QEvent* e) override {
    // Tab passes the frame on instead of moving the focus.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab) {
      control_.SiguienteObjetivo();
      return true;
    }
    return QWidget::event(e);
  }

 private:
  TControlTamano& control_;
};

TControlTamano::TControlTamano(QObject* padre) : QObject(padre) {}

TControlTamano::~TControlTamano() {
  // Entries for targets already destroyed are null and are skipped.
  for (const QPointer<QWidget>& o : objetivos_)
    if (o) o->removeEventFilter(this);
  delete marco_;
}

void TControlTamano::AnadirObjetivo(QWidget* objetivo) {
  // Null and duplicate targets are ignored, so each target carries the filter once.
  if (!objetivo || std::find(objetivos_.begin(), objetivos_.end(), objetivo) != objetivos_.end()) return;
  objetivos_.emplace_back(objetivo);
  objetivo->installEventFilter(this);
}

void TControlTamano::QuitarObjetivo(QWidget* objetivo) {
  if (objetivo_ == objetivo) Enmarcar(nullptr);
  objetivos_.erase(std::remove(objetivos_.begin(), objetivos_.end(), objetivo), objetivos_.end());
  if (objetivo) objetivo->removeEventFilter(this);
}

bool TControlTamano::Enmarcar(QWidget* objetivo) {
  // A handler returning false leaves the current target, frame and drag unchanged.
  if (AlCambiarObjetivo && !AlCambiarObjetivo(objetivo)) return false;
  arrastre_.activo = false;
  objetivo_ = objetivo;
  if (!objetivo) {
    delete marco_;
    marco_ = nullptr;
  } else {
    // The frame must share the target's parent to sit over it in the same coordinates, so it is
    // rebuilt when the parent differs.
    if (!marco_ || marco_->parentWidget() != objetivo->parentWidget()) {
      delete marco_;
      marco_ = new TMarcoTamano(*this, objetivo->parentWidget());
    }
    Actualizar();
    marco_->show();
  }
  if (AlObjetivoCambiado) AlObjetivoCambiado(objetivo);
  if (marco_) marco_->update();
  return true;
}

void TControlTamano::SiguienteObjetivo() {
  if (objetivos_.empty()) return;
  auto actual = std::find(objetivos_.begin(), objetivos_.end(), objetivo_);
  // The search starts just after the current target and wraps around, skipping destroyed, hidden
  // and vetoed widgets; with no other candidate nothing changes.
  size_t desde = actual == objetivos_.end() ? 0 : static_cast<size_t>(actual - objetivos_.begin()) + 1;
  for (size_t k = 0; k < objetivos_.size(); ++k) {
    QWidget* w = objetivos_[(desde + k) % objetivos_.size()];
    if (w && !w->isHidden() && w != objetivo_ && Enmarcar(w)) return;
  }
}

void TControlTamano::Actualizar() {
  if (!marco_ || !objetivo_) return;
  marco_->setGeometry(objetivo_->geometry().adjusted(-MARGEN, -MARGEN, MARGEN, MARGEN));
  // Keeps the frame above the target and its siblings.
  marco_->raise();
  marco_->update();
}

void TControlTamano::Empezar(int asa, const QPoint& global) {
  if (!objetivo_) return;
  arrastre_ = {true, asa, global, objetivo_->geometry()};
}

void TControlTamano::Mover(const QPoint& global) {
  if (!arrastre_.activo || !objetivo_) return;
  const QPoint d = global - arrastre_.inicio;
  const QRect& r = arrastre_.inicial;
  // Snaps to the grid by rounding: with Rejilla 8, 13 becomes 16 and 11 becomes 8.
  auto ajustar = [this](int v) { return Rejilla > 1 ? static_cast<int>(std::lround(v / double(Rejilla))) * Rejilla : v; };
  if (arrastre_.asa < 0) {
    if (!PuedeMover) return;
    // Offsets are applied to the geometry saved at the press, so snapping never accumulates over a
    // drag.
    objetivo_->move(ajustar(r.left() + d.x()), ajustar(r.top() + d.y()));
  } else {
    if (!PuedeRedimensionar) return;
    // Which edges the handle carries: left, top, right, bottom.
    static const bool izq[8] = {1, 0, 0, 0, 0, 0, 1, 1}, arr[8] = {1, 1, 1, 0, 0, 0, 0, 0};
    static const bool der[8] = {0, 0, 1, 1, 1, 0, 0, 0}, aba[8] = {0, 0, 0, 0, 1, 1, 1, 0};
    const int a = arrastre_.asa;
    int l = r.left(), t = r.top(), rr = r.left() + r.width(), b = r.top() + r.height();
    // Each moved edge stops at the minimum size from the opposite edge. For example, a 100x50
    // target at (10,10) with Minimo width 20, dragged 95 pixels left by the bottom-right handle,
    // gets its right edge moved from 110 only to 30.
    if (izq[a]) l = std::min(ajustar(l + d.x()), rr - Minimo.width());
    if (der[a]) rr = std::max(ajustar(rr + d.x()), l + Minimo.width());
    if (arr[a]) t = std::min(ajustar(t + d.y()), b - Minimo.height());
    if (aba[a]) b = std::max(ajustar(b + d.y()), t + Minimo.height());
    objetivo_->setGeometry(l, t, rr - l, b - t);
  }
  Actualizar();
  if (AlCambiarGeometria) AlCambiarGeometria(objetivo_);
}

void TControlTamano::Terminar() { arrastre_.activo = false; }

bool TControlTamano::eventFilter(QObject* objeto, QEvent* evento) {
  auto* w = qobject_cast<QWidget*>(objeto);
  if (!w) return false;
  switch (evento->type()) {
    case QEvent::MouseButtonPress: {
      auto* e = static_cast<QMouseEvent*>(evento);
      if (e->button() != Qt::LeftButton && e->button() != Qt::RightButton) return false;
      // A press on another target frames it first; if that is vetoed, the press goes on to the
      // widget. Otherwise the press is consumed, so the target itself never receives it.
      if (w != objetivo_ && !Enmarcar(w)) return false;
      Empezar(-1, e->globalPosition().toPoint());  // a click on the target may drag it at once
      return true;
    }
    case QEvent::MouseMove:
      if (!arrastre_.activo || w != objetivo_) return false;
      Mover(static_cast<QMouseEvent*>(evento)->globalPosition().toPoint());
      return true;
    case QEvent::MouseButtonRelease:
      if (!arrastre_.activo) return false;
      Terminar();
      return true;
    case QEvent::Move:
    case QEvent::Resize:
      // Geometry changes made elsewhere, not only through Mover, also bring the frame along.
      if (w == objetivo_) Actualizar();
      return false;
    default: return false;
  }
}
