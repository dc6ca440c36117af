#pragma once
// A string grid whose first rows and first columns are fixed: they are drawn as headings,
// stay in place while the other cells scroll under them either way, and are never current,
// selected nor edited. The cells are the grid's own items, fixed ones too (row 0 is read as
// row 0); three views of the same cells lie over the grid's corner, top and left edge and
// show the fixed ones.
#include <QTableWidget>

class QTableView;

class RejillaFijas : public QTableWidget {
  Q_OBJECT
 public:
  explicit RejillaFijas(QWidget* padre = nullptr);
  void PonerFijas(int filas, int columnas);
  int FilasFijas() const { return filas_; }
  int ColumnasFijas() const { return columnas_; }

 public slots:
  void selectAll() override;

 protected:
  QModelIndex moveCursor(CursorAction accion, Qt::KeyboardModifiers teclas) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& indice, const QEvent* evento) const override;
  void scrollTo(const QModelIndex& indice, ScrollHint pista = EnsureVisible) override;
  void updateGeometries() override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void changeEvent(QEvent* evento) override;

 private:
  QTableView* NuevaParte(const char* nombre);
  bool EsFija(const QModelIndex& indice) const;
  // Pixels the fixed rows and columns take.
  int AltoFijas() const;
  int AnchoFijas() const;
  // The three views take the grid's sizes, hidden columns and font, and their places.
  void Seguir();

  int filas_ = 0, columnas_ = 0;
  QTableView* arriba_ = nullptr;     // the fixed rows, scrolled across with the grid
  QTableView* izquierda_ = nullptr;  // the fixed columns, scrolled down with the grid
  QTableView* esquina_ = nullptr;    // where both meet, never scrolled
};
