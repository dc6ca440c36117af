#pragma once
// What a cell of a timetable grid shows, worked out from the occupancy of the model, the
// free texts and the view's layout record, without drawing anything: the heading text, or
// for a body cell its one or two parts (the two half hours of the hour in half-hour mode),
// each with its colours, the session lines and free-text lines on its bands, whether it
// continues the session of the part above, and the marks around it (permutation digit,
// block line, selection frame). The window's painter turns it into pixels; tests read it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "solutions/ElementosCelda.h"
#include "solutions/VistaHorario.h"

// Colours of the grids (0x00BBGGRR).
constexpr uint32_t COLOR_CABECERA = 0xCDEFFF;
constexpr uint32_t COLOR_COLOCADA = 0xE0E0E0;
constexpr uint32_t COLOR_FIJA = 0xA78B92;
constexpr uint32_t COLOR_MARCADA = 0x808080;
constexpr uint32_t COLOR_SELECCION = 0x000000;
constexpr uint32_t COLOR_BLANCO = 0xFFFFFF;
constexpr uint32_t COLOR_NEGRO = 0x000000;
constexpr uint32_t COLOR_LINEA_MITAD = 0xC0C0C0;

// Sessions of the permutation list (filled by the permutation command): entry m (1 to 9)
// is drawn as the digit m in the cells of its session's ring; Sesion -1 free.
struct TEntradaPermutar {
  int32_t Sesion = -1;
  int32_t Posicion = -1;
};
constexpr int NUM_PERMUTAR = 10;
extern TEntradaPermutar ListaPermutar[NUM_PERMUTAR];
void VaciarListaPermutar();

// One band of a part that holds something.
struct TBandaCelda {
  int32_t Banda = 0;         // place of the band within the part, from its top
  int32_t Sesion = -1;       // the session unit of a session line; -1 otherwise
  bool EsTextoLibre = false; // a line of the part's free text (in Texto)
  TTextosLinea Elementos;    // session line or preference marks: the text of each element slot
  std::string Texto;         // free-text line
};

struct TParteCelda {
  int32_t Fila = 0;                 // half-hour row of the day
  int32_t Sesion = -1;              // the session of the first layer at that row; -1 none
  uint32_t Fondo = COLOR_BLANCO;    // background and text colours
  uint32_t Tinta = COLOR_NEGRO;
  bool Continuacion = false;        // continues the part above: no border between, marks only
  int32_t TextoLibre = -1;          // the free-text record of the part; -1 none
  int32_t Bandas = 0;               // bands the part has room for
  std::vector<TBandaCelda> Lineas;  // what stands on its bands, top down
  int32_t Permutacion = 0;          // digit of the permutation list (1 to 9); 0 none
  int32_t BandaPermutacion = 0;     // band below the lines drawn (where a lower part writes the digit)
};

enum class ClaseCelda { Vacia, Esquina, Cabecera, Cuerpo };
// The focus frame of the selected cell: around the whole cell or one of its halves.
enum class MarcoCelda { Ninguno, Celda, Superior, Inferior };

struct TCeldaCompuesta {
  ClaseCelda Clase = ClaseCelda::Vacia;
  std::string Cabecera;          // heading text
  int32_t Dia = -1, Hora = -1, Entidad = -1;
  int32_t NumPartes = 0;         // 1, or 2 in half-hour mode
  TParteCelda Partes[2];
  bool TextosEnCelda = false;    // an element of a session line or mark was written (the free
                                 // texts then take the font of the last element slot)
  bool LineaBloque = false;      // the last hour before a break: a black line after the cell
  MarcoCelda Marco = MarcoCelda::Ninguno;
};

// The cell at (column, row) of the view's grid, headings included.
TCeldaCompuesta ComponerCelda(const TVistaHorario& v, int32_t columna, int32_t fila);

// The session units that stand on the lines of the part of the entity's timetable at a slot,
// in line order, at most `maximo`: the members of the ring of each layer's session (each ring
// walked once from its smallest member) that stand at the slot and are in the entity's
// timetable; a teacher's accumulated line (AcumularGrupos) is the only one.
std::vector<int32_t> SesionesEnParte(const TConfCelda& conf, const TEntidad* entidades, int32_t entidad,
                                     int32_t casilla, int32_t maximo);

// What stands on the bands of one part of a cell of the entity's timetable (the part's Fila,
// Bandas and TextoLibre set): the session lines of every layer at the part's slot (each ring
// walked once from its smallest member; its members standing at the slot, as
// ComponerLineaCelda writes them for `uso`), the free text's lines below them, and the
// preference marks on the next band when no session line was written (a printed part that
// holds a free text shows none). `preferencias`: the entity's grid (PreferenciasEntidad).
// True when an element text was written.
bool ComponerLineasParte(const TConfCelda& conf, const TEntidad* entidades, int32_t entidad, int32_t dia,
                         const char* preferencias, UsoTextos uso, TParteCelda& p);

// The texts of a composed cell as one plain text, part by part and band by band, the
// element texts of a line joined by blanks and the lines by line feeds (the heading text for
// a heading): what the cell reads on the screen.
std::string TextoCeldaCompuesta(const TCeldaCompuesta& c);
