#include "shell/ui/Respaldo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "model/Globales.h"
#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "platform/Dialogos.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextoQt.h"
#include "shell/Configuracion.h"
#include "shell/Respaldo.h"

TFormRespaldo* FormRespaldo = nullptr;

TFormRespaldo::TFormRespaldo(QWidget* owner) : QDialog(owner) {
  setObjectName("FormRespaldo");
  setWindowTitle("Copia de seguridad");
  FormRespaldo = this;
  auto* capas = new QVBoxLayout(this);
  capas->setSizeConstraint(QLayout::SetFixedSize);
  auto* rejilla = new QGridLayout;
  capas->addLayout(rejilla);
  EdArchivo = new QLineEdit(this);
  EdArchivo->setObjectName("EdArchivo");
  EdArchivo->setMaxLength(LARGO_RESPALDO - 1);  // what the settings field holds
  LNomberArchivo = new QLabel("Nombre del archivo:", this);
  LNomberArchivo->setObjectName("LNomberArchivo");
  LNomberArchivo->setBuddy(EdArchivo);
  SpinIntervalo = new QSpinBox(this);
  SpinIntervalo->setObjectName("SpinIntervalo");
  SpinIntervalo->setRange(1, 100);
  SpinIntervalo->setValue(10);
  LIntervalo = new QLabel("Intervalo (minutos):", this);
  LIntervalo->setObjectName("LIntervalo");
  LIntervalo->setBuddy(SpinIntervalo);
  rejilla->addWidget(LNomberArchivo, 0, 0);
  rejilla->addWidget(EdArchivo, 0, 1);
  rejilla->addWidget(LIntervalo, 1, 0);
  rejilla->addWidget(SpinIntervalo, 1, 1);

  BotonesOkCancelar(*this, capas, BOK, BCancelar);
  connect(BOK, &QPushButton::clicked, this, &TFormRespaldo::BOKClick);
}

TFormRespaldo::~TFormRespaldo() {
  if (FormRespaldo == this) FormRespaldo = nullptr;
}

// The backup is written into the current folder: a name that would lead elsewhere is refused.
// So is one with a letter Windows-1252 has no code for: the settings keep the name in it, and
// the letter would become '?', the backup written under a name the user did not give.
void TFormRespaldo::BOKClick() {
  const QString nombre = EdArchivo->text().trimmed();
  if (!CabeEnCp1252(nombre) || !EsNombreSimple(ACp1252(nombre))) {
    MensajeDlg(Traduce("SNombreRespaldo", "El nombre del archivo de la copia de seguridad no es v\xE1lido."),
               TituloAtencion, IconoDialogo::Atencion);
    return;
  }
  done(1);
}

void EditarRespaldo(QWidget* owner) {
  TFormRespaldo dialogo(owner);
  TraducirForm(&dialogo);
  dialogo.SpinIntervalo->setValue(static_cast<int>(std::clamp(MinutosRespaldo, 1.0, 100.0)));
  dialogo.EdArchivo->setText(DesdeCp1252(NombreRespaldo));
  if (EjecutarModal(dialogo) != 1) return;
  MinutosRespaldo = dialogo.SpinIntervalo->value();
  NombreRespaldo = Recortar(ACp1252(dialogo.EdArchivo->text().trimmed()), LARGO_RESPALDO - 1);
}
