#pragma once
// The distribution window of a connection without its widgets: the connection shown, its
// grid (a heading row of column numbers, the summary row of blocks, one row per line or
// level, a heading column naming them), and what the user does to the distribution: build
// it again from its first arrangement, another arrangement of the whole connection, another
// of one level, a block of a flexible connection moved along its row, the distribution
// fixed by hand.
//
// Grid coordinates: row 0 numbers the columns, row 1 is the summary row, row r >= 2 is matrix
// row r - 2; column 0 names the rows, column k >= 1 is matrix column k - 1.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Registros.h"
#include "solutions/DistribucionSesion.h"

class TDistribConex {
 public:
  int32_t ConexionDistrib = NO_USADO;  // the connection shown; none while not 0 to 999
  int32_t FilaDistrib = 0;             // the selected matrix row (level)
  int32_t ColumnasUsadas = 0;          // one past the highest column holding a line
  int32_t FilasDistrib = 0;            // the rows of the connection shown
  int32_t ColumnaOrigen = -1;          // the column of the block grabbed; -1 none
  int32_t LongitudBloque = 0;          // its columns
  int32_t CombinacionesPreparadas = 0; // the per-row state below follows the matrix
  // Per matrix row: the two columns of the current combination and how they are exchanged,
  // the permutations and combinations tried and their totals. Sized for every row of the
  // connection shown.
  std::vector<std::array<int32_t, 2>> CombinacionFila, PermutacionFila;
  std::vector<uint32_t> ContadorPermutaciones, ContadorCombinaciones, TotalPermutaciones, TotalCombinaciones;
  // The arrangements of the selected row already seen (the line of each used column), at
  // most 1000: the oldest is written over.
  static constexpr int32_t MAX_HISTORIAL = 1000;
  std::vector<std::vector<int32_t>> HistorialFila;
  int32_t NumHistorial = 0;

  // A connection is shown: from 0 to 999.
  bool HayConexion() const;
  bool Flexible() const;
  // Shows connection n (one above 999: none): the grid's size, the per-row state, the
  // places of its session units written into its cells.
  void MostrarConexion(int32_t n);
  // The grid's size; whether it shows at all (a connection with rows or columns).
  int32_t ColumnasRejilla() const { return columnasRejilla_; }
  int32_t FilasRejilla() const { return FilasDistrib + 2; }
  bool Visible() const;

  // How a grid cell is painted; `actual` when it is the grid's current cell.
  TCeldaConexion Celda(int32_t columna, int32_t fila, bool actual) const;
  // "Día: d, Hora: h" for a placed cell of the grid; empty otherwise.
  std::string Ubicacion(int32_t columna, int32_t fila) const;
  // The selected row follows the grid's current row.
  void ElegirFila(int32_t filaRejilla);

  // "Otra combinación": 1 when another arrangement was made; none left starts the
  // enumeration again.
  int OtraCombinacion();
  // "Otra combinación por nivel" on the grid's current row: 1 when the row took an
  // arrangement it had not shown; 0 when its combinations ran out (the next press starts it
  // again).
  int OtraCombinacionNivel(int32_t filaRejilla);
  // "Fijar": a flexible connection's distribution fixed by hand, or free again.
  void Fijar(bool fijada);
  // "Actualizar/Primera/Quitar": the distribution built again in its first arrangement and the
  // sessions with it. First the connection's placed sessions are taken out, after asking:
  // false when the user keeps them (nothing changes); then the rebuilding.
  bool QuitarColocadas();
  void Recalcular();

  // The mouse on a flexible connection's row: pressed on matrix column `columna` (the block
  // there is grabbed; true when the drag cursor shows), released on matrix column `columna`
  // (the block moves there when it can; true when it moved).
  bool Pulsar(int32_t columna, int32_t filaRejilla);
  bool Soltar(int32_t columna);

 private:
  // The connection shown again when its matrix was built anew behind the window (its rows or
  // columns changed), so that no command works on rows it no longer has: true when it was.
  bool SeguirMatriz();
  TCeldaDistrib* CeldaMatriz(int32_t fila, int32_t columna) const;
  bool TieneLinea(int32_t fila, int32_t columna) const;
  int32_t CalcularColumnasUsadas() const;
  std::vector<int32_t> LineasFila(int32_t fila) const;
  void VaciarHistorial();
  void MarcarSesiones();
  bool ColumnaLibre(int32_t linea, int32_t columna) const;
  bool CombinacionUtil(int32_t fila) const;
  bool SiguienteCombinacionUtil(int32_t fila);
  bool CombinacionVista(int32_t fila) const;
  int AplicarCombinacionFila();
  void DistribucionCambiada();

  int32_t columnasRejilla_ = 1;
  const TCeldaDistrib* matriz_ = nullptr;  // the matrix shown
  int32_t columnasMatriz_ = 0;
};
