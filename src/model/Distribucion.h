#pragma once
// Distribution matrices of the connections: which session unit of which line stands in
// which column of a connection's common pattern. Everything in one column is taught at the
// same time; runs of columns that must stay consecutive form blocks, numbered in the
// summary row (row Filas). Flexible connections can be rearranged row by row.
#include <cstdint>

#include "model/Registros.h"

// Longest rows of a flexible connection: levels 0 to 20, at most 20 lines per level.
constexpr int MAX_NIVEL_CONEXION = 20;
constexpr int MAX_LINEAS_NIVEL = 20;
// Rows 1 to 9 of a flexible connection take part in the enumeration of other arrangements.
constexpr int FILAS_COMBINACION = 10;
// Highest block number the summary row can hold: its byte keeps 255 for "no block".
constexpr int MAX_BLOQUE_DISTRIB = 254;

// The connection whose previous arrangement is not kept in the current preparation.
extern int32_t ConexionRecalculo;
// Last number given to a multi-unit session or parenthesised group.
extern int32_t UltimoGrupoSesiones;
// Position of the enumeration of OtraDistribucion, one counter per row 1 to 9.
extern int32_t EstadoCombinacion[FILAS_COMBINACION];
// Per column: 1 when OtraDistribucion may move it, 0 when a session of it is placed.
extern int32_t ColumnaMovible[CASILLAS_SEMANA];

// Builds the matrix of connection n from its member lines. 1 when a matrix was built (or the
// previous arrangement kept); 0 when n has no lines, a flexible connection's highest level is
// outside 1 to 20, or memory ran out (reported, LineasAux freed: the preparation stops).
int CrearDistribucion(int n);
// Numbers the blocks of n's matrix in its summary row and sets every cell's Desfase.
void AgruparColumnasDistrib(int n);
void IniciaCelda(TCeldaDistrib* celda);
// The cell takes the line, shape and place of session unit `indice`, and that index.
void CopiarUnidadEnCelda(TCeldaDistrib& celda, const TSesion& unidad, int32_t indice);
// Frees the matrix of a connection entry (its Filas and Columnas are left to the caller).
void LiberarMatriz(TConexion& c);
// 1 when putting line `linea` into column `columna` of connection n clashes (teacher or room)
// with a line already in that column.
int ChocaEnColumna(int n, int linea, int columna);
// Moves row r (with the rows tied to it by a normal connection) one movable column to the
// left until the arrangement holds; the number of one-column steps made.
int RotarFilaDistrib(int n, int r);
// Steps a flexible connection to its next arrangement; 1 when one was made.
int OtraDistribucion(int n);
// Permutation number a of 0 .. cuenta - 1 into salida (cuenta bytes); number 0 is the
// descending order, cuenta! - 1 the ascending one. cuenta is at most MAX_LINEAS_NIVEL.
void GenerarPermutacion(int cuenta, uint32_t a, uint8_t* salida);
// n! in 32 bits (wraps past 12!); 1 for n <= 1.
uint32_t Factorial(int n);
// Members of n's list before its first -1 (at most 100); 0 when n has no list.
float CuentaLineasConexion(int n);
