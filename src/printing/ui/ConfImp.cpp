/*
 * Builds and runs the paper dialog and packages the chosen paper for list reports. The dialog
 * holds two radio groups, paper size and orientation, side by side above the OK and cancel
 * buttons. OK closes it with result 1, and PedirPapel reads the choice only after that result.
 * ImpresionActual then adds the school name, the date, the logo and the grid font to the chosen
 * paper.
 */
#include "printing/ui/ConfImp.h"

#include <QDateTime>
#include <QGroupBox>
#include <QLocale>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/ui/TraducirForm.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextoQt.h"
#include "printing/CeldaImpresa.h"
#include "printing/ui/SelecImprimir.h"
#include "shell/Configuracion.h"
#include "shell/Instalacion.h"

namespace {

// The group must already have a layout, since the button is added to it; each group gets its
// layout before its first Opcion.
QRadioButton* Opcion(QGroupBox* grupo, const char* nombre, const QString& texto) {
  auto* r = new QRadioButton(texto, grupo);
  r->setObjectName(nombre);
  grupo->layout()->addWidget(r);
  return r;
}

}  // namespace

TFormConfImp::TFormConfImp(QWidget* owner) : QDialog(owner) {
  setObjectName("FormConfImp");
  setWindowTitle("Imprimir en ");
  auto* capas = new QVBoxLayout(this);
  auto* grupos = new QHBoxLayout;
  RGPapel = new QGroupBox(QString::fromUtf8("Tamaño de hoja"), this);
  RGPapel->setObjectName("RGPapel");
  RGPapel->setLayout(new QVBoxLayout);
  RGPapel0 = Opcion(RGPapel, "RGPapel0", "A4");
  RGPapel1 = Opcion(RGPapel, "RGPapel1", "A3");
  RGOrienta = new QGroupBox(QString::fromUtf8("Orientación"), this);
  RGOrienta->setObjectName("RGOrienta");
  RGOrienta->setLayout(new QVBoxLayout);
  // These buttons have no text; the icons set below are what the user sees.
  RGOrienta0 = Opcion(RGOrienta, "RGOrienta0", "");
  RGOrienta1 = Opcion(RGOrienta, "RGOrienta1", "");
  for (QRadioButton* r : {RGOrienta0, RGOrienta1}) {
    r->setIcon(IconoPagina(r == RGOrienta1));
    r->setIconSize(QSize(28, 28));
  }
  grupos->addWidget(RGPapel);
  grupos->addWidget(RGOrienta);
  capas->addLayout(grupos);
  // The cancel button has no handler connected here; only OK ends the dialog with result 1.
  BotonesOkCancelar(*this, capas, BOK, BitBtn1);
  BitBtn1->setObjectName("BitBtn1");
  RGPapel0->setChecked(true);
  RGOrienta0->setChecked(true);
  connect(BOK, &QPushButton::clicked, this, [this] { done(1); });
}

// The first value is the state of the A3 button and the second that of the landscape button, so
// the defaults give {false, false}.
PapelLista TFormConfImp::Papel() const { return {RGPapel1->isChecked(), RGOrienta1->isChecked()}; }

bool PedirPapel(QWidget* owner, PapelLista& papel) {
  TFormConfImp dialogo(owner);
  // The dialog is translated before it is shown, so the user sees the translated captions.
  TraducirForm(&dialogo);
  if (EjecutarModal(dialogo) != 1) return false;
  papel = dialogo.Papel();
  return true;
}

ImpresionLista ImpresionActual(const PapelLista& papel) {
  ImpresionLista i;
  i.Centro = NombreCentroInstalacion();
  // The platform locale's short date and time is converted to the report's Cp1252 text.
  i.Fecha = ACp1252(QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
  i.Logo = LogoInforme();
  i.Papel = papel;
  i.Base = FuenteRejilla;
  return i;
}
