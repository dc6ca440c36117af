/*
 * Gives a dialog the wizards' frameless, always-on-top look and makes it draggable.
 * HacerVentanaAsistente sets the flags and a style sheet, then installs an Arrastre filter that
 * the dialog owns as a child.
 */
#include "platform/ui/VentanaAsistente.h"

#include <QDialog>
#include <QEvent>
#include <QMouseEvent>

namespace {

// Moves its window while the left button drags over a part of it that takes no click itself.
class Arrastre : public QObject {
 public:
  explicit Arrastre(QDialog* ventana) : QObject(ventana), ventana_(ventana) {}

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto == ventana_ && evento->type() == QEvent::MouseButtonPress) {
      auto* e = static_cast<QMouseEvent*>(evento);
      // The grab offset is the cursor's distance from the frame's top-left corner, so each later
      // move keeps that point under the cursor.
      if (e->button() == Qt::LeftButton)
        agarre_ = e->globalPosition().toPoint() - ventana_->frameGeometry().topLeft();
    } else if (objeto == ventana_ && evento->type() == QEvent::MouseMove) {
      auto* e = static_cast<QMouseEvent*>(evento);
      if (e->buttons() & Qt::LeftButton) ventana_->move(e->globalPosition().toPoint() - agarre_);
    }
    // Every event is passed on, so the filter swallows nothing.
    return QObject::eventFilter(objeto, evento);
  }

 private:
  QDialog* ventana_;
  QPoint agarre_;
};

}  // namespace

void HacerVentanaAsistente(QDialog* ventana) {
  ventana->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  ventana->setStyleSheet(QString("%1 { background: #eef2f7; border: 2px solid #5a6f8a; }")
                             .arg(ventana->metaObject()->className()));
  ventana->installEventFilter(new Arrastre(ventana));
}
