#pragma once
// The layout of one kind of timetable view: how a cell is drawn (bands, up to ten elements
// with code, box and font, hours shown, options) and how the timetable is printed (page
// header items, paper, margins, fonts). Six program-wide records, one per view, kept in
// the settings files: the 704-byte record as laid out, then 24 font records of 64 bytes.
//
// The record's pointer slots (the entity array, the fonts) mean nothing in a file: the
// live fonts are held beside the record (FuentesCelda) and the entity array follows from
// the view (EntidadesCelda).
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>

#include "model/Registros.h"
#include "platform/Dialogos.h"

constexpr int NUM_ELEMENTOS_CELDA = 10;
constexpr int TAM_CONF_CELDA = 704;
constexpr int TAM_FUENTE_GUARDADA = 64;
constexpr int NUM_FUENTES_CELDA = 24;
constexpr int TAM_CELDA_GUARDADA = TAM_CONF_CELDA + NUM_FUENTES_CELDA * TAM_FUENTE_GUARDADA;  // 2240

// View kinds as the solution windows number them.
enum VistaCelda : int32_t {
  VISTA_PROF = 1, VISTA_GRUPO = 2, VISTA_AULA = 3, VISTA_PROFES = 4, VISTA_GRUPOS = 5, VISTA_AULAS = 6
};

struct TRectCelda {  // a box in pixels
  int32_t Left, Top, Right, Bottom;
};

struct TConfCelda {
  int32_t NumLineas;      // session bands per cell
  int32_t AltoLinea;      // band height in pixels
  int32_t AnchoCelda;     // cell width; the column is AnchoCelda + 20, or 100 when 0
  int32_t AltoCabecera;   // printed page header, in pixels of its designer
  int32_t AnchoCabecera;
  char CodigoElemento[NUM_ELEMENTOS_CELDA][5];  // "As4", "Pr4", ...; "." a free slot
  char CodigoCabecera[NUM_ELEMENTOS_CELDA][5];  // "VLZ", "Cen", ...; "." a free slot
  TRectCelda RectElemento[NUM_ELEMENTOS_CELDA];   // inside one band
  TRectCelda RectCabecera[NUM_ELEMENTOS_CELDA];   // inside the page header
  int32_t HoraDesde;  // first hour shown, from 1
  int32_t HoraHasta;  // last hour shown
  uint8_t DibujarLineas;
  uint8_t Borrador;
  uint8_t EnColor;
  uint8_t ListaProfesores;
  uint8_t Comentarios;
  uint8_t UnoPorHoja;
  uint8_t AjustarAlto;
  uint8_t AcumularGrupos;
  uint8_t RepetirEnCeldas;
  uint8_t OcultarColumnaHoras;
  uint8_t Relleno[2];
  int32_t MediaActual;  // run-time: half of the selected hour row
  int32_t TamPapel;     // index into the paper-size table
  int32_t Orientacion;  // 0 portrait, 1 landscape
  float AnchoPapel;     // millimetres
  float AltoPapel;
  int32_t Columnas;     // timetables side by side on a page
  float Margenes[4];    // top, left, bottom, right, millimetres
  uint8_t Reservado[80];
  uint32_t RanuraEntidades;  // stored pointer slot; the live array is EntidadesCelda()
  // Run time: the selected cell of the view (entity, day from 0, even half-hour row of the
  // day) and the session unit at its selected half (-1 none; -11 never selected).
  int32_t SelEntidad;
  int32_t SelDia;
  int32_t SelFila;
  int32_t SelSesion;
  uint32_t RanuraFuenteElemento[NUM_ELEMENTOS_CELDA];  // stored font slots; live: FuentesCelda()
  uint32_t RanuraLibre1;
  uint32_t RanuraFuenteCabecera[NUM_ELEMENTOS_CELDA];
  uint32_t RanuraLibre2;
  uint32_t RanuraFuenteTextos;
  uint32_t RanuraFuentesImpresion[3];
};

#define VANTOREL_OFS_CELDA(f, o) static_assert(offsetof(TConfCelda, f) == (o), "TConfCelda." #f)
static_assert(sizeof(TConfCelda) == TAM_CONF_CELDA);
VANTOREL_OFS_CELDA(CodigoElemento, 20);
VANTOREL_OFS_CELDA(CodigoCabecera, 70);
VANTOREL_OFS_CELDA(RectElemento, 120);
VANTOREL_OFS_CELDA(RectCabecera, 280);
VANTOREL_OFS_CELDA(HoraDesde, 440);
VANTOREL_OFS_CELDA(DibujarLineas, 448);
VANTOREL_OFS_CELDA(OcultarColumnaHoras, 457);
VANTOREL_OFS_CELDA(MediaActual, 460);
VANTOREL_OFS_CELDA(AnchoPapel, 472);
VANTOREL_OFS_CELDA(Columnas, 480);
VANTOREL_OFS_CELDA(Margenes, 484);
VANTOREL_OFS_CELDA(Reservado, 500);
VANTOREL_OFS_CELDA(RanuraEntidades, 580);
VANTOREL_OFS_CELDA(SelEntidad, 584);
VANTOREL_OFS_CELDA(SelSesion, 596);
VANTOREL_OFS_CELDA(RanuraFuenteElemento, 600);
VANTOREL_OFS_CELDA(RanuraFuenteCabecera, 644);
VANTOREL_OFS_CELDA(RanuraFuenteTextos, 688);
VANTOREL_OFS_CELDA(RanuraFuentesImpresion, 692);
#undef VANTOREL_OFS_CELDA

// The live fonts of one record; an empty slot is "none" (before defaults or a read).
struct TFuentesCelda {
  std::optional<DatosFuente> Elemento[NUM_ELEMENTOS_CELDA];
  std::optional<DatosFuente> Cabecera[NUM_ELEMENTOS_CELDA];
  std::optional<DatosFuente> Textos;       // "Fuente de otros textos"; also free element slots
  std::optional<DatosFuente> Impresion[3]; // print only: row 0, column 0, lists
};

extern TConfCelda ConfCeldaGrupo, ConfCeldaGrupos, ConfCeldaProf, ConfCeldaProfes, ConfCeldaAula, ConfCeldaAulas;

// The record of a view kind (1 to 6; anything else gives ConfCeldaProf).
TConfCelda& ConfCeldaDeVista(int32_t vista);
// The view kind of one of the six records; 0 for any other record.
int32_t VistaDeConfCelda(const TConfCelda& celda);
// The entity array of the record's view (groups, teachers or rooms of the model); null for
// a record that is not one of the six.
TEntidad* EntidadesCelda(const TConfCelda& celda);
// The fonts held beside a record. A copy of a record does not carry them: copy explicitly.
TFuentesCelda& FuentesCelda(const TConfCelda& celda);

// The font the defaults use ("Arial", 10), and the one a new font slot gets from the
// window library when a stored font is not taken.
DatosFuente FuenteTrabajoCelda();
DatosFuente FuenteBibliotecaCelda();

// Resets a part of the record to its defaults: 0 both, 1 the cell part, 2 the print part.
// The print part's header items follow the record's view.
void CeldaPorDefecto(TConfCelda& celda, int parte);
// The cell layout dialog's small and large models: the cell part reset, then the
// elements, boxes and cell width of the model for the record's view.
void CeldaModeloPequeno(TConfCelda& celda);
void CeldaModeloGrande(TConfCelda& celda);
// First-run values of the six records: every part reset, then the small model.
void CeldasPorDefecto();
// Empties every font slot of the six records (the main window's creation).
void VaciarFuentesCeldas();
// Hours shown back to the whole day in all six records (1 to HorasDia).
void CeldasDiaCompleto();

// One stored font record (64 bytes): int32 colour, char[52] face name, int32 size, a style
// byte (1 bold, 2 italic, 4 underline, 8 strike-out), 3 bytes written zero.
void EscribirFuenteGuardada(const DatosFuente& fuente, uint8_t* destino);
// The font as stored, whatever it holds (the face name cut to 51 characters).
DatosFuente LeerFuenteGuardada(const uint8_t* origen);

// The stored image: the record (pointer slots and padding written zero) followed by the 24
// font records. EscribirCeldaGuardada fills TAM_CELDA_GUARDADA bytes.
void EscribirCeldaGuardada(const TConfCelda& celda, uint8_t* destino);
// Every numeric field of the record brought into what the windows, the clipboard copy and
// the printed layouts can use: a value outside its range takes its default (the number of
// bands 1 to 10, sizes and boxes 0 to 4000 pixels, hours 1 to 20 with the first not after
// the last, options 0 or 1, paper sizes 10 to 5000 mm, margins 0 to 1000 mm, 1 to 10
// timetables across, the selected day and row inside a week).
void AcotarCelda(TConfCelda& celda);
// Index of the last paper size the print settings dialog can list.
constexpr int32_t MAX_TAM_PAPEL = 99;

// Takes the record from TAM_CELDA_GUARDADA bytes (its own pointer slots kept) and sets its
// fonts from the font records: a font record with a face name is taken whole, one
// without (never written) leaves the library's default font in that slot. Every value is
// then brought into its range (AcotarCelda).
void LeerCeldaGuardada(TConfCelda& celda, const uint8_t* origen);

// The same over an open settings file. LeerCelda is false (the record untouched) when the
// file ends first.
bool LeerCelda(TConfCelda& celda, std::istream& archivo);
bool SalvarCelda(const TConfCelda& celda, std::ostream& archivo);
