/*
 * Drives the distribution grid of one connection. TDistribConex keeps the connection it shows and
 * the matrix pointer and size it was built from, and the commands that work on rows call
 * SeguirMatriz first, so a matrix rebuilt behind the window resets the per-row state before
 * anything is read. MostrarConexion sizes that state, clears the history and writes the units'
 * places into the cells, while Celda and Ubicacion only read it. OtraCombinacionNivel and
 * AplicarCombinacionFila walk pairs of columns of the selected row and exchange their blocks, and
 * Pulsar and Soltar move one block by hand. Changes to the distribution go through
 * DistribucionCambiada.
 */
#include "solutions/DistriConex.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "model/Busquedas.h"
#include "model/Claves.h"
#include "model/Distribucion.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "model/Regenerar.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "solutions/DescripcionSesion.h"

namespace {

constexpr uint32_t BLANCO = 0xFFFFFF, GRIS = 0x808080, NEGRO = 0, ROJO = 0x0000FF;
// NO_USADO narrowed to the 16-bit type of the fields it is compared with: NCON, NIVELCON,
// ConexionFlex and Conexion.
constexpr int16_t SIN_CONEXION = static_cast<int16_t>(NO_USADO);

// Any value outside 0 to MaxLineasAsig - 1 counts as an empty cell, so LineasAsig is indexed only
// after this test.
bool LineaReal(int32_t linea) { return linea >= 0 && linea < MaxLineasAsig; }

// Heading colours: even cells white with grey text, odd ones grey with white text.
void Cabecera(TCeldaConexion& c, int32_t k) {
  c.Fondo = k % 2 == 0 ? BLANCO : GRIS;
  c.Tinta = k % 2 == 0 ? GRIS : BLANCO;
}

}  // namespace

bool TDistribConex::HayConexion() const {
  // Conexiones is tested for null as well as the index, so a member can call this before indexing
  // Conexiones[ConexionDistrib].
  return ConexionDistrib >= 0 && ConexionDistrib < MAX_CONEXIONES && Conexiones != nullptr;
}

// Any type other than CONEX_NORMAL counts as flexible, whether fixed by hand or not.
bool TDistribConex::Flexible() const { return HayConexion() && Conexiones[ConexionDistrib].Tipo != CONEX_NORMAL; }

bool TDistribConex::Visible() const {
  return HayConexion() && (Conexiones[ConexionDistrib].Filas > 0 || Conexiones[ConexionDistrib].Columnas > 0);
}

bool TDistribConex::SeguirMatriz() {
  if (!HayConexion()) return false;
  const TConexion& con = Conexiones[ConexionDistrib];
  // A matrix at another address or with another size shows the connection again, which resets the
  // per-row state, the history and the clamp of the selected row. An unchanged matrix leaves
  // everything as it is and gives false.
  if (con.Celdas() == matriz_ && con.Filas == FilasDistrib && con.Columnas == columnasMatriz_) return false;
  MostrarConexion(ConexionDistrib);
  return true;
}

// A cell of the connection's lines; the summary row below them is not one.
TCeldaDistrib* TDistribConex::CeldaMatriz(int32_t fila, int32_t columna) const {
  // Negative rows and the column are left to ObtenerCeldaDistrib to bound.
  if (!HayConexion() || fila >= Conexiones[ConexionDistrib].Filas) return nullptr;
  return ObtenerCeldaDistrib(ConexionDistrib, fila, columna);
}

bool TDistribConex::TieneLinea(int32_t fila, int32_t columna) const {
  const TCeldaDistrib* c = CeldaMatriz(fila, columna);
  return c && LineaReal(c->Linea);
}

int32_t TDistribConex::CalcularColumnasUsadas() const {
  if (!HayConexion()) return 1;
  const TConexion& con = Conexiones[ConexionDistrib];
  int32_t usadas = 0;
  // Each row is scanned from the right only down to the width already found. Example: lines at
  // columns 0 and 2 of row 0 and at column 4 of row 1 give 3 after row 0, then 5. A matrix with no
  // line still reports 1.
  for (int32_t r = 0; r < con.Filas; ++r)
    for (int32_t k = con.Columnas - 1; k >= usadas; --k)
      if (TieneLinea(r, k)) {
        usadas = k + 1;
        break;
      }
  return std::max(usadas, 1);
}

std::vector<int32_t> TDistribConex::LineasFila(int32_t fila) const {
  std::vector<int32_t> v;
  for (int32_t k = 0; k < ColumnasUsadas; ++k) {
    const TCeldaDistrib* c = CeldaMatriz(fila, k);
    // One entry per used column, NO_USADO where the cell is missing, so two arrangements compare
    // equal only when every column holds the same line.
    v.push_back(c ? c->Linea : NO_USADO);
  }
  return v;
}

void TDistribConex::VaciarHistorial() {
  // The history is refilled with MAX_HISTORIAL empty entries and the current row becomes entry 0.
  // CombinacionVista stops at the first empty entry, so only arrangements written since this reset
  // count as seen.
  HistorialFila.assign(MAX_HISTORIAL, {});
  HistorialFila[0] = LineasFila(FilaDistrib);
  NumHistorial = 1;
}

// Each unit of the connection notes its place in its cell, the flexible connection's units
// first; the cells no unit stands in show no place.
void TDistribConex::MarcarSesiones() {
  const TConexion& con = Conexiones[ConexionDistrib];
  // The reset runs to r == Filas, so it clears the summary row too, although CeldaMatriz below
  // never writes there.
  for (int32_t r = 0; r <= con.Filas; ++r)
    for (int32_t k = 0; k < con.Columnas; ++k)
      if (TCeldaDistrib* c = ObtenerCeldaDistrib(ConexionDistrib, r, k)) c->Posicion = c->Sesion = -1;
  // When both passes reach the same cell, the unit found through Conexion is the one that stays,
  // because that pass runs second.
  for (int16_t TSesion::*campo : {&TSesion::ConexionFlex, &TSesion::Conexion})
    for (int32_t s = 0; s <= UltimaSesion && s < MaxSesiones; ++s) {
      const TSesion& u = Sesiones[s];
      if (u.*campo != ConexionDistrib) continue;
      if (TCeldaDistrib* c = CeldaMatriz(u.FilaConex, u.ColumnaConex)) {
        c->Posicion = u.Posicion;
        c->Sesion = s;
      }
    }
}

void TDistribConex::MostrarConexion(int32_t n) {
  ConexionDistrib = n;
  if (!HayConexion()) return;
  ColumnasUsadas = CalcularColumnasUsadas();
  FilasDistrib = Conexiones[n].Filas;
  matriz_ = Conexiones[n].Celdas();
  columnasMatriz_ = Conexiones[n].Columnas;
  // A negative row count is taken as zero, so the per-row vectors are never sized from it.
  const size_t filas = static_cast<size_t>(std::max(FilasDistrib, 0));
  CombinacionFila.assign(filas, {0, 1});
  PermutacionFila.assign(filas, {0, 1});
  ContadorPermutaciones.assign(filas, 0);
  ContadorCombinaciones.assign(filas, 0);
  // Each row starts at pair {0,1} with nothing tried. Its totals are Factorial(2) exchanges and
  // the pairs among the used columns: 4 used columns give 4*3/2 = 6 pairs, and one used column
  // gives 0.
  TotalPermutaciones.assign(filas, Factorial(2));
  TotalCombinaciones.assign(filas, static_cast<uint32_t>(ColumnasUsadas * (ColumnasUsadas - 1) / 2));
  // The grid columns are the used matrix columns plus the heading column. A flexible connection
  // gets one more, which maps to matrix column ColumnasUsadas, where Soltar can put a block.
  columnasRejilla_ = ColumnasUsadas + 1 + (Flexible() ? 1 : 0);
  // The selected row is kept across connections but clamped: row 7 on a 3-row connection becomes
  // 2, and with no rows it becomes 0.
  FilaDistrib = std::clamp(FilaDistrib, 0, std::max(FilasDistrib - 1, 0));
  VaciarHistorial();
  MarcarSesiones();
  // Records that the per-row state matches this matrix; OtraCombinacionNivel tests this before
  // reusing the state.
  CombinacionesPreparadas = 1;
}

void TDistribConex::ElegirFila(int32_t filaRejilla) {
  SeguirMatriz();
  // SeguirMatriz runs first so the clamp uses the current row count. Grid rows 0 and 1 both select
  // matrix row 0.
  FilaDistrib = std::clamp(filaRejilla - 2, 0, std::max(FilasDistrib - 1, 0));
}

TCeldaConexion TDistribConex::Celda(int32_t columna, int32_t fila, bool actual) const {
  TCeldaConexion c;
  if (!HayConexion() || columna < 0 || fila < 0 || (columna == 0 && fila == 0)) return c;
  const TConexion& con = Conexiones[ConexionDistrib];
  if (fila == 0) {
    Cabecera(c, columna);
    // Numbers stop two columns past the used ones. A single digit gets a leading space.
    if (columna <= ColumnasUsadas + 2) {
      char texto[8];
      std::snprintf(texto, sizeof texto, columna < 10 ? " %d" : "%d", columna);
      c.Texto = texto;
    }
    return c;
  }
  // Grid row 1 is the summary row, stored in the matrix at index Filas. Its column 0 falls through
  // to the heading branch below.
  if (fila == 1 && columna >= 1) return CeldaMatrizConexion(ConexionDistrib, con.Filas, columna - 1);
  if (columna == 0) {
    Cabecera(c, fila);
    // In a flexible connection, the heading of the selected level is drawn in ROJO.
    if (Flexible() && fila == FilaDistrib + 2) c.Tinta = ROJO;
    if (fila >= 2) {
      // The name defaults to the row's 1-based number (grid row 2 shows 1). The first column
      // holding a line in the row replaces it with its NIVELCON when that field is set; later
      // lines are not looked at.
      int32_t nombre = fila - 1;
      for (int32_t k = 0; k < con.Columnas; ++k)
        if (TieneLinea(fila - 2, k)) {
          const int16_t nivel = LineasAsig[CeldaMatriz(fila - 2, k)->Linea].NIVELCON;
          if (nivel != SIN_CONEXION) nombre = nivel;
          break;
        }
      c.Texto = std::to_string(nombre);
    }
    return c;
  }
  c = CeldaMatrizConexion(ConexionDistrib, fila - 2, columna - 1);
  // The current cell of a flexible connection is marked by swapping its background and ink.
  if (Flexible() && actual) std::swap(c.Fondo, c.Tinta);
  // In a normal connection a unit that also stands in a flexible one is marked there.
  const TCeldaDistrib* celda = CeldaMatriz(fila - 2, columna - 1);
  const TSesion* u = celda ? ObtenerSesion(celda->Sesion) : nullptr;
  if (!Flexible() && u && u->ConexionFlex != SIN_CONEXION) c.Colocada = false;
  return c;
}

std::string TDistribConex::Ubicacion(int32_t columna, int32_t fila) const {
  const TCeldaDistrib* c = fila >= 2 && columna >= 1 ? CeldaMatriz(fila - 2, columna - 1) : nullptr;
  if (!c) return "";
  const TSesion* u = ObtenerSesion(c->Sesion);
  // A unit that stands here through Conexion but also belongs to a flexible connection shows no
  // place in this grid, just as Celda draws it as not placed.
  if (u && u->Conexion == ConexionDistrib && u->ConexionFlex != SIN_CONEXION) return "";
  return c->Posicion < 0 ? "" : TextoUbicacion(c->Posicion);
}

// The distribution is model data: it is saved, and the sessions follow it at the next
// regeneration.
void TDistribConex::DistribucionCambiada() {
  ModificacionDatos = 1;
  ReorganizacionHecha = 0;
}

int TDistribConex::OtraCombinacion() {
  if (!HayConexion()) return 0;
  SeguirMatriz();
  const int hecha = OtraDistribucion(ConexionDistrib);
  if (hecha) DistribucionCambiada();
  else std::fill(std::begin(EstadoCombinacion), std::end(EstadoCombinacion), 0);
  // The per-level state no longer follows the matrix, so the next OtraCombinacionNivel shows the
  // connection again before searching.
  CombinacionesPreparadas = 0;
  return hecha;
}

void TDistribConex::Fijar(bool fijada) {
  if (!HayConexion()) return;
  int32_t& tipo = Conexiones[ConexionDistrib].Tipo;
  // The model is flagged modified only when the type really changes, so repeating Fijar with the
  // same value changes nothing.
  if (tipo == CONEX_NORMAL) return;
  const int32_t nuevo = fijada ? CONEX_FLEXIBLE_FIJA : CONEX_FLEXIBLE;
  if (tipo != nuevo) ModificacionDatos = 1;
  tipo = nuevo;
}

bool TDistribConex::QuitarColocadas() {
  if (!HayConexion()) return false;
  // The timetable may have changed by hand since the connection was shown: what is placed
  // is asked about as it is now.
  if (!SeguirMatriz()) MarcarSesiones();
  const TConexion& con = Conexiones[ConexionDistrib];
  bool colocadas = false;
  // Both loops stop at the first placed cell found.
  for (int32_t r = 0; r < con.Filas && !colocadas; ++r)
    for (int32_t k = 0; k < con.Columnas && !colocadas; ++k) colocadas = CeldaMatriz(r, k)->Posicion >= 0;
  if (colocadas) {
    const std::string pregunta = Traduce("SHaySesColocEnConex",
                                         "Hay sesiones colocadas en esta conexi\xF3n. Para efectuar esta acci\xF3n hay que "
                                         "quitarlas. \xBF"
                                         "Continuar?");
    // Any answer but Yes leaves the timetable untouched, and false tells the caller the user kept
    // the placed sessions.
    if (MensajeDlg(pregunta, TituloAdvertencia, IconoDialogo::Advertencia, BotonSi | BotonNo) != BotonSi) return false;
    for (int32_t r = 0; r < con.Filas; ++r)
      for (int32_t k = 0; k < con.Columnas; ++k) {
        const TCeldaDistrib* c = CeldaMatriz(r, k);
        // Only cells holding both a unit index up to UltimaSesion and a place have their unit
        // taken out.
        if (c->Sesion >= 0 && c->Posicion >= 0 && c->Sesion <= UltimaSesion) DescolocarSesiones(c->Sesion);
      }
  }
  return true;
}

void TDistribConex::Recalcular() {
  if (!HayConexion()) return;
  const int32_t n = ConexionDistrib;
  // Order matters. The combination state is zeroed and ConexionRecalculo names this connection
  // while AsignaClav and Regenerar run. The connection is shown again only after Regenerar, so the
  // per-row state is built from the regenerated matrix. Only then does ConexionRecalculo go back
  // to NO_USADO.
  std::fill(std::begin(EstadoCombinacion), std::end(EstadoCombinacion), 0);
  ConexionRecalculo = n;
  ClavesPendientes = 1;
  AsignaClav();
  Regenerar();
  MostrarConexion(n);
  ConexionRecalculo = NO_USADO;
  DistribucionCambiada();
  CombinacionesPreparadas = 0;
}

// ---- Another arrangement of one level

bool TDistribConex::ColumnaLibre(int32_t linea, int32_t columna) const {
  // Tells whether `linea` can stand in column `columna`. A placed cell in that column, in any row
  // including the selected one, refuses it. A line in another row refuses it when it shares the
  // teacher or room, and a field at NO_USADO on the moving line skips that check.
  const TLineaAsig& l = LineasAsig[linea];
  for (int32_t r = 0; r < FilasDistrib; ++r) {
    const TCeldaDistrib* c = CeldaMatriz(r, columna);
    if (!c) continue;
    if (c->Posicion >= 0) return false;
    if (r == FilaDistrib || !LineaReal(c->Linea)) continue;
    const TLineaAsig& otra = LineasAsig[c->Linea];
    if (l.IdxProf != NO_USADO && otra.IdxProf == l.IdxProf) return false;
    if (l.IdxAula != NO_USADO && otra.IdxAula == l.IdxAula) return false;
  }
  return true;
}

bool TDistribConex::CombinacionUtil(int32_t fila) const {
  const TCeldaDistrib* a = CeldaMatriz(fila, CombinacionFila[static_cast<size_t>(fila)][0]);
  const TCeldaDistrib* b = CeldaMatriz(fila, CombinacionFila[static_cast<size_t>(fila)][1]);
  if (!a || !b) return false;
  auto movible = [](const TCeldaDistrib* c) {
    // A cell can move when it is empty, or when it is the first unit of its block, is not placed
    // and its line is in no normal connection.
    return !LineaReal(c->Linea) || (c->OrdenUnidad <= 0 && c->Posicion < 0 && LineasAsig[c->Linea].NCON == SIN_CONEXION);
  };
  if (!movible(a) || !movible(b)) return false;
  const bool llenaA = LineaReal(a->Linea), llenaB = LineaReal(b->Linea);
  // One full and one empty cell always change the row. Two empty cells never do. Two lines equal
  // in subject, group, teacher and room would look the same after the exchange.
  if (llenaA != llenaB) return true;
  if (!llenaA) return false;
  const TLineaAsig& x = LineasAsig[a->Linea];
  const TLineaAsig& y = LineasAsig[b->Linea];
  return x.IdxAsig != y.IdxAsig || x.IdxGrupo != y.IdxGrupo || x.IdxProf != y.IdxProf || x.IdxAula != y.IdxAula;
}

bool TDistribConex::SiguienteCombinacionUtil(int32_t fila) {
  const size_t f = static_cast<size_t>(fila);
  // The counter restarts at 1, so the first permutation generated for the new pair has index 1.
  ContadorPermutaciones[f] = 1;
  do {
    SiguienteCombinacion(CombinacionFila[f].data(), ColumnasUsadas, 2);
    // The search ends once the counter reaches TotalCombinaciones. With one used column the total
    // is 0, so the first advance already ends it.
    if (++ContadorCombinaciones[f] >= TotalCombinaciones[f]) return false;
  } while (!CombinacionUtil(fila));
  PermutacionFila[f] = {0, 1};
  return true;
}

bool TDistribConex::CombinacionVista(int32_t fila) const {
  const std::vector<int32_t> lineas = LineasFila(fila);
  for (const std::vector<int32_t>& vista : HistorialFila) {
    // Entries after the first empty one are never compared. Once the ring has wrapped, every entry
    // is full and all 1000 are checked.
    if (vista.empty()) break;
    if (vista == lineas) return true;
  }
  return false;
}

int TDistribConex::OtraCombinacionNivel(int32_t filaRejilla) {
  if (!HayConexion() || !Flexible()) return 0;
  // SeguirMatriz rebuilds the state itself when the matrix changed. Otherwise the state is rebuilt
  // only after another command has cleared CombinacionesPreparadas.
  if (!SeguirMatriz() && !CombinacionesPreparadas) MostrarConexion(ConexionDistrib);
  if (FilasDistrib <= 0) return 0;
  ElegirFila(filaRejilla);
  const size_t f = static_cast<size_t>(FilaDistrib);
  // A row whose pairs ran out on the last press starts again from pair {0,1} with a fresh history,
  // so a 0 is followed by a new round.
  if (ContadorCombinaciones[f] >= TotalCombinaciones[f]) {
    CombinacionFila[f] = {0, 1};
    PermutacionFila[f] = {0, 1};
    ContadorPermutaciones[f] = ContadorCombinaciones[f] = 0;
    VaciarHistorial();
  }
  // Example with a total of 2: a fresh row's counter goes from 0 to 1 here and keeps pair {0,1}. A
  // row already at 2 moves to its next useful pair, or gives 0 when none is left.
  if (++ContadorPermutaciones[f] >= TotalPermutaciones[f] && !SiguienteCombinacionUtil(FilaDistrib)) return 0;
  return AplicarCombinacionFila();
}

int TDistribConex::AplicarCombinacionFila() {
  const int32_t fila = FilaDistrib;
  const size_t f = static_cast<size_t>(fila);
  for (;;) {
    // Each turn either generates the next permutation of the current pair or moves to the next
    // useful pair. The loop leaves with 1 only after an exchange not yet seen, and with 0 when the
    // pairs run out.
    if (ContadorPermutaciones[f] >= TotalPermutaciones[f] && !SiguienteCombinacionUtil(fila)) return 0;
    uint8_t p[2];
    GenerarPermutacion(2, ContadorPermutaciones[f]++, p);
    PermutacionFila[f] = {p[0], p[1]};
    // Tested on every turn, because pair {0,1} never went through SiguienteCombinacionUtil and an
    // exchange already seen stays in the row.
    if (!CombinacionUtil(fila)) continue;
    const std::array<int32_t, 2> comb = CombinacionFila[f], perm = PermutacionFila[f];
    // The block length is the largest unit count of the lines at the two columns. A 2-unit block
    // against a single unit gives 2, so both moves are checked over two columns.
    int32_t largo = 0;
    for (int32_t g : comb)
      if (TieneLinea(fila, g)) largo = std::max<int32_t>(largo, CeldaMatriz(fila, g)->NumUnidades);
    bool cabe = true;
    for (int i = 0; i < 2 && cabe; ++i) {
      // A line at column a is checked over `largo` columns from b. They must end within the used
      // columns and be free for each of its lines.
      const int32_t a = comb[static_cast<size_t>(i)], b = comb[static_cast<size_t>(perm[static_cast<size_t>(i)])];
      if (!TieneLinea(fila, a)) continue;
      if (b + largo > ColumnasUsadas) cabe = false;
      for (int32_t j = 0; j < largo && cabe; ++j)
        if (TieneLinea(fila, a + j) && !ColumnaLibre(CeldaMatriz(fila, a + j)->Linea, b + j)) cabe = false;
    }
    if (!cabe) {
      // A rejected exchange advances the counter once more, on top of the increment made when it
      // was generated.
      ++ContadorPermutaciones[f];
      continue;
    }
    // The two blocks exchange places.
    std::vector<TCeldaDistrib> copia;
    // The used columns are copied first, so each write reads the row as it was. With pair (1,3)
    // and largo 1, column 1 takes old column 3 and column 3 takes old column 1.
    for (int32_t k = 0; k < ColumnasUsadas; ++k) copia.push_back(*CeldaMatriz(fila, k));
    for (int i = 0; i < 2; ++i) {
      const int32_t a = comb[static_cast<size_t>(i)], b = comb[static_cast<size_t>(perm[static_cast<size_t>(i)])];
      for (int32_t j = 0; j < largo && a + j < ColumnasUsadas && b + j < ColumnasUsadas; ++j)
        *CeldaMatriz(fila, a + j) = copia[static_cast<size_t>(b + j)];
    }
    // At each of the two columns, every cell holding units gets as Desfase the highest OrdenUnidad
    // found there in the other rows.
    for (int32_t g : comb) {
      int32_t h = 0;
      for (int32_t r = 0; r < FilasDistrib; ++r)
        if (r != fila && TieneLinea(r, g)) h = std::max<int32_t>(h, CeldaMatriz(r, g)->OrdenUnidad);
      for (int32_t r = 0; r < FilasDistrib; ++r)
        if (TCeldaDistrib* c = CeldaMatriz(r, g); c && c->NumUnidades > 0) c->Desfase = static_cast<int16_t>(h);
    }
    if (CombinacionVista(fila)) {
      // Seen already: the search goes on from the arrangement now in the row.
      ++ContadorPermutaciones[f];
      continue;
    }
    // The history is a ring of MAX_HISTORIAL entries. After entry 999 the next arrangement goes to
    // entry 0, over the row recorded at the reset.
    HistorialFila[static_cast<size_t>(NumHistorial)] = LineasFila(fila);
    NumHistorial = (NumHistorial + 1) % MAX_HISTORIAL;
    AgruparColumnasDistrib(ConexionDistrib);
    DistribucionCambiada();
    return 1;
  }
}

// ---- Moving a block with the mouse

bool TDistribConex::Pulsar(int32_t columna, int32_t filaRejilla) {
  if (!HayConexion()) return false;
  SeguirMatriz();
  // Recomputed because an earlier drop can have widened or narrowed the used columns.
  ColumnasUsadas = CalcularColumnasUsadas();
  ElegirFila(filaRejilla);
  if (!Flexible() || FilasDistrib <= 0) return false;
  // A press outside the used columns grabs nothing but still gives true.
  ColumnaOrigen = columna >= 0 && columna < ColumnasUsadas ? columna : -1;
  LongitudBloque = 1;
  if (ColumnaOrigen < 0) return true;
  const TCeldaDistrib* origen = CeldaMatriz(FilaDistrib, ColumnaOrigen);
  const int16_t g = origen->Conexion;
  // A placed cell cannot be grabbed.
  if (origen->Posicion >= 0) {
    ColumnaOrigen = -1;
  } else if (g == SIN_CONEXION) {
    // A block outside any normal connection is grabbed whole from its first unit. Pressing column
    // 6, the third unit of a 3-unit block starting at column 4, walks back to 4 and sets
    // LongitudBloque to 3.
    if (origen->NumUnidades > 1) {
      while (ColumnaOrigen > 0 && CeldaMatriz(FilaDistrib, ColumnaOrigen)->OrdenUnidad > 0) --ColumnaOrigen;
      LongitudBloque = CeldaMatriz(FilaDistrib, ColumnaOrigen)->NumUnidades;
    }
  } else {
    // The lines of a normal connection move together in every row.
    auto deG = [&](int32_t k, auto condicion) {
      for (int32_t r = 0; r < FilasDistrib; ++r) {
        const TCeldaDistrib* c = CeldaMatriz(r, k);
        if (c && c->Conexion == g && LineaReal(c->Linea) && condicion(*c)) return true;
      }
      return false;
    };
    // The block spans every column where some row's g line continues from the left or to the
    // right, so rows with blocks of different lengths are taken together. A placed g cell anywhere
    // in it cancels the grab.
    while (ColumnaOrigen > 0 && deG(ColumnaOrigen, [](const TCeldaDistrib& c) { return c.OrdenUnidad > 0; }))
      --ColumnaOrigen;
    int32_t fin = ColumnaOrigen;
    while (fin + 1 < ColumnasUsadas &&
           deG(fin, [](const TCeldaDistrib& c) { return c.OrdenUnidad < c.NumUnidades - 1; }))
      ++fin;
    LongitudBloque = fin - ColumnaOrigen + 1;
    for (int32_t k = ColumnaOrigen; k <= fin && ColumnaOrigen >= 0; ++k)
      if (deG(k, [](const TCeldaDistrib& c) { return c.Posicion >= 0; })) ColumnaOrigen = -1;
  }
  return true;
}

bool TDistribConex::Soltar(int32_t columna) {
  if (!HayConexion()) return false;
  if (SeguirMatriz()) ColumnaOrigen = -1;  // the block grabbed is gone
  bool movido = false;
  const TCeldaDistrib* origen = ColumnaOrigen >= 0 ? CeldaMatriz(FilaDistrib, ColumnaOrigen) : nullptr;
  if (Flexible() && origen && LineaReal(origen->Linea) && columna >= 0 && columna != ColumnaOrigen) {
    const int16_t g = LineasAsig[origen->Linea].NCON;
    const int32_t columnas = Conexiones[ConexionDistrib].Columnas;
    // With 5 used columns, a release on column 9 puts the block at column 5, just after the used
    // ones.
    int32_t f = std::min(columna, ColumnasUsadas);  // past the last used column: just after it
    // The rows that move: the selected one, or every row holding the normal connection's
    // lines in the block.
    std::vector<int32_t> filas;
    for (int32_t r = 0; r < FilasDistrib; ++r) {
      bool mueve = r == FilaDistrib;
      for (int32_t j = 0; j < LongitudBloque && !mueve && g != SIN_CONEXION; ++j) {
        const TCeldaDistrib* c = CeldaMatriz(r, ColumnaOrigen + j);
        mueve = c && c->Conexion == g && LineaReal(c->Linea);
      }
      if (mueve) filas.push_back(r);
    }
    // The target must fit within the connection's own columns, not the used ones, so a drop can
    // widen the used part.
    bool puede = origen->Posicion < 0 && f + LongitudBloque <= columnas;
    for (int32_t r : filas)
      for (int32_t j = 0; j < LongitudBloque && puede; ++j) {
        const TCeldaDistrib* fuente = CeldaMatriz(r, ColumnaOrigen + j);
        const bool mueveCelda = r == FilaDistrib || (fuente && fuente->Conexion == g);
        if (!mueveCelda || !fuente || !LineaReal(fuente->Linea)) continue;
        // A cell that holds a line is never written over; the lines must not clash there.
        if (TieneLinea(r, f + j) || !ColumnaLibre(fuente->Linea, f + j)) puede = false;
      }
    if (puede) {
      for (int32_t r : filas) {
        std::vector<TCeldaDistrib> bloque;
        // The block is copied before any cell is cleared or written, because the target can
        // overlap the source.
        for (int32_t j = 0; j < LongitudBloque; ++j) bloque.push_back(*CeldaMatriz(r, ColumnaOrigen + j));
        // Every moving source cell of the row is cleared before any target is written. A shift by
        // one column therefore ends with the block at its target, not erased by IniciaCelda.
        for (int32_t j = 0; j < LongitudBloque; ++j) {
          const TCeldaDistrib& c = bloque[static_cast<size_t>(j)];
          const bool mueveCelda = g == SIN_CONEXION ? r == FilaDistrib : c.Conexion == g;
          if (!mueveCelda) continue;
          IniciaCelda(CeldaMatriz(r, ColumnaOrigen + j));
        }
        for (int32_t j = 0; j < LongitudBloque; ++j) {
          const TCeldaDistrib& c = bloque[static_cast<size_t>(j)];
          const bool mueveCelda = g == SIN_CONEXION ? r == FilaDistrib : c.Conexion == g;
          if (mueveCelda) *CeldaMatriz(r, f + j) = c;
        }
      }
      movido = true;
      DistribucionCambiada();
    }
  }
  // A release on the grabbed column drops the grab without moving anything.
  if (columna == ColumnaOrigen) ColumnaOrigen = -1;
  // Width and grid columns are recomputed and the columns regrouped on every release, moved or
  // not. The per-level state is marked stale.
  ColumnasUsadas = CalcularColumnasUsadas();
  columnasRejilla_ = ColumnasUsadas + 1 + (Flexible() ? 1 : 0);
  AgruparColumnasDistrib(ConexionDistrib);
  CombinacionesPreparadas = 0;
  return movido;
}
