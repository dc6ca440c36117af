/*
 * Reads and writes the conditions-tree file and translates between its checked options and the run
 * settings. Lector walks a byte string with bounds checks, and LeerNodo and EscribirNodo mirror
 * each other field by field for one node and its children. The whole-tree functions wrap these
 * with a top-level count. Grupos holds the group definitions in TGrupoCondicion order, so
 * DefinicionGrupo can index it by the enum value. OpcionDeAjustes maps the settings to an option
 * index and AplicarOpcion maps an index back; the functions at the end find groups by key and move
 * the check marks in either direction.
 */
#include "generation/ArbolCondiciones.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "model/Globales.h"

namespace {

// Fixed part of a stored node after its size field: four image indexes, check-box kind,
// check flags, expanded, three zero bytes, data, two string lengths, child count.
constexpr int32_t kParteFija = 38;
// Limits that no real tree comes near: a damaged count must not make us allocate or recurse.
constexpr int32_t kMaxNodos = 10000;
constexpr int kMaxProfundidad = 16;

// Reads a byte string front to back. Each read first checks the bytes left and returns false
// without advancing on a short buffer, so p_ never passes the end and b_.size() - p_ cannot wrap.
class Lector {
 public:
  explicit Lector(const std::string& b) : b_(b) {}
  bool Entero(int32_t& v) {
    if (b_.size() - p_ < 4) return false;
    uint32_t u = 0;
    // Little-endian: the byte at p_ + 3 is shifted in first and ends up highest, so the bytes 01
    // 00 00 00 give 1.
    for (int i = 3; i >= 0; --i) u = (u << 8) | static_cast<unsigned char>(b_[p_ + i]);
    p_ += 4;
    v = static_cast<int32_t>(u);
    return true;
  }
  bool Byte(uint8_t& v) {
    if (p_ >= b_.size()) return false;
    v = static_cast<uint8_t>(b_[p_++]);
    return true;
  }
  bool Texto(size_t n, std::string& v) {
    if (b_.size() - p_ < n) return false;
    v = b_.substr(p_, n);
    p_ += n;
    return true;
  }

 private:
  // Held by reference, so the string must outlive the Lector.
  const std::string& b_;
  size_t p_ = 0;
};

bool LeerNodo(Lector& l, TNodoArbol& n, int profundidad, int32_t& nodos) {
  // nodos counts every node read in the whole tree, not per level, so kMaxNodos bounds the total.
  // A top-level node is at depth 0.
  if (profundidad > kMaxProfundidad || ++nodos > kMaxNodos) return false;
  int32_t tam, largo1, largo2, hijos;
  uint8_t tipo, marcas, expandido, relleno;
  if (!l.Entero(tam) || !l.Entero(n.Imagen) || !l.Entero(n.ImagenSel) || !l.Entero(n.ImagenEstado) ||
      !l.Entero(n.Superpuesta) || !l.Byte(tipo) || !l.Byte(marcas) || !l.Byte(expandido))
    return false;
  for (int i = 0; i < 3; ++i)
    if (!l.Byte(relleno)) return false;
  uint8_t largoTexto;
  if (!l.Entero(n.Dato) || !l.Entero(largo1) || !l.Entero(largo2) || !l.Entero(hijos) || !l.Byte(largoTexto))
    return false;
  // The size field counts the fixed part, the text-length byte and the text, but not the two keys.
  // A node with the text "Si" stores 38 + 1 + 2 = 41; any other value rejects the file.
  if (tam != kParteFija + 1 + largoTexto || largo1 < 0 || largo2 < 0 || hijos < 0 || hijos > kMaxNodos) return false;
  if (!l.Texto(largoTexto, n.Texto) || !l.Texto(static_cast<size_t>(largo1), n.Clave) ||
      !l.Texto(static_cast<size_t>(largo2), n.Clave2))
    return false;
  n.TipoCasilla = tipo;
  // Bit 1 is the check and bit 2 the dimmed state; any other bits are dropped.
  n.Marcado = marcas & 1;
  n.Atenuado = marcas & 2;
  n.Expandido = expandido != 0;
  n.Hijos.clear();
  // Children are read depth first, straight after their parent, in the same order EscribirNodo
  // writes them.
  for (int32_t i = 0; i < hijos; ++i) {
    n.Hijos.emplace_back();
    if (!LeerNodo(l, n.Hijos.back(), profundidad + 1, nodos)) return false;
  }
  return true;
}

// Writes v as four little-endian bytes, the inverse of Lector::Entero.
void Entero(std::string& b, int32_t v) {
  const uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) b += static_cast<char>((u >> (8 * i)) & 0xFF);
}

void EscribirNodo(std::string& b, const TNodoArbol& n) {
  // The text is cut to 255 bytes because its length is stored in one byte. The size field uses the
  // cut length, so the reader's size check still holds.
  const std::string texto = n.Texto.substr(0, 255);
  Entero(b, kParteFija + 1 + static_cast<int32_t>(texto.size()));
  Entero(b, n.Imagen);
  Entero(b, n.ImagenSel);
  Entero(b, n.ImagenEstado);
  Entero(b, n.Superpuesta);
  b += static_cast<char>(n.TipoCasilla);
  b += static_cast<char>((n.Marcado ? 1 : 0) | (n.Atenuado ? 2 : 0));
  b += static_cast<char>(n.Expandido ? 1 : 0);
  // Three zero bytes, matching the three bytes the reader skips.
  b.append(3, '\0');
  Entero(b, n.Dato);
  Entero(b, static_cast<int32_t>(n.Clave.size()));
  Entero(b, static_cast<int32_t>(n.Clave2.size()));
  Entero(b, static_cast<int32_t>(n.Hijos.size()));
  b += static_cast<char>(texto.size());
  b += texto;
  b += n.Clave;
  b += n.Clave2;
  for (const TNodoArbol& h : n.Hijos) EscribirNodo(b, h);
}

// Texts of this file are Windows-1252: "\xF3" ó, "\xFC" ü, "\xED" í.
const std::vector<TGrupoCondicionDef>& Grupos() {
  // Shared No/Si/Obligatoria options; the last field is the image index that the shipped tree
  // gives to the option node.
  static const TOpcionCondicion no{"No", "SNo", "No", 0}, si{"Si", "SSi", "Si", 1},
      obl{"Obligatoria", "SObl", "Obligatoria", 2};
  // One entry per TGrupoCondicion value, in the same order, because DefinicionGrupo indexes this
  // vector by the enum.
  static const std::vector<TGrupoCondicionDef> grupos = {
      {"Ponderaci\xF3n", "SGenParPonder", "Ponderaci\xF3n", 0, {no, si, obl}},
      // The alternation options keep the texts of the tree file, in every language.
      {"Alternancia", "SGenParAltern", "Alternancia", 0,
       {{"No", nullptr, nullptr, 0}, {"Si", nullptr, nullptr, 1}, {"Obligatoria", nullptr, nullptr, 2},
        {"Absoluta", nullptr, nullptr, 7}}},
      {"Contig\xFCidad", "SGenParContig", "Contig\xFCidad", 0, {no, si, obl}},
      {"Preferencias", "SGenParPrefer", "Preferencias", 0, {no, si, obl}},
      {"Prohibiciones", "SGenParProhib", "Prohibiciones", 1, {no, si}},
      {"Mostrar Cambios", "SGenParMostrCamb", "Mostrar Cambios", 0, {no, si}},
      {"Asig. con ponderaci\xF3n alta", "SGenParAsigPondeAlta", "Asig. con ponderaci\xF3n alta", 3,
       {{"?", nullptr, nullptr, 3}, {"Principio", "SPrincipio", "Principio", 4}, {"Final", "SFinal", "Final", 5},
        {"Alternas", "SAlternas", "Alternas", 6}}},
      {"Sesiones en mitad de una hora", "SGenParSesionMitadHora", "Sesiones en mitad de una hora", 0, {no, si}},
      {"Cambio de edificio solo en cortes", "SGenParCambioEdifCortes", "Cambio de edificio solo en cortes", 0,
       {no, {"", "SSi", "Si", 1}}},
      {"M\xEDnimo de sesiones por profesor", "SGenMinSesProf", "M\xEDnimo de sesiones por profesor", 0, {no, si}},
  };
  return grupos;
}

// The first and last levels each option of a graded group stands for.
constexpr int kNivelesNoSiObligatoria[3][2] = {{0, 0}, {1, 0}, {1, 1}};  // ponderation, preferences
// Alternation levels for No, Si, Obligatoria and Absoluta; they differ from the levels of the
// other graded groups.
constexpr int kNivelesAlternancia[4][2] = {{0, 0}, {2, 0}, {2, 2}, {3, 3}};

// The option whose levels are (ini, fin); -1 none.
template <size_t N>
int Indice(int ini, int fin, const int (&niveles)[N][2]) {
  // The first match wins. For example, ponderation levels (1, 0) give option 1 (Si), while (0, 1)
  // match nothing and give -1.
  for (size_t i = 0; i < N; ++i)
    if (niveles[i][0] == ini && niveles[i][1] == fin) return static_cast<int>(i);
  return -1;
}

// Option index of a setting that is itself the index: 1 with 2 options gives 1, and 5 gives -1.
int Valor(int v, int opciones) { return v >= 0 && v < opciones ? v : -1; }

}  // namespace

// Parses into a local tree and moves it into arbol only when every node has been read, so a
// failure leaves arbol as it was.
bool LeerArbolTvwDeBytes(const std::string& bytes, TArbol& arbol) {
  Lector l(bytes);
  int32_t n;
  // The top-level count is checked against the same bound as the node total.
  if (!l.Entero(n) || n < 0 || n > kMaxNodos) return false;
  TArbol leido;
  int32_t nodos = 0;
  for (int32_t i = 0; i < n; ++i) {
    leido.emplace_back();
    if (!LeerNodo(l, leido.back(), 0, nodos)) return false;
  }
  arbol = std::move(leido);
  return true;
}

bool LeerArbolTvw(const std::string& ruta, TArbol& arbol) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) return false;
  // Reads the whole file into memory; an empty file fails at the count read.
  const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  return LeerArbolTvwDeBytes(bytes, arbol);
}

std::string ArbolTvwABytes(const TArbol& arbol) {
  std::string b;
  Entero(b, static_cast<int32_t>(arbol.size()));
  for (const TNodoArbol& n : arbol) EscribirNodo(b, n);
  return b;
}

bool EscribirArbolTvw(const std::string& ruta, const TArbol& arbol) {
  // If the file cannot be opened, the write fails too and the stream state makes the result false.
  std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
  const std::string b = ArbolTvwABytes(arbol);
  f.write(b.data(), static_cast<std::streamsize>(b.size()));
  return static_cast<bool>(f);
}

// at throws std::out_of_range for a group outside the vector rather than reading past it.
const TGrupoCondicionDef& DefinicionGrupo(int grupo) { return Grupos().at(static_cast<size_t>(grupo)); }

TArbol ArbolCondicionesInstalado(bool avanzada) {
  TArbol arbol;
  // Default settings with no half hours decide which option the shipped tree checks. For example,
  // RespetarProhibiciones 1 checks Prohibiciones Si, and PosicionPonderadas '?' checks the first
  // option.
  TAjustesEjecucion ejecucion;
  int32_t mitadHora = 0;
  const TAjustesArbol inicio{ejecucion, mitadHora};
  for (int g = 0; g < NUM_GRUPOS_CONDICION; ++g) {
    // The normal tree leaves out only the Mostrar Cambios group.
    if (g == COND_MOSTRAR_CAMBIOS && !avanzada) continue;
    const TGrupoCondicionDef& d = DefinicionGrupo(g);
    TNodoArbol grupo;
    // A group's text starts as its Spanish key; an option's text takes the Spanish default, or the
    // key when there is none.
    grupo.Texto = grupo.Clave = d.Clave;
    grupo.Imagen = grupo.ImagenSel = d.Imagen;
    grupo.Expandido = true;
    for (const TOpcionCondicion& o : d.Opciones) {
      TNodoArbol op;
      op.Texto = o.PorDefecto ? o.PorDefecto : o.Clave;
      op.Clave = o.Clave;
      op.Imagen = op.ImagenSel = o.Imagen;
      op.ImagenEstado = 1;
      // Options are radio buttons (kind 2) with state image 1; groups keep kind 0.
      op.TipoCasilla = 2;
      grupo.Hijos.push_back(op);
    }
    const int marcada = OpcionDeAjustes(inicio, g);
    // A result of -1 leaves every option of the group unchecked.
    if (marcada >= 0) grupo.Hijos[static_cast<size_t>(marcada)].Marcado = true;
    arbol.push_back(grupo);
  }
  return arbol;
}

bool EscribirArbolesInstalados(const std::string& carpeta) {
  return EscribirArbolTvw(ConstruirRuta(carpeta, "nodos1.tvw"), ArbolCondicionesInstalado(false)) &&
         EscribirArbolTvw(ConstruirRuta(carpeta, "nodos2.tvw"), ArbolCondicionesInstalado(true));
}

int OpcionDeAjustes(const TAjustesArbol& ajustes, int grupo) {
  const TAjustesEjecucion& a = ajustes.Ejecucion;
  switch (grupo) {
    case COND_PONDERACION: return Indice(a.NivelPonderacionIni, a.NivelPonderacionFin, kNivelesNoSiObligatoria);
    case COND_ALTERNANCIA: return Indice(a.NivelAlternanciaIni, a.NivelAlternanciaFin, kNivelesAlternancia);
    case COND_CONTIGUIDAD:
      // Contiguity Si is stored with end level 0 or 1 depending on the mode (see AplicarOpcion),
      // so both read back as option 1.
      if (a.NivelContiguidadIni == 0 && a.NivelContiguidadFin == 0) return 0;
      if (a.NivelContiguidadIni == 2 && (a.NivelContiguidadFin == 0 || a.NivelContiguidadFin == 1)) return 1;
      if (a.NivelContiguidadIni == 2 && a.NivelContiguidadFin == 2) return 2;
      return -1;
    case COND_PREFERENCIAS:
      return Indice(a.NivelPreferenciasIni, a.NivelPreferenciasFin, kNivelesNoSiObligatoria);
    case COND_PROHIBICIONES: return Valor(a.RespetarProhibiciones, 2);
    case COND_MOSTRAR_CAMBIOS: return Valor(a.MostrarCambios, 2);
    case COND_PONDERADAS: {
      // strchr also finds the terminating null, so '\0' is refused explicitly. The letter 'F'
      // gives index 2.
      const char* p = std::strchr("?PFA", a.PosicionPonderadas);
      return a.PosicionPonderadas != '\0' && p ? static_cast<int>(p - "?PFA") : -1;
    }
    case COND_MITAD_HORA: return Valor(ajustes.SesionesMitadHora, 2);
    case COND_CAMBIO_EDIFICIO: return Valor(a.CambioEdificioEnCortes, 2);
    case COND_MINIMO_PROFESOR: return Valor(a.MinimoSesionesProfesor, 2);
  }
  return -1;
}

void AplicarOpcion(const TAjustesArbol& ajustes, int grupo, int opcion, const TContextoCondiciones& c) {
  // The references inside TAjustesArbol are writable even though the wrapper is passed as const.
  TAjustesEjecucion& a = ajustes.Ejecucion;
  // In review phase 2, contiguity is forced to levels (2, 1) whatever is checked, even when no
  // option is checked (-1).
  if (grupo == COND_CONTIGUIDAD && c.FaseRepaso == 2) {
    a.NivelContiguidadIni = 2;
    a.NivelContiguidadFin = 1;
    return;
  }
  // Without half hours, the half-hour setting is forced to 0 whatever is checked.
  if (grupo == COND_MITAD_HORA && c.MediasHoras == 0) {
    ajustes.SesionesMitadHora = 0;
    return;
  }
  // Out-of-range options, including -1, change nothing. Bounding by the group's option count also
  // keeps the level tables and "?PFA" indexed in range.
  if (opcion < 0 || opcion >= static_cast<int>(DefinicionGrupo(grupo).Opciones.size())) return;
  switch (grupo) {
    case COND_PONDERACION:
      a.NivelPonderacionIni = kNivelesNoSiObligatoria[opcion][0];
      a.NivelPonderacionFin = kNivelesNoSiObligatoria[opcion][1];
      break;
    case COND_ALTERNANCIA:
      a.NivelAlternanciaIni = kNivelesAlternancia[opcion][0];
      a.NivelAlternanciaFin = kNivelesAlternancia[opcion][1];
      break;
    case COND_CONTIGUIDAD:
      a.NivelContiguidadIni = opcion == 0 ? 0 : 2;
      // Si ends at level 1 in the move modes and at 0 otherwise; Obligatoria is (2, 2).
      a.NivelContiguidadFin = opcion == 0 ? 0 : opcion == 2 ? 2 : (ModoDeMover(c.Modo) ? 1 : 0);
      break;
    case COND_PREFERENCIAS:
      a.NivelPreferenciasIni = kNivelesNoSiObligatoria[opcion][0];
      a.NivelPreferenciasFin = kNivelesNoSiObligatoria[opcion][1];
      break;
    case COND_PROHIBICIONES: a.RespetarProhibiciones = opcion; break;
    case COND_MOSTRAR_CAMBIOS: a.MostrarCambios = opcion; break;
    case COND_PONDERADAS: a.PosicionPonderadas = "?PFA"[opcion]; break;
    case COND_MITAD_HORA: ajustes.SesionesMitadHora = opcion; break;
    case COND_CAMBIO_EDIFICIO: a.CambioEdificioEnCortes = opcion; break;
    case COND_MINIMO_PROFESOR: a.MinimoSesionesProfesor = opcion; break;
  }
}

TNodoArbol* BuscarGrupo(TArbol& arbol, int grupo) {
  // Keys are compared in lower case, and the first top-level node that matches is returned.
  const std::string clave = Minusculas(DefinicionGrupo(grupo).Clave);
  for (TNodoArbol& n : arbol)
    if (Minusculas(n.Clave) == clave) return &n;
  return nullptr;
}

int OpcionMarcada(const TNodoArbol& grupo) {
  for (size_t i = 0; i < grupo.Hijos.size(); ++i)
    if (grupo.Hijos[i].Marcado) return static_cast<int>(i);
  return -1;
}

void MarcarOpcion(TNodoArbol& grupo, int opcion) {
  // An index of -1, or any index past the children, leaves the group as it was.
  if (opcion < 0 || opcion >= static_cast<int>(grupo.Hijos.size())) return;
  // Exactly one child is left checked.
  for (size_t i = 0; i < grupo.Hijos.size(); ++i) grupo.Hijos[i].Marcado = static_cast<int>(i) == opcion;
  grupo.Imagen = grupo.ImagenSel = grupo.Hijos[static_cast<size_t>(opcion)].Imagen;
}

void MarcarArbolDesdeAjustes(TArbol& arbol, const TAjustesArbol& a) {
  for (int g = 0; g < NUM_GRUPOS_CONDICION; ++g)
    if (TNodoArbol* n = BuscarGrupo(arbol, g)) MarcarOpcion(*n, OpcionDeAjustes(a, g));
}

void LeerAjustesDeArbol(TArbol& arbol, const TAjustesArbol& a, const TContextoCondiciones& c) {
  // Every top-level node is expanded on reading, whatever the file stored.
  for (TNodoArbol& n : arbol) n.Expandido = true;
  for (int g = 0; g < NUM_GRUPOS_CONDICION; ++g) {
    TNodoArbol* n = BuscarGrupo(arbol, g);
    if (g == COND_MITAD_HORA && c.MediasHoras == 0) {
      a.SesionesMitadHora = 0;
      if (n) MarcarOpcion(*n, 0);
      continue;
    }
    if (!n) continue;
    const int opcion = OpcionMarcada(*n);
    // With nothing checked the settings keep their values, except contiguity in review phase 2,
    // which AplicarOpcion forces even with -1.
    if (opcion >= 0 || (g == COND_CONTIGUIDAD && c.FaseRepaso == 2)) AplicarOpcion(a, g, opcion, c);
  }
}
