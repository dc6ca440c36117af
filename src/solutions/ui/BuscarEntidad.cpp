/*
 * Builds the entity search dialog: one table row for each entity given, sorted by abbreviation,
 * with every cell carrying the entity index in Qt::UserRole. Typing in EdBuscar, or switching the
 * field in CBCampo, calls EdBuscarChange, which selects the first row whose chosen column starts
 * with the text. OK or a double click closes the dialog with result 1, and BuscarEntidad then
 * reads the current row through Elegida.
 */
#include "solutions/ui/BuscarEntidad.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextoQt.h"
#include "solutions/VistaHorario.h"

namespace {

// The columns of the list: ABREV and NOMBRE, for groups their level fields and description.
std::vector<std::pair<const char*, std::string (*)(const TEntidad&)>> Columnas(int32_t clase) {
  // Groups show six columns but are searched only by abbreviation; the other kinds show
  // abbreviation and name.
  if (clase == VISTA_GRUPO)
    return {{"ABREV", [](const TEntidad& e) { return LeerCadena(e.ABREV); }},
            {"TURNO", [](const TEntidad& e) { return LeerCadena(e.TURNO); }},
            {"NIVEL", [](const TEntidad& e) { return LeerCadena(e.NIVEL); }},
            {"CURSO", [](const TEntidad& e) { return LeerCadena(e.CURSO); }},
            {"GRUPO", [](const TEntidad& e) { return LeerCadena(e.GRUPO); }},
            {"DESCRIP", [](const TEntidad& e) { return LeerCadena(e.DESCRIP); }}};
  return {{"ABREV", [](const TEntidad& e) { return LeerCadena(e.ABREV); }},
          {"NOMBRE", [](const TEntidad& e) { return LeerCadena(e.NOMBRE); }}};
}

}  // namespace

TFormBuscarEntidad::TFormBuscarEntidad(QWidget* owner, int32_t clase, const std::vector<int32_t>& entidades,
                                       int32_t actual)
    : QDialog(owner), clase_(clase) {
  setObjectName("FormBuscarEntidad");
  setProperty("textoVariable", true);  // the title names the kind searched
  setWindowTitle(DesdeCp1252(clase == VISTA_GRUPO  ? Traduce("SListaGrup", "Lista de grupos")
                             : clase == VISTA_AULA ? Traduce("SListaAulas", "Lista de aulas")
                                                   : Traduce("SListaProf", "Lista de profesores")));
  auto* capas = new QVBoxLayout(this);
  auto* arriba = new QHBoxLayout;
  CBCampo = new QComboBox(this);
  CBCampo->setObjectName("CBCampo");
  const auto columnas = Columnas(clase);
  // The combo's index picks the searched column: 0 the abbreviation, 1 the name. For groups it
  // holds only ABREV and stays hidden, so the index stays 0.
  CBCampo->addItem("ABREV");
  if (clase != VISTA_GRUPO) CBCampo->addItem("NOMBRE");
  CBCampo->setVisible(clase != VISTA_GRUPO);
  EdBuscar = new QLineEdit(this);
  EdBuscar->setObjectName("EdBuscar");
  arriba->addWidget(CBCampo);
  arriba->addWidget(EdBuscar, 1);
  capas->addLayout(arriba);

  // Ordered by abbreviation, as the data module's list tables are.
  std::vector<int32_t> lista = entidades;
  TEntidad* arr = EntidadesDeVista(clase);
  // clase must be 1, 2 or 3, since for another kind arr is null, and every index in entidades must
  // lie within that array. The stable sort keeps the given order among equal abbreviations.
  std::stable_sort(lista.begin(), lista.end(),
                   [arr](int32_t a, int32_t b) { return LeerCadena(arr[a].ABREV) < LeerCadena(arr[b].ABREV); });
  GridLista = new QTableWidget(static_cast<int>(lista.size()), static_cast<int>(columnas.size()), this);
  GridLista->setObjectName("GridLista");
  GridLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GridLista->setSelectionBehavior(QAbstractItemView::SelectRows);
  GridLista->setSelectionMode(QAbstractItemView::SingleSelection);
  GridLista->verticalHeader()->hide();
  GridLista->verticalHeader()->setDefaultSectionSize(20);
  for (size_t k = 0; k < columnas.size(); ++k)
    GridLista->setHorizontalHeaderItem(static_cast<int>(k), new QTableWidgetItem(columnas[k].first));
  for (size_t f = 0; f < lista.size(); ++f)
    for (size_t k = 0; k < columnas.size(); ++k) {
      auto* item = new QTableWidgetItem(DesdeCp1252(columnas[k].second(arr[lista[f]])));
      // Every cell of a row carries the entity index, so Elegida can read it from column 0
      // whichever cell was clicked.
      item->setData(Qt::UserRole, lista[f]);
      GridLista->setItem(static_cast<int>(f), static_cast<int>(k), item);
    }
  GridLista->horizontalHeader()->setStretchLastSection(true);
  GridLista->resizeColumnsToContents();
  capas->addWidget(GridLista, 1);
  // actual is selected only when it is in the list; otherwise no row starts selected.
  auto it = std::find(lista.begin(), lista.end(), actual);
  if (it != lista.end()) GridLista->selectRow(static_cast<int>(it - lista.begin()));

  BotonesOkCancelar(*this, capas, BOK, BCancelar);
  resize(420, 360);
  // Result 1 is what BuscarEntidad takes as a choice.
  connect(BOK, &QPushButton::clicked, this, [this] { done(1); });
  connect(GridLista, &QTableWidget::cellDoubleClicked, this, [this] { done(1); });
  connect(EdBuscar, &QLineEdit::textChanged, this, &TFormBuscarEntidad::EdBuscarChange);
  // Changing the field reruns the search with the text already typed.
  connect(CBCampo, &QComboBox::currentIndexChanged, this, &TFormBuscarEntidad::EdBuscarChange);
}

int32_t TFormBuscarEntidad::Elegida() const {
  const int fila = GridLista->currentRow();
  // No current row, or no item in column 0, gives -1.
  if (fila < 0 || !GridLista->item(fila, 0)) return -1;
  return GridLista->item(fila, 0)->data(Qt::UserRole).toInt();
}

void TFormBuscarEntidad::EdBuscarChange() {
  const QString texto = EdBuscar->text();
  // Any index above 0 means the name column.
  const int columna = CBCampo->currentIndex() > 0 ? 1 : 0;
  for (int f = 0; f < GridLista->rowCount(); ++f)
    if (GridLista->item(f, columna)->text().startsWith(texto, Qt::CaseInsensitive)) {
      GridLista->selectRow(f);
      GridLista->scrollToItem(GridLista->item(f, columna));
      return;
    }
}

int32_t BuscarEntidad(QWidget* owner, int32_t clase, const std::vector<int32_t>& entidades, int32_t actual) {
  TFormBuscarEntidad dialogo(owner, clase, entidades, actual);
  TraducirForm(&dialogo);
  // Any result other than 1, such as Cancel or closing the window, gives -1.
  if (EjecutarModal(dialogo) != 1) return -1;
  return dialogo.Elegida();
}
