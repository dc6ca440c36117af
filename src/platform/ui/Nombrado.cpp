/*
 * Builds labels, buttons and check boxes already named through Nombrado, and binds a label to its
 * buddy or adds the widget to a layout when one is passed.
 */
#include "platform/ui/Nombrado.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto, QWidget* companero) {
  auto* l = Nombrado(new QLabel(texto, padre), nombre);
  if (companero) l->setBuddy(companero);
  return l;
}

QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto, QLayout* capas) {
  auto* b = Nombrado(new QPushButton(texto, padre), nombre);
  // With autoDefault off, this button does not become the default when it takes focus.
  b->setAutoDefault(false);
  if (capas) capas->addWidget(b);
  return b;
}

QCheckBox* Casilla(QWidget* padre, const char* nombre, const QString& texto, QLayout* capas) {
  auto* c = Nombrado(new QCheckBox(texto, padre), nombre);
  if (capas) capas->addWidget(c);
  return c;
}

QLabel* EtiquetaVariable(QWidget* padre, const char* nombre) {
  QLabel* l = Etiqueta(padre, nombre, QString());
  l->setProperty("textoVariable", true);
  return l;
}
