/*
 * Values the timetable by weighted figures and keeps the alternatives found by the advanced search
 * in the model's Alternativas records. RegistrarAlternativa flattens the search tree into the
 * working change list (record ALTERNATIVA_CAMBIOS) through ListarMovimientos, drops it when a
 * recorded alternative starts with the same moves, and otherwise stores it with figures from
 * ValorarHorario and a score from PuntuarAlternativa. EvaluarSolucion values the current solution,
 * teachers only, into record ALTERNATIVA_SOLUCION. CompararAlternativas and
 * IntercambiarAlternativas let a sort order the records by score. FilasMovimientos turns an
 * alternative's moves into grid rows by walking each moved session's ring.
 */
#include "generation/Valoracion.h"

#include "generation/Ajustes.h"
#include "generation/EstadoGeneracion.h"
#include "generation/Reglas.h"
#include "generation/Terminos.h"
#include "model/Palabras.h"
#include "model/Recuentos.h"
#include "shell/Configuracion.h"

#include <cstdio>
#include <string>
#include "model/Incumplimientos.h"

using namespace terminos;

namespace {

// Every move slot is set to {-1, -1, -1}, not only the first NumMovimientos, so a record copied
// whole from the change list carries this padding in its unused slots.
void VaciarAlternativa(TAlternativa& a) {
  for (TMovimiento& m : a.Movimientos) m = {-1, -1, -1};
  a.NumMovimientos = 0;
  a.Huecos = a.CeldasP = a.CeldasX = a.FaltasCodigo = 0;
  a.ProfesSinMinimo = a.FallosPonderacion = a.DeficitAlternancia = a.Puntuacion = 0;
}

// Entities whose Numero is NO_USADO are skipped. Each entity's three counts are halved with
// integer division before they are added, so an odd count loses its half: 5 gap cells add 2.
void ValorarEntidades(TAlternativa& a, TEntidad* arr, int32_t cuenta) {
  for (int32_t e = 0; e < cuenta; ++e) {
    if (arr[e].Numero == NO_USADO) continue;
    int huecos = 0, celdasX = 0, celdasP = 0;
    CuentaHuecos(arr, e, &huecos, &celdasX, &celdasP);
    a.Huecos += huecos / 2;
    a.CeldasX += celdasX / 2;
    a.CeldasP += celdasP / 2;
  }
}

}  // namespace

// The other modes clear records 0 through ALTERNATIVA_CAMBIOS inclusive and leave record
// ALTERNATIVA_SOLUCION alone. NumAlternativas is zeroed in both modes, so a caller that wants to
// keep the recorded alternatives must save and restore the count.
void LimpiarCambios(int modo) {
  if (modo == 1) {
    VaciarAlternativa(ListaCambios());
  } else {
    for (int i = 0; i <= ALTERNATIVA_CAMBIOS; ++i) VaciarAlternativa(Alternativas[i]);
  }
  NumAlternativas = 0;
}

// Depth first: a node is appended before its Hijos table is walked, so parents precede their
// descendants. A node with a negative Sesion is skipped together with its children. Once
// MAX_MOVIMIENTOS moves are listed, later moves are dropped without notice, but the walk still
// goes on.
void ListarMovimientos(const TNodoBusqueda* tabla) {
  if (!tabla) return;
  TAlternativa& lista = ListaCambios();
  for (int i = 0; i < NODOS_POR_TABLA; ++i) {
    const TNodoBusqueda& n = tabla[i];
    if (n.Sesion < 0) continue;
    if (lista.NumMovimientos < MAX_MOVIMIENTOS)
      lista.Movimientos[lista.NumMovimientos++] = {n.Sesion, n.PosicionNueva, n.PosicionAnterior};
    ListarMovimientos(n.Hijos);
  }
}

// FaltasCodigo has a fixed weight of 100 and each teacher short of the minimum a fixed weight of
// 1000. The other weights are the settings. For example, 3 gaps with PesoHuecos 2 and one teacher
// short of the minimum give 6 + 1000 = 1006.
float PuntuarAlternativa(const TAlternativa& a) {
  float p = static_cast<float>(PesoHuecos) * a.Huecos;
  p = p + 100.0f * a.FaltasCodigo;
  p = p + 1000.0f * a.ProfesSinMinimo;
  p = p + static_cast<float>(PesoProhib) * a.CeldasX;
  p = p + static_cast<float>(PesoPrefer) * a.CeldasP;
  p = p + static_cast<float>(PesoPonder) * a.FallosPonderacion;
  p = p + static_cast<float>(PesoAlter) * a.DeficitAlternancia;
  return p;
}

// For example, a session whose alternation check returns 2 at level 2 adds 0, and one that returns
// -1 adds 3.
int DeficitAlternanciaSesion(int32_t s) { return 2 - CompruebaAlternancia(&Ses(s), Ses(s).Posicion, 2); }

// Teacher figures are always counted. Groups, rooms and the per-line grid cells are counted only
// when soloProfesores is false. A teacher adds to ProfesSinMinimo when the limit check at the
// configured minimum returns 0, and the check runs only when that minimum is positive.
void ValorarHorario(TAlternativa& a, bool soloProfesores) {
  ValorarEntidades(a, Profesores, NumProfesores);
  if (!soloProfesores) {
    ValorarEntidades(a, Grupos, NumGrupos);
    ValorarEntidades(a, Aulas, NumAulas);
  }
  for (int32_t t = 0; t < NumProfesores; ++t)
    if (Profesores[t].Numero != NO_USADO) a.FaltasCodigo += PuntuaCodigo(OcupProf(t), Profesores[t].CodigoPref);
  if (MinimoSesionesProfesor > 0)
    for (int32_t t = 0; t < NumProfesores; ++t)
      if (Profesores[t].Numero != NO_USADO &&
          ComprobarLimitesProfesor(t, -1, -1, static_cast<int8_t>(MinimoSesionesProfesor)) == 0)
        a.ProfesSinMinimo += 1;
  // One walk over the placed sessions for the figures that count them.
  const int32_t semana = CasillasUsadas();
  // Sessions without a real line, or not placed (negative Posicion), add nothing.
  for (int32_t s = 0; s <= UltimaSesion; ++s) {
    const TSesion& m = Ses(s);
    if (!LineaReal(m) || m.Posicion < 0) continue;
    if (!soloProfesores) {
      const TLineaAsig& linea = LineasAsig[m.Linea];
      int32_t x = 0, p = 0;
      // The span is cut off at the week's length. Marks are compared as bytes, so a mark at or
      // above 'x' counts for both x and p. For example, three 'x' cells give x = p = 3, and each
      // figure gains 1 after halving.
      for (int32_t c = m.Posicion; c < m.Posicion + m.Unidad && c < semana; ++c) {
        unsigned char marca = static_cast<unsigned char>(MarcaLineaConCodigo(linea.Cuadro, linea.CodigoPref, c));
        if (marca >= 'x') ++x;
        if (marca >= 'p') ++p;
      }
      a.CeldasX += x / 2;
      a.CeldasP += p / 2;
    }
    // Ponderation and alternation are checked only when their weight is non-zero, so with a zero
    // weight their figure stays 0 and costs no checks.
    if (PesoPonder != 0 && ComprobarPonderacion(s, m.Posicion, NivelPonderacionFin) == 0) a.FallosPonderacion += 1;
    if (PesoAlter != 0) a.DeficitAlternancia += static_cast<float>(DeficitAlternanciaSesion(s));
  }
}

// The count is saved because LimpiarCambios(1) zeroes it.
void RegistrarAlternativa(const TNodoBusqueda* raiz) {
  int32_t guardadas = NumAlternativas;
  LimpiarCambios(1);
  NumAlternativas = guardadas;
  ListarMovimientos(raiz);
  const TAlternativa& lista = ListaCambios();
  // A recorded alternative whose first moves are exactly these is the same one.
  for (int32_t i = 0; i < NumAlternativas; ++i) {
    bool igual = true;
    // Only the first lista.NumMovimientos slots are compared, so an empty change list matches any
    // recorded alternative and is never stored once one exists.
    for (int32_t k = 0; k < lista.NumMovimientos && igual; ++k) {
      const TMovimiento &a = Alternativas[i].Movimientos[k], &b = lista.Movimientos[k];
      igual = a.Sesion == b.Sesion && a.PosicionNueva == b.PosicionNueva && a.PosicionAnterior == b.PosicionAnterior;
    }
    if (igual) return;
  }
  // When the table is full, the new alternative is dropped without notice.
  if (NumAlternativas >= MAX_ALTERNATIVAS) return;
  TAlternativa& nueva = Alternativas[NumAlternativas];
  VaciarAlternativa(nueva);
  // All MAX_MOVIMIENTOS slots are copied, including the -1 padding that LimpiarCambios(1) left in
  // the change list.
  for (int k = 0; k < MAX_MOVIMIENTOS; ++k) nueva.Movimientos[k] = lista.Movimientos[k];
  nueva.NumMovimientos = lista.NumMovimientos;
  // The figures come from the timetable as placed at the time of the call, not from replaying the
  // moves.
  ValorarHorario(nueva, false);
  nueva.Puntuacion = PuntuarAlternativa(nueva);
  ++NumAlternativas;
  PanelGeneracion.labCombEncontradas = std::to_string(NumAlternativas);
}

void EvaluarSolucion() {
  TAlternativa& a = Alternativas[ALTERNATIVA_SOLUCION];
  VaciarAlternativa(a);
  ValorarHorario(a, true);
  a.Puntuacion = PuntuarAlternativa(a);
}

// Returns -1 when i scores lower than j. For example, scores 5 and 8 give d = 3, which returns -1,
// so lower scores sort first.
int CompararAlternativas(int i, int j) {
  float d = Alternativas[j].Puntuacion - Alternativas[i].Puntuacion;
  if (d == 0) return 0;
  return d > 0 ? -1 : 1;
}

// The whole record is swapped, moves and figures together.
void IntercambiarAlternativas(int i, int j) {
  TAlternativa t = Alternativas[i];
  Alternativas[i] = Alternativas[j];
  Alternativas[j] = t;
}

// The hour is (p % D + 2) × 0.5, so cell 0 reads 1.0 and cell 4 reads 3.0. For example, p = D + 4
// gives day index 1 and hour 3.0. A day index outside 0 to 6 gets an empty name.
std::string TextoPosicion(int32_t p) {
  const int32_t D = CasillasDia();
  char hora[32];
  std::snprintf(hora, sizeof hora, "%1.1f", (p % D + 2) * 0.5);
  const int32_t dia = p / D;
  return std::string(dia >= 0 && dia < 7 ? NombresDias[dia] : "") + "(" + hora + ")";
}

namespace {

// An index that is not real, or that is not below the array's capacity, gives an empty
// abbreviation.
std::string Abrev(const TEntidad* arr, int32_t cap, int32_t i) { return Real(i) && i < cap ? arr[i].ABREV : ""; }

// An unplaced position (negative) shows as empty.
std::string Lugar(int32_t posicion) { return posicion < 0 ? "" : TextoPosicion(posicion); }

}  // namespace

// Valid indices run from 0 through ALTERNATIVA_SOLUCION. Free-text sessions and indices past
// UltimaSesion are skipped. Every ring member that is shown repeats the origin and destination of
// its move. The row number counts on across all moves.
std::vector<FilaMovimiento> FilasMovimientos(int a) {
  std::vector<FilaMovimiento> filas;
  if (a < 0 || a > ALTERNATIVA_SOLUCION) return filas;
  const TAlternativa& alt = Alternativas[a];
  for (int32_t k = 0; k < alt.NumMovimientos && k < MAX_MOVIMIENTOS; ++k) {
    const TMovimiento& mov = alt.Movimientos[k];
    if (mov.Sesion < 0 || mov.Sesion == SESION_TEXTO_LIBRE || mov.Sesion > UltimaSesion) continue;
    RecorrerAnillo(mov.Sesion, [&](int32_t mi) {
      const TSesion& m = Ses(mi);
      if (!LineaReal(m) || m.OrdenUnidad != 0) return true;
      FilaMovimiento f;
      char texto[32];
      std::snprintf(texto, sizeof texto, "%3d", static_cast<int>(filas.size()) + 1);
      f[0] = texto;
      if (m.Asig >= 0 && m.Asig < MaxNomAsig) f[1] = NomAsigs[m.Asig].ABREV;
      f[2] = Abrev(Grupos, MaxGrupos, GrupoDe(m));
      f[3] = Abrev(Profesores, MaxProfesores, ProfDe(m));
      f[4] = Abrev(Aulas, MaxAulas, AulaDe(m));
      // The hours shown are half the span: a span of 4 prints "2.0".
      int32_t tramo = Tramo(m);
      if (tramo > 0) {
        std::snprintf(texto, sizeof texto, "%1.1f", tramo * 0.5);
        f[5] = texto;
      }
      if (m.Tipo != 0) f[6] = std::string(1, m.Tipo);
      int16_t ncon = LineasAsig[m.Linea].NCON;
      // NCON is compared in int16_t, so the NO_USADO marker stored in the line is recognised and
      // its column is left blank.
      if (ncon != static_cast<int16_t>(NO_USADO)) f[7] = std::to_string(ncon);
      f[8] = Lugar(mov.PosicionAnterior);
      f[9] = Lugar(mov.PosicionNueva);
      filas.push_back(f);
      return true;
    });
  }
  return filas;
}
