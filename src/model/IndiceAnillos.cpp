#include "model/IndiceAnillos.h"

#include <vector>

namespace indice_anillos {
const int32_t* numeros = nullptr;
const int32_t* cabezas = nullptr;
int32_t ultima = -1;
uint32_t version = 0;
uint64_t* bitsSinColocar = nullptr;
int32_t ultimaSinColocar = -1;
CuentaCambios cambiosProfesor, cambiosGrupo;
}  // namespace indice_anillos

namespace {

bool activo = false;
using indice_anillos::version;

// Rings of the stack: built at the first question after a change.
struct Indice {
  bool hecho = false;
  int32_t ultima = -1;              // UltimaSesion when built: a rebuilt stack is noticed
  std::vector<int32_t> anillo;      // per session: ring number, -1 no entry
  std::vector<int32_t> cabeza;      // per session: SesionInicialAnillo
  std::vector<int32_t> inicio;      // per ring: its first entry in `miembros`; one more at the end
  std::vector<int32_t> miembros;    // the members of every ring, ring after ring, in ring order
} indice;

// One bit per session of the stack, set while it has a real line and no position.
struct SinColocar {
  bool hecho = false;
  int32_t ultima = -1;
  std::vector<uint64_t> bits;
  bool Lee(int32_t s) const { return (bits[static_cast<size_t>(s) / 64] >> (s % 64)) & 1; }
  void Pon(int32_t s, bool sin) {
    const uint64_t bit = 1ull << (s % 64);
    uint64_t& w = bits[static_cast<size_t>(s) / 64];
    w = sin ? w | bit : w & ~bit;
  }
} sinColocar;

bool SinPosicion(const TSesion& u) { return LineaReal(u) && u.Posicion == -1; }

// Room loads: -1 not known.
std::vector<int32_t> cargas;
// Publishes the unplaced bits as they now are.
void PublicarSinColocar() {
  indice_anillos::bitsSinColocar = sinColocar.hecho ? sinColocar.bits.data() : nullptr;
  indice_anillos::ultimaSinColocar = sinColocar.hecho ? sinColocar.ultima : -1;
}

// Walks from s: the members of a closed ring through s in ring order, or false when the walk
// leaves the used stack, meets a session already indexed or does not come back to s.
bool AnilloCerrado(int32_t s, std::vector<int32_t>& lista) {
  lista.clear();
  int32_t p = s;
  for (int32_t pasos = 0; pasos <= UltimaSesion; ++pasos) {
    if (indice.anillo[static_cast<size_t>(p)] != -1) return false;
    lista.push_back(p);
    const int32_t siguiente = Sesiones[p].Siguiente;
    if (siguiente == s) return true;
    if (siguiente < 0 || siguiente > UltimaSesion) return false;
    p = siguiente;
  }
  return false;
}

// The initial member of every member of one ring: the first member, from it in ring order, of
// those with a real line whose Desfase + OrdenUnidad is the least (below 1000); itself when no
// member qualifies.
void Cabezas(const std::vector<int32_t>& lista) {
  const int32_t k = static_cast<int32_t>(lista.size());
  int menor = 1000;
  for (int32_t m : lista) {
    const TSesion& u = Sesiones[m];
    const int suma = u.Desfase + u.OrdenUnidad;
    if (u.Linea < MaxLineasAsig && suma < menor) menor = suma;
  }
  auto elegible = [&](int32_t m) {
    const TSesion& u = Sesiones[m];
    return u.Linea < MaxLineasAsig && u.Desfase + u.OrdenUnidad == menor && menor < 1000;
  };
  int32_t siguiente = -1;
  for (int32_t i = 2 * k - 1; i >= 0; --i) {
    const int32_t m = lista[static_cast<size_t>(i % k)];
    if (elegible(m)) siguiente = m;
    if (i < k) indice.cabeza[static_cast<size_t>(m)] = siguiente >= 0 ? siguiente : m;
  }
}

void Construir() {
  const size_t n = static_cast<size_t>(MaxSesiones);
  indice.anillo.assign(n, -1);
  indice.cabeza.assign(n, -1);
  indice.inicio.assign(1, 0);
  indice.miembros.clear();
  indice.ultima = UltimaSesion;
  std::vector<int32_t> lista;
  const int32_t ultima = UltimaSesion < MaxSesiones ? UltimaSesion : MaxSesiones - 1;
  for (int32_t s = 0; s <= ultima; ++s) {
    if (indice.anillo[static_cast<size_t>(s)] != -1 || !AnilloCerrado(s, lista)) continue;
    const int32_t numero = static_cast<int32_t>(indice.inicio.size()) - 1;
    for (int32_t m : lista) indice.anillo[static_cast<size_t>(m)] = numero;
    indice.miembros.insert(indice.miembros.end(), lista.begin(), lista.end());
    indice.inicio.push_back(static_cast<int32_t>(indice.miembros.size()));
    Cabezas(lista);
  }
  indice.hecho = true;
}

// The index, built when needed; null when off.
const Indice* Vigente() {
  if (!activo) return nullptr;
  if (!indice.hecho || indice.ultima != UltimaSesion) {
    Construir();
    indice_anillos::numeros = indice.anillo.data();
    indice_anillos::cabezas = indice.cabeza.data();
    indice_anillos::ultima = indice.ultima;
  }
  return &indice;
}

}  // namespace

int32_t indice_anillos::NumeroConstruyendo(int32_t s) {
  const Indice* i = Vigente();
  if (!i || s < 0 || s > UltimaSesion || s >= MaxSesiones) return -1;
  return i->anillo[static_cast<size_t>(s)];
}

int32_t indice_anillos::CabezaConstruyendo(int32_t s) {
  if (NumeroConstruyendo(s) < 0) return -1;
  return indice.cabeza[static_cast<size_t>(s)];
}

void ActivarIndiceAnillos(bool a) {
  activo = a;
  indice_anillos::numeros = a && indice.hecho ? indice.anillo.data() : nullptr;
  indice_anillos::cabezas = a && indice.hecho ? indice.cabeza.data() : nullptr;
}

bool IndiceAnillosActivo() { return activo; }

void InvalidarIndiceAnillos() {
  indice = Indice{};
  sinColocar.hecho = false;
  PublicarSinColocar();
  indice_anillos::numeros = nullptr;
  indice_anillos::cabezas = nullptr;
  cargas.clear();
  ++version;
}


int32_t MiembrosDeAnillo(int32_t numero, const int32_t** miembros) {
  if (!Vigente() || numero < 0 || numero + 1 >= static_cast<int32_t>(indice.inicio.size())) {
    *miembros = nullptr;
    return 0;
  }
  const int32_t desde = indice.inicio[static_cast<size_t>(numero)];
  *miembros = indice.miembros.data() + desde;
  return indice.inicio[static_cast<size_t>(numero) + 1] - desde;
}

int32_t MiembrosAnilloIndice(int32_t s) {
  const int32_t a = NumeroAnillo(s);
  if (a < 0) return -1;
  return indice.inicio[static_cast<size_t>(a) + 1] - indice.inicio[static_cast<size_t>(a)];
}

int32_t CargaSemanalAula(int32_t r) {
  auto contar = [r] {
    const int32_t* o = OcupacionAula(r);
    const int32_t semana = CasillasUsadas();
    int32_t carga = 0;
    for (int32_t c = 0; c < semana; ++c)
      if (o[c] >= 0) ++carga;
    return carga;
  };
  if (!activo) return contar();
  if (cargas.size() != static_cast<size_t>(MaxAulas)) cargas.assign(static_cast<size_t>(MaxAulas), -1);
  int32_t& carga = cargas[static_cast<size_t>(r)];
  if (carga < 0) carga = contar();
  return carga;
}

void AulaModificada(int32_t r) {
  if (r >= 0 && static_cast<size_t>(r) < cargas.size()) cargas[static_cast<size_t>(r)] = -1;
}

void indice_anillos::CuentaCambios::Primera(int32_t e, int32_t capacidad) {
  if (e < 0 || e >= capacidad) return;
  if (cuentas.size() != static_cast<size_t>(capacidad)) cuentas.assign(static_cast<size_t>(capacidad), 0);
  ++cuentas[static_cast<size_t>(e)];
}

int32_t NoColocadasDesde(int32_t s) {
  if (!activo || UltimaSesion >= MaxSesiones) return -1;
  SinColocar& k = sinColocar;
  if (!k.hecho || k.ultima != UltimaSesion) {
    k.bits.assign(static_cast<size_t>(UltimaSesion + 1 + 63) / 64, 0);
    for (int32_t i = 0; i <= UltimaSesion; ++i)
      if (SinPosicion(Sesiones[i])) k.Pon(i, true);
    k.hecho = true;
    k.ultima = UltimaSesion;
    PublicarSinColocar();
  }
  if (s < 0) s = 0;
  int32_t n = 0;
  for (; s <= UltimaSesion && s % 64 != 0; ++s) n += k.Lee(s);
  if (s <= UltimaSesion)  // from a word's first bit on, whole words
    for (size_t w = static_cast<size_t>(s) / 64; w < k.bits.size(); ++w) n += __builtin_popcountll(k.bits[w]);
  return n;
}

