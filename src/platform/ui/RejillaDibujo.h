#pragma once
// An owner-drawn grid: columns and rows of given sizes, the first ones fixed as headings that
// stay in place while the rest scrolls, a current cell moved by the mouse and the cursor
// keys, and borders of the heading cells that the user drags to resize a column or a row.
// It holds no cell data: it asks its owner to paint each cell that shows, and only those,
// so a grid of a thousand rows and a hundred and forty columns scrolls as fast as a small one.
//
// Each cell is followed by a grid line of one pixel on its right and below it; the rectangle
// given to the painter excludes it, and the painter may draw over the lines around it.
#include <QAbstractScrollArea>
#include <functional>
#include <vector>

class TRejillaDibujo : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit TRejillaDibujo(QWidget* padre = nullptr);

  // Paints cell (columna, fila) into `rect` (viewport pixels; the painter is clipped to it).
  std::function<void(QPainter& p, int columna, int fila, const QRect& rect)> DibujarCelda;
  // Events the owner handles after the grid's own work: a mouse press (the current cell has
  // already moved to a clicked body cell), its release, a double click; a key press, before
  // the grid moves (return false to keep the grid from moving), and a key release.
  std::function<void(QMouseEvent* e)> AlPulsarRaton;
  std::function<void(QMouseEvent* e)> AlSoltarRaton;
  std::function<void(QMouseEvent* e)> AlDobleClic;
  std::function<bool(QKeyEvent* e)> AlPulsarTecla;
  std::function<void(QKeyEvent* e)> AlSoltarTecla;

  // Shape. Sizes of new columns and rows are the defaults; the fixed ones come first.
  void PonerDimensiones(int columnas, int filas);
  int Columnas() const { return static_cast<int>(anchos_.size()); }
  int Filas() const { return static_cast<int>(altos_.size()); }
  void PonerFijas(int columnas, int filas);
  int ColumnasFijas() const { return fijasC_; }
  int FilasFijas() const { return fijasF_; }
  void PonerAnchoColumna(int columna, int ancho);
  void PonerAltoFila(int fila, int alto);
  // Every column (or row) from `desde` on.
  void PonerAnchoColumnas(int desde, int ancho);
  void PonerAltoFilas(int desde, int alto);
  int AnchoColumna(int columna) const { return anchos_[columna]; }
  int AltoFila(int fila) const { return altos_[fila]; }

  // The current cell (a body cell, past the fixed ones); -1 when the grid has no body.
  int Columna() const { return columna_; }
  int Fila() const { return fila_; }
  void PonerCeldaActual(int columna, int fila);

  // Geometry in viewport pixels: the cell under a point (false outside every cell; a point on
  // a grid line belongs to the cell before it), the rectangle of a cell (empty when it does
  // not show), and whether a cell shows whole.
  bool CeldaEn(const QPoint& punto, int& columna, int& fila) const;
  QRect RectCelda(int columna, int fila) const;
  bool CeldaEntera(int columna, int fila) const;
  // Scrolls so that the cell shows whole (as far as the viewport allows).
  void MostrarCelda(int columna, int fila);
  // The first body column and row that show.
  int ColumnaIzquierda() const;
  int FilaSuperior() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  void Recalcular();
  // Start of column c (row f) in content pixels, the grid lines of the ones before included.
  int InicioColumna(int c) const { return inicioC_[c]; }
  int InicioFila(int f) const { return inicioF_[f]; }
  int AnchoFijas() const { return inicioC_[fijasC_]; }
  int AltoFijas() const { return inicioF_[fijasF_]; }
  // Pixels of the body scrolled out of sight to the left (above).
  int DesplazamientoX() const;
  int DesplazamientoY() const;
  // Viewport x of column c (y of row f), scrolling applied to the body.
  int XColumna(int c) const;
  int YFila(int f) const;
  // The border being dragged: a column (tipo 1) or a row (tipo 2) under the point, or 0.
  int BordeEn(const QPoint& punto, int& indice) const;

  std::vector<int> anchos_, altos_;
  std::vector<int> inicioC_, inicioF_;  // one entry more than columns / rows
  int pedidasC_ = 1, pedidasF_ = 1;  // fixed columns and rows asked for
  int fijasC_ = 0, fijasF_ = 0;      // those the grid has room for
  int anchoDefecto_ = 64, altoDefecto_ = 24;
  int columna_ = -1, fila_ = -1;
  int arrastreTipo_ = 0, arrastreIndice_ = -1, arrastreOrigen_ = 0, arrastreTamano_ = 0;
};
