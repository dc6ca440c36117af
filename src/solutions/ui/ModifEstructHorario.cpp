/*
 * Builds the dialog that inserts or removes one hour or one day of the timetable structure. Each
 * of its two panels holds a list of 1-based positions and an Insertar and an Eliminar button. A
 * click passes the chosen position, counted from 0, to the matching model change, tells the
 * reports that the sessions were rebuilt and closes with answer 1; Cancelar closes with 2. The
 * constructor registers the dialog in FormModifEstructHorario and the destructor clears it.
 */
#include "solutions/ui/ModifEstructHorario.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Modelo.h"
#include "platform/Estado.h"
#include "solutions/ModifEstructHorario.h"
#include "solutions/ui/soluc.h"

TFormModifEstructHorario* FormModifEstructHorario = nullptr;

namespace {

// A panel of the dialog: its label, the list of numbers and its two buttons.
QFrame* Panel(QWidget* padre, const char* nombre, const char* texto, QComboBox*& lista, const char* nombreLista,
              QPushButton*& insertar, const char* nombreInsertar, QPushButton*& eliminar, const char* nombreEliminar,
              int32_t hasta) {
  auto* panel = new QFrame(padre);
  panel->setObjectName(nombre);
  panel->setFrameShape(QFrame::StyledPanel);
  auto* fila = new QHBoxLayout(panel);
  auto* etiqueta = new QLabel(QString::fromUtf8(texto), panel);
  etiqueta->setObjectName(QString("L") + nombre);
  lista = new QComboBox(panel);
  lista->setObjectName(nombreLista);
  // Lists 1 to hasta. The callers pass the current count plus one, so with HorasDia at 6 the hour
  // list reads 1 to 7.
  for (int32_t k = 1; k <= hasta; ++k) lista->addItem(QString::number(k));
  // The first entry starts selected, so currentText is not empty unless the list has no items.
  lista->setCurrentIndex(0);
  insertar = new QPushButton("Insertar ", panel);
  insertar->setObjectName(nombreInsertar);
  eliminar = new QPushButton("Eliminar", panel);
  eliminar->setObjectName(nombreEliminar);
  fila->addWidget(etiqueta);
  fila->addWidget(lista);
  fila->addStretch(1);
  fila->addWidget(insertar);
  fila->addWidget(eliminar);
  return panel;
}

}  // namespace

TFormModifEstructHorario::TFormModifEstructHorario(QWidget* owner) : QDialog(owner) {
  setObjectName("FormModifEstructHorario");
  setWindowTitle("Modificar la estructura del horario");
  FormModifEstructHorario = this;
  auto* capas = new QVBoxLayout(this);
  LNota = new QLabel(QString::fromUtf8("Puede cambiar  el número de días y de horas, pero tenga en cuenta que algunas "
                                       "sesiones pueden ser  quitadas. Es conveniente guardar el archivo antes de "
                                       "ejecutar esta acción"),
                     this);
  LNota->setObjectName("LNota");
  LNota->setWordWrap(true);
  capas->addWidget(LNota);
  // The lists reflect HorasDia and NumDias at construction. Each change closes the dialog, so a
  // list is never reused after the structure changes.
  capas->addWidget(Panel(this, "PanelHora", "Hora:", CBHora, "CBHora", BInsertarHora, "BInsertarHora", BEliminarHora,
                         "BEliminarHora", HorasDia + 1));
  capas->addWidget(Panel(this, "PanelDia", "Dia:", CBDia, "CBDia", BInsertarDia, "BInsertarDia", BEliminarDia,
                         "BEliminarDia", NumDias + 1));
  auto* pie = new QHBoxLayout;
  pie->addStretch(1);
  BCancelar = new QPushButton("Cancelar", this);
  BCancelar->setObjectName("BCancelar");
  pie->addWidget(BCancelar);
  capas->addLayout(pie);
  // Fixed width of 420, with the height just fitting the contents.
  resize(420, sizeHint().height());

  connect(BInsertarHora, &QPushButton::clicked, this, &TFormModifEstructHorario::BInsertarHoraClick);
  connect(BEliminarHora, &QPushButton::clicked, this, &TFormModifEstructHorario::BEliminarHoraClick);
  connect(BInsertarDia, &QPushButton::clicked, this, &TFormModifEstructHorario::BInsertarDiaClick);
  connect(BEliminarDia, &QPushButton::clicked, this, &TFormModifEstructHorario::BEliminarDiaClick);
  connect(BCancelar, &QPushButton::clicked, this, [this] { done(2); });
}

TFormModifEstructHorario::~TFormModifEstructHorario() {
  // Cleared only when it still points here, so the registration of a dialog built later is not
  // wiped.
  if (FormModifEstructHorario == this) FormModifEstructHorario = nullptr;
}

// Each button calls this with its own list and model change. An empty list text does nothing and
// leaves the dialog open.
void TFormModifEstructHorario::Cambiar(QComboBox* lista, int (*cambio)(int32_t)) {
  if (lista->currentText().isEmpty()) return;
  {
    // The wait cursor lasts only for the model change; it ends with the block, before the reports
    // are told.
    EsperaCursor espera;
    // A choice of "3" passes 2. The value the change returns is ignored, and the dialog closes
    // with 1 in any case.
    cambio(lista->currentText().toInt() - 1);
  }
  InformesSiguenSesiones();  // the sessions were made (and numbered) anew
  done(1);
}

void TFormModifEstructHorario::BInsertarHoraClick() { Cambiar(CBHora, InsertarHora); }
void TFormModifEstructHorario::BEliminarHoraClick() { Cambiar(CBHora, EliminarHora); }
void TFormModifEstructHorario::BInsertarDiaClick() { Cambiar(CBDia, InsertarDia); }
void TFormModifEstructHorario::BEliminarDiaClick() { Cambiar(CBDia, EliminarDia); }
