/*
 * Keeps one comment per teacher, group or room in the shared slot table ComentariosIndividuales,
 * keyed by a type letter for the array ('P', 'G', 'A') and the record's Numero, with
 * ComentarioActual as the exchange buffer: LeerComentario fills it and GuardarComentario writes it
 * back. VincularAsigProf ties a placed open-teacher session to a Pr/Gr/As line. LimpiarOcupacion
 * resets the occupancy arrays after invalidating the ring index built over them.
 */
#include "model/Comentarios.h"

#include <cstring>

#include "model/IndiceAnillos.h"
#include "model/Modelo.h"

namespace {

char LetraDe(const TEntidad* arr) {
  if (arr == Profesores) return 'P';
  if (arr == Grupos) return 'G';
  if (arr == Aulas) return 'A';
  return 0;
}

int ComentariosBuscados() {
  // As many slots are scanned as there are teachers, groups and rooms in use, but never more than
  // the three capacities added together.
  int n = NumProfesores + NumGrupos + NumAulas;
  const int capacidad = MaxProfesores + MaxGrupos + MaxAulas;
  return n > capacidad ? capacidad : n;
}

void LiberarComentario(TComentarioIndividual& c) {
  std::memset(&c, 0, sizeof c);
  c.Entidad = NO_USADO;
}

// Number of record i of arr, or NO_USADO when i is outside the array.
int32_t NumeroDe(const TEntidad* arr, int i) {
  return i >= 0 && i < CapacidadEntidades(arr) ? arr[i].Numero : NO_USADO;
}

}  // namespace

int LeerComentario(const TEntidad* arr, int i) {
  std::memset(ComentarioActual, 0, TAM_COMENTARIO_ACTUAL);
  const char letra = LetraDe(arr);
  const int32_t numero = NumeroDe(arr, i);
  const int n = ComentariosBuscados();
  int hallado = -1;
  for (int k = 0; k < n; k++) {
    TComentarioIndividual& c = ComentariosIndividuales[k];
    // A slot marked free is zeroed here, so leftover type or text under a NO_USADO number cannot
    // match a later search.
    if (c.Entidad == NO_USADO) {
      LiberarComentario(c);
    } else if (c.Tipo == letra && c.Entidad == numero && numero != NO_USADO) {
      hallado = k;
      break;
    }
  }
  if (hallado < 0) return 0;
  std::memcpy(ComentarioActual, ComentariosIndividuales[hallado].Texto, TAM_COMENTARIO_ACTUAL);
  ComentarioActual[TAM_COMENTARIO_ACTUAL - 1] = 0;
  // Only the first matching slot is kept; later slots of the same record are freed, so
  // GuardarComentario then finds and updates that single slot.
  for (int k = hallado + 1; k < n; k++) {
    TComentarioIndividual& c = ComentariosIndividuales[k];
    if (c.Tipo == letra && c.Entidad == numero) LiberarComentario(c);
  }
  return 1;
}

void GuardarComentario(const TEntidad* arr, int i) {
  if (ComentarioActual[0] == 0) return;
  const char letra = LetraDe(arr);
  const int32_t numero = NumeroDe(arr, i);
  if (letra == 0 || numero == NO_USADO) return;
  const int n = ComentariosBuscados();
  int destino = -1;
  // The record's own slot is looked for before any free one, so saving twice overwrites rather
  // than adding a second slot.
  for (int k = 0; k < n && destino < 0; k++) {
    const TComentarioIndividual& c = ComentariosIndividuales[k];
    if (c.Tipo == letra && c.Entidad == numero) destino = k;
  }
  for (int k = 0; k < n && destino < 0; k++) {
    if (ComentariosIndividuales[k].Entidad == NO_USADO) destino = k;
  }
  // With every slot held by other records, the comment is dropped without notice.
  if (destino < 0) return;
  TComentarioIndividual& c = ComentariosIndividuales[destino];
  c.Entidad = numero;
  c.Tipo = letra;
  std::memcpy(c.Texto, ComentarioActual, sizeof c.Texto);
  c.Texto[sizeof c.Texto - 1] = 0;
}

void VincularAsigProf(int s) {
  if (s < 0 || s >= MaxSesiones) return;
  TSesion& u = Sesiones[s];
  // Only a placed session (Posicion not -1) of a real line whose teacher is still open is linked:
  // Prof and ProfReal must both be INDETERMINADO or above.
  if (!LineaReal(u) || u.Posicion == -1) return;
  if (u.ProfReal < INDETERMINADO || u.Prof < INDETERMINADO) return;
  // Only an earlier placed session has been linked; an unplaced one may carry a stale choice.
  for (int k = 0; k < s; k++) {
    if (Sesiones[k].Linea == u.Linea && Sesiones[k].ProfElegido == u.ProfElegido && Sesiones[k].Posicion != -1) {
      u.LineaProfAsig = Sesiones[k].LineaProfAsig;
      return;
    }
  }
  const TLineaAsig& linea = LineasAsig[u.Linea];
  // The line must have '*' as its teacher and a group in range; a Pr/Gr/As line matches on subject
  // index and on the group's NIVEL (5 characters) and CURSO (3 characters).
  if (linea.PROF[0] != '*' || linea.IdxGrupo < 0 || linea.IdxGrupo >= MaxGrupos) return;
  const TEntidad& grupo = Grupos[linea.IdxGrupo];
  const int n = NumLineasAsigProf < MaxLineasAsigProf ? NumLineasAsigProf : MaxLineasAsigProf;
  for (int k = 0; k < n; k++) {
    TLineaAsigProf& lp = LineasAsigProf[k];
    if (lp.IdxAsig != linea.IdxAsig || std::strncmp(lp.NIVEL, grupo.NIVEL, 5) != 0 ||
        std::strncmp(lp.CURSO, grupo.CURSO, 3) != 0)
      continue;
    // The first matching line wins, even when the chosen teacher is not among its teachers: then
    // the link is made but no count rises.
    u.LineaProfAsig = k;
    for (int p = 0; p < MAX_PROF_LINEA; p++) {
      if (lp.IdxProf[p] < INDETERMINADO && lp.IdxProf[p] == u.ProfElegido) {
        lp.CuentaGrupos[p]++;
        break;
      }
    }
    return;
  }
}

void LimpiarOcupacion() {
  InvalidarIndiceAnillos();
  const int usadas = CasillasUsadas();
  auto limpiar = [usadas](TEntidad* arr, int cuenta, int capacidad, int capas) {
    if (cuenta > capacidad) cuenta = capacidad;
    for (int i = 0; i < cuenta; i++) {
      if (arr[i].Numero == NO_USADO) continue;
      int32_t* o = OcupacionEntidad(arr, i);
      // Bytes of 0xFF make each int32_t -1; rooms have CAPAS_AULA layers spaced CASILLAS_SEMANA
      // cells apart, and only the first CasillasUsadas cells of each layer are cleared.
      for (int c = 0; c < capas; c++) std::memset(o + c * CASILLAS_SEMANA, 0xFF, sizeof(int32_t) * usadas);
    }
  };
  limpiar(Profesores, NumProfesores, MaxProfesores, 1);
  limpiar(Grupos, NumGrupos, MaxGrupos, 1);
  limpiar(Aulas, NumAulas, MaxAulas, CAPAS_AULA);
}
