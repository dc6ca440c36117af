/*
 * Lays out the assignment lines as a cross table of two entity kinds and edits them through its
 * cells. LeerOrdenes reads the row and column orders from the tables. Construir turns those orders
 * into position lists and sizes the row-major cell store. Llenar then places each line by its
 * resolved references, so LeerOrdenes must run first for the orders to be current. Pairs are later
 * matched by text (UneElPar), so lines created or moved here are found before their references are
 * resolved. A record is freed by emptying its subject, and that empty subject is also how
 * LineaLibrePGA finds a free record.
 */
#include "dataentry/CuadroPGA.h"

#include <algorithm>
#include <cstring>

#include "model/Busquedas.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "platform/Tabla.h"
#include "shell/Modulo.h"

TCuadroPGA EstadoPGA;

namespace {

using TextoLinea = char[11];

// The line's text of an entity kind: PROF, GRUP or ASIG.
TextoLinea& CampoLinea(TLineaAsig& l, char tipo) { return tipo == 'P' ? l.PROF : tipo == 'G' ? l.GRUP : l.ASIG; }
// Read-only twin of the one above; like it, any kind but 'P' or 'G' falls to ASIG, so callers must
// pass only valid kinds.
const TextoLinea& CampoLinea(const TLineaAsig& l, char tipo) {
  return tipo == 'P' ? l.PROF : tipo == 'G' ? l.GRUP : l.ASIG;
}

// Construir uses this to refuse any axis kind outside the three letters.
bool TipoValido(char tipo) { return tipo == 'P' || tipo == 'G' || tipo == 'A'; }

// The record numbers of a table's rows in the order it shows, those below `tope` only.
std::vector<int32_t> OrdenDe(Tabla& t, int32_t tope) {
  std::vector<int32_t> orden;
  // A closed table is opened so it can be walked.
  if (!t.Activa()) t.Abrir();
  // The bookmark and the disabled controls let the walk visit every row without the windows bound
  // to the table following it or losing their row.
  const uint32_t marca = t.Marcador();
  t.DeshabilitarControles();
  for (t.Primero(); !t.Eof(); t.Siguiente()) {
    const int32_t id = t.Campo("ID").Entero();
    // Rows whose ID is out of range are left out, so the list can be shorter than the table; with
    // tope 1000, ID 1000 is dropped.
    if (id >= 0 && id < tope) orden.push_back(id);
  }
  t.IrAMarcador(marca);
  t.HabilitarControles();
  return orden;
}

// The list position of every record number (its first place), -1 where none.
std::vector<int32_t> Posiciones(const std::vector<int32_t>& orden, int32_t capacidad) {
  // A negative capacity gives an empty vector.
  std::vector<int32_t> pos(static_cast<size_t>(std::max(capacidad, 0)), -1);
  // Walking from the back leaves each record at its first place: for orden {7, 3, 7}, pos[7] ends
  // as 0 and pos[3] as 1.
  for (size_t p = orden.size(); p-- > 0;)
    if (orden[p] >= 0 && orden[p] < capacidad) pos[static_cast<size_t>(orden[p])] = static_cast<int32_t>(p);
  return pos;
}

// A number typed into the panel: the value of its leading digits, 0 when none.
long ValorTecleado(const std::string& texto) {
  // An all-blank text gives npos, and the loop then reads nothing.
  size_t i = texto.find_first_not_of(' ');
  long v = 0;
  // The loop stops at the first non-digit, or once v reaches 100000, so at most one more digit is
  // added and the value stays below 1000000; " 12a" gives 12.
  for (; i < texto.size() && texto[i] >= '0' && texto[i] <= '9' && v < 100000; ++i) v = v * 10 + (texto[i] - '0');
  return v;
}

int16_t NumeroOpcional(const std::string& texto) {
  const long v = ValorTecleado(texto);
  // Zero or no digits give NO_USADO; larger values are clamped, so "40000" gives 32767.
  return static_cast<int16_t>(v >= 1 ? std::min(v, 32767L) : NO_USADO);
}

// These use the 0x00BBGGRR layout of ColoresPGA, so AMARILLO has full red and green.
constexpr uint32_t NEGRO = 0x000000, BLANCO = 0xFFFFFF, GRIS = 0x808080, AMARILLO = 0x00FFFF;

}  // namespace

int32_t LineaLibrePGA() {
  for (int32_t i = 0; i < MaxLineasAsig; ++i)
    if (LineasAsig[i].ASIG[0] == '\0') {
      // The count is raised to include the record found: a free record 12 with NumLineasAsig at 10
      // makes it 13.
      NumLineasAsig = std::max(NumLineasAsig, i + 1);
      return i;
    }
  return -1;
}

void LiberarLineaPGA(int32_t linea) {
  // An index that ObtenerLinea does not map to a line is ignored.
  TLineaAsig* l = ObtenerLinea(linea);
  if (!l) return;
  VaciarLineaAsig(*l);
  // After the line is emptied, its grid is filled with MARCA_LIBRE.
  std::memset(l->Cuadro, MARCA_LIBRE, sizeof l->Cuadro);
}

// ----------------------------------------------------------------------------- layout

void TCuadroPGA::LeerOrdenes() {
  TDataMod& dm = *DataMod;
  // Each list is capped both by MAX_ORDEN and by the model's capacity for its kind.
  OrdenNomAsg = OrdenDe(dm.TablaNomAsg, std::min(MAX_ORDEN, MaxNomAsig));
  OrdenProf = OrdenDe(dm.TablaProf, std::min(MAX_ORDEN, MaxProfesores));
  OrdenGrup = OrdenDe(dm.TablaGrup, std::min(MAX_ORDEN, MaxGrupos));
}

void TCuadroPGA::Construir(char filas, char columnas) {
  TipoFilas = filas;
  TipoColumnas = columnas;
  // Positions are rebuilt from whatever the order lists hold now.
  posNomAsg_ = Posiciones(OrdenNomAsg, MaxNomAsig);
  posProf_ = Posiciones(OrdenProf, MaxProfesores);
  posGrup_ = Posiciones(OrdenGrup, MaxGrupos);
  // Two equal kinds, or an unknown letter, lay out a 0 x 0 table.
  const bool valido = TipoValido(filas) && TipoValido(columnas) && filas != columnas;
  filas_ = valido ? static_cast<int>(Orden(filas).size()) : 0;
  columnas_ = valido ? static_cast<int>(Orden(columnas).size()) : 0;
  Llenar();
}

void TCuadroPGA::Llenar() {
  // Every cell starts empty (NO_USADO) before the lines are placed.
  celdas_.assign(static_cast<size_t>(filas_) * static_cast<size_t>(columnas_), static_cast<int16_t>(NO_USADO));
  if (filas_ == 0 || columnas_ == 0) return;
  auto referencia = [](const TLineaAsig& l, char tipo) {
    return tipo == 'P' ? l.IdxProf : tipo == 'G' ? l.IdxGrupo : l.IdxAsig;
  };
  // A line whose row or column entity is not listed stays out of the table; a later line of the
  // same pair overwrites an earlier one in its cell.
  for (int32_t i = 0; i < LineasARecorrer(); ++i) {
    const TLineaAsig& l = LineasAsig[i];
    const int32_t f = Posicion(TipoFilas, referencia(l, TipoFilas));
    const int32_t c = Posicion(TipoColumnas, referencia(l, TipoColumnas));
    // Plus one because cells count from 1.
    if (f >= 0 && c >= 0) FijarCelda(i, f + 1, c + 1);
  }
}

const std::vector<int32_t>& TCuadroPGA::Orden(char tipo) const {
  return tipo == 'P' ? OrdenProf : tipo == 'G' ? OrdenGrup : OrdenNomAsg;
}

int32_t TCuadroPGA::Posicion(char tipo, int32_t registro) const {
  // Gives -1 for a record beyond the list's capacity or one that is not listed.
  const std::vector<int32_t>& pos = tipo == 'P' ? posProf_ : tipo == 'G' ? posGrup_ : posNomAsg_;
  return registro >= 0 && static_cast<size_t>(registro) < pos.size() ? pos[static_cast<size_t>(registro)] : -1;
}

// Rows 'P' with columns 'A' give 'G'.
char TCuadroPGA::TipoTercero() const {
  if (TipoFilas != 'P' && TipoColumnas != 'P') return 'P';
  if (TipoFilas != 'G' && TipoColumnas != 'G') return 'G';
  return 'A';
}

const char* TCuadroPGA::CampoDe(char tipo) { return tipo == 'P' ? "PROF" : tipo == 'G' ? "GRUP" : "ASIG"; }

std::string TCuadroPGA::Abreviatura(char tipo, int32_t registro) {
  // registro is a record number, not a list position; a negative one, or one past the capacity,
  // gives "".
  if (registro < 0) return "";
  if (tipo == 'A') return registro < MaxNomAsig ? LeerCadena(NomAsigs[registro].ABREV) : "";
  const TEntidad* e = tipo == 'P' ? Profesores : Grupos;
  return registro < CapacidadEntidades(e) ? LeerCadena(e[registro].ABREV) : "";
}

std::string TCuadroPGA::AbrevFila(int fila) const {
  const std::vector<int32_t>& orden = Orden(TipoFilas);
  // Rows count from 1, so row 1 is orden[0]; row 0 and rows past the list give "".
  return fila >= 1 && static_cast<size_t>(fila) <= orden.size() ? Abreviatura(TipoFilas, orden[fila - 1]) : "";
}

std::string TCuadroPGA::AbrevColumna(int columna) const {
  const std::vector<int32_t>& orden = Orden(TipoColumnas);
  return columna >= 1 && static_cast<size_t>(columna) <= orden.size() ? Abreviatura(TipoColumnas, orden[columna - 1])
                                                                       : "";
}

// ------------------------------------------------------------------------------ cells

int32_t TCuadroPGA::Celda(int fila, int columna) const {
  if (fila < 1 || fila > filas_ || columna < 1 || columna > columnas_) return NO_USADO;
  // Row-major index: with 3 columns, cell (2, 1) is entry 3.
  return celdas_[static_cast<size_t>(fila - 1) * static_cast<size_t>(columnas_) + static_cast<size_t>(columna - 1)];
}

void TCuadroPGA::FijarCelda(int32_t linea, int fila, int columna) {
  // Out-of-range cells are ignored, so callers need not check bounds first.
  if (fila < 1 || fila > filas_ || columna < 1 || columna > columnas_) return;
  celdas_[static_cast<size_t>(fila - 1) * static_cast<size_t>(columnas_) + static_cast<size_t>(columna - 1)] =
      static_cast<int16_t>(linea);
}

std::string TCuadroPGA::Texto(int fila, int columna) const {
  // Row 0 (the heading) and rows past the table give ""; column 0 shows the row entity.
  if (fila < 1 || fila > filas_) return "";
  if (columna == 0) return AbrevFila(fila);
  const TLineaAsig* l = ObtenerLinea(Celda(fila, columna));
  // An empty cell gives "".
  return l ? LeerCadena(CampoLinea(*l, TipoTercero())) : "";
}

bool TCuadroPGA::UneElPar(const TLineaAsig& l, const std::string& fila, const std::string& columna) const {
  // Compares the line's texts, not its references, so lines created or moved here still match
  // while their references are unresolved.
  return LeerCadena(CampoLinea(l, TipoFilas)) == fila && LeerCadena(CampoLinea(l, TipoColumnas)) == columna;
}

int TCuadroPGA::LineasDelPar(int fila, int columna) const {
  const std::string f = AbrevFila(fila), c = AbrevColumna(columna);
  int n = 0;
  // Counts every line of the pair, whether or not the cell shows it.
  for (int32_t i = 0; i < LineasARecorrer(); ++i) n += UneElPar(LineasAsig[i], f, c);
  return n;
}

ColoresPGA TCuadroPGA::Colores(int fila, int columna) const {
  ColoresPGA r;
  // Heading cells keep the system colours.
  if (fila < 1 || columna < 1) return r;
  const int32_t p = Celda(fila, columna);
  if (const TLineaAsig* lp = ObtenerLinea(p)) {
    const TLineaAsig* lq = ObtenerLinea(Celda(FilaActual, ColumnaActual));
    const bool conectada = EsConexion(lp->NCON);
    // The current cell's line, and any line sharing its connection number, is drawn as white text
    // on black.
    if (lq && (p == Celda(FilaActual, ColumnaActual) || (conectada && lp->NCON == lq->NCON))) {
      r = {false, NEGRO, BLANCO};
    } else if (conectada) {
      // Any other connected line takes its connection's colours.
      r = {false, static_cast<uint32_t>(Conexiones[lp->NCON].COLORFONDO),
           static_cast<uint32_t>(Conexiones[lp->NCON].COLORFUENT)};
    } else {
      // An unconnected line takes its subject's colours when the subject is found; otherwise the
      // system colours stay.
      const int32_t s = BuscaAsignatura(lp->ASIG, -1);
      if (s >= 0 && s < MaxNomAsig)
        r = {false, static_cast<uint32_t>(NomAsigs[s].COLORFONDO), static_cast<uint32_t>(NomAsigs[s].COLORFUENT)};
    }
  }
  if (fila == FilaActual && columna == ColumnaActual) {
    const int n = LineasDelPar(fila, columna);
    // Grey with yellow text marks pair lines the current cell hides: more than one line of the
    // pair, or one line while the cell shows none.
    if (n > 1 || (n == 1 && p == NO_USADO)) r = {false, GRIS, AMARILLO};
  }
  return r;
}

// ---------------------------------------------------------------------------- editing

void TCuadroPGA::OtraLinea(int fila, int columna) {
  // Heading cells are ignored.
  if (fila < 1 || columna < 1) return;
  const int32_t actual = Celda(fila, columna);
  const TLineaAsig* l = ObtenerLinea(actual);
  // The pair comes from the shown line's texts when there is one, otherwise from the row and
  // column headings.
  const std::string f = l ? LeerCadena(CampoLinea(*l, TipoFilas)) : AbrevFila(fila);
  const std::string c = l ? LeerCadena(CampoLinea(*l, TipoColumnas)) : AbrevColumna(columna);
  const int32_t n = LineasARecorrer();
  const int64_t inicio = l ? actual + 1 : 30000;
  int32_t hallada = NO_USADO;
  for (int64_t k = inicio; n > 0 && k < inicio + n; ++k) {
    const auto m = static_cast<int32_t>(k % n);
    if (m == actual) continue;
    if (UneElPar(LineasAsig[m], f, c)) {
      hallada = m;
      break;
    }
  }
  // When no other line matches, the cell is left empty.
  FijarCelda(hallada, fila, columna);
}

void TCuadroPGA::NuevaAsig(int fila, int columna) {
  // Only the cell's reference is cleared; the line record is untouched.
  if (Celda(fila, columna) != NO_USADO) FijarCelda(NO_USADO, fila, columna);
}

void TCuadroPGA::PonerEntidades(TLineaAsig& l, int fila, int columna) const {
  // Overwrites the row and column entity texts with the cell's headings; the third element stays.
  PonerCadena(CampoLinea(l, TipoColumnas), AbrevColumna(columna));
  PonerCadena(CampoLinea(l, TipoFilas), AbrevFila(fila));
}

int32_t TCuadroPGA::NuevaLinea(const TLineaAsig& copia, int fila, int columna) {
  // Gives NO_USADO when every record holds a subject.
  const int32_t i = LineaLibrePGA();
  if (i < 0) return NO_USADO;
  TLineaAsig& l = LineasAsig[i];
  std::memcpy(&l, &copia, sizeof l);
  // The copy's number is replaced by its new record index.
  l.Numero = i;
  PonerEntidades(l, fila, columna);
  return i;
}

int32_t TCuadroPGA::VolcarPanel(int fila, int columna, const ValoresPanelPGA& v) {
  // Only data cells are written.
  if (fila < 1 || columna < 1 || fila > filas_ || columna > columnas_) return NO_USADO;
  int32_t linea = Celda(fila, columna);
  if (linea == NO_USADO) {
    // An empty cell with no chosen third element gets nothing.
    if (TextoCelda.empty()) return NO_USADO;
    // A new line of the cell's pair, its third element the one chosen; a record left free
    // keeps nothing of a line it held before.
    TLineaAsig nueva;
    VaciarLineaAsig(nueva);
    std::memset(nueva.Cuadro, MARCA_LIBRE, sizeof nueva.Cuadro);
    PonerCadena(CampoLinea(nueva, TipoTercero()), TextoCelda);
    linea = NuevaLinea(nueva, fila, columna);
    if (linea == NO_USADO) return NO_USADO;
    // TextoCelda is used up once the line exists, so the next empty cell needs a new choice.
    TextoCelda.clear();
    FijarCelda(linea, fila, columna);
  }
  TLineaAsig& l = LineasAsig[linea];
  PonerCadena(l.AULA0, v.Aula);
  PonerCadena(l.ACTIV, v.Actividad);
  // The pupil count is clamped to 32767; empty or non-numeric text gives 0.
  l.NALUM = static_cast<int16_t>(std::min(ValorTecleado(v.NAlum), 32767L));
  PonerCadena(l.NHORAS, v.NHoras);
  PonerCadena(l.SESI, v.Sesiones);
  // Single-character fields take the first character typed, or '\0' when nothing was typed.
  l.TIPO = v.Tipo.empty() ? '\0' : v.Tipo[0];
  l.EDIFICIO = v.Edificio.empty() ? '\0' : v.Edificio[0];
  l.NCON = NumeroOpcional(v.NCon);
  l.NCONFLEX = NumeroOpcional(v.NConFlex);
  l.NIVELCON = NumeroOpcional(v.NivelCon);
  PonerCadena(l.SESICON, v.SesiCon);
  return linea;
}

bool TCuadroPGA::Mover(int filaOrigen, int columnaOrigen, int filaDestino, int columnaDestino) {
  // A drop on its own cell, or outside the data cells, moves nothing.
  if (filaDestino == filaOrigen && columnaDestino == columnaOrigen) return false;
  if (filaDestino < 1 || filaDestino > filas_ || columnaDestino < 1 || columnaDestino > columnas_) return false;
  const int32_t origen = Celda(filaOrigen, columnaOrigen);
  if (origen == NO_USADO) return false;
  // The line is copied before its record is freed, because freeing empties it.
  const TLineaAsig arrastrada = LineasAsig[origen];
  LiberarLineaPGA(origen);
  FijarCelda(NO_USADO, filaOrigen, columnaOrigen);
  // The source cell then shows another line of its old pair, if there is one.
  OtraLinea(filaOrigen, columnaOrigen);
  // The record just freed is free for it, so the move always finds one.
  const int32_t destino = NuevaLinea(arrastrada, filaDestino, columnaDestino);
  // A pending third-element choice is dropped.
  TextoCelda.clear();
  FijarCelda(destino, filaDestino, columnaDestino);
  ModificacionDatos = 1;
  return destino != NO_USADO;
}

bool TCuadroPGA::Cortar(int fila, int columna) {
  if (fila < 1 || columna < 1) return false;
  // Clearing first leaves nothing held when the cell is empty, since HayPortapapeles checks the
  // subject.
  std::memset(&Portapapeles, 0, sizeof Portapapeles);
  const int32_t linea = Celda(fila, columna);
  if (linea == NO_USADO) return false;
  Portapapeles = LineasAsig[linea];
  LiberarLineaPGA(linea);
  FijarCelda(NO_USADO, fila, columna);
  // As in Mover, the cell then shows another line of its pair.
  OtraLinea(fila, columna);
  ModificacionDatos = 1;
  return true;
}

bool TCuadroPGA::Copiar(int fila, int columna) {
  if (fila < 1 || columna < 1) return false;
  // As in Cortar, copying an empty cell leaves the clipboard empty.
  std::memset(&Portapapeles, 0, sizeof Portapapeles);
  const int32_t linea = Celda(fila, columna);
  if (linea == NO_USADO) return false;
  Portapapeles = LineasAsig[linea];
  return true;
}

bool TCuadroPGA::Pegar(int fila, int columna) {
  ModificacionDatos = 1;
  if (fila < 1 || columna < 1 || fila > filas_ || columna > columnas_ || !HayPortapapeles()) return false;
  // The held line stays held, so each paste makes another record.
  const int32_t linea = NuevaLinea(Portapapeles, fila, columna);
  if (linea == NO_USADO) return false;
  FijarCelda(linea, fila, columna);
  return true;
}

bool TCuadroPGA::Borrar(int fila, int columna) {
  ModificacionDatos = 1;
  if (fila < 1 || columna < 1) return false;
  // Deleting also drops whatever the clipboard held.
  std::memset(&Portapapeles, 0, sizeof Portapapeles);
  const int32_t linea = Celda(fila, columna);
  if (linea == NO_USADO) return false;
  LiberarLineaPGA(linea);
  FijarCelda(NO_USADO, fila, columna);
  return true;
}
