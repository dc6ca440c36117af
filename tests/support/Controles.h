#pragma once
// A window's widget found by its objectName, as the GUI tests reach the windows: the test
// fails at once when the window holds no widget of that kind and name.
#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <QWidget>

template <class T = QWidget>
T* Control(const QObject* ventana, const char* nombre) {
  T* control = ventana ? ventana->findChild<T*>(QString::fromLatin1(nombre)) : nullptr;
  if (!control) ADD_FAILURE() << "no widget " << nombre;
  return control;
}
