/*
 * Lets a frameless window be dragged by its own surface. The event filter is parented to the
 * window, so it is deleted with it; it sees only the window's own events and passes each one on.
 */
#include "platform/ui/Arrastre.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

class Arrastre : public QObject {
 public:
  explicit Arrastre(QWidget* ventana) : QObject(ventana), ventana_(ventana) {}

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto != ventana_) return false;
    if (evento->type() == QEvent::MouseButtonPress) {
      auto* raton = static_cast<QMouseEvent*>(evento);
      // Offset of the press from the frame's corner: pressed at (500,300) with the frame at
      // (400,250), a move to (520,310) puts the frame at (420,260).
      if (raton->button() == Qt::LeftButton)
        agarre_ = raton->globalPosition().toPoint() - ventana_->frameGeometry().topLeft();
    } else if (evento->type() == QEvent::MouseMove) {
      auto* raton = static_cast<QMouseEvent*>(evento);
      if (raton->buttons() & Qt::LeftButton) ventana_->move(raton->globalPosition().toPoint() - agarre_);
    }
    return false;
  }

 private:
  QWidget* ventana_;
  QPoint agarre_;
};

}  // namespace

void ArrastrarPorFondo(QWidget* ventana) { ventana->installEventFilter(new Arrastre(ventana)); }
