/*
 * Builds the search dialog and fills its grid from the table. Changing the field lists the rows
 * again and repeats the search, each keystroke searches, and OK or a double click accepts. Listar
 * copies every row's texts and bookmark while the table's controls are disabled, then sorts by the
 * chosen field. filas_ maps each grid row back to its bookmark, so Aceptar can move the table's
 * cursor there.
 */
#include "platform/ui/DialogoBusqueda.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Tabla.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextoQt.h"
#include "platform/ui/TextosControles.h"

TDialogoBusqueda::TDialogoBusqueda(QWidget* owner, const char* nombre, Tabla& tabla,
                                   const std::vector<std::pair<std::string, std::string>>& campos,
                                   const std::string& titulo)
    : QDialog(owner), tabla_(tabla), campos_(campos) {
  setObjectName(nombre);
  // The caption and the labels come from the caller and from TextosControles, already in
  // the program's language.
  setProperty("textoVariable", true);
  setWindowTitle(DesdeCp1252(titulo));
  auto* capas = new QVBoxLayout(this);
  auto* fila = new QHBoxLayout;
  LBuscarPor = new QLabel(DesdeCp1252(TextosControles.BuscarPor), this);
  LBuscarPor->setObjectName("LBuscarPor");
  LBuscarPor->setProperty("textoVariable", true);
  CBCampo = new QComboBox(this);
  CBCampo->setObjectName("CBCampo");
  for (const auto& c : campos_) CBCampo->addItem(DesdeCp1252(c.second));
  LBuscarPor->setBuddy(CBCampo);
  fila->addWidget(LBuscarPor);
  fila->addWidget(CBCampo, 1);
  capas->addLayout(fila);
  LBuscarCar = new QLabel(DesdeCp1252(TextosControles.BuscarCaracteres), this);
  LBuscarCar->setObjectName("LBuscarCar");
  LBuscarCar->setProperty("textoVariable", true);
  EdBuscar = new QLineEdit(this);
  EdBuscar->setObjectName("EdBuscar");
  LBuscarCar->setBuddy(EdBuscar);
  capas->addWidget(LBuscarCar);
  capas->addWidget(EdBuscar);
  GridLista = new QTableWidget(this);
  GridLista->setObjectName("GridLista");
  GridLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GridLista->setSelectionBehavior(QAbstractItemView::SelectRows);
  GridLista->setSelectionMode(QAbstractItemView::SingleSelection);
  GridLista->verticalHeader()->hide();
  GridLista->horizontalHeader()->setStretchLastSection(true);
  capas->addWidget(GridLista, 1);
  BotonesOkCancelar(*this, capas, BOK, BCancelar);
  connect(BOK, &QPushButton::clicked, this, &TDialogoBusqueda::Aceptar);
  connect(GridLista, &QTableWidget::cellDoubleClicked, this, &TDialogoBusqueda::Aceptar);
  // Changing the field sorts the list again and applies the current search text to the new column.
  connect(CBCampo, &QComboBox::currentIndexChanged, this, [this] {
    Listar();
    Buscar();
  });
  connect(EdBuscar, &QLineEdit::textChanged, this, &TDialogoBusqueda::Buscar);
  resize(360, 420);
  Listar();
}

// Every row of the table, by the field chosen; the table's current row selected.
void TDialogoBusqueda::Listar() {
  GridLista->clear();
  GridLista->setRowCount(0);
  filas_.clear();
  // A closed table, or no fields, leaves the grid and filas_ empty, so Aceptar closes with 2.
  if (!tabla_.Activa() || campos_.empty()) return;
  // Clamped to 0 in case the combo has no selection.
  const size_t elegido = static_cast<size_t>(std::max(0, CBCampo->currentIndex()));
  std::vector<std::pair<std::string, uint32_t>> filas;
  std::vector<std::vector<std::string>> textos;
  // Controls bound to the table stay quiet while its cursor walks every row; the bookmark taken
  // first restores the cursor afterwards.
  tabla_.DeshabilitarControles();
  const uint32_t actual = tabla_.Marcador();
  for (tabla_.Primero(); !tabla_.Eof(); tabla_.Siguiente()) {
    filas.push_back({tabla_.Campo(campos_[elegido].first).Texto(), tabla_.Marcador()});
    std::vector<std::string> fila;
    for (const auto& c : campos_) fila.push_back(tabla_.Campo(c.first).Texto());
    textos.push_back(std::move(fila));
  }
  tabla_.IrAMarcador(actual);
  tabla_.HabilitarControles();
  std::vector<size_t> orden(filas.size());
  for (size_t i = 0; i < orden.size(); ++i) orden[i] = i;
  // An index vector is sorted, not the rows. The stable sort keeps rows with equal keys in table
  // order. The comparison is byte by byte on the Windows-1252 text, so case matters; for example
  // "b" sorts after "Z".
  std::stable_sort(orden.begin(), orden.end(), [&](size_t a, size_t b) { return filas[a].first < filas[b].first; });
  GridLista->setColumnCount(static_cast<int>(campos_.size()));
  QStringList titulos;
  for (const auto& c : campos_) titulos << DesdeCp1252(c.second);
  GridLista->setHorizontalHeaderLabels(titulos);
  GridLista->setRowCount(static_cast<int>(orden.size()));
  for (size_t f = 0; f < orden.size(); ++f) {
    filas_.push_back(filas[orden[f]].second);
    for (size_t k = 0; k < campos_.size(); ++k)
      GridLista->setItem(static_cast<int>(f), static_cast<int>(k), new QTableWidgetItem(DesdeCp1252(textos[orden[f]][k])));
    // The row that was current in the table starts out selected.
    if (filas[orden[f]].second == actual) GridLista->selectRow(static_cast<int>(f));
  }
}

void TDialogoBusqueda::Buscar() {
  const QString texto = EdBuscar->text();
  // An empty search text leaves the selection as it is.
  if (texto.isEmpty()) return;
  const int columna = std::max(0, CBCampo->currentIndex());
  for (int f = 0; f < GridLista->rowCount(); ++f)
    if (GridLista->item(f, columna)->text().startsWith(texto, Qt::CaseInsensitive)) {
      GridLista->selectRow(f);
      GridLista->scrollToItem(GridLista->item(f, columna));
      return;
    }
}

void TDialogoBusqueda::Aceptar() {
  const int f = GridLista->currentRow();
  // No current row, or a bookmark the table can no longer reach, closes with 2 as Cancel does. The
  // cursor stays where Listar restored it.
  if (f < 0 || static_cast<size_t>(f) >= filas_.size() || !tabla_.IrAMarcador(filas_[static_cast<size_t>(f)])) {
    done(2);
    return;
  }
  done(1);
}
