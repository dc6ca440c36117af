/*
 * Lists the saved states of the open data set, one line each, and lets the user restore one,
 * delete one or delete them all. The constructor builds the list and buttons, wires them and fills
 * the list through FormCreate. Each command takes the chosen state's number from the start of the
 * selected line. Restoring asks about unsaved changes first and rebuilds the main window's data
 * and solution windows only after a successful read.
 */
#include "shell/ui/Estados.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Globales.h"
#include "model/Modelo.h"
#include "platform/ui/TextoQt.h"
#include "model/Error.h"
#include "shell/ArchivoDatos.h"
#include "shell/Estados.h"
#include "shell/ui/Main.h"

TFormEstados* FormEstados = nullptr;

TFormEstados::TFormEstados(QWidget* owner) : QDialog(owner) {
  setObjectName("FormEstados");
  setWindowTitle("Estados anteriores");
  auto* columna = new QVBoxLayout(this);
  LFechayhora = new QLabel("Fecha y hora de los archivos conservados", this);
  LFechayhora->setObjectName("LFechayhora");
  ListBoxEstados = new QListWidget(this);
  ListBoxEstados->setObjectName("ListBoxEstados");
  ListBoxEstados->setFont(QFont("Monospace"));
  BRecuperar = new QPushButton("Recuperar", this);
  BRecuperar->setObjectName("BRecuperar");
  BCancelar = new QPushButton("Cancelar", this);
  BCancelar->setObjectName("BCancelar");
  BBorrar = new QPushButton("Borrar", this);
  BBorrar->setObjectName("BBorrar");
  BBorrartodos = new QPushButton("Borrar todos", this);
  BBorrartodos->setObjectName("BBorrartodos");
  columna->addWidget(LFechayhora);
  columna->addWidget(ListBoxEstados);
  auto* botones = new QHBoxLayout;
  for (QPushButton* b : {BRecuperar, BCancelar, BBorrar, BBorrartodos}) botones->addWidget(b);
  columna->addLayout(botones);
  // The dialog is accepted after BRecuperarClick whether or not a state was restored, so a refused
  // or unselected state still closes it.
  connect(BRecuperar, &QPushButton::clicked, this, [this] {
    BRecuperarClick();
    accept();
  });
  connect(BCancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(BBorrar, &QPushButton::clicked, this, &TFormEstados::BBorrarClick);
  connect(BBorrartodos, &QPushButton::clicked, this, &TFormEstados::BBorrartodosClick);
  FormCreate();
}

void TFormEstados::FormCreate() {
  ListBoxEstados->clear();
  std::vector<EstadoGuardado> estados;
  // If the states cannot be listed, the list stays empty.
  if (!ListarEstados(estados)) return;
  for (const EstadoGuardado& e : estados) ListBoxEstados->addItem(DesdeCp1252(LineaEstado(e)));
}

int TFormEstados::EstadoElegido() const {
  QListWidgetItem* linea = ListBoxEstados->currentItem();
  if (linea == nullptr || !linea->isSelected()) return 0;
  // The number is the line's first two characters: a line starting "12" gives 12. Text that is not
  // a number gives 0, which every caller treats as no choice.
  return linea->text().left(2).toInt();
}

void TFormEstados::BRecuperarClick() {
  int n = EstadoElegido();
  if (n == 0) return;
  // A refused or cancelled save question leaves everything as it was.
  if (!PreguntarGuardarCambios()) return;
  TMainForm* principal = MainForm;
  // The windows close only once the state is known good; a refused state changes nothing.
  int leido = RecuperarEstado(n, [] {
    if (MainForm) MainForm->CerrarParaOtrosDatos();
  });
  // On a good read, the data-entry window is shown again with source 0, a new solution window
  // opens and the caption names the restored set.
  if (!leido || principal == nullptr) return;
  principal->MostrarMarcoDatos(0);
  principal->NuevaVentanaSoluc();
  principal->PonerTitulo();
}

void TFormEstados::BBorrarClick() {
  int n = EstadoElegido();
  if (n == 0) return;
  BorrarEstados(n);
  // Only the selected line is removed, so the list matches the states left without reading them
  // again.
  delete ListBoxEstados->takeItem(ListBoxEstados->currentRow());
}

void TFormEstados::BBorrartodosClick() {
  // -1 asks BorrarEstados for every state, and the list is emptied to match.
  BorrarEstados(-1);
  ListBoxEstados->clear();
}
