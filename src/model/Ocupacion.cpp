#include "model/Ocupacion.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <vector>

#include "model/CodigosPref.h"
#include "model/IndiceAnillos.h"
#include "model/Modelo.h"

namespace {

constexpr int MAX_LISTA_CELDA = 200;

bool IndiceSesion(int s) { return s >= 0 && s < MaxSesiones; }

// Visits the ring from s once: s, Siguiente(s), ... until back at s. A broken link (outside the
// array) ends the walk, and no walk takes more steps than there are units in use, so a damaged
// ring read from a file cannot hang the program.
template <typename F>
void RecorrerAnillo(int s, F visitar) {
  if (!IndiceSesion(s)) return;
  const int limite = UltimaSesion < 0 ? 1 : UltimaSesion >= MaxSesiones ? MaxSesiones : UltimaSesion + 1;
  int actual = s;
  for (int pasos = 0; pasos < limite; pasos++) {
    visitar(actual);
    const int siguiente = Sesiones[actual].Siguiente;
    if (!IndiceSesion(siguiente) || siguiente == s) return;
    actual = siguiente;
  }
}

// Ring membership by stamp: one walk marks the ring, then any cell is tested in O(1).
std::vector<uint32_t> Sellos;
uint32_t SelloActual;

void EstamparAnillo(int s) {
  if (Sellos.size() != static_cast<size_t>(MaxSesiones)) {
    Sellos.assign(MaxSesiones, 0);
    SelloActual = 0;
  }
  if (++SelloActual == 0) {
    std::fill(Sellos.begin(), Sellos.end(), 0);
    SelloActual = 1;
  }
  RecorrerAnillo(s, [](int m) { Sellos[m] = SelloActual; });
}

bool Estampada(int32_t v) { return v >= 0 && v < MaxSesiones && Sellos[v] == SelloActual; }

// Entity index below the capacity of its kind (no test of the record being in use).
bool EntidadValida(int32_t idx, int capacidad) { return idx >= 0 && idx < INDETERMINADO && idx < capacidad; }

// The cell may take unit indice: free, or already holding a unit of the same ring.
// Kept ring numbers are compared inline (the room layers of a busy room are asked this at
// every placing); without them MismoAnillo walks the ring.
bool CeldaAdmite(int32_t celda, int indice) {
  if (celda == -1 || celda == indice) return true;
  if (celda >= 0 && indice >= 0)
    if (const int32_t anillo = NumeroAnillo(celda); anillo >= 0) return anillo == NumeroAnillo(indice);
  return MismoAnillo(celda, indice) != 0;
}

// Removes the ring's units (those `delAnillo` recognises) from the cells [desde, hasta) of an
// entity's occupancy (rooms: every layer, keeping the layers packed from layer 0). With
// `empaquetadas` the layers are known to be packed already, so a cell's first free layer ends
// it.
template <typename DelAnillo>
void QuitarAnilloDe(int32_t* o, int capas, int desde, int hasta, DelAnillo delAnillo, bool empaquetadas = false) {
  if (capas == 1) {
    for (int t = desde; t < hasta; t++)
      if (delAnillo(o[t])) o[t] = -1;
    return;
  }
  for (int t = desde; t < hasta; t++) {
    bool alguna = false;
    for (int c = 0; c < capas && !alguna; c++) {
      const int32_t v = o[c * CASILLAS_SEMANA + t];
      if (empaquetadas && v == -1) break;
      alguna = delAnillo(v);
    }
    if (!alguna) continue;
    int escritas = 0, c = 0;
    for (; c < capas; c++) {
      const int32_t v = o[c * CASILLAS_SEMANA + t];
      if (empaquetadas && v == -1) break;
      if (v != -1 && !delAnillo(v)) o[escritas++ * CASILLAS_SEMANA + t] = v;
    }
    for (int k = escritas; k < c; k++) o[k * CASILLAS_SEMANA + t] = -1;
  }
}

// Effective group, teacher and room without the test of the record being in use.
int32_t GrupoSinPrueba(const TSesion& u) {
  return u.GrupoReal < INDETERMINADO ? u.GrupoReal : u.Grupo < INDETERMINADO ? u.Grupo : NO_USADO;
}
int32_t ProfSinPrueba(const TSesion& u) {
  return u.ProfReal < INDETERMINADO ? u.ProfReal
         : u.Prof < INDETERMINADO   ? u.Prof
         : u.ProfElegido < INDETERMINADO ? u.ProfElegido
                                         : NO_USADO;
}
int32_t AulaSinPrueba(const TSesion& u) {
  return u.AulaReal < INDETERMINADO ? u.AulaReal
         : u.Aula < INDETERMINADO   ? u.Aula
         : u.AulaElegida < INDETERMINADO ? u.AulaElegida
                                         : NO_USADO;
}

bool Implica(const TSesion& u, const TEntidad* arr, int e) {
  auto es = [e](int32_t v) { return v < INDETERMINADO && v == e; };
  if (arr == Profesores) return es(u.ProfReal) || es(u.Prof) || es(u.ProfElegido);
  if (arr == Grupos) return es(u.GrupoReal) || es(u.Grupo);
  if (arr == Aulas) return es(u.AulaReal) || es(u.Aula) || es(u.AulaElegida);
  return false;
}

// Members of ring a standing at p (with a real line, and involving e of arr when arr is set).
std::vector<int> MiembrosEn(int a, int p, const TEntidad* arr, int e) {
  std::vector<int> lista;
  RecorrerAnillo(a, [&](int m) {
    const TSesion& u = Sesiones[m];
    if (lista.size() < MAX_LISTA_CELDA && LineaReal(u) && u.Posicion == p && (!arr || Implica(u, arr, e)))
      lista.push_back(m);
  });
  return lista;
}

template <typename Igual>
bool CadaUnoConPareja(const std::vector<int>& a, const std::vector<int>& b, Igual igual) {
  for (int x : a) {
    bool hallado = false;
    for (int y : b) hallado = hallado || igual(x, y);
    if (!hallado) return false;
  }
  return true;
}

int MismasSesiones(int a, int b, int p, int q, const TEntidad* arr, int e, bool conAula) {
  if (a < 0 || b < 0 || p < 0 || q < 0) return 0;
  const std::vector<int> la = MiembrosEn(a, p, arr, e), lb = MiembrosEn(b, q, arr, e);
  if (la.size() != lb.size()) return 0;
  auto igual = [conAula](int x, int y) {
    const TSesion &u = Sesiones[x], &v = Sesiones[y];
    return u.Linea == v.Linea && GrupoSinPrueba(u) == GrupoSinPrueba(v) && ProfSinPrueba(u) == ProfSinPrueba(v) &&
           (!conAula || AulaSinPrueba(u) == AulaSinPrueba(v));
  };
  return CadaUnoConPareja(la, lb, igual) && CadaUnoConPareja(lb, la, [&](int x, int y) { return igual(x, y); }) ? 1 : 0;
}

}  // namespace

int MismoAnillo(int a, int b) {
  if (a < 0 || b < 0) return 0;
  if (a == b) return 1;
  // The walk of a closed ring through a meets b exactly when b is on it (a ring of one meets
  // nothing else).
  if (const int32_t anillo = NumeroAnillo(a); anillo >= 0) return anillo == NumeroAnillo(b) ? 1 : 0;
  if (!IndiceSesion(a) || !IndiceSesion(b)) return 0;
  if (Sesiones[a].Siguiente == a || Sesiones[b].Siguiente == b) return 0;
  bool hallado = false;
  RecorrerAnillo(a, [&](int m) { hallado = hallado || m == b; });
  return hallado ? 1 : 0;
}

int SesionInicialAnillo(int s) {
  if (const int32_t cabeza = CabezaAnilloIndice(s); cabeza >= 0) return cabeza;
  int inicial = s, menor = 1000;
  RecorrerAnillo(s, [&](int m) {
    const TSesion& u = Sesiones[m];
    const int suma = u.Desfase + u.OrdenUnidad;
    if (u.Linea < MaxLineasAsig && suma < menor) {
      menor = suma;
      inicial = m;
    }
  });
  return inicial;
}

int SesionRealAnillo(int s) {
  int real = s;
  RecorrerAnillo(s, [&](int m) {
    if (Sesiones[m].Linea < MaxLineasAsig) real = m;
  });
  return real;
}

void ColocarSesiones(int s, int posicion) {
  if (!IndiceSesion(s)) return;
  const int inicial = SesionInicialAnillo(s);
  // A ring placed already leaves its old place first (its flags kept): otherwise its old cells
  // would stay in the grids with no unit standing there.
  bool colocado = false;
  RecorrerAnillo(inicial, [&](int m) { colocado = colocado || (LineaReal(Sesiones[m]) && Sesiones[m].Posicion >= 0); });
  if (colocado) {
    RecorrerAnillo(inicial, [](int m) {
      if (!LineaReal(Sesiones[m])) return;
      const uint8_t marcas = Sesiones[m].Marcas;
      DescolocarSesion(&Sesiones[m], m, -1);
      Sesiones[m].Marcas = marcas;
    });
  }
  bool primero = true, seguir = true;
  RecorrerAnillo(inicial, [&](int m) {
    if (!seguir || !LineaReal(Sesiones[m])) return;
    seguir = ColocarSesion(&Sesiones[m], m, posicion, primero) != 0;
    primero = false;
  });
  SolucionModificada = 1;
}

int ColocarSesion(TSesion* u, int indice, int inicio, bool primero) {
  (void)primero;  // every member is placed alike: see the header
  if (indice < 0 || indice > UltimaSesion || indice >= MaxSesiones) return 0;
  const int h = CasillasDia();
  const int desde = inicio + (u->Desfase + u->OrdenUnidad) * UnidadSesion();
  u->Posicion = desde;
  PosicionModificada(indice);

  const int32_t g = GrupoEfectivo(*u), p = ProfEfectivo(*u), a = AulaEfectivo(*u);
  int32_t* og = g != NO_USADO ? OcupacionGrupo(g) : nullptr;
  int32_t* op = p != NO_USADO ? OcupacionProfesor(p) : nullptr;
  int32_t* oa = a != NO_USADO ? OcupacionAula(a) : nullptr;
  const int capacidad = oa ? CapacidadCeldas(Aulas[a].Cuadro, desde, u->Unidad) : 0;

  // First see that every slot fits, then write: a failure leaves no cell of this member behind.
  int capa[256];
  const int usadas = CasillasUsadas();
  bool cabe = h > 0 && inicio >= 0 && inicio < usadas;
  // The ring's day: [primera, fin) within the week.
  const int primera = cabe ? inicio / h * h : 0, fin = cabe ? std::min(primera + h, usadas) : 0;
  for (int k = 0; cabe && k < u->Unidad; k++) {
    const int t = desde + k;
    if (t < primera || t >= fin) {
      cabe = false;  // the unit would stand outside the ring's day
      break;
    }
    if (og && !CeldaAdmite(og[t], indice)) cabe = false;
    if (op && !CeldaAdmite(op[t], indice)) cabe = false;
    if (oa) {
      capa[k] = -1;
      for (int c = 0; c < capacidad && c < CAPAS_AULA && capa[k] < 0; c++)
        if (CeldaAdmite(oa[c * CASILLAS_SEMANA + t], indice)) capa[k] = c;
      if (capa[k] < 0) cabe = false;
    }
  }
  if (!cabe) {
    DescolocarSesiones(indice);
    return 0;
  }
  for (int k = 0; k < u->Unidad; k++) {
    const int t = desde + k;
    if (og) og[t] = indice;
    if (op) op[t] = indice;
    if (oa) oa[capa[k] * CASILLAS_SEMANA + t] = indice;
  }
  if (oa) AulaModificada(a);
  if (op) ProfesorModificado(p);
  if (og) GrupoModificado(g);
  return 1;
}

int DescolocarSesiones(int s) {
  int r = -1;
  RecorrerAnillo(s, [&](int m) {
    if (LineaReal(Sesiones[m])) r = DescolocarSesion(&Sesiones[m], m, r);
  });
  SolucionModificada = 1;
  return r;
}

int DescolocarSesion(TSesion* u, int indice, int posicion) {
  const int propia = u->Posicion;
  if (posicion == -1) posicion = u->Posicion;
  u->Posicion = -1;
  u->Marcas = 0;
  if (!IndiceSesion(indice)) return posicion;
  PosicionModificada(indice);
  // Every entity the unit may have stood in is cleaned of the ring, not only the effective one:
  // a reassignment or a freed record since the placing must not leave cells behind.
  auto quitar = [u](int desde, int hasta, auto delAnillo, bool empaquetadas) {
    for (int32_t g : {u->GrupoReal, u->Grupo})
      if (EntidadValida(g, MaxGrupos)) {
        QuitarAnilloDe(OcupacionGrupo(g), 1, desde, hasta, delAnillo);
        GrupoModificado(g);
      }
    for (int32_t p : {u->ProfReal, u->Prof, u->ProfElegido})
      if (EntidadValida(p, MaxProfesores)) {
        QuitarAnilloDe(OcupacionProfesor(p), 1, desde, hasta, delAnillo);
        ProfesorModificado(p);
      }
    for (int32_t a : {u->AulaReal, u->Aula, u->AulaElegida})
      if (EntidadValida(a, MaxAulas)) {
        QuitarAnilloDe(OcupacionAula(a), CAPAS_AULA, desde, hasta, delAnillo, empaquetadas);
        AulaModificada(a);
      }
  };
  if (const int32_t anillo = NumeroAnillo(indice); anillo >= 0) {
    // During a run the grids hold exactly what the placed units cover, the room layers packed,
    // and every member of the ring is removed in turn: each clears its own slots, and together
    // they clear what the whole-week scan would.
    if (propia >= 0)
      quitar(propia, propia + u->Unidad < CASILLAS_SEMANA ? propia + u->Unidad : CASILLAS_SEMANA,
             [anillo](int32_t v) { return v >= 0 && NumeroAnillo(v) == anillo; }, true);
    return posicion;
  }
  EstamparAnillo(indice);
  quitar(0, CASILLAS_SEMANA, [](int32_t v) { return Estampada(v); }, false);
  return posicion;
}

void AplicarAlternativa(int a) {
  if (a < 0 || a >= MAX_ALTERNATIVAS + 2) return;
  const TAlternativa& alt = Alternativas[a];
  int n = alt.NumMovimientos;
  if (n > MAX_MOVIMIENTOS) n = MAX_MOVIMIENTOS;
  // A move of a free text (session 20000) is not a ring: the range test passes it over.
  for (int i = n - 1; i >= 0; i--) {
    const TMovimiento& m = alt.Movimientos[i];
    if (m.Sesion >= 0 && m.PosicionAnterior >= 0 && IndiceSesion(m.Sesion)) DescolocarSesiones(m.Sesion);
  }
  for (int i = n - 1; i >= 0; i--) {
    const TMovimiento& m = alt.Movimientos[i];
    if (m.Sesion >= 0 && m.PosicionNueva >= 0 && IndiceSesion(m.Sesion)) ColocarSesiones(m.Sesion, m.PosicionNueva);
  }
}

int MismasLineas(int a, int b, int p, int q) {
  if (a < 0 || b < 0 || p < 0 || q < 0) return 0;
  std::vector<int> la, lb;
  for (int m : MiembrosEn(a, p, nullptr, 0)) la.push_back(Sesiones[m].Linea);
  for (int m : MiembrosEn(b, q, nullptr, 0)) lb.push_back(Sesiones[m].Linea);
  if (la.size() != lb.size()) return 0;
  auto igual = [](int x, int y) { return x == y; };
  return CadaUnoConPareja(la, lb, igual) && CadaUnoConPareja(lb, la, igual) ? 1 : 0;
}

int MismasSesionesCelda(int a, int b, int p, int q, const TEntidad* arr, int e) {
  return MismasSesiones(a, b, p, q, arr, e, true);
}

int MismasSesionesCeldaSinAula(int a, int b, int p, int q, const TEntidad* arr, int e) {
  return MismasSesiones(a, b, p, q, arr, e, false);
}

namespace {
// The occupancy of an entity with every cell free (rooms: every layer).
const std::vector<int32_t>& Libres() {
  static const std::vector<int32_t> libres(static_cast<size_t>(CAPAS_AULA) * CASILLAS_SEMANA, -1);
  return libres;
}
}  // namespace

std::string ComprobarOcupacion() {
  if (Sesiones == nullptr) return "";  // no model
  char b[200];
  const int usadas = CasillasUsadas(), h = CasillasDia();
  auto nombre = [](const TEntidad* arr) { return arr == Grupos ? "grupo" : arr == Profesores ? "profesor" : "aula"; };
  // A cell holds u, or another member of u's ring standing over the same slot.
  auto tiene = [](int32_t v, int u) { return v == u || (v >= 0 && MismoAnillo(v, u)); };

  const int ultima = UltimaSesion < MaxSesiones ? UltimaSesion : MaxSesiones - 1;
  for (int s = 0; s <= ultima; s++) {
    const TSesion& u = Sesiones[s];
    if (!LineaReal(u) || u.Posicion < 0) continue;
    for (int k = 0; k < u.Unidad; k++) {
      const int t = u.Posicion + k;
      if (t >= usadas || t / h != u.Posicion / h) {
        std::snprintf(b, sizeof b, "unidad %d: la casilla %d queda fuera de su dia", s, t);
        return b;
      }
      const int32_t g = GrupoEfectivo(u), p = ProfEfectivo(u), a = AulaEfectivo(u);
      if (g != NO_USADO && !tiene(OcupacionGrupo(g)[t], s)) {
        std::snprintf(b, sizeof b, "grupo %d, casilla %d: tiene %d, falta la unidad %d", g, t, OcupacionGrupo(g)[t], s);
        return b;
      }
      if (p != NO_USADO && !tiene(OcupacionProfesor(p)[t], s)) {
        std::snprintf(b, sizeof b, "profesor %d, casilla %d: tiene %d, falta la unidad %d", p, t,
                      OcupacionProfesor(p)[t], s);
        return b;
      }
      if (a != NO_USADO) {
        bool esta = false;
        for (int c = 0; c < CAPAS_AULA && !esta; c++) esta = tiene(OcupacionAula(a)[c * CASILLAS_SEMANA + t], s);
        if (!esta) {
          std::snprintf(b, sizeof b, "aula %d, casilla %d: ninguna capa tiene la unidad %d", a, t, s);
          return b;
        }
      }
    }
  }

  for (const TEntidad* arr : {static_cast<const TEntidad*>(Grupos), static_cast<const TEntidad*>(Profesores),
                              static_cast<const TEntidad*>(Aulas)}) {
    const int capacidad = CapacidadEntidades(arr);
    const int capas = arr == Aulas ? CAPAS_AULA : 1;
    for (int e = 0; e < capacidad; e++) {
      const int32_t* o = OcupacionEntidad(arr, e);
      if (std::memcmp(o, Libres().data(), sizeof(int32_t) * capas * CASILLAS_SEMANA) == 0) continue;  // all free
      for (int t = 0; t < CASILLAS_SEMANA; t++) {
        bool libre = false;
        for (int c = 0; c < capas; c++) {
          const int32_t v = o[c * CASILLAS_SEMANA + t];
          if (v == -1) {
            libre = true;
            continue;
          }
          if (libre) {
            std::snprintf(b, sizeof b, "%s %d, casilla %d: la capa %d esta ocupada sobre una libre", nombre(arr), e, t, c);
            return b;
          }
          for (int c2 = 0; c2 < c; c2++) {
            if (o[c2 * CASILLAS_SEMANA + t] == v) {
              std::snprintf(b, sizeof b, "%s %d, casilla %d: la unidad %d esta en dos capas", nombre(arr), e, t, v);
              return b;
            }
          }
          bool bien = v >= 0 && v <= ultima;
          if (bien) {
            const TSesion& u = Sesiones[v];
            const int32_t propia = arr == Grupos ? GrupoEfectivo(u) : arr == Profesores ? ProfEfectivo(u) : AulaEfectivo(u);
            bien = LineaReal(u) && u.Posicion >= 0 && t >= u.Posicion && t < u.Posicion + u.Unidad && propia == e;
          }
          if (!bien) {
            std::snprintf(b, sizeof b, "%s %d, casilla %d: la unidad %d no esta colocada ahi", nombre(arr), e, t, v);
            return b;
          }
        }
      }
    }
  }
  return "";
}
