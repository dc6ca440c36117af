/*
 * Builds and rearranges each connection's distribution matrix: a row-major grid of TCeldaDistrib
 * with one row per member line (normal connections) or per non-empty level (flexible ones), one
 * column per slot of the week, and a summary row below them whose Unidad holds block numbers.
 * CrearDistribucion reads the members and each line's connected-session codes, fills the rows,
 * then restores the previous preparation's matrix when it holds the same cells. OtraDistribucion,
 * RotarFilaDistrib and AgruparColumnasDistrib then reorder flexible rows and number column blocks,
 * sharing ColumnaMovible, EstadoCombinacion and the group counter UltimoGrupoSesiones.
 */
#include "model/Distribucion.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <tuple>
#include <vector>

#include "model/Claves.h"
#include "model/Globales.h"
#include "model/Modelo.h"

// Connection whose previous arrangement CrearDistribucion does not restore.
int32_t ConexionRecalculo = NO_USADO;
// Last group number given out; CrearDistribucion resets it to -1, so the first group of each
// connection is 0.
int32_t UltimoGrupoSesiones = -1;
// Per-row turn counters of the odometer in OtraDistribucion.
int32_t EstadoCombinacion[FILAS_COMBINACION];
// 1 where a column may take part in rotations, 0 where OtraDistribucion found a placed unit in it.
int32_t ColumnaMovible[CASILLAS_SEMANA];

namespace {
// Until an enumeration marks the placed columns, every column may move.
const bool ColumnasMoviblesIniciales = [] {
  for (int32_t& m : ColumnaMovible) m = 1;
  return true;
}();
}  // namespace

namespace {

constexpr int16_t SIN_CONEXION = static_cast<int16_t>(NO_USADO);
constexpr int MAX_CODIGOS = MAX_CODIGOS_CONEX;  // codes of one line's connected sessions

bool ConexionValida(int n) { return n >= 0 && n < MAX_CONEXIONES && Conexiones != nullptr; }

// Row-major: with 60 columns, row 2 column 5 is cell 125; the summary row is row c.Filas.
TCeldaDistrib& Celda(const TConexion& c, int fila, int columna) {
  return c.Celdas()[fila * c.Columnas + columna];
}

bool EsLineaReal(int32_t linea) { return linea >= 0 && linea < MaxLineasAsig && linea != NO_USADO; }

// The member lines of connection n, in list order.
std::vector<int32_t> Miembros(int n) {
  // Reads at most LineasConexion[n] entries, stops at the first negative one and skips numbers
  // outside the line array.
  std::vector<int32_t> r;
  const int32_t* lista = Conexiones[n].Lineas();
  if (lista == nullptr) return r;
  for (int k = 0; k < LineasConexion[n]; k++) {
    if (lista[k] < 0) break;
    if (EsLineaReal(lista[k])) r.push_back(lista[k]);
  }
  return r;
}

// The connected-session codes of a line (at most MAX_CODIGOS, zero-terminated).
const char* CodigosConexion(int32_t linea) {
  static const char ninguno[1] = {0};
  const TLineaAux* aux = ObtenerLineaAux(linea);
  return aux != nullptr ? aux->CodigosConex : ninguno;
}

bool EsLongitud(int c) { return c != '(' && c != ')' && c != '.' && c > 0; }

// Units of the sessions that follow a '(' or an inner '.': up to the next ')' (and, when
// asked, the next '.').
int SumaUnidades(const char* codigos, int desde, int u, bool hastaPunto) {
  // Example: after a '(' the lengths 4 and 2 and then ')' with u = 2 give 2 + 1 = 3 units.
  int suma = 0;
  for (int k = desde; k < MAX_CODIGOS && codigos[k] != 0; k++) {
    const int c = static_cast<signed char>(codigos[k]);
    if (c == ')' || (hastaPunto && c == '.')) break;
    if (EsLongitud(c)) suma += c / u;
  }
  return suma;
}

int16_t NconDe(int32_t linea) { return LineasAsig[linea].NCON; }
bool TieneNcon(int32_t linea) { return NconDe(linea) != SIN_CONEXION; }

bool ComparteProfesorOAula(int32_t a, int32_t b) {
  const TLineaAsig& la = LineasAsig[a];
  const TLineaAsig& lb = LineasAsig[b];
  return (la.IdxProf != NO_USADO && la.IdxProf == lb.IdxProf) ||
         (la.IdxAula != NO_USADO && la.IdxAula == lb.IdxAula);
}

// Fills the cells of one session of length c from column j on.
void Rellenar(const TConexion& con, int fila, int& j, int c, int& i, int m, int32_t linea, int16_t conexion) {
  // One cell per unit: c = 4 with u = 2 fills columns j and j + 1 and leaves j two columns on.
  // OrdenUnidad advances only inside a group of 2 or more units; writing stops at the last column.
  const int u = UnidadSesion();
  for (int h = 0; h < c && j < con.Columnas; h += u) {
    TCeldaDistrib& celda = Celda(con, fila, j);
    celda.Linea = linea;
    celda.Unidad = static_cast<uint8_t>(u);
    celda.OrdenUnidad = static_cast<int16_t>(i);
    celda.NumUnidades = static_cast<int16_t>(m);
    celda.Conexion = conexion;
    celda.GrupoUnidades = static_cast<int16_t>(m >= 2 ? UltimoGrupoSesiones : NO_USADO);
    if (m >= 2) i++;
    j++;
  }
}

// Where a line's codes stand in the sessions of a group: i counts the sessions already
// placed in it, m is its length in units; outside a group m is 1.
struct EstadoGrupo {
  int i = 0, m = 1;
  bool enGrupo = false;
};

void AbrirGrupo(EstadoGrupo& g, int m) {
  g.m = m;
  g.i = 0;
  UltimoGrupoSesiones++;
  g.enGrupo = true;
}

void CerrarGrupo(EstadoGrupo& g) {
  g.i = 0;
  g.m = 1;
  g.enGrupo = false;
}

// A session longer than the unit outside a group is a group of its own while it is placed.
void EmpezarSesion(EstadoGrupo& g, int c, int u) {
  // A session of at most one unit keeps the current m; a longer one takes m = c / u (6 / 2 = 3)
  // and, outside a group, a new group number.
  if (c <= u) return;
  g.m = c / u;
  if (g.m > 1 && !g.enGrupo) {
    g.i = 0;
    UltimoGrupoSesiones++;
  }
}

void AcabarSesion(EstadoGrupo& g, int c, int u) {
  if (c > u && !g.enGrupo) {
    g.i = 0;
    g.m = 1;
  }
}

void IniciarCeldas(TCeldaDistrib* celdas, size_t n) {
  for (size_t k = 0; k < n; k++) IniciaCelda(&celdas[k]);
}

// A fresh matrix of (filas + 1) x columnas cells and one more, every cell initialised.
bool ReservarMatriz(TConexion& con, int filas, int columnas) {
  // On failure the memory warning is shown, LineasAux is freed, and the connection is left with no
  // cells and Filas and Columnas 0.
  LiberarMatriz(con);
  // Row `filas` is the summary row; one spare cell follows it.
  const size_t n = static_cast<size_t>(filas + 1) * columnas + 1;
  TCeldaDistrib* celdas = new (std::nothrow) TCeldaDistrib[n];
  if (celdas == nullptr) {
    con.Filas = con.Columnas = 0;
    AvisoMemoria("EN ASIGNACLAV 2");
    LiberarLineasAux();
    return false;
  }
  IniciarCeldas(celdas, n);
  con.Celdas() = celdas;
  con.Filas = filas;
  con.Columnas = columnas;
  return true;
}

int ColumnasMatriz() {
  // E.g. 5 days x 6 hours x 2 with half hours on gives 60; the clamp keeps at least one column and
  // at most CASILLAS_SEMANA.
  const int c = NumDias * HorasDia * (1 + MediasHoras);
  return std::clamp(c, 1, CASILLAS_SEMANA);
}

// ---- Normal connections: one row per member line ----

void ConstruirFilaNormal(const TConexion& con, int n, int fila, int32_t linea) {
  const int u = UnidadSesion();
  const char* codigos = CodigosConexion(linea);
  int j = 0;
  EstadoGrupo g;
  // A normal row lays the line's codes out left to right from column 0, one column per unit or
  // dot.
  for (int k = 0; k < MAX_CODIGOS && codigos[k] != 0; k++) {
    const int c = static_cast<signed char>(codigos[k]);
    if (c == '(') {
      AbrirGrupo(g, SumaUnidades(codigos, k + 1, u, true));
    } else if (c == ')') {
      CerrarGrupo(g);
    } else if (c == '.') {
      // Inside a group a dot leaves its column without a line but with Unidad 1, the gap mark
      // AgruparColumnasDistrib reads, and the count restarts with the units up to the next dot or
      // ')'; outside a group it only skips a column.
      if (g.enGrupo) {
        if (j < con.Columnas) Celda(con, fila, j).Unidad = 1;  // a gap inside the group
        g.i = 0;
        g.m = std::max(1, SumaUnidades(codigos, k + 1, u, true));
      } else {
        g.i = 0;
        g.m = 1;
      }
      j++;
    } else {
      EmpezarSesion(g, c, u);
      Rellenar(con, fila, j, c, g.i, g.m, linea, static_cast<int16_t>(n));
      AcabarSesion(g, c, u);
    }
  }
}

bool ConstruirNormal(int n, const std::vector<int32_t>& miembros) {
  TConexion& con = Conexiones[n];
  // One row per member in list order, so the summary row is at index miembros.size().
  if (!ReservarMatriz(con, static_cast<int>(miembros.size()), ColumnasMatriz())) return false;
  for (size_t r = 0; r < miembros.size(); r++) ConstruirFilaNormal(con, n, static_cast<int>(r), miembros[r]);
  return true;
}

// ---- Flexible connections: one row per level ----

bool FilaAnteriorConNcon(const TConexion& con, int columna, int fila, int16_t ncon) {
  for (int q = 0; q < fila; q++) {
    const int32_t l = Celda(con, q, columna).Linea;
    if (EsLineaReal(l) && NconDe(l) == ncon) return true;
  }
  return false;
}

bool NconEnFilasAnteriores(const TConexion& con, int fila, int16_t ncon) {
  for (int k = 0; k < con.Columnas; k++)
    if (FilaAnteriorConNcon(con, k, fila, ncon)) return true;
  return false;
}

// First column of a run of `largo` consecutive columns where row `fila` can take the line;
// -1 when there is none. A line of a normal connection already present in an earlier row
// goes where that connection stands.
int BuscarTramo(int n, int32_t linea, int fila, int largo) {
  const TConexion& con = Conexiones[n];
  const int16_t ncon = NconDe(linea);
  // Once a line of the same normal connection stands in an earlier row, this line may only use
  // columns that connection already holds, keeping the connection's lines aligned; otherwise any
  // column where it does not clash.
  const bool seguirNcon = ncon != SIN_CONEXION && NconEnFilasAnteriores(con, fila, ncon);
  int tramo = 0;
  for (int k = 0; k < con.Columnas; k++) {
    bool vale = Celda(con, fila, k).Linea == NO_USADO;
    if (vale) vale = seguirNcon ? FilaAnteriorConNcon(con, k, fila, ncon) : ChocaEnColumna(n, linea, k) == 0;
    if (!vale) {
      tramo = 0;
      continue;
    }
    // Example: largo 2 with column 0 taken and columns 1 and 2 free returns 1.
    if (++tramo >= largo) return k - largo + 1;
  }
  return -1;
}

// Places the sessions of the lines of one level into row `fila`; false at the first session
// that finds no room (the remaining lines are not tried).
bool ColocarNivel(int n, const std::vector<int32_t>& lineas, int fila) {
  const TConexion& con = Conexiones[n];
  const int u = UnidadSesion();
  for (int32_t linea : lineas) {
    const char* codigos = CodigosConexion(linea);
    EstadoGrupo g;
    for (int k = 0; k < MAX_CODIGOS && codigos[k] != 0; k++) {
      const int c = static_cast<signed char>(codigos[k]);
      if (c == '(') {
        // Here a group's units run up to ')' across any dots, since a level row keeps no gap
        // marks.
        AbrirGrupo(g, SumaUnidades(codigos, k + 1, u, false));
      } else if (c == ')') {
        CerrarGrupo(g);
      } else if (c == '.') {
        g.i = 0;
        g.m = 1;
      } else if (c > 0) {
        EmpezarSesion(g, c, u);
        // A session needs ceil(c / u) columns: c = 3 with u = 2 takes 2.
        int j = BuscarTramo(n, linea, fila, (c + u - 1) / u);
        // Cells written for earlier lines stay; ConstruirFlexible clears the row before the next
        // ordering.
        if (j < 0) return false;
        Rellenar(con, fila, j, c, g.i, g.m, linea, NconDe(linea));
        AcabarSesion(g, c, u);
      }
    }
  }
  return true;
}

int UltimaColumnaFila(const TConexion& con, int fila) {
  for (int k = con.Columnas - 1; k >= 0; k--)
    if (Celda(con, fila, k).Linea != NO_USADO) return k;
  return -1;
}

// n! capped: enough to compare with the 1000 orderings a level may try.
uint64_t FactorialAcotado(int n) {
  uint64_t f = 1;
  // Stops once past a million: any count from 7 on (7! = 5040) already exceeds the 1001 orderings
  // a phase can try.
  for (int k = 2; k <= n && f <= 1000000; k++) f *= static_cast<uint64_t>(k);
  return f;
}

bool ConstruirFlexible(int n, const std::vector<int32_t>& miembros) {
  TConexion& con = Conexiones[n];
  int maximo = -1;
  for (int32_t l : miembros) maximo = std::max<int>(maximo, LineasAsig[l].NIVELCON);
  // A flexible connection needs its highest level between 1 and MAX_NIVEL_CONEXION; otherwise it
  // gets no matrix and CrearDistribucion returns 0.
  if (maximo < 1 || maximo > MAX_NIVEL_CONEXION) {
    LiberarMatriz(con);
    con.Filas = con.Columnas = 0;
    return false;
  }
  const int u = UnidadSesion();
  // maximo + 1 rows cover levels 0 to maximo, but rows are filled only for non-empty levels and
  // Filas becomes the count filled.
  if (!ReservarMatriz(con, maximo + 1, ColumnasMatriz())) return false;

  // Width of the busiest level and the lines of each level (members with a level outside
  // 0 .. 20 take no part).
  std::vector<std::vector<int32_t>> niveles(MAX_NIVEL_CONEXION + 1);
  int anchoNecesario = 0;
  std::vector<int> suma(MAX_NIVEL_CONEXION + 1, 0);
  for (int32_t l : miembros) {
    const int nivel = LineasAsig[l].NIVELCON;
    if (nivel < 0 || nivel > MAX_NIVEL_CONEXION) continue;
    const char* codigos = CodigosConexion(l);
    for (int k = 0; k < MAX_CODIGOS && codigos[k] != 0; k++) {
      const int c = static_cast<signed char>(codigos[k]);
      // Raw lengths of every member of the level are summed, including members past
      // MAX_LINEAS_NIVEL that are left out of niveles.
      if (EsLongitud(c)) suma[nivel] += c;
    }
    if (niveles[nivel].size() < MAX_LINEAS_NIVEL) niveles[nivel].push_back(l);
  }
  for (int s : suma) anchoNecesario = std::max(anchoNecesario, s / u);

  int fila = 0;
  uint8_t permutacion[MAX_LINEAS_NIVEL];
  for (int nivel = 0; nivel <= maximo; nivel++) {
    const std::vector<int32_t>& tabla = niveles[nivel];
    const int cuenta = static_cast<int>(tabla.size());
    if (cuenta == 0) continue;
    std::vector<int32_t> orden = tabla;
    uint32_t numero = 0;
    // Phase 1 accepts a row with every session placed that ends before anchoNecesario, phase 2 any
    // row with every session placed, phase 3 whatever was placed. Each phase tries orderings 0 to
    // min(1000, cuenta! - 1): 3 lines try 6 per phase.
    int fase = 1;
    const uint64_t ordenes = FactorialAcotado(cuenta);
    for (;;) {
      const bool fallo = !ColocarNivel(n, orden, fila);
      const int ultima = UltimaColumnaFila(con, fila);
      // A busiest level wider than the matrix cannot satisfy phases 1 or 2, so the first row built
      // is accepted.
      if (anchoNecesario > con.Columnas) fase = 3;
      if ((fase >= 3 || !fallo) && (fase != 1 || ultima < anchoNecesario)) {
        fila++;
        break;
      }
      // The rejected row is emptied before the next ordering is tried.
      for (int k = 0; k < con.Columnas; k++) IniciaCelda(&Celda(con, fila, k));
      if (numero < 1000 && numero + 1 < ordenes) {
        numero++;
      } else {
        numero = 0;
        fase++;
      }
      GenerarPermutacion(cuenta, numero, permutacion);
      for (int k = 0; k < cuenta; k++) orden[k] = tabla[permutacion[k]];
    }
  }
  con.Filas = fila;
  return true;
}

// ---- Keeping the arrangement of the previous preparation ----

bool MismaConexionNormal(int32_t a, int32_t b) { return TieneNcon(b) && NconDe(a) == NconDe(b); }

bool MatrizConChoques(const TConexion& con) {
  // A clash is two rows in one column whose lines share a teacher or room, unless the lower one
  // belongs to the same normal connection as the upper.
  for (int k = 0; k < con.Columnas; k++)
    for (int r1 = 0; r1 < con.Filas; r1++) {
      const int32_t a = Celda(con, r1, k).Linea;
      if (!EsLineaReal(a)) continue;
      for (int r2 = r1 + 1; r2 < con.Filas; r2++) {
        const int32_t b = Celda(con, r2, k).Linea;
        if (EsLineaReal(b) && !MismaConexionNormal(a, b) && ComparteProfesorOAula(a, b)) return true;
      }
    }
  return false;
}

// Cells compare equal when both are empty or carry the same unit of the same line: a row
// matches another when their cells are the same multiset.
using ClaveCelda = std::tuple<int32_t, int, int, int, int>;
ClaveCelda Clave(const TCeldaDistrib& c) {
  // Every empty cell maps to one key, whatever its other fields hold.
  if (c.Linea == NO_USADO) return {NO_USADO, 0, 0, 0, 0};
  return {c.Linea, c.Unidad, c.OrdenUnidad, c.NumUnidades, c.GrupoUnidades};
}

bool MismasCeldas(const TConexion& a, const TConexion& b, int fila) {
  std::vector<ClaveCelda> ca, cb;
  for (int k = 0; k < a.Columnas; k++) ca.push_back(Clave(Celda(a, fila, k)));
  for (int k = 0; k < b.Columnas; k++) cb.push_back(Clave(Celda(b, fila, k)));
  // Sorting makes the comparison ignore column order, so a previous row with the same units in
  // other columns still matches.
  std::sort(ca.begin(), ca.end());
  std::sort(cb.begin(), cb.end());
  return ca == cb;
}

void ConservarDistribucionPrevia(int n) {
  if (n == ConexionRecalculo || ConexionesPrevias == nullptr) return;
  TConexion& nueva = Conexiones[n];
  const TConexion& previa = ConexionesPrevias[n];
  // A previous matrix of another shape (days or hours changed) cannot be laid over the new one.
  if (nueva.Celdas() == nullptr || previa.Celdas() == nullptr || nueva.Filas != previa.Filas ||
      nueva.Columnas != previa.Columnas)
    return;
  if (MatrizConChoques(previa)) return;
  for (int r = 0; r < nueva.Filas; r++)
    if (!MismasCeldas(nueva, previa, r)) return;
  // Initialising Filas + 1 rows resets the summary row; the copy then lays the previous rows over,
  // with their column order, Desfase, Posicion and Sesion.
  IniciarCeldas(nueva.Celdas(), static_cast<size_t>(nueva.Filas + 1) * nueva.Columnas);
  std::memcpy(nueva.Celdas(), previa.Celdas(), sizeof(TCeldaDistrib) * nueva.Filas * nueva.Columnas);
}

// ---- Rearranging a flexible connection ----

// One past the highest column holding a line in any row.
int AnchoOcupado(const TConexion& con) {
  int w = 0;
  // The summary row is not counted.
  for (int r = 0; r < con.Filas; r++) w = std::max(w, UltimaColumnaFila(con, r) + 1);
  return w;
}

bool EsUnidadSuelta(const TCeldaDistrib& c) { return c.NumUnidades <= 1; }

// Rotates one step among the movable columns only: with movable columns 0, 2 and 3, column 0 takes
// column 2's cell, 2 takes 3's and 3 takes the old 0; fixed columns keep theirs.
void RotarFila(const TConexion& con, int fila, int ancho) {
  std::vector<int> movibles;
  for (int k = 0; k < ancho; k++)
    if (ColumnaMovible[k]) movibles.push_back(k);
  if (movibles.size() < 2) return;
  const TCeldaDistrib primera = Celda(con, fila, movibles[0]);
  for (size_t k = 0; k + 1 < movibles.size(); k++) Celda(con, fila, movibles[k]) = Celda(con, fila, movibles[k + 1]);
  Celda(con, fila, movibles.back()) = primera;
}

bool FilaEnOrden(const TConexion& con, int q, int k, int ancho) {
  const TCeldaDistrib& a = Celda(con, q, k);
  const TCeldaDistrib& b = Celda(con, q, k + 1);
  // A pair with an empty cell, or two units not in a group, is always in order.
  if (a.Linea == NO_USADO || b.Linea == NO_USADO || (EsUnidadSuelta(a) && EsUnidadSuelta(b))) return true;
  const TCeldaDistrib& inicio = Celda(con, q, 0);
  const TCeldaDistrib& fin = Celda(con, q, ancho - 1);
  if (inicio.Linea != NO_USADO && inicio.OrdenUnidad >= 1) return false;           // continues from nothing
  if (fin.Linea != NO_USADO && fin.OrdenUnidad < fin.NumUnidades - 1) return false;  // left unfinished
  const bool agrupada = a.GrupoUnidades != SIN_CONEXION;
  // Units of one group must follow each other in order, a group's unit that is not its last must
  // be followed by the same group, and a placed grouped unit fails any pair it starts.
  if (agrupada && b.GrupoUnidades == a.GrupoUnidades && b.OrdenUnidad != a.OrdenUnidad + 1) return false;
  if (agrupada && a.OrdenUnidad < a.NumUnidades - 1 && b.GrupoUnidades != a.GrupoUnidades) return false;
  if (agrupada && a.Posicion >= 0) return false;
  return true;
}

bool DistribucionValida(int n, int r, const std::vector<int>& filas, int ancho) {
  const TConexion& con = Conexiones[n];
  // Order is checked only at columns where row r holds a line, but in every tied row; then no line
  // of those rows may clash in its column.
  for (int k = 0; k + 1 < ancho; k++) {
    if (Celda(con, r, k).Linea == NO_USADO) continue;
    for (int q : filas)
      if (!FilaEnOrden(con, q, k, ancho)) return false;
  }
  for (int q : filas)
    for (int k = 0; k < ancho; k++) {
      const int32_t l = Celda(con, q, k).Linea;
      if (EsLineaReal(l) && ChocaEnColumna(n, l, k)) return false;
    }
  return true;
}

void NumerarBloquesResumen(const TConexion& con) {
  // A block ends after a column where no row continues a unit: a 2-unit session in columns 0 and 1
  // gives blocks 1, 1, then 2 for column 2.
  int bloque = 1;
  for (int k = 0; k < con.Columnas; k++) {
    Celda(con, con.Filas, k).Unidad = static_cast<uint8_t>(std::min(bloque, MAX_BLOQUE_DISTRIB));
    bool continua = false;
    for (int r = 0; r < con.Filas && !continua; r++) {
      const TCeldaDistrib& c = Celda(con, r, k);
      continua = EsLineaReal(c.Linea) && c.OrdenUnidad < c.NumUnidades - 1;
    }
    if (!continua) bloque++;
  }
}

}  // namespace

void IniciaCelda(TCeldaDistrib* celda) { *celda = CeldaDistribVacia(); }

void LiberarMatriz(TConexion& c) {
  TCeldaDistrib*& celdas = c.Celdas();
  // delete[] of a null pointer does nothing, so a connection without cells can be freed; the null
  // left behind is what the other functions test.
  delete[] celdas;
  celdas = nullptr;
}

void CopiarUnidadEnCelda(TCeldaDistrib& celda, const TSesion& x, int32_t indice) {
  celda.Linea = x.Linea;
  celda.Unidad = x.Unidad;
  celda.OrdenUnidad = x.OrdenUnidad;
  celda.NumUnidades = x.NumUnidades;
  celda.Desfase = x.Desfase;
  celda.GrupoUnidades = x.GrupoUnidades;
  celda.Posicion = x.Posicion;
  celda.Sesion = indice;
}

int CrearDistribucion(int n) {
  // Reset before the checks, so even a failed call leaves the group numbering at its start.
  UltimoGrupoSesiones = -1;
  if (!ConexionValida(n)) return 0;
  const std::vector<int32_t> miembros = Miembros(n);
  if (miembros.empty()) return 0;
  const bool hecha = Conexiones[n].Tipo == CONEX_NORMAL ? ConstruirNormal(n, miembros) : ConstruirFlexible(n, miembros);
  if (!hecha) return 0;
  // The previous arrangement is considered only after a fresh build has succeeded.
  ConservarDistribucionPrevia(n);
  return 1;
}

void AgruparColumnasDistrib(int n) {
  if (!ConexionValida(n)) return;
  const TConexion& con = Conexiones[n];
  if (con.Celdas() == nullptr) return;
  // True when some row continues a unit begun in an earlier column.
  auto continua = [&](int k) {
    for (int r = 0; r < con.Filas; r++) {
      const TCeldaDistrib& c = Celda(con, r, k);
      if (c.Linea != NO_USADO && c.OrdenUnidad >= 1) return true;
    }
    return false;
  };
  // True when some row holds the gap mark (no line, Unidad 1) that ConstruirFilaNormal writes for
  // a dot inside a group.
  auto hueco = [&](int k) {
    for (int r = 0; r < con.Filas; r++) {
      const TCeldaDistrib& c = Celda(con, r, k);
      if (c.Linea == NO_USADO && c.Unidad == 1) return true;
    }
    return false;
  };
  int bloque = 1;
  int i = 0;
  for (;;) {
    // A run starts at the first column not continuing a unit and extends over continuations and
    // gap marks.
    int inicio = i;
    while (inicio < con.Columnas && continua(inicio)) inicio++;
    if (inicio >= con.Columnas) return;
    int fin = inicio + 1;
    while (fin < con.Columnas && (continua(fin) || hueco(fin))) fin++;
    if (fin >= con.Columnas) return;  // a run to the last column keeps no number
    for (int k = inicio; k < fin; k++)
      for (int r = 0; r < con.Filas; r++) {
        TCeldaDistrib& c = Celda(con, r, k);
        // Desfase is the offset of a unit's start from the run's start, copied to its continuation
        // cells: a run from column 4 with a unit starting at 5 gives Desfase 1 in columns 5 and 6.
        if (k == 0) c.Desfase = 0;
        else if (c.OrdenUnidad == 0) c.Desfase = static_cast<int16_t>(k - inicio);
        else c.Desfase = Celda(con, r, k - 1).Desfase;
      }
    for (int k = inicio; k < fin; k++) {
      bool usada = false;
      // A column whose cells all have Unidad 255 gets no number and keeps its summary cell as it
      // was.
      for (int r = 0; r < con.Filas && !usada; r++) usada = Celda(con, r, k).Unidad != 255;
      if (usada) Celda(con, con.Filas, k).Unidad = static_cast<uint8_t>(std::min(bloque, MAX_BLOQUE_DISTRIB));
    }
    bloque++;
    i = fin;
  }
}

int ChocaEnColumna(int n, int linea, int columna) {
  if (!ConexionValida(n) || !EsLineaReal(linea)) return 0;
  const TConexion& con = Conexiones[n];
  if (con.Celdas() == nullptr || columna < 0 || columna >= con.Columnas) return 0;
  const int16_t nL = NconDe(linea);
  const bool conL = nL != SIN_CONEXION;
  std::vector<int32_t> miembros;
  bool miembrosLeidos = false;
  // The member list is read once, and only when a normal connection is met.
  auto deNcon = [&](int16_t ncon) {
    if (!miembrosLeidos) {
      miembros = Miembros(n);
      miembrosLeidos = true;
    }
    std::vector<int32_t> r;
    for (int32_t m : miembros)
      if (NconDe(m) == ncon) r.push_back(m);
    return r;
  };
  for (int fila = 0; fila < con.Filas; fila++) {
    const int32_t s = Celda(con, fila, columna).Linea;
    if (!EsLineaReal(s) || s == linea) continue;
    const int16_t nS = NconDe(s);
    const bool conS = nS != SIN_CONEXION;
    // Lines of the same normal connection never clash with each other.
    if (conS && conL && nS == nL) continue;
    // Each side stands for every member of its normal connection within n, so a shared teacher or
    // room between any two of them counts as a clash.
    std::vector<int32_t> ladoL = conL ? deNcon(nL) : std::vector<int32_t>{linea};
    std::vector<int32_t> ladoS = conS ? deNcon(nS) : std::vector<int32_t>{s};
    for (int32_t a : ladoL)
      for (int32_t b : ladoS)
        if (ComparteProfesorOAula(a, b)) return 1;
  }
  return 0;
}

int RotarFilaDistrib(int n, int r) {
  if (!ConexionValida(n)) return 0;
  const TConexion& con = Conexiones[n];
  if (con.Celdas() == nullptr || r < 0 || r >= con.Filas) return 0;
  const int ancho = std::min(AnchoOcupado(con), CASILLAS_SEMANA);

  // Rows tied to row r by a normal connection move with it.
  std::vector<int> ligadas;
  for (int q = 0; q < con.Filas; q++) {
    bool ligada = false;
    for (int k = 0; k < ancho && !ligada; k++) {
      if (!ColumnaMovible[k]) continue;
      const int32_t lr = Celda(con, r, k).Linea;
      const int32_t lq = Celda(con, q, k).Linea;
      // Row r ties to itself whenever a movable column of it holds a line with a normal
      // connection.
      ligada = EsLineaReal(lr) && EsLineaReal(lq) && TieneNcon(lr) && NconDe(lq) == NconDe(lr);
    }
    if (ligada) ligadas.push_back(q);
  }
  // Returning ancho tells OtraDistribucion this row is exhausted, so it moves on to the row above.
  for (int q : ligadas)
    if (q < r) return ancho;  // row r moves only with that row
  if (ligadas.empty()) ligadas.push_back(r);

  int cuenta = 0;
  for (;;) {
    for (int q : ligadas) RotarFila(con, q, ancho);
    cuenta++;
    // Returns the steps taken to the first valid arrangement, or ancho after a full turn without
    // one.
    if (cuenta >= ancho) return ancho;
    if (DistribucionValida(n, r, ligadas, ancho)) return cuenta;
  }
}

int OtraDistribucion(int n) {
  if (!ConexionValida(n)) return 0;
  const TConexion& con = Conexiones[n];
  if (con.Tipo == CONEX_NORMAL || con.Celdas() == nullptr) return 0;
  // Columns holding a placed unit in any row, the summary row included, stay fixed during
  // rotations.
  for (int32_t& m : ColumnaMovible) m = 1;
  const int ancho = std::min(AnchoOcupado(con), CASILLAS_SEMANA);
  int fijas = 0;
  for (int k = 0; k < ancho; k++) {
    bool colocada = false;
    for (int r = 0; r <= con.Filas && !colocada; r++) colocada = Celda(con, r, k).Posicion >= 0;
    if (colocada) {
      ColumnaMovible[k] = 0;
      fijas++;
    }
  }
  const int movibles = ancho - fijas;
  int hecha = 0;
  if (con.Filas >= 2 && movibles > 0) {
    // An odometer over rows 1 .. 9: the deepest row turns first; a row that went all the way
    // round starts again and turns the row above by one step.
    const int ultima = std::min(con.Filas - 1, FILAS_COMBINACION - 1);
    // Row 0 is never rotated; the other rows turn relative to it.
    int fila = ultima;
    while (fila >= 1) {
      if (EstadoCombinacion[fila] >= movibles) {
        for (int q = fila; q <= ultima; q++) EstadoCombinacion[q] = 0;
        fila--;
        continue;
      }
      const int cuenta = RotarFilaDistrib(n, fila);
      // Accepted only when a valid arrangement came before a full turn; e.g. with 3 movable
      // columns and a count of 1, a rotation of 1 step raises it to 2.
      if (cuenta > 0 && cuenta < movibles) {
        EstadoCombinacion[fila] += cuenta;
        hecha = 1;
        break;
      }
      // No valid arrangement: the count moves past the steps taken, so the row is reported
      // exhausted after at most a few more tries.
      EstadoCombinacion[fila] += cuenta + 1;
    }
  }
  // Block numbers are written again even when nothing moved.
  NumerarBloquesResumen(con);
  // 0 once every row down to row 1 has been exhausted; later calls then go round again from the
  // reset counters.
  return hecha;
}

void GenerarPermutacion(int cuenta, uint32_t a, uint8_t* salida) {
  if (cuenta <= 0 || cuenta > MAX_LINEAS_NIVEL) return;
  if (cuenta == 1) {
    salida[0] = 0;
    return;
  }
  if (cuenta == 2) {
    salida[0] = a == 0 ? 0 : 1;
    salida[1] = a == 0 ? 1 : 0;
    return;
  }
  std::vector<uint8_t> libres;
  for (int v = 0; v < cuenta; v++) libres.push_back(static_cast<uint8_t>(v));
  uint64_t resto = a;
  // Digits of a in the factorial base pick from the unused values, filling positions from the
  // last: cuenta 3 with a = 3 gives 0, 2, 1, and a = 0 gives 2, 1, 0.
  for (int p = cuenta; p >= 1; p--) {
    uint64_t f = 1;
    for (int k = 2; k <= p - 1; k++) f *= static_cast<uint64_t>(k);
    size_t indice = static_cast<size_t>(resto / f);
    if (indice >= libres.size()) indice = libres.size() - 1;  // a number past cuenta! - 1
    salida[p - 1] = libres[indice];
    libres.erase(libres.begin() + static_cast<std::ptrdiff_t>(indice));
    resto %= f;
  }
}

uint32_t Factorial(int n) {
  uint32_t f = 1;
  for (int k = 2; k <= n; k++) f *= static_cast<uint32_t>(k);
  return f;
}

float CuentaLineasConexion(int n) {
  if (!ConexionValida(n)) return 0;
  const int32_t* lista = Conexiones[n].Lineas();
  if (lista == nullptr) return 0;
  // Counts entries up to the first -1, at most LineasConexion[n] and at most 100.
  int k = 0;
  while (k < LineasConexion[n] && k < 100 && lista[k] != -1) k++;
  return static_cast<float>(k);
}
