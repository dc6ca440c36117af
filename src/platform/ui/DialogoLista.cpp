/*
 * Fills a read-only grid, with whole-row and multi-row selection, from every record of the table,
 * one column per ColumnaEleccion. It keeps the key field of each record in a parallel vector and
 * afterwards returns the table's cursor to its bookmark. OK and a double-click both end the dialog
 * with result 1. Only then are the keys of the selected rows gathered, by row index.
 */
#include "platform/ui/DialogoLista.h"

#include <QDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/Tabla.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextoQt.h"

bool ElegirFilas(QWidget* padre, const char* nombre, const std::string& titulo, Tabla& tabla,
                 const std::vector<ColumnaEleccion>& columnas, const std::string& campoClave,
                 std::vector<std::string>& elegidas) {
  // Cleared first, so a Cancel leaves the output empty.
  elegidas.clear();
  QDialog dialogo(padre);
  dialogo.setObjectName(nombre);
  dialogo.setWindowTitle(DesdeCp1252(titulo));
  auto* capas = new QVBoxLayout(&dialogo);
  auto* lista = new QTableWidget(&dialogo);
  lista->setObjectName("Lista");
  lista->setSelectionBehavior(QAbstractItemView::SelectRows);
  lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lista->verticalHeader()->hide();
  lista->setColumnCount(static_cast<int>(columnas.size()));
  QStringList titulos;
  for (const ColumnaEleccion& c : columnas) titulos << DesdeCp1252(c.Titulo);
  lista->setHorizontalHeaderLabels(titulos);
  std::vector<std::string> claves;
  // A closed table is opened so the scan can run; it is left open afterwards.
  if (!tabla.Activa()) tabla.Abrir();
  // Taken before Primero moves the cursor and restored after the loop, so the caller's position
  // survives the scan.
  const uint32_t marcador = tabla.Marcador();
  for (tabla.Primero(); !tabla.Eof(); tabla.Siguiente()) {
    const int fila = lista->rowCount();
    lista->insertRow(fila);
    for (size_t c = 0; c < columnas.size(); ++c)
      lista->setItem(fila, static_cast<int>(c), new QTableWidgetItem(DesdeCp1252(tabla.Campo(columnas[c].Campo).Texto())));
    // Appended in the same pass as the grid row, so claves[i] is the key of grid row i; the
    // selection is mapped back through this.
    claves.push_back(tabla.Campo(campoClave).Texto());
  }
  tabla.IrAMarcador(marcador);
  int ancho = 0;
  for (size_t c = 0; c < columnas.size(); ++c) {
    // Average character width times the column's characters, capped at 40, plus 12 of padding;
    // with 8-pixel characters and Ancho 50 that is 8*40+12 = 332.
    const int w = lista->fontMetrics().averageCharWidth() * std::min(columnas[c].Ancho, 40) + 12;
    lista->setColumnWidth(static_cast<int>(c), w);
    ancho += w;
  }
  // The sum plus 30, capped at 700: two columns of 332 give 694.
  lista->setMinimumWidth(std::min(ancho + 30, 700));
  capas->addWidget(lista);
  QPushButton *ok = nullptr, *cancelar = nullptr;
  BotonesOkCancelar(dialogo, capas, ok, cancelar);
  QObject::connect(ok, &QPushButton::clicked, &dialogo, [&dialogo] { dialogo.done(1); });
  QObject::connect(lista, &QTableWidget::cellDoubleClicked, &dialogo, [&dialogo] { dialogo.done(1); });
  dialogo.resize(lista->minimumWidth() + 30, 420);
  if (EjecutarModal(dialogo) != 1) return false;
  for (int fila = 0; fila < lista->rowCount(); ++fila)
    if (lista->item(fila, 0) && lista->item(fila, 0)->isSelected()) elegidas.push_back(claves[static_cast<size_t>(fila)]);
  return true;
}
