#include "platform/ui/Modal.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

namespace {
std::function<int(QDialog&)> ejecutor;
}  // namespace

int EjecutarModal(QDialog& dialogo) {
  if (ejecutor) return ejecutor(dialogo);
  return dialogo.exec();
}

void InstalarEjecutorModal(std::function<int(QDialog&)> nuevo) { ejecutor = std::move(nuevo); }

void BotonesOkCancelar(QDialog& dialogo, QBoxLayout* capas, QPushButton*& ok, QPushButton*& cancelar) {
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  ok = new QPushButton("OK", &dialogo);
  ok->setObjectName("BOK");
  ok->setDefault(true);
  cancelar = new QPushButton("Cancelar", &dialogo);
  cancelar->setObjectName("BCancelar");
  botones->addWidget(ok);
  botones->addWidget(cancelar);
  capas->addLayout(botones);
  QObject::connect(cancelar, &QPushButton::clicked, &dialogo, [&dialogo] { dialogo.done(2); });
}

QPushButton* BotonNombrado(QWidget* padre, const char* nombre, const char* texto) {
  auto* b = new QPushButton(QString::fromUtf8(texto), padre);
  b->setObjectName(nombre);
  b->setAutoDefault(false);
  return b;
}
