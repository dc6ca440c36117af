/*
 * Builds the font row's four widgets in a fixed order and returns the row for the caller to place.
 * A separate helper shows a font record in the face and size lists with their signals blocked, so
 * showing a font does not fire the lists' handlers.
 */
#include "platform/ui/FilaFuente.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>

#include "platform/ui/Nombrado.h"
#include "platform/ui/TextoQt.h"

QHBoxLayout* FilaFuente(QWidget* padre, QPushButton*& fuente, QFontComboBox*& nombres, QComboBox*& tamanos,
                        QPushButton*& borrar) {
  fuente = Boton(padre, "BFuente", "&Fuente");
  nombres = Nombrado(new QFontComboBox(padre), "FontCombo");
  tamanos = Nombrado(new QComboBox(padre), "FontSizeCombo");
  // Editable, so sizes not in the list can be typed.
  tamanos->setEditable(true);
  for (const char* t : {"8", "9", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"})
    tamanos->addItem(t);
  borrar = Boton(padre, "BBorrar", "&Borrar elemento");
  auto* fila = new QHBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(fuente), static_cast<QWidget*>(nombres), static_cast<QWidget*>(tamanos),
                     static_cast<QWidget*>(borrar)})
    fila->addWidget(w);
  return fila;
}

void MostrarFuenteEnListas(QFontComboBox* nombres, QComboBox* tamanos, const DatosFuente& f) {
  // Both blockers last until the function returns and cover both setters.
  const QSignalBlocker bloqueoNombre(nombres), bloqueoTamano(tamanos);
  nombres->setCurrentFont(QFont(DesdeCp1252(f.nombre)));
  // A size that is not one of the items still shows, as the editable text.
  tamanos->setCurrentText(QString::number(f.tamano));
}
