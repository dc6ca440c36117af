#pragma once
// The data-aware grid: a table view over a ModeloTabla. The grid's current row is the
// cursor's row both ways: clicking a row moves the cursor there (posting the row left),
// and a move of the cursor by the program moves the grid. Cells are edited with a line
// edit cut to the field's width (numbers take only what a number can hold), a look-up
// combo where the column names a look-up table, or a check box for check-box fields.
// Escape outside a cell editor gives up the changes of the row. Where rows may be added, the
// Insert key adds one and the down arrow on the last row appends one; the up arrow leaves
// such a row untouched and it goes.
#include <QStyledItemDelegate>
#include <QTableView>
#include <string>

class ModeloTabla;

class DelegadoRejilla : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
  void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override;
  bool eventFilter(QObject* editor, QEvent* evento) override;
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

  // Rows may be added from the keyboard.
  bool PermiteAltas = false;

 protected:
  void currentChanged(const QModelIndex& actual, const QModelIndex& anterior) override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  void SeguirCursor(int fila);
  // A new row at the end, made current in the column the cursor was in.
  void Anadir();

  ModeloTabla* modelo_ = nullptr;
  bool siguiendo_ = false;
};
