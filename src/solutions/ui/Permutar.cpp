/*
 * Builds the "Permutar" dialog: a row of four buttons, each ending the modal run with its fixed
 * answer code. The dialog has no title-bar buttons. Nothing is read back from it beyond the code
 * that exec returns.
 */
#include "solutions/ui/Permutar.h"

#include <QHBoxLayout>
#include <QPushButton>

TFormPermutar::TFormPermutar(QWidget* owner) : QDialog(owner) {
  setObjectName("FormPermutar");
  setWindowTitle("Permutar");
  // Only a title bar, so the user must choose one of the four buttons to leave.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);  // no border icons
  auto* fila = new QHBoxLayout(this);
  const struct {
    QPushButton** boton;
    const char* nombre;
    const char* texto;
    int resultado;
  } botones[] = {{&BMarcar, "BMarcar", "&Marcar", 6},
                 {&BPermutar, "BPermutar", "&Permutar", 1},
                 {&BLimpiar, "BLimpiar", "&Limpiar", 7},
                 {&BCerrar, "BCerrar", "&Cerrar", 2}};
  for (const auto& b : botones) {
    *b.boton = new QPushButton(QString::fromUtf8(b.texto), this);
    (*b.boton)->setObjectName(b.nombre);
    (*b.boton)->setAutoDefault(false);
    fila->addWidget(*b.boton);
    // The answer code is copied into the lambda, so each button keeps its own code after the table
    // goes out of scope.
    connect(*b.boton, &QPushButton::clicked, this, [this, r = b.resultado] { done(r); });
  }
  BMarcar->setDefault(true);
}
