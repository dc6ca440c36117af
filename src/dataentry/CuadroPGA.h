#pragma once
// The Pr/Gr/As cross table: the assignment lines seen as a table of one kind of entity in
// rows (teachers 'P', groups 'G' or subject names 'A') against another in columns. A data
// cell holds one line that joins its row entity and its column entity and shows the line's
// third element; other lines of the same pair stay in the model and are reached one by one
// ("Otra Asig."). Rows and columns follow the order lists, built from the teacher, group and
// subject-name tables in the order they show.
//
// The cell store is sized to the table laid out (rows x columns of the two lists), so every
// entity of a list has its cells, however large the school. The table works on the model's
// lines only: a line created or moved here has new texts but keeps its old resolved
// references until the data-entry window resolves the keys when the page is left.
//
// One instance, EstadoPGA, holds the state of the page; the printed cross table reads it.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Registros.h"

// The panel's values of a line, as typed (Windows-1252).
struct ValoresPanelPGA {
  std::string Aula, Actividad, NAlum, Edificio, NHoras, Sesiones, Tipo, NCon, NConFlex, NivelCon, SesiCon;
};

// Colours of a data cell (0x00BBGGRR); Sistema: the window's own background and black text.
struct ColoresPGA {
  bool Sistema = true;
  uint32_t Fondo = 0, Tinta = 0;
};

class TCuadroPGA {
 public:
  // Only the records numbered below this are listed.
  static constexpr int32_t MAX_ORDEN = 1000;

  // Axis kinds: 'P', 'G' or 'A', never equal.
  char TipoFilas = 'P';
  char TipoColumnas = 'G';
  // Record numbers in the order of the subject-name, teacher and group tables.
  std::vector<int32_t> OrdenNomAsg, OrdenProf, OrdenGrup;
  // The current cell (the one the panel shows and edits), row and column from 1; 0 is the
  // heading.
  int32_t FilaActual = 1, ColumnaActual = 1;
  // The abbreviation that creates a line in an empty cell (the third element chosen).
  std::string TextoCelda;
  // The line of the cut and copy commands: holds one when its subject is not empty.
  TLineaAsig Portapapeles{};

  // The order lists from the tables, in the order each shows (its position kept).
  void LeerOrdenes();
  // The kinds of the two axes laid out anew: the store sized and filled from the lines.
  void Construir(char filas, char columnas);
  // The store filled from the lines' resolved references, later lines over earlier ones.
  void Llenar();

  // Data rows and columns.
  int Filas() const { return filas_; }
  int Columnas() const { return columnas_; }
  const std::vector<int32_t>& Orden(char tipo) const;
  // The kind on neither axis, and the line field of each kind (PROF, GRUP, ASIG).
  char TipoTercero() const;
  static const char* CampoDe(char tipo);
  // The abbreviation of the entity at list position p (from 0) of a kind; "" outside it.
  static std::string Abreviatura(char tipo, int32_t registro);
  std::string AbrevFila(int fila) const;
  std::string AbrevColumna(int columna) const;

  // The line of a data cell; NO_USADO when empty or outside the table.
  int32_t Celda(int fila, int columna) const;
  // Stores a line (or NO_USADO) in a data cell; nothing outside the table.
  void FijarCelda(int32_t linea, int fila, int columna);
  // The text a cell shows: the row entity in column 0, the line's third element in a data cell.
  std::string Texto(int fila, int columna) const;
  // Colours of a data cell: the current line and its connection inverted, a connection's or
  // a subject's colours, and grey with yellow text for the current cell when its pair has
  // lines the cell does not show.
  ColoresPGA Colores(int fila, int columna) const;
  // Lines whose two axis texts equal the cell's row and column entities exactly.
  int LineasDelPar(int fila, int columna) const;

  // "Otra Asig.": the cell shows the next line of its pair, or none after the last.
  void OtraLinea(int fila, int columna);
  // "Nueva Asig.": the cell shows no line (the line stays in the model).
  void NuevaAsig(int fila, int columna);
  // The panel committed into the cell's line; an empty cell gets a new line when TextoCelda
  // names its third element. Returns the line, or NO_USADO.
  int32_t VolcarPanel(int fila, int columna, const ValoresPanelPGA& valores);
  // A drop: the line of the source cell moves to the target cell, taking the target's row and
  // column entities, into the first free line record. False when nothing moved.
  bool Mover(int filaOrigen, int columnaOrigen, int filaDestino, int columnaDestino);

  // The edit commands on a data cell. Cortar and Copiar hold the line; Pegar puts the held
  // line into a new record with the cell's entities (false when none is held or free);
  // Cortar and Borrar free the cell's line.
  bool Cortar(int fila, int columna);
  bool Copiar(int fila, int columna);
  bool Pegar(int fila, int columna);
  bool Borrar(int fila, int columna);
  bool HayPortapapeles() const { return Portapapeles.ASIG[0] != '\0'; }

 private:
  int32_t Posicion(char tipo, int32_t registro) const;  // -1 when not in the list
  bool UneElPar(const TLineaAsig& l, const std::string& fila, const std::string& columna) const;
  void PonerEntidades(TLineaAsig& l, int fila, int columna) const;
  // A line copied into the first free record (empty subject) with the cell's entities.
  int32_t NuevaLinea(const TLineaAsig& copia, int fila, int columna);

  std::vector<int16_t> celdas_;
  int filas_ = 0, columnas_ = 0;
  // Inverse of the order lists: the list position of each record number, -1 when absent.
  std::vector<int32_t> posNomAsg_, posProf_, posGrup_;
};

extern TCuadroPGA EstadoPGA;

// The first free line record (one with an empty subject) below the capacity, raising the
// count past it; -1 when every record holds a subject.
int32_t LineaLibrePGA();
// Frees a line as this table does: all zero, its number, references and numbers NO_USADO,
// its grid free.
void LiberarLineaPGA(int32_t linea);
