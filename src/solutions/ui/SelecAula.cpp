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
  auto etiqueta = [this](QLabel*& l, const char* nombre, const QString& texto) {
    l = new QLabel(texto, this);
    l->setObjectName(nombre);
    return l;
  };
  capas->addWidget(etiqueta(labAulaActual, "labAulaActual", DesdeCp1252(aviso)));
  capas->addWidget(etiqueta(labAulasDisp, "labAulasDisp", DesdeCp1252(disponibles)));
  for (QLabel* l : {labAulaActual, labAulasDisp}) {
    l->setProperty("textoVariable", true);
    l->setWordWrap(true);
    l->setMinimumWidth(360);
  }
  auto* fila = new QHBoxLayout;
  CBCualquiera = new QCheckBox(this);
  CBCualquiera->setObjectName("CBCualquiera");
  fila->addWidget(CBCualquiera);
  fila->addWidget(etiqueta(LCualquiera, "LCualquiera", "Cualquiera de las disponibles."), 1);
  capas->addLayout(fila);
  capas->addWidget(etiqueta(LEscriba, "LEscriba", "Seleccione un aula de la lista anterior"));
  auto* filaAula = new QHBoxLayout;
  filaAula->addWidget(etiqueta(LAula, "LAula", "Aula:"));
  CBAula = new QComboBox(this);
  CBAula->setObjectName("CBAula");
  for (const std::string& a : candidatas) CBAula->addItem(DesdeCp1252(a));
  filaAula->addWidget(CBAula, 1);
  capas->addLayout(filaAula);
  BotonesOkCancelar(*this, capas, BOK, BCancelar);
  connect(BOK, &QPushButton::clicked, this, [this] { done(1); });
  connect(CBCualquiera, &QCheckBox::clicked, this, [this] { CBCualquieraClick(); });
  if (candidatas.empty()) {
    // Nothing to choose from: the question can only be cancelled.
    for (QWidget* w : std::initializer_list<QWidget*>{LEscriba, LAula, CBAula, BOK}) w->hide();
    CBCualquiera->setChecked(false);
    CBCualquiera->setEnabled(false);
  } else {
    CBAula->setCurrentIndex(0);
    CBCualquiera->setChecked(cualquiera);
    CBCualquieraClick();
  }
}

void TFormSelecAula::CBCualquieraClick() {
  if (CBAula->count() == 0) return;  // nothing to choose: only Cancelar
  const bool elegir = !CBCualquiera->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{LEscriba, LAula, CBAula}) w->setVisible(elegir);
}

void InstalarSeleccionAula() {
  InstalarSelectorAula([](const std::string& aviso, const std::string& disponibles,
                          const std::vector<std::string>& candidatas, bool cualquiera) {
    TFormSelecAula dialogo(MainForm, aviso, disponibles, candidatas, cualquiera);
    TraducirForm(&dialogo);
    FormSelecAula = &dialogo;
    const int r = EjecutarModal(dialogo);
    FormSelecAula = nullptr;
    EleccionAula eleccion;
    eleccion.Aceptada = r == 1;
    eleccion.Cualquiera = dialogo.CBCualquiera->isChecked();
    QString aula = dialogo.CBAula->currentText();
    while (aula.endsWith(' ')) aula.chop(1);
    eleccion.Aula = ACp1252(aula);
    return eleccion;
  });
}
