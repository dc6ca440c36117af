/*
 * A dialog that builds preference text from a set of choices. The choices are a mark type from six
 * radio buttons, an interval entered in the Desde and Hasta boxes, and days given either as all
 * days, as chosen weekdays or as a number of days. Each press of Añadir gathers the current
 * choices into an EleccionAsistentePref. It then passes them with the sample text to
 * AnadirTerminosPref and puts the result back in the sample box, so terms build up one press at a
 * time. OK closes the dialog with result 1.
 */
#include "dataentry/ui/PreferAsist.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dataentry/Preferencias.h"
#include "model/Modelo.h"
#include "platform/ui/MemoTexto.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextoQt.h"

TFormPrefAsist::TFormPrefAsist(QWidget* owner) : QDialog(owner) {
  setObjectName("FormPrefAsist");
  setWindowTitle(DesdeCp1252("Asistente de preferencias"));
  auto* capas = new QVBoxLayout(this);
  auto* arriba = new QHBoxLayout;
  RGTipo = new QGroupBox(DesdeCp1252("Tipo"), this);
  RGTipo->setObjectName("RGTipo");
  auto* tipos = new QVBoxLayout(RGTipo);
  // The order of these labels is the index that ItemTipo returns and BAnadirClick passes on as
  // Tipo, so reordering them changes the type each button stands for.
  const char* textos[6] = {"Prohibici\xF3n absoluta (z)", "Prohibici\xF3n (x)", "No usar si es posible (p)",
                           "Poner al principo del intervalo (a)", "Poner al final del intervalo (d)",
                           "Poner sesi\xF3n obligatoriamente (o)"};
  for (int i = 0; i < 6; ++i) {
    RBTipo[i] = new QRadioButton(DesdeCp1252(textos[i]), RGTipo);
    RBTipo[i]->setObjectName(QString("RBTipo%1").arg(i));
    tipos->addWidget(RBTipo[i]);
  }
  // With one button checked from the start and the buttons sharing one box, some type is always
  // checked when the user acts.
  RBTipo[1]->setChecked(true);
  arriba->addWidget(RGTipo);

  auto* dias = new QGridLayout;
  auto* lDesde = new QLabel(DesdeCp1252("Desde:"), this);
  lDesde->setObjectName("LDesde");
  EdDesde = new QLineEdit("0", this);
  EdDesde->setObjectName("EdDesde");
  auto* lHasta = new QLabel(DesdeCp1252("Hasta:"), this);
  lHasta->setObjectName("LHasta");
  // The interval starts as the whole day, from 0 to HorasDia.
  EdHasta = new QLineEdit(QString::number(HorasDia), this);
  EdHasta->setObjectName("EdHasta");
  for (QLineEdit* e : {EdDesde, EdHasta}) e->setMaximumWidth(50);
  dias->addWidget(lDesde, 0, 0);
  dias->addWidget(EdDesde, 0, 1);
  dias->addWidget(lHasta, 0, 2);
  dias->addWidget(EdHasta, 0, 3);
  CBTodosDias = new QCheckBox(DesdeCp1252("Todos los d\xED" "as"), this);
  CBTodosDias->setObjectName("CBTodosDias");
  CBTodosDias->setChecked(true);
  dias->addWidget(CBTodosDias, 1, 0, 1, 4);
  const char* nombres[7] = {"CBLunes", "CBMartes", "CBMiercoles", "CBJueves", "CBViernes", "CBSabado", "CBDomingo"};
  const char* dia[7] = {"Lunes", "Martes", "Mi\xE9rcoles", "Jueves", "Viernes", "S\xE1" "bado", "Domingo"};
  for (int d = 0; d < 7; ++d) {
    CBDias[d] = new QCheckBox(DesdeCp1252(dia[d]), this);
    CBDias[d]->setObjectName(nombres[d]);
    // Days go two per row from row 2: for example d = 2 lands at row 3, column 0, and d = 6 at row
    // 5, column 0. This leaves row 6 free for the number-of-days line.
    dias->addWidget(CBDias[d], 2 + d / 2, (d % 2) * 2, 1, 2);
    // The days past the week are not offered.
    CBDias[d]->setVisible(d < NumDias);
    // The captured index tells CBLunesClick which box was clicked.
    connect(CBDias[d], &QCheckBox::clicked, this, [this, d] { CBLunesClick(d); });
  }
  CBNumDias = new QCheckBox(DesdeCp1252("N\xFAmero de d\xED" "as"), this);
  CBNumDias->setObjectName("CBNumDias");
  // The count box stays disabled until CBNumDias is checked.
  EdNumDias = new QLineEdit("6", this);
  EdNumDias->setObjectName("EdNumDias");
  EdNumDias->setMaximumWidth(50);
  EdNumDias->setEnabled(false);
  dias->addWidget(CBNumDias, 6, 0, 1, 3);
  dias->addWidget(EdNumDias, 6, 3);
  arriba->addLayout(dias);
  capas->addLayout(arriba);

  auto* muestra = new QHBoxLayout;
  EdMuestra = new QPlainTextEdit(this);
  EdMuestra->setObjectName("EdMuestra");
  // Fixed at three lines of the current font plus 10 pixels.
  EdMuestra->setFixedHeight(EdMuestra->fontMetrics().lineSpacing() * 3 + 10);
  muestra->addWidget(EdMuestra, 1);
  auto* acciones = new QVBoxLayout;
  BAnadir = new QPushButton(DesdeCp1252("A\xF1" "adir"), this);
  BAnadir->setObjectName("BAnadir");
  BBorrar = new QPushButton(DesdeCp1252("Borrar"), this);
  BBorrar->setObjectName("BBorrar");
  acciones->addWidget(BAnadir);
  acciones->addWidget(BBorrar);
  muestra->addLayout(acciones);
  capas->addLayout(muestra);
  BotonesOkCancelar(*this, capas, BOK, BCancelar);
  connect(BOK, &QPushButton::clicked, this, [this] { done(1); });
  connect(CBTodosDias, &QCheckBox::clicked, this, &TFormPrefAsist::CBTodosDiasClick);
  connect(CBNumDias, &QCheckBox::clicked, this, &TFormPrefAsist::CBNumDiasClick);
  connect(BAnadir, &QPushButton::clicked, this, &TFormPrefAsist::BAnadirClick);
  connect(BBorrar, &QPushButton::clicked, this, &TFormPrefAsist::BBorrarClick);
}

void TFormPrefAsist::PonerTexto(const std::string& texto) { PonerTextoMemo(EdMuestra, texto); }

std::string TFormPrefAsist::Texto() const { return TextoDeMemo(EdMuestra->toPlainText()); }

// Returns the index of the checked type button, or -1 when none is checked.
int TFormPrefAsist::ItemTipo() const {
  for (int i = 0; i < 6; ++i)
    if (RBTipo[i]->isChecked()) return i;
  return -1;
}

// The three ways of choosing days exclude each other.
void TFormPrefAsist::CBTodosDiasClick() {
  // Only checking the box clears the other choices. Unchecking it leaves every day choice off.
  if (!CBTodosDias->isChecked()) return;
  for (QCheckBox* d : CBDias) d->setChecked(false);
  CBNumDias->setChecked(false);
  EdNumDias->setEnabled(false);
}

void TFormPrefAsist::CBNumDiasClick() {
  if (CBNumDias->isChecked()) {
    CBTodosDias->setChecked(false);
    for (QCheckBox* d : CBDias) d->setChecked(false);
  }
  // The count box's enabled state follows the checkbox both ways.
  EdNumDias->setEnabled(CBNumDias->isChecked());
}

void TFormPrefAsist::CBLunesClick(int dia) {
  // As with the other two choices, only a check clears the rest, so several weekdays can be
  // checked together.
  if (!CBDias[dia]->isChecked()) return;
  CBTodosDias->setChecked(false);
  CBNumDias->setChecked(false);
  EdNumDias->setEnabled(false);
}

void TFormPrefAsist::BAnadirClick() {
  EleccionAsistentePref e;
  e.Tipo = ItemTipo();
  e.Desde = ACp1252(EdDesde->text());
  e.Hasta = ACp1252(EdHasta->text());
  e.TodosLosDias = CBTodosDias->isChecked();
  e.NumeroDeDias = CBNumDias->isChecked();
  // The count text is sent even when CBNumDias is off; NumeroDeDias tells whether it counts.
  e.Dias = ACp1252(EdNumDias->text());
  // All seven flags are sent. Boxes hidden past NumDias stay unchecked, since nothing here checks
  // them.
  for (int d = 0; d < 7; ++d) e.Dia[d] = CBDias[d]->isChecked();
  // The sample text is replaced by the old text with the new terms added, not appended to
  // directly.
  PonerTexto(AnadirTerminosPref(Texto(), e));
}

// Clears every term built so far.
void TFormPrefAsist::BBorrarClick() { EdMuestra->clear(); }
