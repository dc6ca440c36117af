#include "shell/ui/Respaldo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <cmath>

#include "model/ui/TraducirForm.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextoQt.h"
#include "shell/Configuracion.h"
#include "shell/Respaldo.h"

TFormRespaldo* FormRespaldo = nullptr;

namespace {
constexpr size_t LARGO_NOMBRE_RESPALDO = 255;  // the settings files keep 256 bytes
}  // namespace

TFormRespaldo::TFormRespaldo(QWidget* owner) : QDialog(owner) {
  setObjectName("FormRespaldo");
  setWindowTitle("Copia de seguridad");
  auto* rejilla = new QGridLayout(this);
  LNomberArchivo = new QLabel("Nombre del archivo:", this);
  LNomberArchivo->setObjectName("LNomberArchivo");
  EdArchivo = new QLineEdit(this);
  EdArchivo->setObjectName("EdArchivo");
  EdArchivo->setMaxLength(static_cast<int>(LARGO_NOMBRE_RESPALDO));
  LIntervalo = new QLabel("Intervalo (minutos):", this);
  LIntervalo->setObjectName("LIntervalo");
  SpinIntervalo = new QSpinBox(this);
  SpinIntervalo->setObjectName("SpinIntervalo");
  SpinIntervalo->setRange(1, 100);
  SpinIntervalo->setSingleStep(1);
  SpinIntervalo->setValue(10);
  BOK = new QPushButton("OK", this);
  BOK->setObjectName("BOK");
  BOK->setDefault(true);
  BCancelar = new QPushButton("Cancelar", this);
  BCancelar->setObjectName("BCancelar");
  rejilla->addWidget(LNomberArchivo, 0, 0);
  rejilla->addWidget(EdArchivo, 0, 1);
  rejilla->addWidget(LIntervalo, 1, 0);
  rejilla->addWidget(SpinIntervalo, 1, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(BOK);
  botones->addWidget(BCancelar);
  rejilla->addLayout(botones, 2, 0, 1, 2);
  connect(BOK, &QPushButton::clicked, this, [this] { done(1); });
  connect(BCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void MostrarRespaldo(QWidget* owner) {
  TFormRespaldo dialogo(owner);
  FormRespaldo = &dialogo;
  dialogo.SpinIntervalo->setValue(static_cast<int>(std::lround(std::min(MinutosRespaldo, 100.0))));
  dialogo.EdArchivo->setText(DesdeCp1252(NombreRespaldo));
  TraducirForm(&dialogo);
  if (EjecutarModal(dialogo) == 1) {
    MinutosRespaldo = dialogo.SpinIntervalo->value();
    std::string nombre = ACp1252(dialogo.EdArchivo->text()).substr(0, LARGO_NOMBRE_RESPALDO);
    if (EsNombreSimple(nombre)) NombreRespaldo = nombre;
  }
  FormRespaldo = nullptr;
}
