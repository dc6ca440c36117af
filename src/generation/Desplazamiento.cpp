#include "generation/Desplazamiento.h"

#include <algorithm>
#include <new>
#include <vector>

#include "generation/Ajustes.h"
#include "generation/Busqueda.h"
#include "generation/CachesBusqueda.h"
#include "generation/Candidatas.h"
#include "generation/ComprobacionAula.h"
#include "generation/EstadoGeneracion.h"
#include "generation/Evaluacion.h"
#include "generation/Terminos.h"
#include "generation/Valoracion.h"
#include "model/Distribucion.h"
#include "model/Globales.h"
#include "model/IndiceAnillos.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"

using namespace terminos;

TNodoBusqueda* RaizBusqueda = nullptr;
int32_t EncontradaEnArbol = 0;

namespace {
// Rings flagged since the last clearing, so that clearing between attempts need not walk
// every session.
std::vector<int32_t> senalados;

// The rings of the search tree by ring number: how many nodes hold each ring (a count is
// valid where its stamp is the current one). Sealed again from the root when the root or the
// ring index changed, or when node tables were made or freed since, except where the search
// brings the counts up to date itself for the one table it adds or drops. A ring without a
// number (a damaged link) leaves the question to the walk of DesplazadaEnArbol.
struct SellosArbol {
  uint64_t tablas = 0;  // node tables made and freed so far
  uint64_t selladas = ~0ull;
  const TNodoBusqueda* raiz = nullptr;
  uint32_t version = 0;  // of the ring index
  std::vector<uint32_t> sello;
  std::vector<uint32_t> nodos;
  uint32_t actual = 0;
  bool sinNumero = false;
} arbol;

// Counts the rings of the table's nodes and their descendants in (paso 1) or out (paso -1).
void Sellar(const TNodoBusqueda* tabla, int paso) {
  if (!tabla) return;
  for (int i = 0; i < NODOS_POR_TABLA; ++i) {
    const TNodoBusqueda& n = tabla[i];
    if (n.Sesion >= 0) {
      const int32_t numero = NumeroAnillo(n.Sesion);
      if (numero < 0) {
        arbol.sinNumero = true;
      } else {
        const auto k = static_cast<size_t>(numero);
        if (arbol.sello[k] != arbol.actual) {
          arbol.sello[k] = arbol.actual;
          arbol.nodos[k] = 0;
        }
        arbol.nodos[k] += static_cast<uint32_t>(paso);
      }
    }
    Sellar(n.Hijos, paso);
  }
}

// Whether the counts stand for the tree as it is, but for `cambios` tables made or freed
// since.
bool SelladoSalvo(uint64_t cambios) {
  return arbol.selladas + cambios == arbol.tablas && arbol.raiz == RaizBusqueda &&
         arbol.version == VersionIndiceAnillos();
}

// The search filled a new child table it has just made and hung from a node of the tree.
void SellarHijos(const TNodoBusqueda* hijos) {
  if (!SelladoSalvo(1)) return;
  Sellar(hijos, 1);
  arbol.selladas = arbol.tablas;
}

// The search drops a child table (and its descendants) from a node of the tree.
void SoltarHijos(TNodoBusqueda* hijos) {
  const bool salvo = SelladoSalvo(0);
  if (salvo) Sellar(hijos, -1);
  LiberarNodos(hijos);
  if (salvo) arbol.selladas = arbol.tablas;
}

// Whether s's ring is the ring of a node of the current search tree (DesplazadaEnArbol from
// RaizBusqueda, without walking the tree for every question).
bool EnArbolDeBusqueda(int32_t s) {
  const int32_t numero = NumeroAnillo(s);
  if (numero >= 0) {
    if (arbol.selladas != arbol.tablas || arbol.raiz != RaizBusqueda || arbol.version != VersionIndiceAnillos()) {
      if (arbol.sello.size() != static_cast<size_t>(MaxSesiones)) {
        arbol.sello.assign(static_cast<size_t>(MaxSesiones), 0);
        arbol.nodos.assign(static_cast<size_t>(MaxSesiones), 0);
      }
      if (++arbol.actual == 0) {
        std::fill(arbol.sello.begin(), arbol.sello.end(), 0);
        arbol.actual = 1;
      }
      arbol.sinNumero = false;
      Sellar(RaizBusqueda, 1);
      arbol.selladas = arbol.tablas;
      arbol.raiz = RaizBusqueda;
      arbol.version = VersionIndiceAnillos();
    }
    if (!arbol.sinNumero) {
      const auto k = static_cast<size_t>(numero);
      return arbol.sello[k] == arbol.actual && arbol.nodos[k] > 0;
    }
  }
  const int32_t antes = EncontradaEnArbol;
  EncontradaEnArbol = 0;
  DesplazadaEnArbol(RaizBusqueda, s);
  const bool hallada = EncontradaEnArbol != 0;
  EncontradaEnArbol = antes;
  return hallada;
}
}  // namespace

namespace {

constexpr int32_t kMemoriaTabla = 200;
constexpr int32_t kMaxPares = 20;

int32_t MemoriaCandidatas() { return NumDias * HorasDia * 4; }

// Whether the ring of `cabeza` now stands where it was put.
bool Colocada(int32_t cabeza) { return Sesiones[cabeza].Posicion != -1; }

void PonerAnillo(int32_t cabeza, int32_t posicion) {
  ColocarSesiones(cabeza, posicion);
  RefrescarCuadritos();
}

void QuitarAnillo(int32_t cabeza) {
  DescolocarSesiones(cabeza);
  RefrescarCuadritos();
}

// Open teacher still to be chosen: reassigned teacher not real, planned open, none chosen.
bool ProfesorPorElegir(const TSesion& m) {
  return !Real(m.ProfReal) && m.Prof == INDETERMINADO && m.ProfElegido == NO_USADO;
}

bool AnilloConProfesorPorElegir(int32_t s) {
  bool abierto = false;
  RecorrerAnillo(s, [&](int32_t p) {
    if (LineaReal(Sesiones[p]) && ProfesorPorElegir(Sesiones[p])) abierto = true;
    return !abierto;
  });
  return abierto;
}

void DetenerReloj() { RelojSesion.Detener(); }

// A failure of the search becomes a stop only when nothing else (Parar, Saltar, the time
// limit) already ended it: a skipped ring must not turn into a failed one.
void MarcarFallo() {
  if (EstadoGeneracion == GEN_EN_MARCHA) EstadoGeneracion = GEN_PARADA;
}

// Sessions a teacher assignment of `s` covers: its line's, or its line's connection's.
template <typename F>
void RecorrerAmbito(int32_t s, F&& f) {
  const int32_t linea = Sesiones[s].Linea;
  if (linea < 0 || linea >= MaxLineasAsig) return;
  const int32_t ncon = LineasAsig[linea].NCON;
  for (int32_t i = 0; i <= UltimaSesion; ++i) {
    const TSesion& x = Sesiones[i];
    if (ncon == NO_USADO ? x.Linea == linea : x.Conexion == ncon) f(i);
  }
}

// Whether the session names a Pr/Gr/As line.
bool ConLineaProf(const TSesion& x) {
  return x.LineaProfAsig >= 0 && x.LineaProfAsig < 1000 && x.LineaProfAsig < MaxLineasAsigProf;
}

bool ProfesorAbiertoOAusente(const TSesion& x) {
  return (x.Prof == INDETERMINADO || x.Prof == NO_USADO) && x.ProfElegido == NO_USADO && ConLineaProf(x);
}

// Whether teacher t is free for session i as far as the other members of its ring go; the
// scan accepts at a member that shares i's real planned room (they teach together).
bool ProfesorLibreEnAnillo(int32_t i, int32_t t) {
  const TSesion& x = Sesiones[i];
  bool libre = true;
  int32_t p = x.Siguiente;
  for (int32_t n = 0; n <= UltimaSesion && p != i && p >= 0 && p <= UltimaSesion; ++n) {
    const TSesion& o = Sesiones[p];
    if (Real(x.Aula) && o.Aula == x.Aula) break;
    if (o.Prof == t || o.ProfReal == t || o.ProfElegido == t) {
      libre = false;
      break;
    }
    p = o.Siguiente;
  }
  return libre;
}

// Gives every unplaced session of line `linea` the chosen teacher t.
void ElegirProfesorLinea(int32_t linea, int32_t t) {
  for (int32_t i = 0; i <= UltimaSesion; ++i) {
    TSesion& x = Sesiones[i];
    if (x.Linea == linea && x.Posicion == -1) x.ProfElegido = t;
  }
}

// Free slots j of session i's Pr/Gr/As line, in order.
std::vector<int> RanurasLibres(int32_t i) {
  std::vector<int> r;
  const TLineaAsigProf& lp = LineasAsigProf[Sesiones[i].LineaProfAsig];
  for (int j = 0; j < MAX_PROF_LINEA; ++j) {
    const int32_t t = lp.IdxProf[j];
    if (t == NO_USADO || !Real(t)) continue;
    if (lp.CuentaGrupos[j] >= lp.NGR[j]) continue;
    if (!ProfesorLibreEnAnillo(i, t)) continue;
    r.push_back(j);
  }
  return r;
}

void Asignar(int32_t i, int j) {
  TLineaAsigProf& lp = LineasAsigProf[Sesiones[i].LineaProfAsig];
  const int32_t t = lp.IdxProf[j];
  Sesiones[i].ProfElegido = t;
  ++lp.CuentaGrupos[j];
  ElegirProfesorLinea(Sesiones[i].Linea, t);
}

}  // namespace

TNodoBusqueda* NuevaTablaNodos() {
  auto* t = new (std::nothrow) TNodoBusqueda[NODOS_POR_TABLA]();
  if (!t) return nullptr;
  ++arbol.tablas;
  for (int i = 0; i < NODOS_POR_TABLA; ++i) t[i] = {-1, -1, -1, nullptr};
  MemoriaBusqueda += kMemoriaTabla;
  return t;
}

void SenalarAnillo(int32_t s) {
  senalados.push_back(s);
  RecorrerAnillo(s, [](int32_t p) {
    if (LineaReal(Sesiones[p])) Sesiones[p].Marcas |= SES_EN_BUSQUEDA;
    return true;
  });
}

void QuitarSenalAnillo(int32_t s) {
  RecorrerAnillo(s, [](int32_t p) {
    if (LineaReal(Sesiones[p])) Sesiones[p].Marcas &= SES_FIJA | SES_MARCADA;
    return true;
  });
}

void QuitarSenales() {
  for (int32_t s : senalados) QuitarSenalAnillo(s);
  senalados.clear();
}

void DesplazadaEnArbol(const TNodoBusqueda* tabla, int32_t s) {
  if (!tabla || s == -1) return;
  for (int i = 0; i < NODOS_POR_TABLA; ++i) {
    const TNodoBusqueda& n = tabla[i];
    if (n.Sesion >= 0 && MismoAnillo(n.Sesion, s)) {
      EncontradaEnArbol = 1;
      return;
    }
    DesplazadaEnArbol(n.Hijos, s);
    if (EncontradaEnArbol) return;
  }
}

void QuitarNodos(TNodoBusqueda* tabla) {
  if (!tabla) return;
  for (int i = 0; i < NODOS_POR_TABLA; ++i) {
    TNodoBusqueda& n = tabla[i];
    if (n.Sesion >= 0 && n.PosicionNueva != -1) QuitarAnillo(n.Sesion);
    QuitarNodos(n.Hijos);
  }
}

void ReponerNodos(TNodoBusqueda* tabla) {
  if (!tabla) return;
  for (int i = 0; i < NODOS_POR_TABLA; ++i) {
    TNodoBusqueda& n = tabla[i];
    if (n.Sesion >= 0 && n.PosicionAnterior != -1) {
      RecorrerAnillo(n.Sesion, [](int32_t p) {
        TSesion& m = Sesiones[p];
        if (LineaReal(m)) {
          m.AulaElegida = m.AulaGuardada;
          m.ProfElegido = m.ProfGuardado;
        }
        return true;
      });
      ColocarSesiones(n.Sesion, n.PosicionAnterior);
      QuitarSenalAnillo(n.Sesion);
      RefrescarCuadritos();
    }
    ReponerNodos(n.Hijos);
  }
}

void DeshacerNodos(TNodoBusqueda* tabla) {
  QuitarNodos(tabla);
  ReponerNodos(tabla);
}

void LiberarNodos(TNodoBusqueda* tabla) {
  if (!tabla) return;
  for (int i = 0; i < NODOS_POR_TABLA; ++i) LiberarNodos(tabla[i].Hijos);
  delete[] tabla;
  ++arbol.tablas;
  MemoriaBusqueda -= kMemoriaTabla;
}

int Recurre(TNodoBusqueda* T, int L, int8_t P, int8_t A, int8_t C, int8_t R) {
  if (EstadoGeneracion == GEN_PARADA && SesionCursor != CURSOR_ABORTADO) SesionCursor = CURSOR_ABORTADO;
  bool satisfecho[NODOS_POR_TABLA];
  for (bool& b : satisfecho) b = true;
  int32_t candidatas[CASILLAS_SEMANA];
  MemoriaBusqueda += MemoriaCandidatas();
  const bool avanzada = GeneracionAvanzada != 0;
  const bool cima = L == PotenciaActual;

  for (int j = 0; j < NODOS_POR_TABLA; ++j) {
    TNodoBusqueda& nodo = T[j];
    if (j > 0 && !satisfecho[j - 1]) {
      satisfecho[j] = false;
      continue;
    }
    if (nodo.Sesion == -1) continue;
    const int32_t anillo = nodo.Sesion;
    const int32_t cuenta = PosicionesCandidatas(anillo, candidatas);
    for (int32_t k = 0; k < cuenta; ++k)
      if (candidatas[k] == nodo.PosicionAnterior) candidatas[k] = -1;

    satisfecho[j] = false;
    TSerieSinDesplazar serie;
    for (int32_t k = 0; k < cuenta; ++k) {
      VigilarTiempoSesion();
      if (EstadoGeneracion != GEN_EN_MARCHA) break;
      const int32_t pos = candidatas[k];
      if (pos < 0) continue;
      int32_t lista[MAX_DESPLAZADAS];
      ++ContadoresBusqueda.Evaluaciones;
      int32_t v = L == 0 ? EvaluarPosicionSinDesplazar(anillo, pos, P, A, C, R, lista, serie)
                         : EvaluarPosicion(anillo, pos, P, A, C, R, lista);
      // The evaluation lets Parar and Saltar in: once either is pressed nothing more is placed.
      if (EstadoGeneracion != GEN_EN_MARCHA) break;
      // A ring that must make way becomes a child node: a table holds NODOS_POR_TABLA of them.
      if (v >= 1 && v <= NODOS_POR_TABLA) {
        EncontradaEnArbol = 0;
        for (int e = 0; e < NODOS_POR_TABLA && !EncontradaEnArbol; ++e)
          if (lista[e] != -1 && EnArbolDeBusqueda(lista[e])) EncontradaEnArbol = 1;
        if (EncontradaEnArbol) v = EVALUACION_IMPOSIBLE;
      }
      if (v > NODOS_POR_TABLA || (v > 0 && L == 0) || (avanzada && NumAlternativas >= MAX_ALTERNATIVAS)) continue;

      if (v == 0) {
        nodo.PosicionNueva = pos;
        if (avanzada && cima) {
          ColocarSesiones(anillo, pos);
          if (Colocada(anillo)) {
            RegistrarAlternativa(T);
            DescolocarSesiones(anillo);
          }
          continue;
        }
        PonerAnillo(anillo, pos);
        if (!Colocada(anillo)) {  // the occupancy refused what the evaluation allowed
          nodo.PosicionNueva = -1;
          continue;
        }
        SenalarAnillo(anillo);
        satisfecho[j] = true;
        break;
      }

      // Rings to displace.
      ++ContadoresBusqueda.Desplazamientos;
      TNodoBusqueda* hijos = NuevaTablaNodos();
      if (!hijos) {
        AvisoMemoria("EN RECURRE 2");
        EstadoGeneracion = GEN_SALTAR_SESION;
        SesionCursor = CURSOR_ABORTADO;
        break;
      }
      nodo.Hijos = hijos;
      for (int i = 0; i < NODOS_POR_TABLA; ++i) hijos[i] = {lista[i], -1, -1, nullptr};
      SellarHijos(hijos);
      for (int i = 0; i < NODOS_POR_TABLA; ++i) {
        if (hijos[i].Sesion < 0) continue;
        hijos[i].PosicionAnterior = DescolocarSesiones(hijos[i].Sesion);
        RefrescarCuadritos();
        RecorrerAnillo(hijos[i].Sesion, [](int32_t p) {
          TSesion& m = Sesiones[p];
          if (LineaReal(m)) {
            m.AulaGuardada = m.AulaElegida;
            m.ProfGuardado = m.ProfElegido;
          }
          return true;
        });
      }
      PonerAnillo(anillo, pos);
      int r = 0;
      if (Colocada(anillo)) {
        SenalarAnillo(anillo);
        nodo.PosicionNueva = pos;
        r = Recurre(hijos, L - 1, P, A, C, R);
        if (avanzada && cima && r == 1) {
          RegistrarAlternativa(T);
          r = 0;
        }
      }
      if (r == 1) {
        satisfecho[j] = true;
        break;
      }
      QuitarAnillo(anillo);
      QuitarSenalAnillo(anillo);
      DeshacerNodos(hijos);
      SoltarHijos(hijos);
      nodo.Hijos = nullptr;
      nodo.PosicionNueva = -1;
    }
  }

  MemoriaBusqueda -= MemoriaCandidatas();
  for (bool b : satisfecho)
    if (!b) return 0;
  return 1;
}

int32_t AnilloAnterior(int32_t n) {
  if (n < 0) return n;
  while (n > 0 && n <= UltimaSesion && Sesiones[n].Siguiente < n) --n;
  return n - 1;
}

int32_t AnilloSiguiente(int32_t a) {
  if (a < 0) return a;
  while (a >= 0 && a <= UltimaSesion && Sesiones[a].Siguiente == a - 1) ++a;
  return a + 1;
}

int AsignarProfesores(int32_t s, int32_t variante) {
  if (s < 0 || s > UltimaSesion || !LineaReal(Sesiones[s])) return 0;
  const bool flexible = Sesiones[s].ConexionFlex != NO_USADO;
  RecorrerAmbito(s, [&](int32_t i) {
    TSesion& x = Sesiones[i];
    if (x.Posicion != -1) return;
    if (Sesiones[i].ConexionFlex == NO_USADO || !flexible || AnillosEquivalentes(s, i)) {
      x.AulaElegida = NO_USADO;
      x.ProfElegido = NO_USADO;
    }
  });

  // Variants above 0 each force one other free teacher on one line: the k-th pair (line,
  // slot other than the first free one) in session order. Nothing left: nothing new.
  int32_t lineaForzada = -1;
  int ranuraForzada = -1;
  if (variante > 0) {
    int32_t cuenta = 0;
    std::vector<int32_t> vistas;
    RecorrerAmbito(s, [&](int32_t i) {
      if (lineaForzada >= 0) return;
      const TSesion& x = Sesiones[i];
      if (!ProfesorAbiertoOAusente(x)) return;
      for (int32_t l : vistas)
        if (l == x.Linea) return;
      vistas.push_back(x.Linea);
      std::vector<int> libres = RanurasLibres(i);
      for (size_t q = 1; q < libres.size(); ++q)
        if (++cuenta == variante) {
          lineaForzada = x.Linea;
          ranuraForzada = libres[q];
          return;
        }
    });
    if (lineaForzada < 0) return 0;
  }

  RecorrerAmbito(s, [&](int32_t i) {
    const TSesion& x = Sesiones[i];
    if (!ProfesorAbiertoOAusente(x)) return;
    std::vector<int> libres = RanurasLibres(i);
    if (libres.empty()) return;
    int j = libres[0];
    if (x.Linea == lineaForzada)
      for (int l : libres)
        if (l == ranuraForzada) j = l;
    Asignar(i, j);
  });
  return 1;
}

int CambiarDistribucion(int32_t s) {
  if (ModoGeneracion != TModoGeneracion::PonerTodas || s < 0 || s > UltimaSesion) return 0;
  const int32_t c = Sesiones[s].ConexionFlex;
  if (c == NO_USADO || c <= 0 || c >= MAX_CONEXIONES) return 0;
  TConexion& con = Conexiones[c];
  if (con.Tipo == CONEX_FLEXIBLE_FIJA || con.Celdas() == nullptr || con.Filas <= 0) return 0;

  int32_t cuenta = 0, menor = -1;
  for (int32_t i = 0; i <= UltimaSesion; ++i) {
    const TSesion& x = Sesiones[i];
    if (x.ConexionFlex != c) continue;
    if (x.GrupoUnidades != NO_USADO) return 0;
    TCeldaDistrib* celda = ObtenerCeldaDistrib(c, x.FilaConex, x.ColumnaConex);
    if (!celda) return 0;
    CopiarUnidadEnCelda(*celda, x, i);
    ++cuenta;
    if (menor < 0) menor = i;
  }
  if (cuenta == 0 || menor + cuenta - 1 > UltimaSesion) return 0;
  for (int32_t i = menor; i < menor + cuenta; ++i)  // the records to rewrite are the connection's alone
    if (Sesiones[i].ConexionFlex != c) return 0;
  const int32_t filas = con.Filas;
  std::vector<std::pair<int32_t, int16_t>> antes;
  for (int32_t k = 0; k < filas && s - k >= 0; ++k) antes.push_back({Sesiones[s - k].Linea, Sesiones[s - k].OrdenUnidad});

  for (int intento = 0; intento < 6 && OtraDistribucion(c); ++intento) {
    std::vector<TSesion> copia(Sesiones + menor, Sesiones + menor + cuenta);
    int32_t ancho = 0;
    for (int32_t col = 0; col < con.Columnas; ++col)
      for (int32_t f = 0; f < filas; ++f) {
        const TCeldaDistrib* celda = ObtenerCeldaDistrib(c, f, col);
        if (celda && Real(celda->Linea) && celda->Linea < MaxLineasAsig) ancho = col + 1;
      }
    // Every cell must name one of the connection's sessions, and the columns must hold all
    // of them; otherwise this arrangement is left alone.
    bool valida = ancho * filas == cuenta;
    for (int32_t col = 0; col < ancho && valida; ++col)
      for (int32_t f = 0; f < filas && valida; ++f) {
        const TCeldaDistrib* celda = ObtenerCeldaDistrib(c, f, col);
        valida = celda && celda->Sesion >= menor && celda->Sesion < menor + cuenta;
      }
    if (!valida) continue;
    // The new run of records; a placed session must keep its index, or the grids would name
    // another session: such an arrangement is left alone.
    std::vector<TSesion> nuevas;
    nuevas.reserve(static_cast<size_t>(cuenta));
    int32_t idx = menor;
    for (int32_t col = 0; col < ancho && valida; ++col)
      for (int32_t f = 0; f < filas; ++f, ++idx) {
        const TCeldaDistrib* celda = ObtenerCeldaDistrib(c, f, col);
        const int32_t origen = celda->Sesion;
        if (copia[origen - menor].Posicion != -1 && origen != idx) valida = false;
        TSesion nueva = copia[origen - menor];
        nueva.FilaConex = static_cast<uint8_t>(f);
        nueva.ColumnaConex = static_cast<uint8_t>(col);
        nueva.Siguiente = f == 0 ? idx + filas - 1 : idx - 1;
        nuevas.push_back(nueva);
      }
    if (!valida) continue;
    idx = menor;
    for (int32_t col = 0; col < ancho; ++col)
      for (int32_t f = 0; f < filas; ++f, ++idx) {
        Sesiones[idx] = nuevas[static_cast<size_t>(idx - menor)];
        ObtenerCeldaDistrib(c, f, col)->Sesion = idx;
      }
    bool cambiada = false;
    for (int32_t k = 0; k < static_cast<int32_t>(antes.size()); ++k)
      if (Sesiones[s - k].Linea != antes[k].first || Sesiones[s - k].OrdenUnidad != antes[k].second) cambiada = true;
    InvalidarCachesBusqueda();  // sessions now stand at other indexes, in other rings
    if (cambiada) return 1;
  }
  return 0;
}

int ColocarAnillo(int32_t s, int32_t anterior) {
  RelojSesion = TCronometro{};
  RelojSesion.Iniciar();
  LeerCondiciones();
  RecorrerAnillo(s, [](int32_t p) {
    TSesion& m = Sesiones[p];
    if (LineaReal(m)) {
      m.AulaElegida = NO_USADO;
      if (RecorridoEnCurso == 1) m.ProfElegido = NO_USADO;
    }
    return true;
  });

  if (RecorridoEnCurso == 0) {
    const int r = ColocaSegunModo(s, anterior);
    if (r == 0) MarcarFallo();
    DetenerReloj();
    return r;
  }

  for (int32_t& e : EstadoCombinacion) e = 0;
  for (;;) {  // step A: once per distribution of the ring's flexible connection
    MostrarBotonesEnMarcha();
    // A ring with its teachers settled, or with a placed ring equal to it whose choices it
    // takes over, is placed as it is.
    const bool abierto = AnilloConProfesorPorElegir(s);
    int32_t equivalente = -1;
    for (int32_t k = 0; abierto && k <= UltimaSesion && equivalente < 0; ++k)
      if (Sesiones[k].Posicion != -1 && AnillosEquivalentes(s, k)) equivalente = k;
    if (!abierto || equivalente >= 0) {
      if (equivalente >= 0)
        RecorrerAnillo(equivalente, [](int32_t p) {
          const TSesion& m = Sesiones[p];
          if (LineaReal(m) && m.Prof == INDETERMINADO && m.ProfElegido != NO_USADO)
            ElegirProfesorLinea(m.Linea, m.ProfElegido);
          return true;
        });
      const int r = ColocaSegunModo(s, anterior);
      if (r == 0 && EstadoGeneracion == GEN_EN_MARCHA && CambiarDistribucion(s)) continue;
      if (r == 0) MarcarFallo();
      DetenerReloj();
      return r;
    }

    // Teacher assignments explored one variant after another.
    const int32_t cabeza = s;
    const int32_t linea = Sesiones[s].Linea;
    int32_t variante = 0, mejorVariante = 0, mejorCuenta = 0;
    bool explorando = true;
    bool otraDistribucion = false;
    for (;;) {  // step B
      int32_t pares = 0;
      int32_t anillos[kMaxPares];
      s = cabeza;
      if (!AsignarProfesores(s, variante)) {
        if (explorando && variante == 0) {
          DetenerReloj();
          return 0;
        }
        if (!explorando) {  // the best variant has nothing to offer any more
          MarcarFallo();
          SesionCursor = s;
          DetenerReloj();
          return 0;
        }
        explorando = false;
        variante = mejorVariante;
        continue;
      }
      int32_t cuenta = 0;
      for (;;) {  // step C
        MostrarProgreso(s);
        const int r = ColocaSegunModo(s, anterior);
        if (r != 0) {
          if (pares < kMaxPares) anillos[pares++] = s;
          ++cuenta;
          s = AnilloAnterior(s);
          bool acompana = false;
          if (s >= 0) {
            if (Sesiones[s].ConexionFlex == NO_USADO) {
              RecorrerAnillo(s, [&](int32_t p) {
                if (LineaReal(Sesiones[p]) && Sesiones[p].Linea == linea) acompana = true;
                return !acompana;
              });
              acompana = acompana && s > 0;
            } else {
              acompana = AnillosEquivalentes(s, cabeza) != 0;
            }
          }
          if (acompana && EstadoGeneracion == GEN_EN_MARCHA) continue;
          SesionCursor = AnilloSiguiente(s);
          DetenerReloj();
          return 1;
        }
        break;
      }
      if (EstadoGeneracion != GEN_EN_MARCHA) {  // stopped or skipped: nothing more to try
        if (explorando)
          for (int32_t q = 0; q < pares; ++q) QuitarAnillo(anillos[q]);
        DetenerReloj();
        return 0;
      }
      if (explorando) {
        if (cuenta > mejorCuenta) {
          mejorCuenta = cuenta;
          mejorVariante = variante;
        }
        RecorrerAnillo(s, [](int32_t p) {
          const TSesion& m = Sesiones[p];
          if (!LineaReal(m) || m.Prof != INDETERMINADO || !ConLineaProf(m)) return true;
          TLineaAsigProf& lp = LineasAsigProf[m.LineaProfAsig];
          for (int j = 0; j < MAX_PROF_LINEA; ++j)
            if (lp.IdxProf[j] == m.ProfElegido && lp.CuentaGrupos[j] > 0) {
              --lp.CuentaGrupos[j];
              break;
            }
          return true;
        });
        for (int32_t q = 0; q < pares; ++q) QuitarAnillo(anillos[q]);
        ++variante;
        continue;
      }
      // The best variant failed too: the rings it placed stay.
      if (CambiarDistribucion(s)) {
        otraDistribucion = true;
        break;
      }
      MarcarFallo();
      SesionCursor = s;
      DetenerReloj();
      return 0;
    }
    if (otraDistribucion) continue;
  }
}
