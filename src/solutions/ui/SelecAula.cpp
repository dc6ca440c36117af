/*
 * Builds the room question of a hand move and hooks it in as the room selector.
 * InstalarSeleccionAula passes a callback to the room check. Each call builds the dialog on the
 * stack, translates it and runs it modally. It then returns an EleccionAula made from the answer
 * code, the tick and the chosen room. The constructor picks the controls' visibility from the
 * candidate list. CBCualquieraClick then keeps the room picker in step with the tick.
 */
#include "solutions/ui/SelecAula.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "generation/ComprobacionAula.h"
#include "model/ui/TraducirForm.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Nombrado.h"
#include "platform/ui/TextoQt.h"
#include "shell/ui/Main.h"

TFormSelecAula* FormSelecAula = nullptr;

TFormSelecAula::TFormSelecAula(QWidget* owner, const std::string& aviso, const std::string& disponibles,
                               const std::vector<std::string>& candidatas, bool cualquiera)
    : QDialog(owner) {
  setObjectName("FormSelecAula");
  setWindowTitle("Seleccionar aula");
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  auto* capas = new QVBoxLayout(this);
  // The notice and the room list arrive in CP1252 and are converted for display.
  labAulaActual = Etiqueta(this, "labAulaActual", DesdeCp1252(aviso));
  labAulasDisp = Etiqueta(this, "labAulasDisp", DesdeCp1252(disponibles));
  capas->addWidget(labAulaActual);
  capas->addWidget(labAulasDisp);
  for (QLabel* l : {labAulaActual, labAulasDisp}) {
    // Both texts change with each question, so they are marked to be skipped by translation.
    l->setProperty("textoVariable", true);
    l->setWordWrap(true);
    l->setMinimumWidth(360);
  }
  auto* fila = new QHBoxLayout;
  CBCualquiera = new QCheckBox(this);
  CBCualquiera->setObjectName("CBCualquiera");
  fila->addWidget(CBCualquiera);
  LCualquiera = Etiqueta(this, "LCualquiera", "Cualquiera de las disponibles.");
  fila->addWidget(LCualquiera, 1);
  capas->addLayout(fila);
  LEscriba = Etiqueta(this, "LEscriba", "Seleccione un aula de la lista anterior");
  capas->addWidget(LEscriba);
  auto* filaAula = new QHBoxLayout;
  LAula = Etiqueta(this, "LAula", "Aula:");
  filaAula->addWidget(LAula);
  CBAula = new QComboBox(this);
  CBAula->setObjectName("CBAula");
  for (const std::string& a : candidatas) CBAula->addItem(DesdeCp1252(a));
  filaAula->addWidget(CBAula, 1);
  capas->addLayout(filaAula);
  BotonesOkCancelar(*this, capas, BOK, BCancelar);
  // Only OK gives answer 1; Cancelar and closing give other codes, which the callback takes as
  // refused.
  connect(BOK, &QPushButton::clicked, this, [this] { done(1); });
  // "clicked" comes only from the user. The first layout is set by the explicit calls below.
  connect(CBCualquiera, &QCheckBox::clicked, this, [this] { CBCualquieraClick(); });
  if (candidatas.empty()) {
    // Nothing to choose from: the question can only be cancelled.
    for (QWidget* w : std::initializer_list<QWidget*>{LEscriba, LAula, CBAula, BOK}) w->hide();
    CBCualquiera->setChecked(false);
    CBCualquiera->setEnabled(false);
  } else {
    CBAula->setCurrentIndex(0);
    CBCualquiera->setChecked(cualquiera);
    // Brings the picker's visibility into line with the tick given by `cualquiera`.
    CBCualquieraClick();
  }
}

void TFormSelecAula::CBCualquieraClick() {
  // With no candidates, the picker stays hidden as the constructor left it.
  if (CBAula->count() == 0) return;  // nothing to choose: only Cancelar
  const bool elegir = !CBCualquiera->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{LEscriba, LAula, CBAula}) w->setVisible(elegir);
}

void InstalarSeleccionAula() {
  InstalarSelectorAula([](const std::string& aviso, const std::string& disponibles,
                          const std::vector<std::string>& candidatas, bool cualquiera) {
    // The dialog lives only for this call. Its widgets are still alive after the modal run, so
    // their state can be read below.
    TFormSelecAula dialogo(MainForm, aviso, disponibles, candidatas, cualquiera);
    TraducirForm(&dialogo);
    // The global points at the dialog only while it is modal, and is reset before the dialog is
    // destroyed.
    FormSelecAula = &dialogo;
    const int r = EjecutarModal(dialogo);
    FormSelecAula = nullptr;
    EleccionAula eleccion;
    eleccion.Aceptada = r == 1;
    // The tick and the room are read whatever the answer, even after a cancel.
    eleccion.Cualquiera = dialogo.CBCualquiera->isChecked();
    QString aula = dialogo.CBAula->currentText();
    while (aula.endsWith(' ')) aula.chop(1);
    // Trailing blanks are removed before the room is converted back to CP1252.
    eleccion.Aula = ACp1252(aula);
    return eleccion;
  });
}
