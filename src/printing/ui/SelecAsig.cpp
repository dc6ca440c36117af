/*
 * Lets the user choose a subject by abbreviation, then builds that subject's timetable, writes it
 * to a table, lays it out and opens the print preview. The combo box lists abbreviation and name
 * side by side from Asignaturas(). The search button opens a lookup over the subject-names table
 * and copies the chosen abbreviation into the box. BOKClick reads the trimmed text through
 * Abreviatura and closes the dialog with result 1 whether or not a subject matched.
 */
#include "printing/ui/SelecAsig.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "model/Busquedas.h"
#include "model/Globales.h"
#include "model/Traduccion.h"
#include "model/Modelo.h"
#include "model/ui/TraducirForm.h"
#include "platform/Dbf.h"
#include "platform/Dialogos.h"
#include "platform/Tabla.h"
#include "platform/ui/DialogoBusqueda.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextoQt.h"
#include "printing/HorarioPorAsig.h"
#include "printing/ui/ConfImp.h"
#include "printing/ui/Previsualizar.h"
#include "printing/ui/PintorInforme.h"
#include "shell/Modulo.h"

namespace {

// The subjects as the list of subject names ordered by abbreviation holds them; the model's
// while that list has no rows.
std::vector<std::pair<std::string, std::string>> Asignaturas() {
  std::vector<std::pair<std::string, std::string>> r;
  // The list table is used only when the data module exists and the table is active; its row order
  // is kept as it is.
  if (DataMod && DataMod->TablaNomAsgList.Activa()) {
    Tabla& t = DataMod->TablaNomAsgList;
    for (int f = 0, n = t.NumeroRegistros(); f < n; ++f) r.emplace_back(t.TextoVisible(f, "ABREV"), t.TextoVisible(f, "NOMBRE"));
  }
  // Otherwise the model's array is read, bounded by both NumNomAsig and MaxNomAsig, and unused
  // entries are skipped. Sorting the pairs orders by abbreviation, then by name.
  if (r.empty()) {
    for (int32_t i = 0; i < NumNomAsig && i < MaxNomAsig; ++i)
      if (NomAsigs[i].Numero != NO_USADO) r.emplace_back(LeerCadena(NomAsigs[i].ABREV), LeerCadena(NomAsigs[i].NOMBRE));
    std::sort(r.begin(), r.end());
  }
  return r;
}

}  // namespace

TFormSelecAsig::TFormSelecAsig(QWidget* owner) : QDialog(owner) {
  setObjectName("FormSelecAsig");
  setWindowTitle("Imprimir horario de asignatura");
  auto* capas = new QVBoxLayout(this);
  Label1 = new QLabel("Seleccionar una asignatura para imprimir su horario:", this);
  Label1->setObjectName("Label1");
  capas->addWidget(Label1);
  wwDBLookupCombo1 = new QComboBox(this);
  wwDBLookupCombo1->setObjectName("wwDBLookupCombo1");
  wwDBLookupCombo1->setEditable(true);
  wwDBLookupCombo1->setInsertPolicy(QComboBox::NoInsert);
  // Abbreviation and name side by side in the list; the box keeps the abbreviation.
  auto* modelo = new QStandardItemModel(0, 2, wwDBLookupCombo1);
  // Each subject becomes a two-column row: abbreviation in column 0, name in column 1.
  for (const auto& [abrev, nombre] : Asignaturas())
    modelo->appendRow({new QStandardItem(DesdeCp1252(abrev)), new QStandardItem(DesdeCp1252(nombre))});
  auto* vista = new QTreeView(wwDBLookupCombo1);
  vista->setHeaderHidden(true);
  vista->setRootIsDecorated(false);
  vista->setAllColumnsShowFocus(true);
  wwDBLookupCombo1->setModel(modelo);
  wwDBLookupCombo1->setView(vista);
  // Column 0 is what the edit text shows and what currentText returns, so the box holds the
  // abbreviation.
  wwDBLookupCombo1->setModelColumn(0);
  vista->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  vista->setMinimumWidth(360);
  // Nothing is preselected and the text starts empty, so pressing OK at once matches no subject
  // and only closes.
  wwDBLookupCombo1->setCurrentIndex(-1);
  wwDBLookupCombo1->setEditText("");
  auto* fila = new QHBoxLayout;
  fila->addWidget(wwDBLookupCombo1, 1);
  BBuscar = new QPushButton("...", this);
  BBuscar->setObjectName("BBuscar");
  // Not auto-default, so it does not take over Enter when it has the focus.
  BBuscar->setAutoDefault(false);
  BBuscar->setToolTip(QString::fromUtf8("Buscar"));
  // Same condition as BBuscarClick's guard: without an active table there is nothing to search.
  BBuscar->setEnabled(DataMod && DataMod->TablaNomAsgList.Activa());
  fila->addWidget(BBuscar);
  capas->addLayout(fila);
  connect(BBuscar, &QPushButton::clicked, this, [this] { BBuscarClick(); });
  BotonesOkCancelar(*this, capas, BOK, BCancelar);
  connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
}

std::string TFormSelecAsig::Abreviatura() const {
  // Only trailing spaces are cut: "MAT  " becomes "MAT", while leading spaces stay.
  std::string t = ACp1252(wwDBLookupCombo1->currentText());
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

void TFormSelecAsig::BBuscarClick() {
  if (!DataMod || !DataMod->TablaNomAsgList.Activa()) return;
  Tabla& lista = DataMod->TablaNomAsgList;
  const std::string titulo = Traduce("SNombresAsig", "Nombres de asignaturas");
  TDialogoBusqueda dialogo(this, "wwLookupDialogAsig", lista,
                           {{"ABREV", Traduce("SAbrev", "Abrev")}, {"NOMBRE", Traduce("SNombre", "Nombre")}}, titulo);
  TraducirForm(&dialogo);
  dialogo.setWindowTitle(DesdeCp1252(titulo));
  // Only a dialog result of 1 copies the abbreviation, read from the list table's current record
  // after the dialog.
  if (EjecutarModal(dialogo) != 1) return;
  wwDBLookupCombo1->setEditText(DesdeCp1252(lista.Campo("ABREV").Texto()));
}

void TFormSelecAsig::BOKClick() {
  HorarioAsignatura horario;
  // If the text names no subject, nothing is written or shown.
  if (RellenarHorarioAsignatura(Abreviatura(), horario)) {
    try {
      EscribirTablaHorarioAsig(DirPrograma, horario);
    } catch (const ErrorBaseDatos& e) {
      // A failure to write the table is reported, and the preview still follows.
      MensajeDlg(e.what(), TituloAtencion, IconoDialogo::Error);
    }
    MedidorQt medidor;
    const Documento documento = MaquetarHorarioAsignatura(horario, ImpresionActual({false, true}), medidor);
    // The preview is modal, so this dialog closes only after the preview is dismissed.
    Previsualizar(this, documento);
  }
  // Closes with result 1 in both cases, subject matched or not.
  done(1);
}

void MostrarSelecAsig(QWidget* owner) {
  TFormSelecAsig dialogo(owner);
  TraducirForm(&dialogo);
  EjecutarModal(dialogo);
}
