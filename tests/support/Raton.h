#pragma once
// Mouse drags for the window tests: events sent straight to a widget, as the offscreen
// platform has no pointer to move.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// Presses at `desde` on w (left button), drags by `recorrido` and lets go.
inline void ArrastrarRaton(QWidget* w, QPoint desde, QPoint recorrido) {
  auto enviar = [w](QEvent::Type tipo, QPoint p, Qt::MouseButtons botones) {
    QMouseEvent e(tipo, p, w->mapToGlobal(p), tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, botones, {});
    QApplication::sendEvent(w, &e);
  };
  enviar(QEvent::MouseButtonPress, desde, Qt::LeftButton);
  enviar(QEvent::MouseMove, desde + recorrido, Qt::LeftButton);
  enviar(QEvent::MouseButtonRelease, desde + recorrido, Qt::NoButton);
}
