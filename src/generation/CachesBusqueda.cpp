#include "generation/CachesBusqueda.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "generation/ComprobacionAula.h"
#include "generation/Reglas.h"
#include "model/CodigosPref.h"
#include "model/IndiceAnillos.h"
#include "model/Modelo.h"

namespace {

bool activas = false;
bool permitidas = true;

// One grid of CASILLAS_SEMANA marks per record in use (below its count), made at its first
// use; null beyond the count.
struct Rejillas {
  std::vector<char> marcas;
  std::vector<char> hecha;
  char* Hueco(int32_t i, int32_t cuenta, bool& nueva) {
    if (i < 0 || i >= cuenta) return nullptr;
    if (hecha.size() != static_cast<size_t>(cuenta)) {
      marcas.assign(static_cast<size_t>(cuenta) * CASILLAS_SEMANA, 0);
      hecha.assign(static_cast<size_t>(cuenta), 0);
    }
    nueva = !hecha[static_cast<size_t>(i)];
    hecha[static_cast<size_t>(i)] = 1;
    return marcas.data() + static_cast<size_t>(i) * CASILLAS_SEMANA;
  }
  void Vaciar() {
    marcas.clear();
    hecha.clear();
  }
};

Rejillas candidatas, lineas, grupos, profesores, aulas;
// Per line, the candidate plans by (step, length).
std::vector<std::vector<std::pair<int32_t, std::vector<int32_t>>>> planes;
uint32_t version = 0;  // of the model's ring index when the grids were made

// What is kept of each ring of the index, made at the first question after the stack changed.
struct Anillos {
  bool hechos = false;
  // Per session: the mask of its ring's (subject, group) pairs, and its place in its ring's
  // order (as the model's index lists the members).
  std::vector<uint64_t> mascarasAsignaturas;
  std::vector<int32_t> lugar;
  // Per ring: its first entry in `asignaturas` and `claves` (one more at the end), and whether
  // a member with a line has an open planned room.
  std::vector<int32_t> inicioAsignaturas, inicioClaves;
  std::vector<char> conAulaAbierta;
  // Per ring, sorted: (subject and group, place) of every member; the distinct (line, length).
  std::vector<std::pair<uint64_t, int32_t>> asignaturas;
  std::vector<uint64_t> claves;
  // Per ring, a bit (BitPar) of each of its (line, length): a bit of x's not among y's rules
  // out the inclusion at once.
  std::vector<uint64_t> mascarasClaves;
  // Per ring, a hash table of its (subject, group) pairs (a power of two of entries from
  // inicioTabla), telling whether the members with the pair are of type 'G'.
  std::vector<int32_t> inicioTabla;
  struct Entrada {
    uint64_t clave = 0;
    uint8_t estado = 0;  // 0 empty; else kTiposNingunaG, kTiposTodasG or kTiposMezcla
  };
  std::vector<Entrada> tabla;
} anillos;

constexpr uint8_t kTiposNingunaG = 1, kTiposTodasG = 2, kTiposMezcla = 3;

size_t Dispersion(uint64_t clave) { return static_cast<size_t>((clave * 0x9E3779B97F4A7C15ull) >> 40); }

uint64_t Clave(int32_t a, int32_t b) { return static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32 | static_cast<uint32_t>(b); }

// Per teacher and day: the count of HorasDiaProfesor and the teacher's version it was made for,
// plus one (0: not made).
std::vector<int32_t> horasDia;
std::vector<uint32_t> horasDiaVersion;
// The same for CargaDiaProfesor.
std::vector<int32_t> cargaDia;
std::vector<uint32_t> cargaDiaVersion;
// The same for the gaps and occupied half hours of the contiguity rule.
std::vector<std::pair<int32_t, int32_t>> huecosDia;
std::vector<uint32_t> huecosDiaVersion;

// The slot of teacher t's day d in per-day vectors made for the teachers in use; npos beyond.
size_t SlotDia(int32_t t, int32_t d) {
  if (t < 0 || t >= NumProfesores || t >= MaxProfesores || d < 0 || d >= NumDias) return static_cast<size_t>(-1);
  return static_cast<size_t>(t) * static_cast<size_t>(NumDias) + static_cast<size_t>(d);
}
size_t SlotsDia() { return static_cast<size_t>(NumProfesores) * static_cast<size_t>(NumDias); }

// Per session: the last answer of the rule of one subject a day for it, the group and day it
// answers and the group's version it was made for, plus one (0: not made).
struct AsignaturaDia {
  uint32_t version = 0;
  int32_t grupo = -1, dia = -1, ocupante = -1;
  int tipoG = -1;
};
std::vector<AsignaturaDia> asignaturaDia;

void VaciarRejillas() {
  asignaturaDia.clear();
  for (Rejillas* r : {&candidatas, &lineas, &grupos, &profesores, &aulas}) r->Vaciar();
  planes.clear();
  anillos = Anillos{};
  horasDia.clear();
  horasDiaVersion.clear();
  cargaDia.clear();
  cargaDiaVersion.clear();
  huecosDia.clear();
  huecosDiaVersion.clear();
}

// The grids are kept while the run keeps them and the stack was not rebuilt since.
bool Vigentes() {
  if (!activas) return false;
  if (version != VersionIndiceAnillos()) {
    VaciarRejillas();
    version = VersionIndiceAnillos();
  }
  return true;
}

bool LineaValida(int32_t l) { return Vigentes() && l >= 0 && l < MaxLineasAsig; }

int32_t CuentaDe(const TEntidad* arr) {
  const int32_t cuenta = arr == Grupos ? NumGrupos : arr == Profesores ? NumProfesores : NumAulas;
  return std::min(cuenta, CapacidadEntidades(arr));
}

}  // namespace

void ActivarCachesBusqueda(bool a) {
  a = a && permitidas;
  activas = a;
  ActivarIndiceAnillos(a);
  ActivarCacheAulas(a);
}

void PermitirCachesBusqueda(bool p) {
  permitidas = p;
  if (!p) ActivarCachesBusqueda(false);
}

void InvalidarCachesBusqueda() {
  InvalidarIndiceAnillos();
  InvalidarCacheAulas();
  VaciarRejillas();
}

const char* RejillaCandidatas(int32_t l) {
  if (!LineaValida(l)) return nullptr;
  bool nueva;
  char* c = candidatas.Hueco(l, LineasARecorrer(), nueva);
  if (c && nueva) {
    std::memset(c, '.', CASILLAS_SEMANA);
    RejillaLinea(&LineasAsig[l], c, 0);
    RejillaLinea(&LineasAsig[l], c, 1);
  }
  return c;
}

std::vector<int32_t>* PlanCandidatas(int32_t l, int32_t paso, int32_t largo) {
  if (!LineaValida(l) || l >= LineasARecorrer()) return nullptr;
  if (planes.size() != static_cast<size_t>(LineasARecorrer())) planes.assign(static_cast<size_t>(LineasARecorrer()), {});
  const int32_t clave = paso * 1000 + largo;
  auto& dePlanes = planes[static_cast<size_t>(l)];
  for (auto& [c, plan] : dePlanes)
    if (c == clave) return &plan;
  return &dePlanes.emplace_back(clave, std::vector<int32_t>{}).second;
}

const char* MarcasLinea(int32_t l) {
  if (!LineaValida(l)) return nullptr;
  bool nueva;
  char* c = lineas.Hueco(l, LineasARecorrer(), nueva);
  if (c && nueva) MarcasLineaConCodigo(LineasAsig[l].Cuadro, LineasAsig[l].CodigoPref, c);
  return c;
}

uint64_t BitPar(int32_t a, int32_t b) {
  const uint32_t h = static_cast<uint32_t>(a) * 0x9E3779B1u ^ static_cast<uint32_t>(b) * 0x85EBCA77u;
  return 1ull << (h >> 26);
}

namespace {

// What is kept of the rings, made at the first question; null while nothing is kept.
const Anillos* AnillosVigentes() {
  if (!Vigentes()) return nullptr;
  Anillos& a = anillos;
  if (a.hechos && a.lugar.size() == static_cast<size_t>(UltimaSesion) + 1) return &a;
  a = Anillos{};
  const size_t n = static_cast<size_t>(UltimaSesion) + 1;
  a.mascarasAsignaturas.assign(n, ~0ull);
  a.lugar.assign(n, -1);
  a.inicioAsignaturas.push_back(0);
  a.inicioClaves.push_back(0);
  a.inicioTabla.push_back(0);
  const int32_t* miembros;
  for (int32_t numero = 0;; ++numero) {
    const int32_t k = MiembrosDeAnillo(numero, &miembros);
    if (k <= 0) break;
    uint64_t asignaturas = 0, mascaraClaves = 0;
    bool abierta = false;
    const size_t desde = a.asignaturas.size(), desdeClaves = a.claves.size();
    for (int32_t i = 0; i < k; ++i) {
      const TSesion& m = Sesiones[miembros[i]];
      asignaturas |= BitPar(m.Asig, m.Grupo);
      abierta = abierta || (LineaReal(m) && m.Aula == INDETERMINADO);
      a.asignaturas.push_back({Clave(m.Asig, m.Grupo), i});
      a.claves.push_back(Clave(m.Linea, m.Unidad));
      mascaraClaves |= BitPar(m.Linea, m.Unidad);
    }
    for (int32_t i = 0; i < k; ++i) {
      const size_t s = static_cast<size_t>(miembros[i]);
      a.mascarasAsignaturas[s] = asignaturas;
      a.lugar[s] = i;
    }
    std::sort(a.asignaturas.begin() + static_cast<std::ptrdiff_t>(desde), a.asignaturas.end());
    // The hash table of the ring's pairs, at most half full.
    size_t distintas = 0;
    for (size_t e = desde; e < a.asignaturas.size(); ++e)
      if (e == desde || a.asignaturas[e].first != a.asignaturas[e - 1].first) ++distintas;
    size_t tam = 1;
    while (tam < 2 * distintas) tam *= 2;
    const size_t base = a.tabla.size();
    a.tabla.resize(base + tam);
    for (size_t e = desde; e < a.asignaturas.size();) {
      const uint64_t clave = a.asignaturas[e].first;
      bool algunaG = false, algunaOtra = false;
      for (; e < a.asignaturas.size() && a.asignaturas[e].first == clave; ++e)
        (Sesiones[miembros[a.asignaturas[e].second]].Tipo == 'G' ? algunaG : algunaOtra) = true;
      size_t h = Dispersion(clave) & (tam - 1);
      while (a.tabla[base + h].estado != 0) h = (h + 1) & (tam - 1);
      a.tabla[base + h] = {clave, static_cast<uint8_t>(algunaG && algunaOtra ? kTiposMezcla
                                                       : algunaG             ? kTiposTodasG
                                                                             : kTiposNingunaG)};
    }
    a.inicioTabla.push_back(static_cast<int32_t>(a.tabla.size()));
    std::sort(a.claves.begin() + static_cast<std::ptrdiff_t>(desdeClaves), a.claves.end());
    a.claves.erase(std::unique(a.claves.begin() + static_cast<std::ptrdiff_t>(desdeClaves), a.claves.end()),
                   a.claves.end());
    a.inicioAsignaturas.push_back(static_cast<int32_t>(a.asignaturas.size()));
    a.inicioClaves.push_back(static_cast<int32_t>(a.claves.size()));
    a.conAulaAbierta.push_back(abierta ? 1 : 0);
    a.mascarasClaves.push_back(mascaraClaves);
  }
  a.hechos = true;
  return &a;
}

}  // namespace

const uint64_t* MascarasAsignaturas() {
  const Anillos* a = AnillosVigentes();
  return a ? a->mascarasAsignaturas.data() : nullptr;
}

int AsignaturaEnAnillo(int32_t o, int32_t asig, int32_t grupo) {
  const Anillos* a = AnillosVigentes();
  const int32_t numero = a ? NumeroAnillo(o) : -1;
  if (numero < 0) return -2;
  const size_t base = static_cast<size_t>(a->inicioTabla[static_cast<size_t>(numero)]);
  const size_t tam = static_cast<size_t>(a->inicioTabla[static_cast<size_t>(numero) + 1]) - base;
  const uint64_t clave = Clave(asig, grupo);
  for (size_t h = Dispersion(clave) & (tam - 1);; h = (h + 1) & (tam - 1)) {
    const Anillos::Entrada& e = a->tabla[base + h];
    if (e.estado == 0) return -1;
    if (e.clave != clave) continue;
    if (e.estado == kTiposNingunaG) return 0;
    if (e.estado == kTiposTodasG) return 1;
    const int32_t igual = MiembroConAsignatura(o, asig, grupo);
    return Sesiones[igual].Tipo == 'G' ? 1 : 0;
  }
}

int32_t MiembroConAsignatura(int32_t o, int32_t asig, int32_t grupo) {
  const Anillos* a = AnillosVigentes();
  const int32_t numero = a ? NumeroAnillo(o) : -1;
  if (numero < 0) return -2;
  const auto desde = a->asignaturas.begin() + a->inicioAsignaturas[static_cast<size_t>(numero)];
  const auto hasta = a->asignaturas.begin() + a->inicioAsignaturas[static_cast<size_t>(numero) + 1];
  const uint64_t clave = Clave(asig, grupo);
  // The first member with the pair at o's place or after it; else, round the ring, the first.
  auto e = std::lower_bound(desde, hasta, std::make_pair(clave, a->lugar[static_cast<size_t>(o)]));
  if (e == hasta || e->first != clave) e = std::lower_bound(desde, hasta, std::make_pair(clave, int32_t{-1}));
  if (e == hasta || e->first != clave) return -1;
  const int32_t* miembros;
  MiembrosDeAnillo(numero, &miembros);
  return miembros[e->second];
}

int EquivalenciaGuardada(int32_t x, int32_t y) {
  const Anillos* a = AnillosVigentes();
  const int32_t nx = a ? NumeroAnillo(x) : -1, ny = a ? NumeroAnillo(y) : -1;
  if (nx < 0 || ny < 0) return -1;
  if (nx == ny) return 1;
  if (a->mascarasClaves[static_cast<size_t>(nx)] & ~a->mascarasClaves[static_cast<size_t>(ny)]) return 0;
  auto tramo = [a](int32_t n) {
    return std::make_pair(a->claves.begin() + a->inicioClaves[static_cast<size_t>(n)],
                          a->claves.begin() + a->inicioClaves[static_cast<size_t>(n) + 1]);
  };
  const auto [desdeX, hastaX] = tramo(nx);
  const auto [desdeY, hastaY] = tramo(ny);
  return std::includes(desdeY, hastaY, desdeX, hastaX) ? 1 : 0;
}

bool AnilloSinAulaAbierta(int32_t s) {
  const Anillos* a = AnillosVigentes();
  const int32_t numero = a ? NumeroAnillo(s) : -1;
  return numero >= 0 && !a->conAulaAbierta[static_cast<size_t>(numero)];
}

bool AsignaturaDiaGuardada(int32_t mi, int32_t g, int32_t d, int32_t& ocupante, int& tipoG) {
  if (!Vigentes() || mi < 0 || static_cast<size_t>(mi) >= asignaturaDia.size()) return false;
  if (asignaturaDia.size() != static_cast<size_t>(UltimaSesion) + 1) return false;
  const AsignaturaDia& e = asignaturaDia[static_cast<size_t>(mi)];
  if (e.grupo != g || e.dia != d || e.version != VersionGrupo(g) + 1) return false;
  ocupante = e.ocupante;
  tipoG = e.tipoG;
  return true;
}

void GuardarAsignaturaDia(int32_t mi, int32_t g, int32_t d, int32_t ocupante, int tipoG) {
  if (!Vigentes() || mi < 0 || mi > UltimaSesion) return;
  if (asignaturaDia.size() != static_cast<size_t>(UltimaSesion) + 1)
    asignaturaDia.assign(static_cast<size_t>(UltimaSesion) + 1, {});
  asignaturaDia[static_cast<size_t>(mi)] = {VersionGrupo(g) + 1, g, d, ocupante, tipoG};
}

const uint64_t* MascarasEquivalencia() {
  const Anillos* a = AnillosVigentes();
  return a ? a->mascarasClaves.data() : nullptr;
}

namespace {
// A count of teacher t's day d kept in `cuentas` (by SlotDia) until the teacher's occupancy
// changes; `contar` tells whether a cell's session counts.
template <typename Cuenta>
int32_t CuentaDiaProfesor(std::vector<int32_t>& cuentas, std::vector<uint32_t>& versiones, int32_t t, int32_t d,
                          Cuenta cuenta) {
  const size_t i = SlotDia(t, d);
  if (!Vigentes() || i == static_cast<size_t>(-1)) return -1;
  if (cuentas.size() != SlotsDia()) {
    cuentas.assign(SlotsDia(), 0);
    versiones.assign(SlotsDia(), 0);
  }
  const uint32_t v = VersionProfesor(t) + 1;
  if (versiones[i] != v) {
    const int32_t D = CasillasDia();
    const int32_t* op = OcupacionProfesor(t);
    int32_t n = 0;
    for (int32_t c = d * D; c < d * D + D; ++c)
      if (op[c] >= 0 && cuenta(op[c])) ++n;
    cuentas[i] = n;
    versiones[i] = v;
  }
  return cuentas[i];
}
}  // namespace

int32_t HorasDiaProfesor(int32_t t, int32_t d) {
  return CuentaDiaProfesor(horasDia, horasDiaVersion, t, d, [](int32_t s) { return Sesiones[s].Tipo != 'G'; });
}

int32_t CargaDiaProfesor(int32_t t, int32_t d) {
  return CuentaDiaProfesor(cargaDia, cargaDiaVersion, t, d, [](int32_t) { return true; });
}

bool HuecosDiaProfesor(int32_t t, int32_t d, ContadorDia contar, int32_t& huecos, int32_t& ocupadas) {
  const size_t i = SlotDia(t, d);
  if (!Vigentes() || i == static_cast<size_t>(-1)) return false;
  if (huecosDia.size() != SlotsDia()) {
    huecosDia.assign(SlotsDia(), {0, 0});
    huecosDiaVersion.assign(SlotsDia(), 0);
  }
  const uint32_t v = VersionProfesor(t) + 1;
  if (huecosDiaVersion[i] != v) {
    contar(t, d, huecosDia[i].first, huecosDia[i].second);
    huecosDiaVersion[i] = v;
  }
  huecos = huecosDia[i].first;
  ocupadas = huecosDia[i].second;
  return true;
}

const char* MarcasEntidad(const TEntidad* arr, int32_t e) {
  if (!Vigentes() || e < 0) return nullptr;
  Rejillas* r = arr == Grupos ? &grupos : arr == Profesores ? &profesores : arr == Aulas ? &aulas : nullptr;
  if (!r) return nullptr;
  bool nueva;
  char* c = r->Hueco(e, CuentaDe(arr), nueva);
  if (c && nueva) MarcasExpandidas(arr[e].Cuadro, arr[e].CodigoPref, true, c);
  return c;
}
