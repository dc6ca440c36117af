/*
 * Decides where a session may go by three routes: AulasCandidatas lists the rooms an open-room
 * session may take at a position, the two BuscarIncumplimiento functions report the first
 * preference breach, and ComprobarAula runs the room check of a hand move. Each line's rooms and
 * sessions can be cached: ActivarCacheAulas turns the cache on or off and empties it, and
 * InvalidarCacheAulas drops only the session lists. ComprobarAula works through the day, the
 * breaks, the buildings, the slots and the teacher's daily maximum. It gathers findings as bits
 * and collects displaced rings in the caller's list. On the last slot of an open-room session it
 * calls ElegirAulaAMano, which asks the installed selector or takes the first candidate, and
 * AulaCualquiera keeps that answer between calls.
 */
#include "generation/ComprobacionAula.h"

#include <algorithm>
#include <vector>

#include "generation/Evaluacion.h"
#include "generation/Reglas.h"
#include "generation/Terminos.h"
#include "model/Busquedas.h"
#include "model/CodigosPref.h"
#include "model/Incumplimientos.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"

using namespace terminos;

namespace {

// A member's teacher for the room rule: planned when a teacher in use, else chosen.
int32_t ProfesorEnUso(const TSesion& m) {
  // A teacher counts only when real, below MaxProfesores and its record is in use, so Profesores
  // is never indexed out of range.
  auto enUso = [](int32_t t) { return Real(t) && t < MaxProfesores && Profesores[t].Numero != NO_USADO; };
  if (enUso(m.Prof)) return m.Prof;
  if (enUso(m.ProfElegido)) return m.ProfElegido;
  return NO_USADO;
}

// While a run walks the session stack, the lines, the rooms and the order of the sessions stay
// as they are: the rooms that each line's texts name, and each line's sessions, are kept
// between calls instead of being searched for at every evaluated position.
bool cacheActiva = false;
std::vector<std::vector<int32_t>> salasLinea;
std::vector<char> salasHechas;
std::vector<std::vector<int32_t>> sesionesLinea;
bool sesionesHechas = false;

// Built on the first call after InvalidarCacheAulas by one pass over all sessions, so each line's
// list is in ascending index order. Sessions without a real line join no list. The caller must
// pass a line below MaxLineasAsig.
const std::vector<int32_t>& SesionesDeLinea(int32_t linea) {
  if (!sesionesHechas) {
    sesionesLinea.assign(static_cast<size_t>(MaxLineasAsig), {});
    for (int32_t i = 0; i <= UltimaSesion; ++i)
      if (LineaReal(Ses(i))) sesionesLinea[static_cast<size_t>(Ses(i).Linea)].push_back(i);
    sesionesHechas = true;
  }
  return sesionesLinea[static_cast<size_t>(linea)];
}

// Calls f(r) for every room the line's texts name, in room order and, for each room, once per
// text naming it, while f returns true.
template <class F>
void RecorrerSalasDeLinea(const TLineaAsig& linea, F&& f) {
  for (int32_t r = 0; r < NumAulas; ++r) {
    if (Aulas[r].Numero == NO_USADO) continue;
    // Five text slots per line; a room named by two texts is passed twice, and AulasCandidatas
    // drops the repeat.
    for (int k = 0; k < 5; ++k)
      if (linea.AULA[k][0] != 0 && CoincideAbreviatura(linea.AULA[k], Aulas[r].ABREV, false) && !f(r)) return;
  }
}

const std::vector<int32_t>& SalasDeLinea(int32_t l) {
  if (salasHechas.empty()) {
    salasLinea.assign(static_cast<size_t>(MaxLineasAsig), {});
    salasHechas.assign(static_cast<size_t>(MaxLineasAsig), 0);
  }
  std::vector<int32_t>& salas = salasLinea[static_cast<size_t>(l)];
  // A per-line flag rather than the list's emptiness marks a line as done, so a line naming no
  // room is not searched again. The list is not capped here; the caller trims it to
  // MAX_AULAS_CANDIDATAS.
  if (!salasHechas[static_cast<size_t>(l)]) {
    RecorrerSalasDeLinea(LineasAsig[l], [&](int32_t r) {
      salas.push_back(r);
      return true;
    });
    salasHechas[static_cast<size_t>(l)] = 1;
  }
  return salas;
}

}  // namespace

void ActivarCacheAulas(bool activa) {
  // Both caches are emptied whether the cache is turned on or off, so a run always starts from
  // fresh lists. The room lists survive InvalidarCacheAulas and are dropped only here.
  cacheActiva = activa;
  InvalidarCacheAulas();
  salasLinea.clear();
  salasHechas.clear();
}

const std::vector<int32_t>* SesionesDeLineaEnCache(int32_t linea) {
  // Null both when the cache is off and when the line is out of range.
  if (!cacheActiva || linea < 0 || linea >= MaxLineasAsig) return nullptr;
  return &SesionesDeLinea(linea);
}

void InvalidarCacheAulas() {
  sesionesHechas = false;
  sesionesLinea.clear();
}

int32_t AulasCandidatas(int32_t si, int32_t posicion, int32_t tramo, int32_t* aulas) {
  // Every entry starts at -1, so callers may scan the whole array whatever the count returned.
  std::fill(aulas, aulas + MAX_AULAS_CANDIDATAS, -1);
  const TSesion& s = Ses(si);
  if (s.Aula != INDETERMINADO || !LineaReal(s)) return 0;
  int32_t n = 0;
  // The first placed session of the same line holding a chosen room in [0, INDETERMINADO) puts
  // that room first. Both loops stop at that match, so at most one such room leads the list.
  auto elegidaDeLinea = [&](int32_t i) {
    const TSesion& o = Ses(i);
    if (o.Linea == s.Linea && o.Posicion >= 0 && o.AulaElegida < INDETERMINADO && o.AulaElegida >= 0) {
      aulas[n++] = o.AulaElegida;
      return true;
    }
    return false;
  };
  // Both branches give the same order: the line's chosen room, then the named rooms in room order,
  // capped at MAX_AULAS_CANDIDATAS.
  if (cacheActiva) {
    for (int32_t i : SesionesDeLinea(s.Linea))
      if (elegidaDeLinea(i)) break;
    for (int32_t r : SalasDeLinea(s.Linea)) {
      if (n >= MAX_AULAS_CANDIDATAS) break;
      aulas[n++] = r;
    }
  } else {
    for (int32_t i = 0; i <= UltimaSesion; ++i)
      if (elegidaDeLinea(i)) break;
    RecorrerSalasDeLinea(LineasAsig[s.Linea], [&](int32_t r) {
      aulas[n++] = r;  // n is at most 1 before the first room
      return n < MAX_AULAS_CANDIDATAS;
    });
  }
  // The return counts the entries written before exclusions. Excluded rooms are set to -1 in
  // place, so the survivors keep their positions.
  const int32_t escritas = n;
  const int32_t prof = ProfesorEnUso(s);
  const int32_t semana = CasillasUsadas();
  // Each room once, where it first stands: a stamp per room instead of comparing every pair.
  static std::vector<uint32_t> vista;
  // Each call takes a new stamp, and a room is a repeat when its slot already holds that stamp. If
  // the counter wraps to 0 every stamp is cleared, so an old stamp can never match. Example: rooms
  // {3, 5, 3} leave the third entry at -1.
  static uint32_t sello = 0;
  if (vista.size() < static_cast<size_t>(MaxAulas)) vista.assign(static_cast<size_t>(MaxAulas), 0);
  if (++sello == 0) {
    std::fill(vista.begin(), vista.end(), 0);
    sello = 1;
  }
  for (int32_t i = 0; i < n; ++i) {
    int32_t r = aulas[i];
    if (r < 0) continue;
    if (r < MaxAulas) {
      if (vista[static_cast<size_t>(r)] == sello) {
        aulas[i] = -1;
        continue;
      }
      vista[static_cast<size_t>(r)] = sello;
    } else {
      // Rooms at or beyond MaxAulas have no stamp slot, so their later repeats are cleared pair by
      // pair; they also skip the occupancy test below.
      for (int32_t j = i + 1; j < n; ++j)
        if (aulas[j] == r) aulas[j] = -1;
    }
    // A room another member of the column already uses is shared only by the same teacher: a
    // session with no teacher shares it with nobody, but may take any room still unused.
    bool excluida = false;
    // Another member in the same connection column holding r, as a chosen or real room, excludes r
    // unless both have the same real teacher. Any member planned in r excludes it whatever its
    // column. The walk stops at the first exclusion.
    RecorrerAnillo(si, [&](int32_t qi) {
      if (qi == si) return true;
      const TSesion& q = Ses(qi);
      if (q.ColumnaConex == s.ColumnaConex && (q.AulaElegida == r || q.AulaReal == r) &&
          (ProfesorEnUso(q) != prof || !Real(prof)))
        excluida = true;
      if (q.Aula == r) excluida = true;
      return !excluida;
    });
    if (!excluida && r < MaxAulas) {
      // Every slot of the span needs at least one free layer; slots past CasillasUsadas are not
      // tested. Example: tramo 2 at position 10 tests slots 10 and 11 in each of up to CAPAS_AULA
      // layers.
      int32_t plazas = std::min<int32_t>(CapacidadCeldas(Aulas[r].Cuadro, posicion, s.Unidad), CAPAS_AULA);
      const int32_t* ocup = OcupAula(r);
      for (int32_t c = posicion; c < posicion + tramo && c < semana && !excluida; ++c) {
        bool libre = false;
        for (int32_t k = 0; k < plazas; ++k)
          if (ocup[k * CASILLAS_SEMANA + c] == -1) libre = true;
        if (!libre) excluida = true;
      }
    }
    if (excluida) aulas[i] = -1;
  }
  return escritas;
}

int32_t BuscarIncumplimiento(int32_t si, int32_t posicion) {
  const TSesion& s = Ses(si);
  // A session without a real line has nothing to break and gets 1.
  if (s.Linea == NO_USADO || !LineaReal(s)) return 1;
  const TLineaAsig& linea = LineasAsig[s.Linea];
  const TEntidad* ent[3] = {nullptr, nullptr, nullptr};
  int32_t* ocup[3] = {nullptr, nullptr, nullptr};
  int32_t g = GrupoDe(s), t = ProfDe(s), r = AulaDe(s);
  if (Real(g) && g < MaxGrupos) ent[0] = &Grupos[g], ocup[0] = OcupGrupo(g);
  if (Real(t) && t < MaxProfesores) ent[1] = &Profesores[t], ocup[1] = OcupProf(t);
  if (Real(r) && r < MaxAulas) ent[2] = &Aulas[r], ocup[2] = OcupAula(r);
  // The start moves by Desfase units and the end is clipped to the used slots; when nothing is
  // left, every loop is empty and the result is 1.
  const int32_t s0 = posicion + s.Desfase * UnidadSesion();
  const int32_t fin = std::min(s0 + Tramo(s), CasillasUsadas());
  auto marca = [&](int k, int32_t c) -> unsigned char {
    return static_cast<unsigned char>(MarcaExpandida(ent[k]->Cuadro, ent[k]->CodigoPref, c, true));
  };
  auto marcaLinea = [&](int32_t c) -> unsigned char {
    return static_cast<unsigned char>(MarcaLineaConCodigo(linea.Cuadro, linea.CodigoPref, c));
  };
  // Severity order: a prohibition (mark above 'w') in any slot beats any code shortfall, which
  // beats any avoided 'p'. Within a pass slots go in order, checking group, teacher and room, then
  // the line.
  for (int32_t c = s0; c < fin; ++c) {
    for (int k = 0; k < 3; ++k)
      if (ent[k] && marca(k, c) > 'w') return -1 - k;
    if (marcaLinea(c) > 'w') return -7;
  }
  // The line's code is judged at the session's start, the same for every slot: once.
  const bool faltaLinea = s0 < fin && CuentaFaltasCodigoSesion(&Ses(si), linea.CodigoPref, s0, 'p') > 0;
  for (int32_t c = s0; c < fin; ++c) {
    for (int k = 0; k < 3; ++k)
      if (ent[k] && CuentaFaltasCodigo(ocup[k], ent[k]->CodigoPref, c, 'p') > 0) return -10 - k;
    if (faltaLinea) return -13;
  }
  for (int32_t c = s0; c < fin; ++c) {
    for (int k = 0; k < 3; ++k)
      if (ent[k] && marca(k, c) == 'p') return -4 - k;
    if (marcaLinea(c) == 'p') return -8;
  }
  return 1;
}

int32_t BuscarIncumplimientoTexto(const TTextoLibre& texto, int32_t posicion) {
  const TEntidad* ent[3] = {nullptr, nullptr, nullptr};
  if (Real(texto.Grupo) && texto.Grupo < MaxGrupos) ent[0] = &Grupos[texto.Grupo];
  if (Real(texto.Prof) && texto.Prof < MaxProfesores) ent[1] = &Profesores[texto.Prof];
  if (Real(texto.Aula) && texto.Aula < MaxAulas) ent[2] = &Aulas[texto.Aula];
  // A free text has one half hour and neither a line nor a code check; a position outside the week
  // has nothing to break.
  if (posicion < 0 || posicion >= CASILLAS_SEMANA) return 1;
  for (int k = 0; k < 3; ++k)
    if (ent[k] && static_cast<unsigned char>(MarcaExpandida(ent[k]->Cuadro, ent[k]->CodigoPref, posicion, true)) > 'w')
      return -1 - k;
  for (int k = 0; k < 3; ++k)
    if (ent[k] && MarcaExpandida(ent[k]->Cuadro, ent[k]->CodigoPref, posicion, true) == 'p') return -4 - k;
  return 1;
}

// ---- Room check of a hand move ----

int32_t AulaCualquiera = -1;

namespace {

// Empty until installed; an empty selector means no dialog, and an empty assigner means open
// teachers stay unchosen.
SelectorAula selectorAula;
AsignadorProfesores asignadorProfesores;

bool Puesto(char e) { return e != 0 && e != ' '; }

// The building of the last member of v's ring taught by `prof` with a building set.
char EdificioDelProfesor(int32_t v, int32_t prof) {
  char edificio = 0;
  RecorrerAnillo(v, [&](int32_t q) {
    // The walk goes to the end of the ring, so the last matching member's building wins; 0 when
    // none has one.
    if (Ses(q).Prof == prof && Puesto(Ses(q).Edificio)) edificio = Ses(q).Edificio;
    return true;
  });
  return edificio;
}

// Whether the occupant of `c` in `ocup` stands in another building than `edificio`.
bool OtroEdificio(const int32_t* ocup, int32_t c, char edificio) {
  // A missing table, a slot outside the week or an empty slot never counts, and neither does an
  // occupant without a building.
  if (!ocup || c < 0 || c >= CASILLAS_SEMANA || ocup[c] < 0) return false;
  char otro = Ses(ocup[c]).Edificio;
  return Puesto(otro) && otro != edificio;
}

// The session and the members of its ring in its connection column taught by its teacher
// take room r.
void PonerAulaElegida(int32_t si, int32_t r) {
  TSesion& s = Ses(si);
  int32_t prof = Real(s.Prof) ? s.Prof : s.ProfElegido;
  s.AulaElegida = r;
  // Without a real teacher only si itself takes r.
  if (!Real(prof)) return;  // a session with no teacher shares its room with nobody
  RecorrerAnillo(si, [&](int32_t qi) {
    TSesion& q = Ses(qi);
    int32_t suyo = Real(q.Prof) ? q.Prof : q.ProfElegido;
    if (LineaReal(q) && q.ColumnaConex == s.ColumnaConex && suyo == prof) q.AulaElegida = r;
    return true;
  });
}

// Room r's first layer is free over [p, p + len).
bool PrimeraCapaLibre(int32_t r, int32_t p, int32_t len) {
  // Only layer 0 is tested here, while AulasCandidatas accepts any free layer.
  const int32_t* capa0 = OcupAula(r);
  for (int32_t c = p; c < p + len && c < CASILLAS_SEMANA; ++c)
    if (capa0[c] >= 0) return false;
  return true;
}

// Room choice for an open-room session at [p, p + len): 0 or AULA_NO_CABE.
int32_t ElegirAulaAMano(int32_t si, int32_t p, int32_t len) {
  TSesion& s = Ses(si);
  const TLineaAsig& linea = LineasAsig[s.Linea];
  // A chosen room whose first layer is free is kept without any question.
  if (Real(s.AulaElegida) && s.AulaElegida < MaxAulas && PrimeraCapaLibre(s.AulaElegida, p, len)) return 0;
  std::string aviso =
      Real(s.AulaElegida)
          ? FormatearTexto(Traduce("SAulaXOcup", "El aula %s est\xE1 ocupada."), {Aulas[s.AulaElegida].ABREV})
          : FormatearTexto(Traduce("SAsigXSinAula", "La asignatura %s %s %s no tiene aula:\\n"),
                           {linea.ASIG, linea.GRUP, linea.PROF});
  std::string disponibles =
      FormatearTexto(Traduce("SPuedeIntentar", "Puede intentar poner %s en una de las siguientes:\\n"), {linea.ASIG});
  int32_t candidatas[MAX_AULAS_CANDIDATAS];
  AulasCandidatas(si, p, len, candidatas);
  std::vector<std::string> nombres;
  for (int32_t r : candidatas)
    if (r >= 0) {
      disponibles += std::string(Aulas[r].ABREV) + ", ";
      nombres.push_back(Aulas[r].ABREV);
    }
  // When AulaCualquiera is 1 the dialog is skipped and the first surviving candidate is taken. At
  // -1 the dialog opens with "any" preset, because AulaCualquiera != 0 is passed.
  if (AulaCualquiera != 1) {
    if (nombres.empty())
      disponibles =
          FormatearTexto(Traduce("SAEsaHora", "A esa hora, no hay aula disponible para la asignatura %s"), {linea.ASIG});
    EleccionAula eleccion;
    eleccion.Aceptada = true;
    if (selectorAula) eleccion = selectorAula(aviso, disponibles, nombres, AulaCualquiera != 0);
    // A cancelled dialog, or a specific pick when no candidate is left, means the session does not
    // fit.
    if (!eleccion.Aceptada || (!eleccion.Cualquiera && nombres.empty())) return AULA_NO_CABE;
    AulaCualquiera = eleccion.Cualquiera ? 1 : 0;
    if (AulaCualquiera == 0) {
      CuentaBusqueda = &NumAulas;
      int32_t r = BuscaEntidad(Aulas, eleccion.Aula.c_str(), -1);
      if (!Real(r)) return AULA_NO_CABE;
      PonerAulaElegida(si, r);
      // The picked room is stored first and tested after, so a busy pick still stays chosen while
      // AULA_NO_CABE is returned.
      return PrimeraCapaLibre(r, p, len) ? 0 : AULA_NO_CABE;
    }
  }
  for (int32_t r : candidatas)
    if (r >= 0) {
      PonerAulaElegida(si, r);
      return 0;
    }
  return AULA_NO_CABE;
}

}  // namespace

void InstalarSelectorAula(SelectorAula selector) { selectorAula = std::move(selector); }
void InstalarAsignadorProfesores(AsignadorProfesores asignador) { asignadorProfesores = std::move(asignador); }

int32_t ComprobarAula(int32_t si, int32_t posicion, int32_t* lista) {
  TSesion& s = Ses(si);
  // Example with 12 half hours a day: u 2, posicion 26 and Desfase 1 give day d0 2, p 28 and q 4.
  const int32_t u = UnidadSesion(), H2 = CasillasDia();
  const int32_t d0 = posicion / H2;
  const int32_t p = posicion + s.Desfase * u, q = p % H2;
  const int32_t len = Tramo(s);
  int32_t bits = 0;
  auto grupo = [&] { return GrupoDe(s); };
  // Preference order: a real reassigned teacher, then the planned one, then the chosen one only
  // when the planned teacher is open.
  auto profesor = [&]() -> int32_t {
    if (Real(s.ProfReal)) return s.ProfReal;
    if (Real(s.Prof)) return s.Prof;
    if (s.Prof == INDETERMINADO && Real(s.ProfElegido)) return s.ProfElegido;
    return NO_USADO;
  };
  auto aula = [&]() -> int32_t {
    if (Real(s.AulaReal)) return s.AulaReal;
    if (Real(s.Aula)) return s.Aula;
    if (s.Aula == INDETERMINADO && Real(s.AulaElegida)) return s.AulaElegida;
    return NO_USADO;
  };

  // 1. The same subject of the same group already on that day.
  if (s.Tipo != 'G') {
    const int32_t* ocup = nullptr;
    if (Real(s.GrupoReal)) ocup = OcupGrupo(s.GrupoReal);
    else if (Real(s.Grupo)) ocup = OcupGrupo(s.Grupo);
    else if (Real(s.Prof)) {
      // With no real group and a reassigned teacher (or room), the whole check returns 0 at once:
      // no findings and no count.
      if (Real(s.ProfReal)) return 0;
      ocup = OcupProf(s.Prof);
    } else if (Real(s.Aula)) {
      if (Real(s.AulaReal)) return 0;
      ocup = OcupAula(s.Aula);
    }
    // Each occupied slot of the day is tested through its whole ring for the same subject and
    // group; two 'B' sessions never clash, and the scan stops at the first clash.
    for (int32_t c = d0 * H2; ocup && c < d0 * H2 + H2 && !(bits & AULA_MISMO_DIA); ++c) {
      if (ocup[c] < 0) continue;
      RecorrerAnillo(ocup[c], [&](int32_t v) {
        const TSesion& m = Ses(v);
        if (m.Asig == s.Asig && m.Grupo == s.Grupo && !(m.Tipo == 'B' && s.Tipo == 'B')) bits |= AULA_MISMO_DIA;
        return !(bits & AULA_MISMO_DIA);
      });
    }
  }
  // 2. Fit in the day.
  if (q + len > H2 || p / H2 > d0) bits |= AULA_NO_CABE;
  // 3. Over a break.
  const Cortes cortes = LeerCortes();
  if (cortes.prefijo) {
    int32_t ini = 0, maxTramo = 0;
    // Example: 12 slots with breaks at 4 and 8 give a longest stretch of 4. A session of 5 cannot
    // avoid a break and is not flagged, while one of 3 at q 3 crosses 4 and is flagged.
    for (int i = 0; i < cortes.n; ++i) maxTramo = std::max(maxTramo, cortes.casilla[i] - ini), ini = cortes.casilla[i];
    maxTramo = std::max(maxTramo, H2 - ini);
    if (len <= maxTramo)
      for (int i = 0; i < cortes.n; ++i)
        if (q < cortes.casilla[i] && cortes.casilla[i] < q + len) bits |= AULA_SOBRE_CORTE;
  }
  // 4. Buildings.
  const char edificioLinea = LineaReal(s) ? LineasAsig[s.Linea].EDIFICIO : 0;
  if (Puesto(edificioLinea) && Real(s.Prof) && !Real(s.ProfReal) && cortes.prefijo) {
    // lo and hi bound the stretch between breaks that holds q; for breaks at 4 and 8 with q 5 they
    // are 4 and 8. Any of the teacher's sessions there in another building sets the flag.
    int32_t lo = 0, hi = H2;
    for (int i = 0; i < cortes.n; ++i) {
      if (cortes.casilla[i] <= q) lo = std::max(lo, cortes.casilla[i]);
      else hi = std::min(hi, cortes.casilla[i]);
    }
    const int32_t dia = p / H2;
    const int32_t* op = OcupProf(s.Prof);
    for (int32_t c = dia * H2 + lo; c < dia * H2 + hi && c < CASILLAS_SEMANA; ++c) {
      if (op[c] < 0) continue;
      char e = EdificioDelProfesor(op[c], s.Prof);
      if (Puesto(e) && e != edificioLinea) bits |= AULA_EDIFICIO_PROF;
    }
  }
  if (!(bits & (AULA_EDIFICIO_PROF | AULA_EDIFICIO_GRUPO)) && Puesto(s.Edificio)) {
    // The slots just before and just after the session, within its day.
    const int32_t despues = p + s.NumUnidades * u;
    // The neighbour after the session is found from NumUnidades*u, not Tramo; q > 0 keeps the
    // neighbour before within the day.
    const bool hayDespues = q + s.NumUnidades * u < H2;
    int32_t t = Real(s.ProfReal) ? s.ProfReal : Real(s.ProfElegido) ? s.ProfElegido : s.Prof;
    if (Real(t)) {
      const int32_t* op = OcupProf(t);
      if ((q > 0 && OtroEdificio(op, p - 1, s.Edificio)) || (hayDespues && OtroEdificio(op, despues, s.Edificio)))
        bits |= AULA_EDIFICIO_PROF;
    }
    int32_t g = grupo();
    if (Real(g)) {
      const int32_t* og = OcupGrupo(g);
      if ((q > 0 && OtroEdificio(og, p - 1, s.Edificio)) || (hayDespues && OtroEdificio(og, despues, s.Edificio)))
        bits |= AULA_EDIFICIO_GRUPO;
    }
  }
  // 5. Slot by slot.
  int32_t liberado = 0;
  for (int32_t c = p; c < p + len && c < CASILLAS_SEMANA; ++c) {
    // Slots past the day are skipped; the fit test above already reported them.
    if (c / H2 > d0) continue;
    const bool ultima = c == p + len - 1;
    int32_t g = grupo();
    if (Real(g)) {
      int32_t v = OcupGrupo(g)[c];
      if (v >= 0) {
        // A blocked occupant ends the check at once, with bits only and no ring count.
        if (Bloqueada(v)) return (bits | AULA_BLOQUEADA) * 256;
        AnadirDesplazada(lista, v);
      }
    }
    bool asignar = true;
    int32_t t = profesor();
    int32_t v = Real(t) ? OcupProf(t)[c] : -1;
    if (v >= 0) {
      if (Bloqueada(v)) return (bits | AULA_BLOQUEADA) * 256;
      // liberado adds the displaced occupant's Unidad once for each slot it holds, unless it is
      // 'G'; step 6 subtracts it. When AnadirDesplazada returns 0, no teachers are assigned for
      // this slot.
      if (AnadirDesplazada(lista, v)) {
        if (Ses(v).Tipo != 'G') liberado += Ses(v).Unidad;
      } else {
        asignar = false;
      }
    } else if (s.Prof == INDETERMINADO && s.ProfElegido == NO_USADO && ultima) {
      return (bits | AULA_SIN_PROFESOR) * 256;
    }
    if (asignar && asignadorProfesores) {
      // Combination 0 is asked for every ring member with an open, unreplaced teacher.
      RecorrerAnillo(si, [&](int32_t mi) {
        const TSesion& m = Ses(mi);
        if (LineaReal(m) && m.Prof == INDETERMINADO && m.ProfElegido >= INDETERMINADO && !Real(m.ProfReal))
          asignadorProfesores(mi, 0);
        return true;
      });
    }
    int32_t r = aula();
    if (Real(r) && r < MaxAulas) {
      // Layers are counted at p for the whole span. With no layers or only blocked occupants the
      // move is blocked. When every layer is taken, the occupant whose ring has the fewest members
      // is displaced, the first such layer on a tie.
      int32_t capas = std::min<int32_t>(CapacidadCeldas(Aulas[r].Cuadro, p, len), CAPAS_AULA);
      const int32_t* oa = OcupAula(r);
      bool todasBloqueadas = true, todasOcupadas = true;
      int32_t elegida = -1, menor = 0;
      for (int32_t k = 0; k < capas; ++k) {
        int32_t o = oa[k * CASILLAS_SEMANA + c];
        if (o < 0) {
          todasBloqueadas = todasOcupadas = false;
          continue;
        }
        if (Bloqueada(o)) continue;
        todasBloqueadas = false;
        int32_t n = MiembrosAnillo(o);
        if (elegida < 0 || n < menor) elegida = k, menor = n;
      }
      if (todasBloqueadas) return (bits | AULA_BLOQUEADA) * 256;
      if (todasOcupadas && elegida >= 0) AnadirDesplazada(lista, oa[elegida * CASILLAS_SEMANA + c]);
    }
    // Only on the last slot, so the room question comes at most once per call.
    if (ultima && !Real(s.AulaReal) && s.Aula == INDETERMINADO && LineaReal(s)) bits |= ElegirAulaAMano(si, p, len);
  }
  // 6. The teacher's daily maximum.
  if (Real(s.Prof) && s.Tipo != 'G') {
    int32_t t = Real(s.ProfReal) ? s.ProfReal : s.Prof;
    const int32_t* op = OcupProf(t);
    int32_t cuenta = 0;
    for (int32_t c = d0 * H2; c < d0 * H2 + H2; ++c)
      if (op[c] >= 0 && Ses(op[c]).Tipo != 'G') ++cuenta;
    // In half hours: MAXHDIA 5 allows 10. With 8 taken, len 3 and liberado 0 the total is 11, so
    // the flag is set.
    if (Profesores[t].MAXHDIA * 2 < cuenta + len - liberado) bits |= AULA_MAXIMO_DIARIO;
  }
  // The count of listed rings rides in the low byte under the findings.
  return bits * 256 + CuentaDesplazadas(lista);
}
