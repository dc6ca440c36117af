/*
 * Carries a timetable over to freshly rebuilt sessions after the data have changed. Regenerar
 * saves the sessions in CopiaSesiones, clears, numbers and stacks them anew, then for each saved
 * ring looks for a current ring that matches it, first exactly and then partly, and copies
 * positions and choices across with Trasladar. Fase3, Fase4 and Fase5 then take out placements
 * that clash, that lack a chosen teacher or that reuse a chosen room, and the occupancy grids are
 * rebuilt from the positions alone. CopiaSesiones and the MarcaRegenerar flags are the state the
 * matching functions share; the copy exists only while Regenerar runs.
 */
#include "model/Regenerar.h"

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "model/Busquedas.h"
#include "model/CodigosPref.h"
#include "model/Comentarios.h"
#include "model/Globales.h"
#include "model/IndiceAnillos.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "model/Ordenacion.h"
#include "model/Pruebas.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "platform/Estado.h"

// The sessions as they were on entry to Regenerar, null outside it; its MarcaRegenerar flags mark
// saved members already carried over.
TSesion* CopiaSesiones = nullptr;
// Index of the last saved session; -1 when none.
int32_t UltimaSesionCopia = -1;

namespace {

// A valid table index of a used record; INDETERMINADO and anything above it never count.
bool Usado(const TEntidad* arr, int32_t max, int32_t i) { return i >= 0 && i < INDETERMINADO && i < max && arr[i].Numero != NO_USADO; }

int32_t GrupoDe(const TSesion& s) {
  if (Usado(Grupos, MaxGrupos, s.GrupoReal)) return s.GrupoReal;
  if (Usado(Grupos, MaxGrupos, s.Grupo)) return s.Grupo;
  return NO_USADO;
}

// The chosen teacher is read only when the planned one is open (INDETERMINADO).
int32_t ProfDe(const TSesion& s) {
  if (Usado(Profesores, MaxProfesores, s.ProfReal)) return s.ProfReal;
  if (Usado(Profesores, MaxProfesores, s.Prof)) return s.Prof;
  if (s.Prof == INDETERMINADO && Usado(Profesores, MaxProfesores, s.ProfElegido)) return s.ProfElegido;
  return NO_USADO;
}

int32_t AulaDe(const TSesion& s) {
  if (Usado(Aulas, MaxAulas, s.AulaReal)) return s.AulaReal;
  if (Usado(Aulas, MaxAulas, s.Aula)) return s.Aula;
  if (s.Aula == INDETERMINADO && Usado(Aulas, MaxAulas, s.AulaElegida)) return s.AulaElegida;
  return NO_USADO;
}


// The status panel names the phase and the meter starts again from 0.
void Estado(const char* fase) {
  PonerTextoEstado(Traduce("STrabajando", " - Trabajando . . .") + fase);
  PonerProgreso(0);
}

// The meter at i of the sessions, shown only at even values. A set of one session has nothing
// to divide by and shows nothing.
void Avance(int32_t i) {
  if (UltimaSesion <= 0) return;
  // Example: i = 51 of 200 gives 25, odd, so the meter keeps its last value; the 64-bit product
  // keeps i x 100 from overflowing.
  const int32_t valor = static_cast<int32_t>(static_cast<int64_t>(i) * 100 / UltimaSesion);
  if (valor % 2 == 0) PonerProgreso(valor);
}

// Walks the ring of s (at most 1000 steps): its size and lowest index.
void MedirAnillo(int32_t s, int32_t& tam, int32_t& menor) {
  tam = 0;
  menor = s;
  int32_t p = s;
  for (int pasos = 0; pasos < 1000; ++pasos) {
    ++tam;
    if (p < menor) menor = p;
    p = Sesiones[p].Siguiente;
    // Leaving the session range ends the walk too, so a ring whose links do not close yields the
    // part walked so far.
    if (p == s || p < 0 || p > UltimaSesion) break;
  }
}

// Calls f on each member of s's ring in link order until f returns false, at most UltimaSesion + 1
// members, stopping on a link back to s or out of range.
template <typename F>
void RecorrerAnillo(int32_t s, F&& f) {
  int32_t p = s;
  for (int32_t n = 0; n <= UltimaSesion; ++n) {
    if (!f(p)) return;
    p = Sesiones[p].Siguiente;
    if (p == s || p < 0 || p > UltimaSesion) return;
  }
}

// Example: with UnidadSesion 2, a session at 10 with OrdenUnidad 2 and Desfase 0 has its ring
// start at 10 - 4 = 6.
int32_t InicioAnillo(const TSesion& m) { return m.Posicion - (m.Desfase + m.OrdenUnidad) * UnidadSesion(); }

// The occupancy from the sessions' positions alone: every grid emptied, every placed ring put
// back at its start. A ring that no longer fits stays out. Keeps the grids and the positions
// in agreement whatever the carrying over left behind.
void ReconstruirOcupacion() {
  std::vector<int32_t> inicio(static_cast<size_t>(UltimaSesion) + 1, -1);
  for (int32_t i = 0; i <= UltimaSesion; ++i) {
    TSesion& s = Sesiones[i];
    // Starts are recorded before any position is cleared, since InicioAnillo reads Posicion.
    if (LineaReal(s) && s.Posicion >= 0) inicio[i] = InicioAnillo(s);
    // Real sessions all become unplaced; other sessions keep a non-negative position.
    if (s.Posicion < 0 || LineaReal(s)) s.Posicion = -1;
  }
  LimpiarOcupacion();
  for (int32_t i = 0; i <= UltimaSesion; ++i) {
    // A session already placed by ColocarSesiones as part of an earlier member's ring is skipped,
    // so that ring is not put twice.
    if (inicio[i] < 0 || Sesiones[i].Posicion != -1) continue;
    ColocarSesiones(i, inicio[i]);
  }
}

// Puts the saved sessions back as they were on entry.
void RestaurarCopia() {
  // UltimaSesionCopia + 1 sessions are copied back, and their positions then drive the rebuilt
  // occupancy.
  std::memcpy(Sesiones, CopiaSesiones, sizeof(TSesion) * static_cast<size_t>(UltimaSesionCopia + 1));
  UltimaSesion = UltimaSesionCopia;
  ReconstruirOcupacion();
}

void EscribirCelda(int32_t* ocup, int32_t p, int32_t c) {
  // A missing grid or a position outside the week writes nothing.
  if (ocup && p >= 0 && p < CASILLAS_SEMANA) ocup[p] = c;
}

// Writes c into the occupancy of its group, teacher and room over its length (step d).
void OcuparCarry(int32_t c) {
  TSesion& s = Sesiones[c];
  const int32_t g = GrupoDe(s), t = ProfDe(s), a = AulaDe(s);
  for (int32_t p = s.Posicion; p < s.Posicion + s.Unidad && s.Posicion >= 0; ++p) {
    if (g != NO_USADO) EscribirCelda(OcupacionGrupo(g), p, c);
    if (t != NO_USADO) EscribirCelda(OcupacionProfesor(t), p, c);
    if (a == NO_USADO || p >= CASILLAS_SEMANA) continue;
    int32_t* o = OcupacionAula(a);
    // A room holds as many sessions at a cell as its capacity there allows, one per layer, never
    // more than CAPAS_AULA.
    const int capacidad = CapacidadCeldas(Aulas[a].Cuadro, s.Posicion, s.Unidad);
    bool puesto = false;
    for (int capa = 0; capa < capacidad && capa < CAPAS_AULA; ++capa) {
      int32_t& celda = o[capa * CASILLAS_SEMANA + p];
      // A layer already holding a session of the same ring counts as placed, so the members of one
      // ring share a room cell.
      if (celda >= 0 && celda <= UltimaSesion && MismoAnillo(celda, s.Siguiente)) {
        puesto = true;
        break;
      }
      if (celda == -1) {
        celda = c;
        puesto = true;
        break;
      }
    }
    // With every allowed layer taken by other rings, the whole ring of c is unplaced and writing
    // stops.
    if (!puesto) {
      DescolocarSesiones(c);
      return;
    }
  }
}

// Step 4 for one saved ring at i with n members.
void Trasladar(int32_t i, int32_t n, const int32_t* actuales, const int32_t* guardadas) {
  const int32_t u = UnidadSesion();
  const int32_t semana = CasillasUsadas();
  for (int32_t k = 0; k < n && k < MAX_ANILLO_REGENERAR; ++k) {
    const int32_t c = actuales[k];
    if (c < 0) continue;
    // vi is the saved member paired with current member k through guardadas, not the one at i + k.
    const int32_t vi = i + guardadas[k];
    TSesion& vs = CopiaSesiones[vi];
    TSesion& cs = Sesiones[c];
    auto repararEnlace = [&] {
      // A split member links to the one before it and the first to the last: members 20, 21, 22
      // give 20 to 22, 21 to 20, 22 to 21.
      if (cs.Disgregada) cs.Siguiente = k == 0 ? actuales[0] + n - 1 : actuales[k] - 1;
    };
    if (!LineaReal(cs)) {
      cs.Disgregada = vs.Disgregada;
      repararEnlace();
    } else {
      cs.Posicion = vs.Posicion;
      cs.Marcas = vs.Marcas;
      cs.ProfElegido = vs.ProfElegido;
      cs.ProfGuardado = vs.ProfGuardado;
      cs.AulaElegida = vs.AulaElegida;
      cs.AulaGuardada = vs.AulaGuardada;
      cs.ProfReal = vs.ProfReal;
      cs.GrupoReal = vs.GrupoReal;
      cs.AulaReal = vs.AulaReal;
      // Files after version 'D' hold the unit layout, which is copied and written back into the
      // connection's matrix cell; for older ones a longer saved unit only moves the position to
      // the unit's own place: unit length 2 and OrdenUnidad 1 add 2.
      if (VersionArchivo > 'D') {
        if (vs.Disgregada) {
          cs.Disgregada = vs.Disgregada;
          repararEnlace();
        }
        cs.GrupoUnidades = vs.GrupoUnidades;
        cs.OrdenUnidad = vs.OrdenUnidad;
        cs.NumUnidades = vs.NumUnidades;
        cs.Disgregada = vs.Disgregada;
        cs.Desfase = vs.Desfase;
        if (cs.Conexion != static_cast<int16_t>(NO_USADO)) {
          TCeldaDistrib* celda = ObtenerCeldaDistrib(cs.Conexion, cs.FilaConex, cs.ColumnaConex);
          if (celda) {
            celda->OrdenUnidad = cs.OrdenUnidad;
            celda->NumUnidades = cs.NumUnidades;
          }
        }
      } else if (vs.Unidad > u) {
        cs.Posicion += cs.OrdenUnidad * u;
      }
      // A position outside the used week leaves the session unplaced, and its saved member stays
      // unmarked so a later ring may still take it.
      if (cs.Posicion < 0 || cs.Posicion >= semana) {
        cs.Posicion = -1;
        continue;
      }
    }
    // Marking the saved member keeps it from being matched again.
    vs.MarcaRegenerar = 1;
    if (LineaReal(cs) && cs.Posicion >= 0) OcuparCarry(c);
  }
}

// A session counts as normal when it belongs to a connection.
bool Normal(const TSesion& s) { return s.Conexion != static_cast<int16_t>(NO_USADO); }

// Rooms taken at a position by rings whose sessions stand at or below index `hasta`.
int32_t RingsEnAula(int32_t aula, int32_t pos, int32_t hasta) {
  std::vector<int32_t> vistos;
  for (int32_t x = 0; x <= hasta; ++x) {
    const TSesion& s = Sesiones[x];
    if (!LineaReal(s) || s.Posicion != pos || AulaDe(s) != aula) continue;
    // Rings are told apart by their first session, so several members of one ring in the room
    // count once.
    const int32_t inicio = SesionInicialAnillo(x);
    bool visto = false;
    for (int32_t v : vistos) visto = visto || v == inicio;
    if (!visto) vistos.push_back(inicio);
  }
  return static_cast<int32_t>(vistos.size());
}

// Units at one position clash when they share a group or a teacher.
bool ComparteGrupoOProfesor(const TSesion& a, const TSesion& b) {
  return (GrupoDe(a) != NO_USADO && GrupoDe(a) == GrupoDe(b)) || (ProfDe(a) != NO_USADO && ProfDe(a) == ProfDe(b));
}

// Of two clashing rings d and e, met through their units ud and ue, e is taken out unless only
// ue belongs to a normal connection.
void QuitarUnAnillo(int32_t d, const TSesion& ud, int32_t e, const TSesion& ue) {
  if (Normal(ue) && !Normal(ud)) DescolocarSesiones(d);
  else DescolocarSesiones(e);
}

// MarcaRegenerar is cleared first because pairing is over, and the three passes below work on the
// sessions as carried over.
void Fase3() {
  for (int32_t i = 0; i <= UltimaSesion; ++i) Sesiones[i].MarcaRegenerar = 0;
  // a. Double bookings between rings.
  for (int32_t d = 0; d <= UltimaSesion; ++d) {
    if (!LineaReal(Sesiones[d]) || Sesiones[d].Posicion < 0) continue;
    int32_t tam, menor;
    MedirAnillo(d, tam, menor);
    // Each ring is handled once, from its lowest index.
    if (menor != d) continue;
    // The scan stops as soon as d itself has been taken out.
    for (int32_t e = d + 1; e <= UltimaSesion && Sesiones[d].Posicion >= 0; ++e) {
      const TSesion& es = Sesiones[e];
      if (!LineaReal(es) || es.Posicion < 0) continue;
      // Another ring of the same line at the same position is a duplicate and loses its placement
      // outright.
      if (es.Linea == Sesiones[d].Linea && es.Posicion == Sesiones[d].Posicion) {
        if (!MismoAnillo(d, e)) DescolocarSesiones(e);
        continue;
      }
      if (MismoAnillo(d, e)) continue;
      bool quitado = false;
      RecorrerAnillo(d, [&](int32_t a) {
        const TSesion& as = Sesiones[a];
        if (!LineaReal(as) || as.Posicion < 0) return true;
        RecorrerAnillo(e, [&](int32_t b) {
          const TSesion& bs = Sesiones[b];
          if (!LineaReal(bs) || bs.Posicion != as.Posicion) return true;
          bool choque = ComparteGrupoOProfesor(as, bs);
          const int32_t aula = AulaDe(as);
          // Sharing a room clashes only when the rings at that position, counted among sessions up
          // to e, exceed the room's capacity for the cell.
          if (!choque && aula != NO_USADO && aula == AulaDe(bs))
            choque = RingsEnAula(aula, as.Posicion, e) > CapacidadCeldas(Aulas[aula].Cuadro, as.Posicion, as.Unidad);
          if (!choque) return true;
          QuitarUnAnillo(d, as, e, bs);
          quitado = true;
          return false;
        });
        return !quitado;
      });
      // After one removal the scan moves on to the next d.
      if (quitado) break;
    }
  }
  // b. Open teachers without a chosen one.
  for (int32_t i = 0; i <= UltimaSesion; ++i) {
    const TSesion& s = Sesiones[i];
    if (s.Prof == INDETERMINADO && s.ProfElegido == NO_USADO && s.Posicion >= 0) DescolocarSesiones(i);
  }
  // c. Sessions at the same position sharing a group or a teacher.
  for (int32_t d = 0; d <= UltimaSesion; ++d) {
    if (!LineaReal(Sesiones[d]) || Sesiones[d].Posicion < 0) continue;
    for (int32_t e = d + 1; e <= UltimaSesion && Sesiones[d].Posicion >= 0; ++e) {
      const TSesion& ds = Sesiones[d];
      const TSesion& es = Sesiones[e];
      // Unlike pass a, every session is compared, not only the lowest of each ring, and the loop
      // stops once d is unplaced.
      if (!LineaReal(es) || es.Posicion != ds.Posicion || MismoAnillo(d, e)) continue;
      if (ComparteGrupoOProfesor(ds, es)) QuitarUnAnillo(d, ds, e, es);
    }
  }
}

// For each placed session of a flexible connection, the first saved session of the same connection
// cell, subject, group and teacher is copied over it whole; the room is then taken from the
// connection's line found by abbreviations, with "*" for an open teacher.
void Fase4() {
  for (int32_t v = 0; v <= UltimaSesion; ++v) {
    TSesion& vs = Sesiones[v];
    if (vs.Posicion < 0 || vs.ConexionFlex == static_cast<int16_t>(NO_USADO)) continue;
    Avance(v);
    for (int32_t w = 0; w <= UltimaSesionCopia; ++w) {
      const TSesion& ws = CopiaSesiones[w];
      if (ws.ConexionFlex != vs.ConexionFlex || ws.FilaConex != vs.FilaConex || ws.ColumnaConex != vs.ColumnaConex ||
          ws.Asig != vs.Asig || ws.Grupo != vs.Grupo || ws.Prof != vs.Prof)
        continue;
      const int32_t siguiente = vs.Siguiente;
      vs = ws;
      // Keeping Siguiente preserves the current ring, since the sessions have been numbered anew.
      vs.Siguiente = siguiente;
      if (vs.Asig >= 0 && vs.Asig < MaxNomAsig && NomAsigs[vs.Asig].Numero != NO_USADO) {
        const char* grupo = Usado(Grupos, MaxGrupos, vs.Grupo) ? Grupos[vs.Grupo].ABREV : "";
        const char* prof = vs.Prof == INDETERMINADO ? "*" : (Usado(Profesores, MaxProfesores, vs.Prof) ? Profesores[vs.Prof].ABREV : "");
        const int linea = BuscaLineaConexion(NomAsigs[vs.Asig].ABREV, grupo, prof, vs.Conexion);
        if (linea >= 0 && linea < MaxLineasAsig) vs.Aula = LineasAsig[linea].IdxAula;
      }
      break;
    }
  }
}

// A placed ring is taken out when another of its members, with a different teacher, uses the same
// chosen room in the same connection column; the chosen room of each real member is then cleared.
void Fase5() {
  for (int32_t d = 0; d <= UltimaSesion; ++d) {
    const TSesion& ds = Sesiones[d];
    if (ds.Posicion < 0) continue;
    // The planned teacher comes first here, then the chosen one; the real teacher is not read.
    const int32_t prof = Usado(Profesores, MaxProfesores, ds.Prof) ? ds.Prof
                         : Usado(Profesores, MaxProfesores, ds.ProfElegido) ? ds.ProfElegido : NO_USADO;
    if (prof == NO_USADO) continue;
    bool choque = false;
    RecorrerAnillo(d, [&](int32_t e) {
      if (e == d) return true;
      const TSesion& es = Sesiones[e];
      const int32_t otro = Usado(Profesores, MaxProfesores, es.Prof) ? es.Prof
                           : Usado(Profesores, MaxProfesores, es.ProfElegido) ? es.ProfElegido : NO_USADO;
      if (otro == NO_USADO || otro == prof) return true;
      if (es.AulaElegida < INDETERMINADO && es.AulaElegida == ds.AulaElegida && es.ColumnaConex == ds.ColumnaConex)
        choque = true;
      return !choque;
    });
    if (!choque) continue;
    DescolocarSesiones(d);
    RecorrerAnillo(d, [](int32_t e) {
      if (LineaReal(Sesiones[e])) Sesiones[e].AulaElegida = NO_USADO;
      return true;
    });
  }
}

// Counts the real sessions left unplaced (-1) among sessions 0 to ultima.
int32_t NoColocadas(const TSesion* s, int32_t ultima) {
  int32_t n = 0;
  for (int32_t i = 0; i <= ultima; ++i)
    if (LineaReal(s[i]) && s[i].Posicion == -1) ++n;
  return n;
}

}  // namespace

// Scores how well current session c matches saved session s. It is 0 for a saved member already
// carried over, a different connection or flexible connection, a current session already placed,
// or a different unit order or length. Otherwise subject adds 1, group 2, teacher 4 and room 8:
// same subject and group with another teacher and room gives 3. Two sessions without a line score
// a full 15.
int CompararSesion(int32_t c, int32_t s) {
  const TSesion& cs = Sesiones[c];
  const TSesion& ss = CopiaSesiones[s];
  if (ss.MarcaRegenerar == 1) return 0;
  if (cs.Linea == NO_USADO && ss.Linea == NO_USADO) return 15;
  if (cs.Conexion != ss.Conexion || cs.ConexionFlex != ss.ConexionFlex || cs.Posicion != -1) return 0;
  if (cs.OrdenUnidad != ss.OrdenUnidad || cs.Unidad != ss.Unidad) return 0;
  return (cs.Asig == ss.Asig ? 1 : 0) + (cs.Grupo == ss.Grupo ? 2 : 0) + (cs.Prof == ss.Prof ? 4 : 0) +
         (cs.Aula == ss.Aula ? 8 : 0);
}

// As CompararSesion but without the unit order and length check; two sessions without a line score
// only 1.
int CompararSesionSimple(int32_t c, int32_t s) {
  const TSesion& cs = Sesiones[c];
  const TSesion& ss = CopiaSesiones[s];
  if (ss.MarcaRegenerar == 1) return 0;
  if (cs.Linea == NO_USADO && ss.Linea == NO_USADO) return 1;
  if (cs.Conexion != ss.Conexion || cs.ConexionFlex != ss.ConexionFlex || cs.Posicion != -1) return 0;
  return (cs.Asig == ss.Asig ? 1 : 0) + (cs.Grupo == ss.Grupo ? 2 : 0) + (cs.Prof == ss.Prof ? 4 : 0) +
         (cs.Aula == ss.Aula ? 8 : 0);
}

namespace {

// Mode 1 takes only full matches, mode 2 any partial one.
bool Acepta(int mascara, int modo) { return modo == 1 ? mascara == 15 : mascara != 0; }

// guardadas starts as the pairing by place.
void IniciarListas(int32_t* actuales, int32_t* guardadas) {
  for (int k = 0; k < MAX_ANILLO_REGENERAR; ++k) {
    actuales[k] = -1;
    guardadas[k] = k;
  }
}

}  // namespace

// Searches current sessions from t for one matching saved s, measures its ring and keeps only
// rings of n members. Each saved member k is paired with the first free member b + l accepted,
// members being taken as consecutive from the ring's lowest index b. Returns the lowest score of
// the pairs (15 and 3 give 3), or 0 when no ring fits. Split saved rings go to
// BuscaAnilloPorOrden.
int BuscaAnilloEquivalente(int32_t s, int32_t* actuales, int32_t* guardadas, int32_t& n, int modo) {
  if (CopiaSesiones[s].Disgregada) return BuscaAnilloPorOrden(s, actuales, guardadas, n, modo);
  if (n < 1 || n > MAX_ANILLO_REGENERAR) return 0;
  int32_t t = 0;
  for (;;) {
    int32_t i = t;
    for (; i <= UltimaSesion; ++i) {
      if (Sesiones[i].MarcaRegenerar == 1) continue;
      const int m = CompararSesion(i, s);
      if (modo == 1 ? m == 15 : m >= 1) break;
    }
    if (i > UltimaSesion) return 0;
    int32_t tam, b;
    MedirAnillo(i, tam, b);
    t = i + 1;  // the same ring would be found again from any start up to i
    if (tam != n) continue;
    IniciarListas(actuales, guardadas);
    int menor = 15;
    bool completo = true;
    for (int32_t k = 0; k < n && completo; ++k) {
      bool hallado = false;
      for (int32_t l = 0; l < n; ++l) {
        if (actuales[l] != -1 || b + l > UltimaSesion) continue;
        const int m = CompararSesion(b + l, s + k);
        if (!Acepta(m, modo)) continue;
        actuales[l] = b + l;
        // Paired with the saved member it matched, not the one at its own place: the lines of
        // a connection column may come back in another order, and pairing by place would
        // hand one line's position, choices and reassignments to another.
        guardadas[l] = k;
        if (m < menor) menor = m;
        hallado = true;
        break;
      }
      completo = hallado;
    }
    if (completo) return menor;
  }
}

// For split saved rings the candidates are n consecutive current sessions from each match, with no
// ring measured; returns the score of the last pair made, or 0.
int BuscaAnilloPorOrden(int32_t s, int32_t* actuales, int32_t* guardadas, int32_t& n, int modo) {
  if (n < 1 || n >= MAX_ANILLO_REGENERAR) return 0;
  int32_t t = 0;
  for (;;) {
    int32_t i = t;
    for (; i <= UltimaSesion; ++i) {
      if (Sesiones[i].MarcaRegenerar == 1) continue;
      const int m = CompararSesionSimple(i, s);
      if (modo == 1 ? m == 15 : m >= 1) break;
    }
    if (i > UltimaSesion) return 0;
    t = i + 1;
    // A block running past the last session cannot hold the ring.
    if (i + n - 1 > UltimaSesion) continue;
    IniciarListas(actuales, guardadas);
    int ultima = 0;
    bool completo = true;
    for (int32_t k = 0; k < n && completo; ++k) {
      bool hallado = false;
      for (int32_t l = 0; l < n; ++l) {
        if (actuales[l] != -1) continue;
        const int m = CompararSesionSimple(i + l, s + k);
        if (!Acepta(m, modo)) continue;
        actuales[l] = i + l;
        guardadas[l] = k;
        ultima = m;
        hallado = true;
        break;
      }
      completo = hallado;
    }
    if (completo) return ultima;
  }
}

// Returns 1 after carrying over; 0 when memory runs out, or when the data cannot be numbered and
// stacked, in which case the sessions are put back as on entry.
int Regenerar() {
  // The rings are rewritten as the old solution is carried over: nothing of them is kept
  // meanwhile.
  PausaIndiceAnillos pausa;
  const int32_t ultimaEntrada = UltimaSesion;
  // The copy gets 100 entries beyond the sessions it holds.
  CopiaSesiones = new (std::nothrow) TSesion[static_cast<size_t>(ultimaEntrada) + 100];
  if (!CopiaSesiones) {
    MensajeDlg(Traduce("SMemInsufRegen", "Memoria insuficiente para regenerar."), "Atenci\xF3n", IconoDialogo::Error);
    return 0;
  }
  std::memcpy(CopiaSesiones, Sesiones, sizeof(TSesion) * static_cast<size_t>(ultimaEntrada + 1));
  UltimaSesionCopia = ultimaEntrada;
  auto liberar = [] {
    delete[] CopiaSesiones;
    CopiaSesiones = nullptr;
  };

  // EsPonerTodas is 0 only while the sessions are cleared, numbered and stacked, and is set back
  // to 1 on both paths.
  EsPonerTodas = 0;
  LimpiarSesiones(0);
  if (!Numerar() || !Apila()) {
    // The old solution is not lost because the data cannot be prepared: it is put back.
    RestaurarCopia();
    EsPonerTodas = 1;
    PonerTextoEstado("");
    liberar();
    return 0;
  }
  EsPonerTodas = 1;

  Estado(" 1/4");
  // Both sets of flags are cleared so every current and saved session takes part in matching.
  for (int32_t i = 0; i <= UltimaSesion; ++i) Sesiones[i].MarcaRegenerar = 0;
  for (int32_t i = 0; i <= UltimaSesionCopia; ++i) CopiaSesiones[i].MarcaRegenerar = 0;

  int32_t actuales[MAX_ANILLO_REGENERAR], guardadas[MAX_ANILLO_REGENERAR];
  // Pass 1 carries over only full matches, so a ring that matches fully is not taken first by a
  // partial match.
  for (int modo = 1; modo <= 2; ++modo) {
    if (modo == 2) Estado(" 2/4");
    int32_t i = 0;
    while (i <= UltimaSesionCopia) {
      const TSesion& v = CopiaSesiones[i];
      // Saved members already carried over, and real ones left unplaced, have nothing to carry.
      if (v.MarcaRegenerar == 1 || (LineaReal(v) && v.Posicion == -1)) {
        ++i;
        continue;
      }
      // The saved ring is taken as the sessions from i to its Siguiente: session 7 with Siguiente
      // 9 gives n = 3 and the next ring starts at 10, and a session linked to itself gives 1;
      // values out of range fall back to 1.
      int32_t n = v.Siguiente - i + 1;
      if (n < 1 || n > UltimaSesion) n = 1;
      const int32_t primero = i;
      i += n;
      Avance(i);
      const int m = BuscaAnilloEquivalente(primero, actuales, guardadas, n, modo);
      // In pass 1 a score below 15 is left for pass 2.
      if (m == 0 || (modo == 1 && m != 15)) continue;
      Trasladar(primero, n, actuales, guardadas);
    }
  }

  // Rings whose links no longer close within 200 steps become single split units.
  for (int32_t d = 0; d <= UltimaSesion; ++d) {
    int32_t p = Sesiones[d].Siguiente;
    bool cierra = false;
    for (int pasos = 0; pasos <= 200 && p >= 0 && p <= UltimaSesion; ++pasos) {
      if (p == d) {
        cierra = true;
        break;
      }
      p = Sesiones[p].Siguiente;
    }
    if (cierra) continue;
    TSesion& s = Sesiones[d];
    // The session becomes a ring of its own.
    s.Siguiente = d;
    s.OrdenUnidad = 0;
    s.NumUnidades = 1;
    s.GrupoUnidades = static_cast<int16_t>(NO_USADO);
    s.Disgregada = 1;
  }

  Estado(" 3/4");
  Fase3();
  Estado(" 4/4");
  Fase4();
  Fase5();
  PonerProgreso(0);
  PonerTextoEstado("");
  PonerCursorEspera(false);

  // Every negative position becomes -1, the value ReconstruirOcupacion and NoColocadas test.
  for (int32_t i = 0; i <= UltimaSesion; ++i)
    if (Sesiones[i].Posicion < 0) Sesiones[i].Posicion = -1;
  ReconstruirOcupacion();
  // The group counts of the teacher-assignment lines are built again from zero by linking each
  // session anew.
  for (int32_t i = 0; i < MaxLineasAsigProf; ++i) std::memset(LineasAsigProf[i].CuentaGrupos, 0, MAX_PROF_LINEA);
  for (int32_t i = 0; i <= UltimaSesion; ++i) VincularAsigProf(i);

  // The warning shows only when more real sessions are unplaced than on entry, and only when both
  // sets have more than one session.
  if (UltimaSesionCopia > 0 && UltimaSesion > 0 &&
      NoColocadas(Sesiones, UltimaSesion) > NoColocadas(CopiaSesiones, UltimaSesionCopia)) {
    std::string texto = Traduce("SQuitadoSes", "Se han quitado algunas sesiones debido a los cambios efectuados en los datos.\\n\\n");
    if (ReorganizacionAutomatica) texto += Traduce("STengaEnCuenta", "Tenga en cuenta que est\xE1 activada la reorganizaci\xF3n autom\xE1tica.");
    MensajeDlg(texto, "Atenci\xF3n", IconoDialogo::Advertencia);
  }
  liberar();
  ReorganizacionHecha = 1;
  if (VersionArchivo < 'K') VersionArchivo = 'K';
  SesionAlmacenada = -1;  // the sessions are numbered anew
  return 1;
}
