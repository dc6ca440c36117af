/*
 * Builds the Asistel export dialog: a grid with one row per teacher record, a check box per row
 * mirrored in MarcasProfes, a school-year field and the buttons. The constructor lays out the
 * widgets and then calls FormCreate, which opens working copies of the teachers and subjects
 * tables and fills the grid; the destructor closes them through FormClose. The marks live in
 * MarcasProfes, indexed by record number minus one, and the grid is only a view of them. The
 * itemChanged handler writes a tick into the vector, and MostrarMarcas writes the vector back into
 * the ticks, with rellenando_ keeping those writes from feeding back. Exportar hands both tables,
 * the marks and the year to ExportarAsistel and then closes the dialog as accepted.
 */
#include "exchange/ui/exportarAsistel.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "exchange/ExportarAsistel.h"
#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "platform/Bombeo.h"
#include "platform/Tabla.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextoQt.h"
#include "shell/Modulo.h"

TFormExportarAsistel* FormExportarAsistel = nullptr;

namespace {

// Column indexes of gridProfes, in the order the headers are added.
enum ColumnaProfes { Num, Check, Abrev, Nombre, Depart };

// A working table of the main database, read in the order of its file.
std::unique_ptr<Tabla> TablaTrabajo(const Tabla& modelo, const char* nombre) {
  // Only the names are copied from the model; FormCreate opens the table later.
  auto t = std::make_unique<Tabla>();
  t->Nombre = nombre;
  t->NombreBaseDatos = modelo.NombreBaseDatos;
  t->NombreTabla = modelo.NombreTabla;
  return t;
}

}  // namespace

TFormExportarAsistel::TFormExportarAsistel(QWidget* owner) : QDialog(owner) {
  setObjectName("FormExportarAsistel");
  setWindowTitle("Exportar profesores a Asistel");
  resize(821, 745);
  auto* columna = new QVBoxLayout(this);
  gridProfes = new QTableWidget(0, 5, this);
  gridProfes->setObjectName("gridProfes");
  QStringList titulos;
  // Each header is looked up in the translations by its key, with a Windows-1252 default, and
  // converted for Qt.
  for (auto [clave, porDefecto] : {std::pair{"SNum", "N\xBA"}, {"SMarca", "Marca"}, {"SAbrev", "Abrev"},
                                   {"SNombre", "Nombre"}, {"SDepartamento", "Departamento"}})
    titulos << DesdeCp1252(Traduce(clave, porDefecto));
  gridProfes->setHorizontalHeaderLabels(titulos);
  gridProfes->verticalHeader()->hide();
  gridProfes->verticalHeader()->setDefaultSectionSize(gridProfes->fontMetrics().height() + 6);
  gridProfes->setSelectionBehavior(QAbstractItemView::SelectRows);
  const int letra = gridProfes->fontMetrics().averageCharWidth();
  // Widths are counted in average character widths plus 8 pixels, so the name column gets 64 *
  // letra + 8.
  const int anchos[] = {6, 5, 10, 64, 35};
  for (int c = 0; c < 5; ++c) gridProfes->setColumnWidth(c, anchos[c] * letra + 8);
  BMarcarTodos = new QPushButton("Marcar todos", this);
  BMarcarTodos->setObjectName("BMarcarTodos");
  BDesmarcarTodos = new QPushButton("Desmarcar todos", this);
  BDesmarcarTodos->setObjectName("BDesmarcarTodos");
  LabCurso = new QLabel("Curso:", this);
  LabCurso->setObjectName("LabCurso");
  EdCurso = new QLineEdit("2014", this);
  EdCurso->setObjectName("EdCurso");
  BExportar = new QPushButton("Exportar", this);
  BExportar->setObjectName("BExportar");
  BCancelar = new QPushButton("Cancelar", this);
  BCancelar->setObjectName("BCancelar");

  columna->addWidget(gridProfes);
  auto* fila = new QHBoxLayout;
  fila->addWidget(BMarcarTodos);
  fila->addWidget(BDesmarcarTodos);
  fila->addStretch();
  fila->addWidget(LabCurso);
  fila->addWidget(EdCurso);
  fila->addStretch();
  fila->addWidget(BExportar);
  fila->addWidget(BCancelar);
  columna->addLayout(fila);

  connect(BMarcarTodos, &QPushButton::clicked, this, &TFormExportarAsistel::BMarcarTodosClick);
  connect(BDesmarcarTodos, &QPushButton::clicked, this, &TFormExportarAsistel::BDesmarcarTodosClick);
  // The dialog closes as accepted once the export returns, whether or not the tables were open.
  connect(BExportar, &QPushButton::clicked, this, [this] {
    BExportarClick();
    accept();
  });
  connect(BCancelar, &QPushButton::clicked, this, &QDialog::reject);
  // Ticking or clearing a row's box turns its mark over.
  connect(gridProfes, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* celda) {
    // Ignores writes made while the grid is filled or redrawn, and changes to any column but the
    // check box.
    if (rellenando_ || celda->column() != Check) return;
    // The mark index comes from the row's record number, not its position: record 7 maps to
    // MarcasProfes[6]. Numbers outside the vector are ignored.
    const size_t i = static_cast<size_t>(gridProfes->item(celda->row(), Num)->text().toInt() - 1);
    if (i < MarcasProfes.size()) MarcasProfes[i] = celda->checkState() == Qt::Checked ? 1 : 0;
  });
  FormCreate();
}

TFormExportarAsistel::~TFormExportarAsistel() { FormClose(); }

void TFormExportarAsistel::FormCreate() {
  // Without the main database no tables are opened, so the grid stays empty and BExportarClick
  // returns at once.
  if (DataMod == nullptr) return;
  TProfes = TablaTrabajo(DataMod->TablaProf, "TProfes");
  TAsigs = TablaTrabajo(DataMod->TablaAsig, "TAsigs");
  TProfes->Abrir();
  TAsigs->Abrir();
  // Set while the cells are created so that itemChanged does not reach MarcasProfes before it is
  // sized.
  rellenando_ = true;
  gridProfes->setRowCount(0);
  for (TProfes->Primero(); !TProfes->Eof(); TProfes->Siguiente()) {
    const int fila = gridProfes->rowCount();
    gridProfes->insertRow(fila);
    auto celda = [&](int columna, const QString& texto) {
      auto* c = new QTableWidgetItem(texto);
      c->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
      gridProfes->setItem(fila, columna, c);
      return c;
    };
    celda(Num, QString::number(TProfes->NumRegistro()));
    // Only the check column can be ticked by the user; every other cell is read-only.
    celda(Check, QString())->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    celda(Abrev, DesdeCp1252(TProfes->Campo("ABREV").Texto()));
    celda(Nombre, DesdeCp1252(TProfes->Campo("NOMBRE").Texto()));
    celda(Depart, DesdeCp1252(TProfes->Campo("DEPART").Texto()));
  }
  rellenando_ = false;
  // Every teacher starts marked; a table longer than the grid of the past has a mark per row.
  MarcasProfes.assign(std::max<size_t>(1000, static_cast<size_t>(gridProfes->rowCount())), 1);
  // With every mark at 1, this ticks every row.
  MostrarMarcas();
}

void TFormExportarAsistel::FormClose() {
  // Tables are closed only if FormCreate made them.
  if (TProfes) TProfes->Cerrar();
  if (TAsigs) TAsigs->Cerrar();
}

void TFormExportarAsistel::MostrarMarcas() {
  // Guards the itemChanged handler while the check states are set from the vector.
  rellenando_ = true;
  for (int fila = 0; fila < gridProfes->rowCount(); ++fila) {
    const size_t i = static_cast<size_t>(gridProfes->item(fila, Num)->text().toInt() - 1);
    gridProfes->item(fila, Check)->setCheckState(i < MarcasProfes.size() && MarcasProfes[i] ? Qt::Checked
                                                                                             : Qt::Unchecked);
  }
  rellenando_ = false;
}

void TFormExportarAsistel::BMarcarTodosClick() {
  // Fills the whole vector, including entries beyond the grid's rows, then redraws the ticks.
  std::fill(MarcasProfes.begin(), MarcasProfes.end(), 1);
  MostrarMarcas();
}

void TFormExportarAsistel::BDesmarcarTodosClick() {
  std::fill(MarcasProfes.begin(), MarcasProfes.end(), 0);
  MostrarMarcas();
}

void TFormExportarAsistel::BExportarClick() {
  if (!TProfes || !TAsigs) return;
  // Repaints of the grid are held off during the export, because the progress callback processes
  // pending events through Bombear.
  gridProfes->setUpdatesEnabled(false);
  // The school year is converted to Windows-1252. The progress callback ignores its two counts,
  // pumps events and returns true.
  ExportarAsistel(*TProfes, *TAsigs, MarcasProfes, ACp1252(EdCurso->text()), [](int64_t, int64_t) {
    Bombear();
    return true;
  });
  gridProfes->setUpdatesEnabled(true);
}

void MostrarExportarAsistel(QWidget* owner) {
  // The global points at the dialog only while the modal loop runs; afterwards it is freed and set
  // back to null.
  FormExportarAsistel = new TFormExportarAsistel(owner);
  TraducirForm(FormExportarAsistel);
  EjecutarModal(*FormExportarAsistel);
  delete FormExportarAsistel;
  FormExportarAsistel = nullptr;
}
