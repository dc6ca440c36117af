#pragma once
// Pr/Gr/As cross tables: teachers, groups or subjects as rows, another of the three as
// columns, and in each cell the third one of the assignment line that the data-entry
// window's cross table holds there. The columns that do not fit across the paper go on in
// further slices, each with the row headings again.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "printing/ListaInforme.h"

struct CuadroPGA {
  char Filas = 'P', Columnas = 'G';             // 'P' teachers, 'G' groups, 'A' subjects
  std::vector<int32_t> OrdenFilas, OrdenColumnas;  // record numbers in the window's order
  // The assignment line in a cell (row and column from 1); NO_USADO for an empty one.
  std::function<int32_t(int fila, int columna)> Celda;
};

// The title of the table by the kinds of its rows and columns.
std::string TituloCuadroPGA(char filas, char columnas);

Documento MaquetarCuadroPGA(const CuadroPGA& cuadro, const ImpresionLista& impresion, const Medidor& medidor);

// The cross table the data-entry window shows, installed by the window that lays it out;
// false when it has none to give.
extern std::function<bool(CuadroPGA&)> CuadroPGADatos;
