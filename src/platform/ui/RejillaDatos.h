#pragma once
// The data-aware grid: a table view over a ModeloTabla. The grid's current row is the
// cursor's row both ways: clicking a row moves the cursor there (posting the row left),
// and a move of the cursor by the program moves the grid. Cells are edited with a line
// edit cut to the field's width (numbers take only what a number can hold), a look-up
// combo where the column names a look-up table, or a check box for check-box fields.
// Escape outside a cell editor gives up the changes of the row. Where rows may be added, the
// Insert key adds one and the down arrow on the last row appends one; the up arrow leaves
// such a row untouched and it goes.
//
// A click on a column title is reported with the column's field (the owner sorts by it).
// Where several rows may be selected, Ctrl+click selects or unselects a row, Shift+click
// extends the selection by the rows' display numbers N (from the first selected row down to
// the one clicked, or from the last selected row up to it), and a plain left click empties it;
// selected rows paint blue with white text, but for the current cell and the N column.
#include <QStyledItemDelegate>
#include <QTableView>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/ModeloTabla.h"

class QComboBox;
class Tabla;

class DelegadoRejilla : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
  void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override;
  bool eventFilter(QObject* editor, QEvent* evento) override;

 private:
  void PonerBotones(QComboBox* combo, const ColumnaRejilla& c, Tabla& lista,
                    const std::vector<ColumnaRejilla::BotonBusqueda>& botones) const;

 protected:
  void initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& indice) const override;
};

class RejillaDatos : public QTableView {
  Q_OBJECT
 public:
  RejillaDatos(QWidget* padre, const char* nombre);

  // The grid shows `modelo` (which the caller owns).
  void Enlazar(ModeloTabla* modelo);
  ModeloTabla* Modelo() const { return modelo_; }

  // The current column, by the name of its field.
  void PonerColumnaActual(const std::string& campo);
  std::string CampoActual() const;
  // Column widths from the fields' widths and titles; hidden columns hidden.
  void AjustarColumnas();

  // The selected rows, as bookmarks in the order they were selected (see above). Only while
  // SeleccionFilas is set does the mouse select; the owner may empty the list at any time.
  bool SeleccionFilas = false;
  const std::vector<uint32_t>& Seleccion() const { return seleccion_; }
  bool Seleccionada(uint32_t marcador) const;
  void Seleccionar(uint32_t marcador);
  void VaciarSeleccion();
  // Rows may be added from the keyboard.
  bool PermiteAltas = false;

 signals:
  // A click on the title of the column of field `campo`.
  void TituloPulsado(const QString& campo);
  // A mouse button pressed on the grid, after the grid moved to the row and the selection
  // followed the click.
  void RatonPulsado(Qt::MouseButton boton);
  // A key released on the grid.
  void TeclaSoltada(int tecla);

 protected:
  void currentChanged(const QModelIndex& actual, const QModelIndex& anterior) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void keyReleaseEvent(QKeyEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;

 private:
  void SeguirCursor(int fila);
  // A left click on visible row `fila` with the keys held, on the selection.
  void SeleccionarConRaton(int fila, Qt::KeyboardModifiers teclas);
  int NumeroFila(int fila) const;  // the display number N of visible row `fila`
  // A new row at the end, made current in the column the cursor was in.
  void Anadir();

  ModeloTabla* modelo_ = nullptr;
  bool siguiendo_ = false;
  std::vector<uint32_t> seleccion_;
};
