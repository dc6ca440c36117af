/*
 * Runs a dialog through the installed executor when one is set, and through exec() otherwise. It
 * also builds the named OK/Cancelar pair: FilaOkCancelar makes the right-aligned row, and
 * BotonesOkCancelar adds that row to a dialog, makes OK the default and makes Cancelar close the
 * dialog with 2.
 */
#include "platform/ui/Modal.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

#include "platform/ui/Nombrado.h"

namespace {
std::function<int(QDialog&)> ejecutor;
}  // namespace

int EjecutarModal(QDialog& dialogo) {
  if (ejecutor) return ejecutor(dialogo);
  return dialogo.exec();
}

void InstalarEjecutorModal(std::function<int(QDialog&)> nuevo) { ejecutor = std::move(nuevo); }

QHBoxLayout* FilaOkCancelar(QWidget* padre, QPushButton*& ok, const char* nombreOk, QPushButton*& cancelar,
                            const char* nombreCancelar, bool atajos) {
  auto* botones = new QHBoxLayout;
  // The stretch placed before the buttons pushes both of them to the right edge of the row.
  botones->addStretch(1);
  ok = Nombrado(new QPushButton(atajos ? "&OK" : "OK", padre), nombreOk);
  cancelar = Nombrado(new QPushButton(atajos ? "&Cancelar" : "Cancelar", padre), nombreCancelar);
  botones->addWidget(ok);
  botones->addWidget(cancelar);
  return botones;
}

void BotonesOkCancelar(QDialog& dialogo, QBoxLayout* capas, QPushButton*& ok, QPushButton*& cancelar, bool atajos) {
  capas->addLayout(FilaOkCancelar(&dialogo, ok, "BOK", cancelar, "BCancelar", atajos));
  ok->setDefault(true);
  QObject::connect(cancelar, &QPushButton::clicked, &dialogo, [&dialogo] { dialogo.done(2); });
}
