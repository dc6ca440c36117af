#pragma once
// The small grid "Distribución de las sesiones" of the session panel and the session editor:
// the units of the session's line, or the distribution of its connection (one row per line of
// the connection under a summary row of blocks), the placed units marked. A cell is chosen to
// show its unit.
#include <cstdint>
#include <string>

// The connection whose distribution a small grid shows; NO_USADO none.
extern int32_t ConexionMostrada;

// Writes into the distribution cells of s's connections (the flexible one, then the normal
// one) the position and index of the unit that stands in each; `completo` (the editor) also
// writes the unit's line and shape into the flexible connection's cells. Then
// ConexionMostrada is the flexible connection of s, else its normal one, else NO_USADO.
void MostrarConexionSesion(int32_t s, bool completo = false);

// Rows and columns of the grid for session unit s and ConexionMostrada: one row of the line's
// units without a connection, else the connection's rows and the summary row over the columns
// that hold a real line. 0 columns: nothing to show.
void TamanoRejillaConexion(int32_t s, int32_t& filas, int32_t& columnas);

// How a cell is painted. Colours are 0x00BBGGRR.
struct TCeldaConexion {
  bool Resumen = false;        // the 3-pixel row of blocks
  uint32_t Fondo = 0xFFFFFF;
  uint32_t Tinta = 0;
  std::string Texto;           // the first two letters of the subject (Windows-1252)
  bool Unida = false;          // joins the next column (painted 2 pixels wider)
  bool Colocada = false;       // the placed mark
};
TCeldaConexion CeldaConexion(int32_t s, int32_t columna, int32_t fila);
// The same for a cell of a connection's matrix: row `fila` (Filas: the summary row).
TCeldaConexion CeldaMatrizConexion(int32_t conexion, int32_t fila, int32_t columna);

// The unit a click on the cell shows; -1 none (the summary row, an empty cell).
int32_t SesionDeCeldaConexion(int32_t s, int32_t columna, int32_t fila);
