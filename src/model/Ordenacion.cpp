/*
 * Ranks the assignment lines by difficulty and turns them into session units. Numerar prepares the
 * work arrays, runs the checks and has OrdenarPorDificultad score each line and sort OrdenLineas
 * in ascending order. Apila must come after it, because it walks OrdenLineas and then frees it.
 * Stacking makes one ring per column block of a connection's matrix, the first time one of the
 * connection's lines is met, and then one ring per session code of each line.
 */
#include "model/Ordenacion.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "model/Busquedas.h"
#include "model/Claves.h"
#include "model/Globales.h"
#include "model/Pruebas.h"
#include "model/Distribucion.h"
#include "model/Recuentos.h"
#include "model/Modelo.h"
#include "model/Preparacion.h"
#include "model/Comentarios.h"
#include "platform/Estado.h"
#include "model/Traduccion.h"

namespace {

// Code slots per line; the local copies take one more byte for the terminator.
constexpr int kCodigos = 14;

bool Contiene(const char* texto, char c) { return std::strchr(texto, c) != nullptr; }

void EstadoOrganizando(const char* paso) {
  PonerTextoEstado(Traduce("SOrganizando", "-Un momento... organizando") + paso);
}

// The fields every session made from line M shares, matrix cell or plain session.
void LlenarDesdeLinea(TSesion& s, int32_t M) {
  const TLineaAsig& l = LineasAsig[M];
  s.Linea = M;
  s.Asig = l.IdxAsig;
  s.Grupo = l.IdxGrupo;
  s.Prof = l.IdxProf;
  s.ProfElegido = s.ProfGuardado = NO_USADO;
  s.Aula = l.IdxAula;
  s.AulaElegida = s.AulaGuardada = NO_USADO;
  s.GrupoReal = s.ProfReal = s.AulaReal = NO_USADO;
  const TLineaAux* aux = ObtenerLineaAux(M);
  s.LineaProfAsig = aux ? aux->LineaProfAsig : NO_USADO;
  s.Marcas = 0;
  s.Posicion = -1;
  s.NumAlumnos = l.NALUM;
  s.Tipo = l.TIPO;
  s.Edificio = l.EDIFICIO;
  if ((s.Edificio == 0 || s.Edificio == ' ') && EsIndiceReal(l.IdxAula) && l.IdxAula < MaxAulas)
    s.Edificio = Aulas[l.IdxAula].EDIFICIO;
  s.Disgregada = 0;
}

// Positive codes other than the bracket, dot and star marks are session lengths.
bool EsLongitud(char c) { return c > 0 && c != '(' && c != ')' && c != '.' && c != '*'; }

// Walks the stack once; without `escribir` it only counts the units it would make, so
// a stack that would not fit is refused before anything changes.
int32_t Apilar(bool escribir) {
  const int32_t u = UnidadSesion();
  // A matrix is stacked once, for the first of its lines met in OrdenLineas order.
  std::vector<uint8_t> hecha(MAX_CONEXIONES, 0);
  int32_t s = 0;
  for (int32_t k = 0; k < NumLineasAsig; ++k) {
    const int32_t L = OrdenLineas[k].Linea;
    if (L < 0 || L >= NumLineasAsig || LineasAsig[L].Numero == NO_USADO) continue;
    const TLineaAsig& linea = LineasAsig[L];
    TLineaAux* aux = ObtenerLineaAux(L);
    if (!aux) continue;

    int32_t c = EsConexion(linea.NCONFLEX) ? linea.NCONFLEX : (EsConexion(linea.NCON) ? linea.NCON : -1);
    if (c > 0 && !hecha[c]) {
      hecha[c] = 1;
      const TConexion& con = Conexiones[c];
      const TCeldaDistrib* celdas = con.Celdas();
      if (celdas && con.Filas > 0) {
        int16_t ncon = linea.NCON, nconflex = linea.NCONFLEX;
        for (int32_t h = 0; h < con.Columnas;) {
          bool conLinea = false;
          for (int32_t o = 0; o < con.Filas; ++o)
            if (celdas[o * con.Columnas + h].Linea != NO_USADO) conLinea = true;
          if (!conLinea) {
            ++h;
            continue;
          }
          // The row after the last holds each column's unit; consecutive columns with the same
          // value form one block, which becomes one ring.
          const uint8_t bloque = celdas[con.Filas * con.Columnas + h].Unidad;
          int32_t m = 1;
          while (h + m < con.Columnas && celdas[con.Filas * con.Columnas + h + m].Unidad == bloque) ++m;
          // p starts at the block's last unit and then follows the unit just made, so the first
          // unit points to the last and each other unit to the one before: Filas 2, m 1 and s 10
          // give 10 pointing to 11 and 11 pointing to 10.
          int32_t p = con.Filas * m + s - 1;
          for (int32_t B = h; B < h + m; ++B)
            for (int32_t o = 0; o < con.Filas; ++o) {
              if (escribir) {
                const TCeldaDistrib& celda = celdas[o * con.Columnas + B];
                TSesion& ses = Sesiones[s];
                // Empty cells still take a unit, with no line, carrying the connection numbers of
                // the last filled cell or of the line that started the matrix.
                if (celda.Linea == NO_USADO || celda.Linea < 0 || celda.Linea >= MaxLineasAsig) {
                  ses.Linea = ses.Asig = ses.Grupo = ses.Prof = ses.ProfElegido = ses.ProfGuardado = NO_USADO;
                  ses.Aula = ses.AulaElegida = ses.AulaGuardada = NO_USADO;
                  ses.GrupoReal = ses.ProfReal = ses.AulaReal = NO_USADO;
                  ses.Siguiente = p;
                  ses.Posicion = -1;
                  ses.Conexion = ncon;
                  ses.ConexionFlex = nconflex;
                } else {
                  const TLineaAsig& M = LineasAsig[celda.Linea];
                  LlenarDesdeLinea(ses, celda.Linea);
                  ses.Siguiente = p;
                  ses.Unidad = celda.Unidad;
                  ses.Conexion = M.NCON;
                  ses.ConexionFlex = M.NCONFLEX;
                  ses.NivelCon = M.NIVELCON;
                  ses.Desfase = celda.Desfase;
                  ses.OrdenUnidad = celda.OrdenUnidad;
                  ses.NumUnidades = celda.NumUnidades;
                  ses.GrupoUnidades = celda.GrupoUnidades;
                  ncon = M.NCON;
                  nconflex = M.NCONFLEX;
                }
                ses.FilaConex = static_cast<uint8_t>(o);
                ses.ColumnaConex = static_cast<uint8_t>(B);
              }
              p = s;
              ++s;
            }
          h += m;
        }
      }
    }

    // Sessions that the connection makes are not made again as plain sessions.
    char sesi[kCodigos + 1], conex[kCodigos + 1];
    std::memcpy(sesi, aux->CodigosSesi, sizeof sesi);
    std::memcpy(conex, aux->CodigosConex, sizeof conex);
    // A code also found among the connection codes is starred in both, one match each: codes 2, 2
    // against connection code 2 leave one plain 2.
    for (int i = 0; i < kCodigos; ++i) {
      if (sesi[i] == 0 || sesi[i] == '*') continue;
      for (int j = 0; j < kCodigos; ++j)
        if (conex[j] == sesi[i]) {
          sesi[i] = conex[j] = '*';
          break;
        }
    }
    // Only the writing pass stores the stars, so both passes see the same codes.
    if (escribir) {
      std::memcpy(aux->CodigosSesi, sesi, sizeof sesi);
      std::memcpy(aux->CodigosConex, conex, sizeof conex);
    }

    int32_t columna = 0;
    for (int i = 0; i < kCodigos && sesi[i] != 0; ++i) {
      const int32_t x = sesi[i];
      if (!EsLongitud(sesi[i])) continue;
      // A session longer than one unit gets a fresh group number, counted only when writing.
      if (x > u && escribir) ++UltimoGrupoSesiones;
      const int32_t n = x / u;
      int32_t orden = 0;
      for (int32_t w = 0; w < x; w += u, ++orden) {
        if (escribir) {
          TSesion& ses = Sesiones[s];
          LlenarDesdeLinea(ses, L);
          // A single unit points to itself; otherwise the first points to the last and each other
          // unit to the one before: length 6 with unit 2 gives s to s+2, s+1 to s, and s+2 to s+1.
          ses.Siguiente = n < 2 ? s : (orden == 0 ? s + n - 1 : s - 1);
          ses.Unidad = static_cast<uint8_t>(u);
          ses.Desfase = 0;
          ses.OrdenUnidad = static_cast<int16_t>(orden);
          ses.NumUnidades = static_cast<int16_t>(n);
          ses.GrupoUnidades = static_cast<int16_t>(x > u ? UltimoGrupoSesiones : NO_USADO);
          ses.Conexion = ses.ConexionFlex = ses.NivelCon = static_cast<int16_t>(NO_USADO);
          ses.FilaConex = 0;
          ses.ColumnaConex = static_cast<uint8_t>(columna);
        }
        ++columna;
        ++s;
      }
    }
  }
  return s;
}

}  // namespace

// The count of codes over the days, plus twice the days times the largest of the first seven
// codes; times 10 if any code is odd, and times 10k after a '(' in the connection codes, k being 2
// plus one per later code up to and including ')'. Codes 2, 2 over 5 days, with no bracket, give
// 20.4.
float PesoReparto(int32_t i) {
  const TLineaAux* aux = ObtenerLineaAux(i);
  if (!aux) return 0.0f;
  const char* codigos = aux->CodigosSesi;
  int32_t n = static_cast<int32_t>(strnlen(codigos, kCodigos));
  float a = static_cast<float>(n) / static_cast<float>(NumDias);
  int32_t m = 0;
  for (int j = 0; j < 7; ++j) m = std::max<int32_t>(m, codigos[j]);
  float w = static_cast<float>(m * NumDias * 2) + a;
  for (int j = 0; j < kCodigos; ++j)
    if (codigos[j] & 1) {
      w = w * 10.0f;
      break;
    }
  int32_t k = 0;
  for (int j = 0; j < kCodigos; ++j) {
    char c = aux->CodigosConex[j];
    if (c == '(') ++k;
    if (k != 0) ++k;
    if (c == ')') break;
  }
  if (k > 0) w = w * static_cast<float>(10 * k);
  return w;
}

int CompararDificultad(int i, int j) {
  float a = OrdenLineas[i].Dificultad, b = OrdenLineas[j].Dificultad;
  if (a > b) return 1;
  if (a < b) return -1;
  return 0;
}

void IntercambiarOrden(int i, int j) {
  TOrdenLinea t = OrdenLineas[i];
  OrdenLineas[i] = OrdenLineas[j];
  OrdenLineas[j] = t;
}

// Line i's figures go into OrdenLineas[i], so its Linea must still be i; the ascending sort leaves
// the hardest lines last.
void OrdenarPorDificultad() {
  for (int32_t g = 0; g < NumGrupos; ++g)
    FactorPonderacionGrupo[g] = static_cast<uint8_t>(CargaPonderadaGrupo(g, HorasPorGrupo[g]));
  for (int32_t i = 0; i < NumLineasAsig; ++i) {
    const TLineaAsig& l = LineasAsig[i];
    float grupo = 0.0f, prof = 0.0f, aula = 0.0f;
    // A ratio counts only when the line has the entity's text and a real index inside the array; a
    // '*' teacher or room adds nothing, and an undetermined one adds 0.5.
    if (l.GRUP[0] != 0 && EsIndiceReal(l.IdxGrupo) && l.IdxGrupo < NumGrupos + 5) grupo = RatioGrupo[l.IdxGrupo];
    if (l.PROF[0] != 0 && l.PROF[0] != '*' && EsIndiceReal(l.IdxProf) && l.IdxProf < NumProfesores + 5)
      prof = RatioProf[l.IdxProf];
    if (l.IdxProf == INDETERMINADO) prof = 0.5f;
    bool aulaAbierta = false;
    for (const auto& texto : l.AULA)
      if (Contiene(texto, '*')) aulaAbierta = true;
    if (l.AULA0[0] != 0 && !aulaAbierta && EsIndiceReal(l.IdxAula) && l.IdxAula < NumAulas + 5)
      aula = RatioAula[l.IdxAula];
    if (l.IdxAula == INDETERMINADO) aula = 0.5f;
    float c = static_cast<float>(OrdenLineas[i].Celdas);
    // No usable cell counts as one, which avoids a division by zero.
    if (OrdenLineas[i].Celdas == 0) c = 1.0f;
    float h = static_cast<float>(HorasAMedias(l.NHORAS));
    float r = h / c;
    float d;
    // Fuller grids weigh more: h 12 over 10 cells gives 24, 6 over 12 gives 5, and 2 over 10 gives
    // 0.4.
    if (r >= 1.0f) d = 20.0f * r;
    else if (r >= 0.5f) d = 10.0f * r;
    else d = 2.0f * r;
    if (EsConexion(l.NCON)) d = d + LineasPorConexion[l.NCON];
    if (EsConexion(l.NCONFLEX)) d = d + 2.0f * LineasPorConexion[l.NCONFLEX];
    d = d + PesoReparto(i);
    d = d + grupo;
    d = d + prof;
    d = d + aula;
    OrdenLineas[i].Dificultad = d;
  }
  OrdenarShell(NumLineasAsig, CompararDificultad, IntercambiarOrden);
}

int Apila() {
  PonerCursorEspera(true);
  EstadoOrganizando(" 3");
  int32_t estimacion = 0;
  for (int32_t i = 0; i < NumLineasAsig; ++i) {
    const TLineaAux* aux = ObtenerLineaAux(i);
    if (!aux) continue;
    for (int j = 0; j < NumDias && j < kCodigos; ++j)
      if (aux->CodigosSesi[j] != 0) ++estimacion;
  }
  // The estimate leaves out multi-unit sessions and matrices: count exactly as well, so
  // that no session is ever made beyond the capacity.
  if (estimacion > MaxSesiones || Apilar(false) > MaxSesiones) {
    AvisoMemoria("EN APILA");
    PonerCursorEspera(false);
    return 0;
  }
  int32_t n = Apilar(true);
  SesionesEscritasHasta(n);
  UltimaSesion = n - 1;
  // OrdenLineas is freed only after the writing pass has read it.
  LiberarOrdenLineas();
  LimpiarOcupacion();
  SolucionEnMemoria = 1;
  PonerTextoEstado("");
  PonerCursorEspera(false);
  return 1;
}

int Numerar() {
  if (!AsignaClav()) return 0;
  PonerCursorEspera(true);
  EstadoOrganizando(" 1");
  if (!ReservarArraysPreparacion()) {
    PonerCursorEspera(false);
    return 0;
  }
  for (int32_t i = 0; i < NumLineasAsigProf; ++i)
    for (uint8_t& c : LineasAsigProf[i].CuentaGrupos) c = 0;
  if (!Pruebas()) {
    LiberarArraysPreparacion();
    PonerTextoEstado("");
    PonerCursorEspera(false);
    return 0;
  }
  EstadoOrganizando(" 2");
  OrdenarPorDificultad();
  // The ratio arrays go; OrdenLineas and the kept arrays stay for Apila and the generator.
  LiberarArraysOrdenacion();
  return 1;
}
