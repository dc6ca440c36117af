/*
 * Edits the general parameters: days, hours per day, six cuts, the maximum and minimum hours per
 * teacher and day, and a set of switches. Values pass between the model and the controls as one
 * ValoresParaGen: FormCreate loads ValoresModelo into the controls, and OK builds the struct from
 * them and stores it with GuardarParaGen, whose result closes the dialog. FormParaGen points to
 * the live dialog while it exists. The structure button opens another dialog that can close this
 * one without storing anything.
 */
#include "dataentry/ui/ParaGen.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "dataentry/ParaGen.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "platform/Dialogos.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Nombrado.h"
#include "shell/ConfCelda.h"
#include "solutions/ui/ModifEstructHorario.h"

// Set by the constructor; the destructor clears it only if it still points to that dialog.
TFormParaGen* FormParaGen = nullptr;

namespace {

// A spin box with its object name and an inclusive range.
QSpinBox* Numero(QWidget* padre, const char* nombre, int minimo, int maximo) {
  auto* campo = new QSpinBox(padre);
  campo->setObjectName(nombre);
  campo->setRange(minimo, maximo);
  return campo;
}

}  // namespace

TFormParaGen::TFormParaGen(QWidget* owner) : QDialog(owner) {
  setObjectName("FormParaGen");
  setWindowTitle(QString::fromUtf8("Parámetros generales"));
  FormParaGen = this;
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  auto* capas = new QVBoxLayout(this);
  // The layout fixes the dialog's size to what its contents need.
  capas->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog border
  auto* rejilla = new QGridLayout;
  capas->addLayout(rejilla);

  EdDias = Numero(this, "EdDias", 1, MAX_DIAS);
  EdHoras = Numero(this, "EdHoras", 1, MAX_HORAS_DIA);
  rejilla->addWidget(Etiqueta(this, "LDias", "Número de &dias (1..7):", EdDias), 0, 0);
  rejilla->addWidget(EdDias, 0, 1);
  rejilla->addWidget(Etiqueta(this, "LHoras", "Número de &horas (1..20):", EdHoras), 1, 0);
  rejilla->addWidget(EdHoras, 1, 1);
  auto* cortes = new QHBoxLayout;
  // Six cut boxes, EdCorte1 to EdCorte6, each from 0 to MAX_HORAS_DIA; the label's shortcut goes
  // to the first one.
  for (int k = 0; k < 6; ++k) {
    EdCorte[k] = Numero(this, QString("EdCorte%1").arg(k + 1).toLatin1().constData(), 0, MAX_HORAS_DIA);
    cortes->addWidget(EdCorte[k]);
  }
  rejilla->addWidget(Etiqueta(this, "LCortes", "Co&rtes (0..20):", EdCorte[0]), 2, 0);
  rejilla->addLayout(cortes, 2, 1);
  EdMaxHoras = Numero(this, "EdMaxHoras", 0, MAX_HORAS_DIA);
  EdMinHoras = Numero(this, "EdMinHoras", 0, MAX_HORAS_DIA);
  rejilla->addWidget(Etiqueta(this, "LMaxHoras", "Número &máximo de horas por profesor y día (0..20):", EdMaxHoras), 3, 0);
  rejilla->addWidget(EdMaxHoras, 3, 1);
  rejilla->addWidget(Etiqueta(this, "LMinHoras", "Número mí&nimo de horas por profesor y día (0..20):", EdMinHoras), 4, 0);
  rejilla->addWidget(EdMinHoras, 4, 1);

  auto* facil = new QFrame(this);
  facil->setObjectName("PanelVantorFacil");
  facil->setFrameShape(QFrame::StyledPanel);
  auto* interruptores = new QVBoxLayout(facil);
  interruptores->addWidget(Etiqueta(facil, "LVantorFacil", "VANTOR facil"));
  CBMediasHoras = Casilla(facil, "CBMediasHoras", "Usar medias horas", interruptores);
  CBPrGrAs = Casilla(facil, "CBPrGrAs", "Usar Vista Pr/Gr/As", interruptores);
  CBProfIndet = Casilla(facil, "CBProfIndet", "Usar profesor indeterminado", interruptores);
  CBAulaIndet = Casilla(facil, "CBAulaIndet", "Usar aula indeterminada", interruptores);
  CBAulasAlter = Casilla(facil, "CBAulasAlter", "Usar aulas alternativas ", interruptores);
  CBConexFlex = Casilla(facil, "CBConexFlex", "Usar Conexiones flexibles", interruptores);
  CBMacrosPref = Casilla(facil, "CBMacrosPref", "Usar macros para definir preferencias", interruptores);
  capas->addWidget(facil);
  CBNoNuevosNomasgProfGrupAula =
      Casilla(this, "CBNoNuevosNomasgProfGrupAula", "Impedir cambiar nombres de asigs, profes, grupos y aulas.", capas);

  auto* estructura = new QHBoxLayout;
  BEstructHor = new QPushButton(QString::fromUtf8("Cambiar la estructura del horario"), this);
  BEstructHor->setObjectName("BEstructHor");
  QLabel* explica = Etiqueta(this, "LExplicaCEH",
                             "Si ya existe una solución, cambie el nº de días o de horas pulsando este botón. "
                             "También puede insertar horas o días manteniendo la solución.");
  explica->setWordWrap(true);
  estructura->addWidget(BEstructHor);
  estructura->addWidget(explica, 1);
  capas->addLayout(estructura);

  BotonesOkCancelar(*this, capas, BOK, BCancelar, true);

  connect(BOK, &QPushButton::clicked, this, &TFormParaGen::BOKClick);
  connect(BEstructHor, &QPushButton::clicked, this, &TFormParaGen::BEstructHorClick);
  // Called last, once every control it fills exists.
  FormCreate();
}

TFormParaGen::~TFormParaGen() {
  if (FormParaGen == this) FormParaGen = nullptr;
}

void TFormParaGen::FormCreate() {
  // While a solution is in memory, days and hours can be changed only with the structure button.
  EdDias->setEnabled(!SolucionEnMemoria);
  EdHoras->setEnabled(!SolucionEnMemoria);
  PonerValores(ValoresModelo());
}

void TFormParaGen::PonerValores(const ValoresParaGen& v) {
  EdDias->setValue(v.Dias);
  EdHoras->setValue(v.Horas);
  for (int k = 0; k < 6; ++k) EdCorte[k]->setValue(v.Cortes[k]);
  EdMaxHoras->setValue(v.MaxHoras);
  EdMinHoras->setValue(v.MinHoras);
  CBMediasHoras->setChecked(v.MediasHoras);
  CBPrGrAs->setChecked(v.PrGrAs);
  CBProfIndet->setChecked(v.ProfIndet);
  CBAulaIndet->setChecked(v.AulaIndet);
  CBAulasAlter->setChecked(v.AulasAlter);
  CBConexFlex->setChecked(v.ConexFlex);
  CBMacrosPref->setChecked(v.MacrosPref);
  CBNoNuevosNomasgProfGrupAula->setChecked(v.NoNuevosNombres);
}

ValoresParaGen TFormParaGen::Valores() const {
  ValoresParaGen v;
  v.Dias = EdDias->value();
  v.Horas = EdHoras->value();
  for (int k = 0; k < 6; ++k) v.Cortes[k] = EdCorte[k]->value();
  v.MaxHoras = EdMaxHoras->value();
  v.MinHoras = EdMinHoras->value();
  v.MediasHoras = CBMediasHoras->isChecked();
  v.PrGrAs = CBPrGrAs->isChecked();
  v.ProfIndet = CBProfIndet->isChecked();
  v.AulaIndet = CBAulaIndet->isChecked();
  v.AulasAlter = CBAulasAlter->isChecked();
  v.ConexFlex = CBConexFlex->isChecked();
  v.MacrosPref = CBMacrosPref->isChecked();
  v.NoNuevosNombres = CBNoNuevosNomasgProfGrupAula->isChecked();
  return v;
}

// The week changed by the structure dialog: every layout shows the whole day, and this dialog
// closes as accepted without storing what it shows. Otherwise it stays open.
void TFormParaGen::BEstructHorClick() {
  int resultado;
  {
    // The structure dialog is scoped, so it is destroyed before CeldasDiaCompleto runs.
    TFormModifEstructHorario dialogo(this);
    TraducirForm(&dialogo);
    // A result of 3 shows the dialog again; only 1 goes on.
    while ((resultado = EjecutarModal(dialogo)) == 3) {
    }
  }
  if (resultado != 1) return;
  CeldasDiaCompleto();
  // Closing with 1 does not store the values shown here.
  done(1);
}

void TFormParaGen::BOKClick() {
  ValoresParaGen v = Valores();
  // Whatever GuardarParaGen returns becomes the dialog's result; v is read again after the call.
  const int resultado = GuardarParaGen(v);
  // The switches the data use come back ticked; the rest stays as typed, for a second try.
  CBProfIndet->setChecked(v.ProfIndet);
  CBAulaIndet->setChecked(v.AulaIndet);
  CBConexFlex->setChecked(v.ConexFlex);
  done(resultado);
}
