#pragma once
// Preference codes (TCodigoPref) and availability grids (TCuadro).
//
// A code holds up to 10 items of 4 bytes: day ('A'..'G', CADA_DIA, a count '1'..'9', 'T' for
// alternation), kind (a grid mark, 'B' free blocks, 'I'/'i' a pair of windows), start and end
// ('0' + half hours from the start of the day; for 'B' the start is '0' + blocks). Its text
// form is what the user types, e.g. "Lp(1,3),x(0,2½)\r\nLI(1,2)M(3,4),B(2),Alt".
#include "model/Registros.h"

constexpr char CADA_DIA = '@';
constexpr int ITEMS_CODIGO = 10;  // items of a code
constexpr int TAM_TEXTO_CODIGO = 80;  // text form buffer, terminator included

// Writes the text form of codigo into texto (TAM_TEXTO_CODIGO bytes). Items that would not fit
// are left out whole, so the text always reads back as a prefix of the code.
void CodigoATexto(const char* codigo, char* texto);
// Parses texto into codigo (41 bytes); day letters of texto are put in upper case in place.
// A text that breaks the grammar ends the parse there: the items read before it stay.
void TextoACodigo(char* codigo, char* texto);

// Writes the window items of codigo into the grid (a, d, o only when conAD).
void ExpandirCodigo(char* cuadro, const char* codigo, int conAD);
// Merges origen into destino over the used week: modo 0 the strongest of . p x z; modo 1 the
// a, d, o marks; modo 2 both, as the preference window shows them.
void MezclarRejilla(char* destino, const char* origen, int modo);
// Expands codigo into a fresh grid and merges it into destino by modo.
void AplicarCodigo(char* destino, const char* codigo, int modo);
// Merges into destino the grids and codes of the line (or of every line of its connection) and
// of their teachers, groups and rooms.
void RejillaLinea(const TLineaAsig* linea, char* destino, int modo);
// Sessions a room takes at once over the n slots from inicio (cells outside the week are not
// read): 0 to 9.
int CapacidadCeldas(const char* cuadro, int inicio, int n);

// The used week's cells, held to the grid (NumDias x HorasDia x 2, at most 280).
int CasillasRejilla();
