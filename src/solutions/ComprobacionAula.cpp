/*
 * Checks a session against a position in two ways. AulasCandidatas lists the rooms that a session
 * with an open room could take, then crosses out those its ring or the room occupancy rules out.
 * BuscarIncumplimiento checks the group, teacher, room and line grids over the session's slots in
 * three passes, so a prohibited mark outranks a code shortfall and a shortfall outranks an avoided
 * mark. BuscarIncumplimientoTexto applies the prohibited and avoided passes to a free text at one
 * slot.
 */
#include "solutions/ComprobacionAula.h"

#include <algorithm>

#include "generation/Reglas.h"
#include "generation/Terminos.h"
#include "model/Busquedas.h"
#include "model/CodigosPref.h"
#include "model/Incumplimientos.h"
#include "model/Modelo.h"

using namespace terminos;

namespace {

// A member's teacher for the room rule: planned when a teacher in use, else chosen.
int32_t ProfesorEnUso(const TSesion& m) {
  // A teacher counts as in use only when the index is real, below MaxProfesores and names a record
  // in use. The planned teacher is tried before the chosen one.
  auto enUso = [](int32_t t) { return Real(t) && t < MaxProfesores && Profesores[t].Numero != NO_USADO; };
  if (enUso(m.Prof)) return m.Prof;
  if (enUso(m.ProfElegido)) return m.ProfElegido;
  return NO_USADO;
}

}  // namespace

int32_t AulasCandidatas(int32_t si, int32_t posicion, int32_t tramo, int32_t* aulas) {
  // Resets every entry first, so the unused tail and the excluded entries both read -1.
  std::fill(aulas, aulas + MAX_AULAS_CANDIDATAS, -1);
  const TSesion& s = Ses(si);
  // Only a real line whose planned room is INDETERMINADO gets candidates.
  if (s.Aula != INDETERMINADO || !LineaReal(s)) return 0;
  int32_t n = 0;
  // The room chosen by the first placed session of the same line, when it lies in [0,
  // INDETERMINADO), goes first. Only one is taken.
  for (int32_t i = 0; i <= UltimaSesion; ++i) {
    const TSesion& o = Ses(i);
    if (o.Linea == s.Linea && o.Posicion >= 0 && o.AulaElegida < INDETERMINADO && o.AulaElegida >= 0) {
      aulas[n++] = o.AulaElegida;
      break;
    }
  }
  const TLineaAsig& linea = LineasAsig[s.Linea];
  // Each room in use is written once for each of the line's five patterns its abbreviation
  // matches. Repeats are cleared below.
  for (int32_t r = 0; r < NumAulas && n < MAX_AULAS_CANDIDATAS; ++r) {
    if (Aulas[r].Numero == NO_USADO) continue;
    for (int k = 0; k < 5 && n < MAX_AULAS_CANDIDATAS; ++k)
      if (linea.AULA[k][0] != 0 && CoincideAbreviatura(linea.AULA[k], Aulas[r].ABREV, false)) aulas[n++] = r;
  }
  // The count returned includes the entries later set to -1, so callers must skip the -1 holes.
  const int32_t escritas = n;
  const int32_t prof = ProfesorEnUso(s);
  const int32_t semana = CasillasSemana();
  for (int32_t i = 0; i < n; ++i) {
    int32_t r = aulas[i];
    if (r < 0) continue;
    // Later copies of the same room are cleared, so each room is checked once.
    for (int32_t j = i + 1; j < n; ++j)
      if (aulas[j] == r) aulas[j] = -1;
    // With no teacher in use, every candidate is excluded.
    bool excluida = !Real(prof);
    // Another member of the ring excludes the room in two cases: it sits in the same connection
    // column, uses the room and has a different teacher, or its planned room is this one.
    // Returning false stops the walk at the first exclusion.
    RecorrerAnillo(si, [&](int32_t qi) {
      if (qi == si) return true;
      const TSesion& q = Ses(qi);
      if (q.ColumnaConex == s.ColumnaConex && (q.AulaElegida == r || q.AulaReal == r) && ProfesorEnUso(q) != prof)
        excluida = true;
      if (q.Aula == r) excluida = true;
      return !excluida;
    });
    if (!excluida && r < MaxAulas) {
      // The room's capacity at the position is capped at CAPAS_AULA layers. Each slot of
      // [posicion, posicion + tramo), cut at the week's end, needs at least one free layer (-1).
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
  // An unused or unreal line reports nothing broken.
  if (s.Linea == NO_USADO || !LineaReal(s)) return 1;
  const TLineaAsig& linea = LineasAsig[s.Linea];
  const TEntidad* ent[3] = {nullptr, nullptr, nullptr};
  int32_t* ocup[3] = {nullptr, nullptr, nullptr};
  int32_t g = GrupoDe(s), t = ProfDe(s), r = AulaDe(s);
  if (Real(g) && g < MaxGrupos) ent[0] = &Grupos[g], ocup[0] = OcupGrupo(g);
  if (Real(t) && t < MaxProfesores) ent[1] = &Profesores[t], ocup[1] = OcupProf(t);
  if (Real(r) && r < MaxAulas) ent[2] = &Aulas[r], ocup[2] = OcupAula(r);
  // The check starts Desfase units after the position and runs for Tramo(s) slots, cut at the
  // week's end.
  const int32_t s0 = posicion + s.Desfase * Unidad();
  const int32_t fin = std::min(s0 + Tramo(s), CasillasSemana());
  // A mark above 'w' counts as prohibited and 'p' as avoided. The comparison is made on unsigned
  // bytes.
  auto marca = [&](int k, int32_t c) -> unsigned char {
    return static_cast<unsigned char>(MarcaExpandida(ent[k]->Cuadro, ent[k]->CodigoPref, c, true));
  };
  auto marcaLinea = [&](int32_t c) -> unsigned char {
    return static_cast<unsigned char>(MarcaLineaConCodigo(linea.Cuadro, linea.CodigoPref, c));
  };
  // Within one slot the order is group, teacher, room, then the line's grid. Each pass covers
  // every slot before the next pass starts.
  for (int32_t c = s0; c < fin; ++c) {
    for (int k = 0; k < 3; ++k)
      if (ent[k] && marca(k, c) > 'w') return -1 - k;
    if (marcaLinea(c) > 'w') return -7;
  }
  // Second pass: the 'p' code of any of the three entities, or of the line, falls short.
  for (int32_t c = s0; c < fin; ++c) {
    for (int k = 0; k < 3; ++k)
      if (ent[k] && CuentaFaltasCodigo(ocup[k], ent[k]->CodigoPref, c, 'p') > 0) return -10 - k;
    if (CuentaFaltasCodigoSesion(&Ses(si), linea.CodigoPref, s0, 'p') > 0) return -13;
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
  // A position outside the week reports nothing broken. Any prohibited mark is reported before any
  // avoided mark.
  if (posicion < 0 || posicion >= CASILLAS_SEMANA) return 1;
  for (int k = 0; k < 3; ++k)
    if (ent[k] && static_cast<unsigned char>(MarcaExpandida(ent[k]->Cuadro, ent[k]->CodigoPref, posicion, true)) > 'w')
      return -1 - k;
  for (int k = 0; k < 3; ++k)
    if (ent[k] && MarcaExpandida(ent[k]->Cuadro, ent[k]->CodigoPref, posicion, true) == 'p') return -4 - k;
  return 1;
}
