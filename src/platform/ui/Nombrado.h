#pragma once
// Every widget of our windows carries its component name: translation and tests find it by
// that name. The plain controls our windows build most are made here, named.
class QCheckBox;
class QLabel;
class QLayout;
class QPushButton;
class QString;
class QWidget;

// The widget, named.
template <class T>
T* Nombrado(T* widget, const char* nombre) {
  widget->setObjectName(nombre);
  return widget;
}

// A label; its '&' letter reaches `companero` when one is given.
QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto, QWidget* companero = nullptr);
// A button that Enter in the window does not press; added to `capas` when one is given.
QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto, QLayout* capas = nullptr);
// A check box, added to `capas` when one is given.
QCheckBox* Casilla(QWidget* padre, const char* nombre, const QString& texto, QLayout* capas = nullptr);
// A label the window fills itself (a name, a number): language files leave it alone.
QLabel* EtiquetaVariable(QWidget* padre, const char* nombre);
