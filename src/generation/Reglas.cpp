/*
 * Judges a ring member at a ring position against graded rules, and expands preference codes over
 * grids one slot at a time. A code is ten four-byte items, and merging in mode 0 keeps the
 * strongest of . p x z. Each Comprobar function adds the member's Desfase times UnidadSesion to
 * the position to get an absolute slot, and a slot outside the week breaks the rule. They read the
 * group, teacher and room occupancy through OcupGrupo, OcupProf and OcupAula. Contiguity splits
 * each day into stretches at break slots and compares a teacher's gaps before and after the
 * member. Teacher limits fill CargaProfesor and DiasSinMinimoProf on first use, while they are
 * negative.
 */
#include "generation/Reglas.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "generation/Ajustes.h"
#include "generation/CachesBusqueda.h"
#include "generation/Terminos.h"
#include "model/CodigosPref.h"
#include "model/Recuentos.h"
#include "model/Incumplimientos.h"
#include "model/Preparacion.h"

using namespace terminos;

namespace {

// Day byte of an item that matches every day of the week instead of one lettered day.
constexpr char kCadaDia = 64;

// Whether code item i covers slot c when expanded (kinds 'B', 'I', 'i' and counted,
// alternation or empty items never do).
bool ItemCubre(const char* codigo, int i, int32_t c, bool conAD, char& marca) {
  // Item i takes bytes 4*i to 4*i+3: day, kind, start slot and end slot, the last two stored as
  // characters counted from '0'.
  const char* item = codigo + 4 * i;
  char dia = item[0], tipo = item[1];
  if (dia == 0) return false;  // empty item: most codes are empty
  if (tipo == 'B' || tipo == 'I' || tipo == 'i') return false;
  if (!conAD && (tipo == 'a' || tipo == 'd' || tipo == 'o')) return false;
  int32_t D = CasillasDia();
  // With D = 10 slots a day, slot 23 is day 2, slot 3.
  int32_t d = c / D, h = c % D;
  if (dia != kCadaDia) {
    // Lettered days count from 'A', so 'C' is day 2; a letter at or past NumDias matches no slot.
    if (dia < 'A' || dia >= 'A' + NumDias) return false;
    if (dia - 'A' != d) return false;
  } else if (d >= NumDias) {
    return false;
  }
  // The covered hours are the half-open [inicio, fin), clamped to the day: start '2' and end '5'
  // cover slots 2, 3 and 4.
  int32_t inicio = item[2] - '0';
  if (inicio < 0) inicio = 0;
  int32_t fin = item[3] - '0';
  if (fin > D) fin = D;
  if (h < inicio || h >= fin) return false;
  marca = tipo;
  return true;
}

// The subject's POND read as a signed byte; a session whose subject is out of range weighs 0.
int32_t Peso(int32_t sesion) {
  int32_t a = Ses(sesion).Asig;
  if (a < 0 || a >= MaxNomAsig) return 0;
  return static_cast<int8_t>(NomAsigs[a].POND);
}

// The mark a slot holding `destino` takes when `origen` is merged over it in mode 0: the
// strongest of . p x z.
char MezclarMarca(char destino, char origen) {
  // Compared as unsigned bytes, where '.' < 'p' < 'x' < 'z': 'x' over 'p' gives 'x', while any
  // other origin mark never replaces the destination.
  if ((origen == '.' || origen == 'p' || origen == 'x' || origen == 'z') &&
      static_cast<unsigned char>(origen) > static_cast<unsigned char>(destino))
    return origen;
  return destino;
}

// The teacher whose day a rule judges: reassigned, else planned, else the one chosen for an
// open teacher; NO_USADO none.
int32_t ProfesorJuzgado(const TSesion& m) {
  if (Real(m.ProfReal)) return m.ProfReal;
  if (Real(m.Prof)) return m.Prof;
  if (m.Prof == INDETERMINADO && Real(m.ProfElegido)) return m.ProfElegido;
  return NO_USADO;
}

// Occupied cell of a teacher's timetable (the member itself left out).
inline bool Ocupada(const int32_t* ocup, int32_t c, int32_t miembro) { return ocup[c] >= 0 && ocup[c] != miembro; }

}  // namespace

char MarcaExpandida(const char* cuadro, const char* codigo, int32_t casilla, bool conAD) {
  char marca = cuadro[casilla];
  if (!codigo) return marca;
  for (int i = 0; i < 10; ++i) {
    char m;
    // Items are scanned in order and the last one covering the slot overrides the grid's own mark.
    if (ItemCubre(codigo, i, casilla, conAD, m)) marca = m;
  }
  return marca;
}

char AplicarCodigoEn(char destino, const char* codigo, int32_t casilla) {
  // A slot that no item covers merges as '.', which only replaces a destination mark below '.' in
  // byte order.
  char origen = '.';
  for (int i = 0; i < 10; ++i) {
    char m;
    if (ItemCubre(codigo, i, casilla, false, m)) origen = m;
  }
  return MezclarMarca(destino, origen);
}

char MarcaLineaConCodigo(const char* cuadro, const char* codigo, int32_t casilla) {
  return AplicarCodigoEn(cuadro[casilla], codigo, casilla);
}

namespace {
bool CodigoVacio(const char* codigo) {
  for (int i = 0; i < 10; ++i)
    if (codigo[4 * i] != 0) return false;
  return true;
}
}  // namespace

void MarcasLineaConCodigo(const char* cuadro, const char* codigo, char* destino) {
  const int32_t semana = CasillasUsadas();
  // An empty code gives each cell what merging '.' would, without scanning items.
  if (CodigoVacio(codigo)) {
    for (int32_t k = 0; k < semana; ++k) destino[k] = MezclarMarca(cuadro[k], '.');
    return;
  }
  for (int32_t k = 0; k < semana; ++k) destino[k] = MarcaLineaConCodigo(cuadro, codigo, k);
}

void MarcasExpandidas(const char* cuadro, const char* codigo, bool conAD, char* destino) {
  const int32_t semana = CasillasUsadas();
  // With no code or an empty one the grid is copied as it stands; max keeps a negative slot count
  // from becoming a huge size.
  if (!codigo || CodigoVacio(codigo)) {
    std::memcpy(destino, cuadro, static_cast<size_t>(std::max(semana, 0)));
    return;
  }
  for (int32_t k = 0; k < semana; ++k) destino[k] = MarcaExpandida(cuadro, codigo, k, conAD);
}

int ComprobarPonderacion(int32_t mi, int32_t pos, int8_t P) {
  const TSesion& m = Ses(mi);
  int32_t g = m.Grupo;
  // Level 0, a group that is not real, an unused group, or no factor table makes the rule met; so
  // does a factor of 2.
  if (P == 0 || !Real(g) || g >= MaxGrupos || Grupos[g].Numero == NO_USADO) return 1;
  if (!FactorPonderacionGrupo || g >= NumGrupos) return 1;
  int32_t F = FactorPonderacionGrupo[g];
  if (F == 2) return 1;
  int32_t D = CasillasDia();
  int32_t a = pos + m.Desfase * UnidadSesion();
  if (a < 0 || a >= CasillasUsadas()) return 0;  // outside the week: nothing can stand there
  int32_t h = a % D, dia = a / D;
  int32_t w = Peso(mi);
  const int32_t* ocup = OcupGrupo(g);
  const char* cuadro = Grupos[g].Cuadro;
  int32_t suma = 0, libres = 0;
  // Free half hours are cells marked below 'x'; the weights of sessions already placed that day
  // are summed.
  for (int32_t c = dia * D; c < dia * D + D; ++c) {
    if (ocup[c] >= 0) suma += Peso(ocup[c]);
    if (static_cast<unsigned char>(cuadro[c]) < 'x') ++libres;
  }
  // Capacity test: F=3 with 8 free cells gives 24, enough for w=4 over a span of 2 plus 10 already
  // placed (18).
  if (F * libres < w * Tramo(m) + suma) return 0;
  // The early/late threshold is F*D/5, or half the day when that rounds to 0; weight 3 is never
  // refused by position.
  int32_t t = F * D / 5;
  if (t == 0) t = D / 2;
  switch (PosicionPonderadas) {
    case 'P':
      if ((w > 3 && h > t) || (w < 3 && h < t)) return 0;
      break;
    case 'F':
      if ((w > 3 && h < D - t) || (w < 3 && h > D - t)) return 0;
      break;
    case 'A': {
      // Only neighbours inside the same day count: the first slot of a day has no left neighbour,
      // the last no right one.
      int32_t vecinos[2] = {h > 0 ? a - 1 : -1, h < D - 1 ? a + 1 : -1};
      for (int32_t v : vecinos) {
        if (v < 0 || ocup[v] < 0) continue;
        int32_t pv = Peso(ocup[v]);
        if ((pv > 3 && w > 3) || (pv < 3 && w < 3)) return 0;
      }
      break;
    }
    default:
      break;
  }
  return 1;
}

namespace {

// Gaps of the stretch [ini, fin) of a timetable, and its occupied half hours.
struct Tramos {
  // At most 8 stretches a day.
  int32_t inicio[8];
  int32_t fin[8];
  int32_t n = 0;
};

Tramos TramosDelDia() {
  Tramos t;
  Cortes c = LeerCortes();
  int32_t D = CasillasDia();
  int32_t ini = 0;
  // Stretches start at 0 and at every break slot, and end just before each break slot.
  int32_t limites[7];
  int32_t nl = 0;
  // Break slots at 0 or at or past the day's end are dropped, since they would make an empty
  // stretch.
  for (int i = 0; i < c.n; ++i)
    if (c.casilla[i] > 0 && c.casilla[i] < D) limites[nl++] = c.casilla[i];
  // Breaks in use stand first, but keep them ordered whatever the data say.
  for (int i = 1; i < nl; ++i)
    for (int j = i; j > 0 && limites[j - 1] > limites[j]; --j) std::swap(limites[j - 1], limites[j]);
  for (int i = 0; i < nl; ++i) {
    // A repeated break is skipped, so no empty stretch is made: D=12 with breaks 4, 8 gives [0,4),
    // [4,8), [8,12).
    if (limites[i] <= ini) continue;
    t.inicio[t.n] = ini;
    t.fin[t.n++] = limites[i];
    ini = limites[i];
  }
  t.inicio[t.n] = ini;
  t.fin[t.n++] = D;
  return t;
}

// Gaps and occupied half hours of a teacher's day as its occupancy stands, stretch by stretch
// (`sin`: a session whose cells are not counted, -1 none).
void ContarDia(const int32_t* ocup, const Tramos& tr, int32_t d, int32_t sin, int32_t& huecos, int32_t& ocupadas) {
  // Gaps are counted within each stretch between its first and last occupied cell, so the time
  // across a break never counts: cells 1, 2, 5 occupied give 5-1+1-3 = 2 gaps.
  const int32_t D = CasillasDia();
  huecos = ocupadas = 0;
  for (int k = 0; k < tr.n; ++k) {
    int32_t primero = -1, ultimo = -1, n = 0;
    for (int32_t i = tr.inicio[k]; i < tr.fin[k]; ++i)
      if (Ocupada(ocup, d * D + i, sin)) {
        if (primero < 0) primero = i;
        ultimo = i;
        ++n;
      }
    if (n > 0) huecos += ultimo - primero + 1 - n;
    ocupadas += n;
  }
}

void ContarDiaProfesor(int32_t t, int32_t d, int32_t& huecos, int32_t& ocupadas) {
  // With sin at -1 every cell holding a session counts.
  ContarDia(OcupProf(t), TramosDelDia(), d, -1, huecos, ocupadas);
}

}  // namespace

int ComprobarContiguidad(int32_t mi, int32_t pos, int8_t C) {
  const TSesion& m = Ses(mi);
  int32_t span = Tramo(m);
  // A member without span, or level 0, meets the rule.
  if (span == 0 || C == 0) return 1;
  int32_t D = CasillasDia();
  int32_t a = pos + m.Desfase * UnidadSesion();
  if (a < 0 || a >= CasillasUsadas()) return 0;
  int32_t dia = a / D, h = a % D;
  const int32_t t = ProfesorJuzgado(m);

  int resultado = 1;
  if (Real(t)) {
    const int32_t* ocup = OcupProf(t);
    Tramos tr = TramosDelDia();
    // The member's cells are clipped to the end of its day.
    int32_t finMiembro = std::min(h + span, D);
    // A day as it stands, without the member: kept by the run while the member stands nowhere
    // (its cells are then in no grid).
    auto diaSinMiembro = [&](int32_t d, int32_t& huecos, int32_t& ocupadas) {
      // An unplaced member takes the day kept by the run when HuecosDiaProfesor has it; otherwise
      // the day is counted with the member's own cells left out.
      if (m.Posicion == -1 && HuecosDiaProfesor(t, d, ContarDiaProfesor, huecos, ocupadas)) return;
      ContarDia(ocup, tr, d, mi, huecos, ocupadas);
    };
    // Before: the member's day as it stands.
    int32_t huecosAntesDia = 0, ocupadasDia = 0;
    diaSinMiembro(dia, huecosAntesDia, ocupadasDia);
    // A day without other classes leaves the teacher side met.
    if (ocupadasDia > 0) {
      int32_t huecosAntes = huecosAntesDia, huecosDespues = 0, total = 0;
      for (int32_t d = 0; d < NumDias; ++d) {
        if (d != dia) {  // a day without the member is the same before and after
          int32_t huecos, ocupadas;
          diaSinMiembro(d, huecos, ocupadas);
          huecosDespues += huecos;
          huecosAntes += huecos;
          total += ocupadas;
          continue;
        }
        for (int k = 0; k < tr.n; ++k) {
          int32_t primero = -1, ultimo = -1, n = 0, nAntes = 0;
          bool conMiembro = false;
          for (int32_t i = tr.inicio[k]; i < tr.fin[k]; ++i) {
            // Each cell counts if another session holds it or the member would cover it.
            bool antes = Ocupada(ocup, d * D + i, mi);
            bool miembro = i >= h && i < finMiembro;
            if (antes) ++nAntes;
            if (miembro) conMiembro = true;
            if (antes || miembro) {
              if (primero < 0) primero = i;
              ultimo = i;
              ++n;
            }
          }
          // A lone session in a stretch of a day that already has classes elsewhere.
          if (conMiembro && nAntes == 0) return 0;
          if (n > 0) huecosDespues += ultimo - primero + 1 - n;
          total += n;
        }
      }
      // Level 100 accepts no gap at all once the member stands.
      if (C == 100) {
        resultado = huecosDespues > 0 ? 0 : 1;
      } else {
        int32_t disponible = (DisponibleProf && t < NumProfesores) ? DisponibleProf[t] : 0;
        // Each level below NivelContiguidadIni costs 4 more, against the teacher's spare time: 4 +
        // 1 gap exceeds 20 available minus 18 taken, so the placement breaks.
        if ((NivelContiguidadIni - C) * 4 + huecosDespues > disponible - total) {
          resultado = 0;
          // Level 2 still accepts a placement that lowers the week's gaps, and level 1 one that
          // keeps them from rising.
          if (C == 2 && huecosAntes > huecosDespues) resultado = 1;
          if (C == 1 && huecosAntes >= huecosDespues) resultado = 1;
        }
      }
    }
  }

  // Half-hour sessions must lean on a neighbour of the group's timetable.
  if ((span & 1) && Real(m.Grupo)) {
    int32_t g = GrupoDe(m);
    if (!Real(g)) return resultado;
    const int32_t* og = OcupGrupo(g);
    int32_t base = dia * D;
    auto ocupada = [&](int32_t i) { return i >= 0 && i < D && og[base + i] >= 0; };
    // Leaning before: h odd, cell h-1 taken and h free; h=3 with cell 2 taken leans before.
    bool antes = (h & 1) && ocupada(h - 1) && !ocupada(h);
    bool despues = ((h + span) & 1) && ocupada(h + span) && !ocupada(h + span - 1);
    resultado = (antes || despues) ? 1 : 0;
  }
  return resultado;
}

int ComprobarPreferencias(int32_t mi, int32_t pos, int8_t R) {
  const TSesion& m = Ses(mi);
  int32_t a = pos + m.Desfase * UnidadSesion();
  if (a < 0 || a >= CasillasUsadas()) return 0;
  int32_t span = Tramo(m);
  int32_t fin = std::min(a + span, CasillasUsadas());
  // Only a real line contributes its grid and code.
  const TLineaAsig* linea = LineaReal(m) ? &LineasAsig[m.Linea] : nullptr;
  const TEntidad* ent[3] = {nullptr, nullptr, nullptr};
  const int32_t* ocup[3] = {nullptr, nullptr, nullptr};
  const char* marcas[3] = {nullptr, nullptr, nullptr};  // kept by the run, when it keeps them
  int32_t g = GrupoDe(m), t = ProfDe(m), r = AulaDe(m);
  if (Real(g)) ent[0] = &Grupos[g], ocup[0] = OcupGrupo(g), marcas[0] = MarcasEntidad(Grupos, g);
  if (Real(t)) ent[1] = &Profesores[t], ocup[1] = OcupProf(t), marcas[1] = MarcasEntidad(Profesores, t);
  if (Real(r)) ent[2] = &Aulas[r], ocup[2] = OcupAula(r), marcas[2] = MarcasEntidad(Aulas, r);
  const char* marcasLinea = linea ? MarcasLinea(m.Linea) : nullptr;
  // Without marks kept by the run, each slot is expanded on demand.
  auto marcaLinea = [&](int32_t c) {
    return static_cast<unsigned char>(marcasLinea ? marcasLinea[c]
                                                  : MarcaLineaConCodigo(linea->Cuadro, linea->CodigoPref, c));
  };
  auto marcaEntidad = [&](int k, int32_t c) {
    return static_cast<unsigned char>(marcas[k] ? marcas[k][c]
                                                : MarcaExpandida(ent[k]->Cuadro, ent[k]->CodigoPref, c, true));
  };

  auto peorMarca = [&](int32_t c) {
    unsigned char peor = 0;
    if (linea) peor = marcaLinea(c);
    for (int k = 0; k < 3; ++k)
      if (ent[k]) peor = std::max(peor, marcaEntidad(k, c));
    return peor;
  };
  auto faltas = [&](int32_t c, char nivelTipo) {
    for (int k = 0; k < 3; ++k)
      if (ent[k] && CuentaFaltasCodigo(ocup[k], ent[k]->CodigoPref, c, nivelTipo) > 0) return true;
    return false;
  };
  auto faltasLinea = [&](char nivelTipo) {
    return linea && CuentaFaltasCodigoSesion(&Ses(mi), linea->CodigoPref, a, nivelTipo) > 0;
  };

  // Without respecting prohibitions, or in advanced generation, only marks above 'x' break; the
  // code faults at level 'z' are checked for the start slot and for the line.
  if (!RespetarProhibiciones || GeneracionAvanzada) {
    for (int32_t c = a; c < fin; ++c)
      if (peorMarca(c) > 'x') return 0;
    if (faltas(a, 'z') || faltasLinea('z')) return 0;
    return 1;
  }
  // Level 0 rejects marks from 'x' up; any other level rejects them from 'p' up.
  const unsigned char tope = R != 0 ? 'p' : 'x';  // at or above 'p'; or above 'p'
  const char nivelTipo = R != 0 ? 'p' : 'x';
  bool obligatoria = false;
  for (int32_t c = a; c < fin; ++c) {
    unsigned char peor = 0;
    if (linea) {
      unsigned char m = marcaLinea(c);
      obligatoria = obligatoria || m == 'o';
      peor = m;
    }
    for (int k = 0; k < 3; ++k)
      if (ent[k]) {
        unsigned char m = marcaEntidad(k, c);
        obligatoria = obligatoria || m == 'o';
        peor = std::max(peor, m);
      }
    if (peor >= tope) return 0;
  }
  for (int32_t c = a; c < fin; ++c)
    if (faltas(c, nivelTipo)) return 0;
  if (faltasLinea(nivelTipo)) return 0;
  // An 'o' mark on any covered cell of the line or an entity makes a met result 2.
  return obligatoria ? 2 : 1;
}

namespace {

// Days whose grid leaves fewer usable half hours than the teacher's minimum.
int32_t CalcularDiasSinMinimo(int32_t t, int32_t minimo) {
  // A slot is usable when its mark, after merging onto '.' and applying the code, stays below 'x'.
  const TEntidad& e = Profesores[t];
  int32_t D = CasillasDia(), n = 0;
  for (int32_t d = 0; d < NumDias; ++d) {
    int32_t utiles = 0;
    for (int32_t c = d * D; c < d * D + D; ++c) {
      char marca = AplicarCodigoEn(MezclarMarca('.', e.Cuadro[c]), e.CodigoPref, c);
      if (static_cast<unsigned char>(marca) < 'x') ++utiles;
    }
    if (utiles < minimo) ++n;
  }
  return n;
}

}  // namespace

int ComprobarLimitesProfesor(int32_t t, int32_t mi, int32_t pos, int8_t nivel) {
  // Level 0 meets the rule before anything is read.
  if (nivel == 0) return 1;
  const TSesion* m = mi >= 0 ? &Ses(mi) : nullptr;
  int32_t u = UnidadSesion(), D = CasillasDia();
  // A position of -1 is left as is, so the whole week is judged.
  if (pos != -1 && m) pos += m->Desfase * u;
  // A member whose OrdenUnidad is not 0 meets the rule without judging.
  if (m && m->OrdenUnidad != 0) return 1;
  // The teacher defaults to the member's judged teacher; with no member that is none, and the rule
  // is met.
  if (t == -1 || t == NO_USADO) t = m ? ProfesorJuzgado(*m) : NO_USADO;
  if (!Real(t) || t >= MaxProfesores) return 1;
  const TEntidad& prof = Profesores[t];
  int32_t max = prof.MAXHDIA, min = prof.MINHDIA;
  int32_t cuenta[7] = {0}, largo[7] = {0}, total = 0;
  const int32_t* ocup = OcupProf(t);
  for (int32_t d = 0; d < NumDias; ++d)
    for (int32_t c = d * D; c < d * D + D; c += u) {
      int32_t o = ocup[c];
      if (o < 0 || Ses(o).Tipo == 'G') continue;
      ++cuenta[d];
      largo[d] += Ses(o).Unidad;
      total += Ses(o).Unidad;
    }
  int32_t diaMiembro = -1;
  if (pos != -1) {
    diaMiembro = pos / D;
    // The member is added to its own day unless it is of type 'G'.
    if (m && m->Tipo != 'G' && diaMiembro >= 0 && diaMiembro < 7) {
      ++cuenta[diaMiembro];
      largo[diaMiembro] += m->Unidad;
      total += m->Unidad;
    }
  }
  if (pos == -1) {
    // For the whole week, any day with more than one session and a length over MAXHDIA units
    // breaks the rule.
    for (int32_t d = 0; d < NumDias; ++d)
      if (cuenta[d] > 1 && largo[d] > max * u) return 0;
  } else if (diaMiembro >= 0 && diaMiembro < 7) {
    if (cuenta[diaMiembro] > 1 && largo[diaMiembro] > max * u) return 0;
    // A day still at or below the minimum, or empty, needs no further check.
    if (largo[diaMiembro] <= min * u || cuenta[diaMiembro] < 1) return 1;
  }
  // Teachers beyond the cache size meet the rule.
  if (t >= MAX_PROF_CACHE) return 1;
  // Both caches are filled on first use, while negative.
  if (CargaProfesor[t] < 0) CargaProfesor[t] = HorasClaseProfesor(t);
  if (DiasSinMinimoProf[t] < 0) DiasSinMinimoProf[t] = CalcularDiasSinMinimo(t, min * u);
  int32_t carga = CargaProfesor[t];
  // A load below NumDias times the minimum cannot reach the minimum every day, so it is not
  // demanded.
  if (carga < NumDias * min * u) return 1;
  int32_t diasCumplidos = 0;
  for (int32_t d = 0; d < NumDias; ++d)
    if (largo[d] >= min * u) ++diasCumplidos;
  int32_t resto = NumDias - DiasSinMinimoProf[t] - diasCumplidos;
  if (resto <= 0) return 1;
  // Remaining load per open day must reach the minimum: 5 days, minimum 4, load 20, 1 day unusable
  // and 2 met with 10 taken leave (20-10)/2 = 5, met.
  return (carga - total) / resto >= min * u ? 1 : 0;
}
