/*
 * Keeps the fixed table TextosLibres of MaxTextos free-text records, each placed on one half-hour
 * slot (Casilla) with up to three owners: teacher, group and room. Finding a text and handing out
 * a record both scan the table in index order. RecolocarTextos reads the owners' occupancy arrays
 * and clears every text whose slot falls outside the week or under a session. A record counts as
 * free when its slot is -1 or all its lines are empty.
 */
#include "model/TextosLibres.h"

#include <cstring>

#include "model/Modelo.h"

namespace {

// A record placed on a slot but holding no text also counts as free, so it can be handed out
// again.
bool EsLibre(const TTextoLibre& t) {
  if (t.Casilla == -1) return true;
  for (const auto& linea : t.Textos)
    if (linea[0] != 0) return false;
  return true;
}

// A null occupancy array counts as not occupied; a value of 0 or more at the slot means a session
// is there.
bool OcupadaEn(int32_t* ocupacion, int32_t casilla) { return ocupacion && ocupacion[casilla] >= 0; }

}  // namespace

void LimpiarTextoLibre(TTextoLibre& t) {
  std::memset(&t, 0, sizeof t);
  t.Prof = t.Grupo = t.Aula = NO_USADO;
  t.Casilla = -1;
}

int32_t BuscarTextoLibre(int32_t dia, int32_t fila, const TEntidad* entidades, int32_t entidad) {
  if (entidades != Grupos && entidades != Profesores && entidades != Aulas) return -1;
  int32_t numero = entidades[entidad].Numero;
  // Each day has HorasDia*2 half-hour rows: with HorasDia 6, day 2 row 3 gives 2*12+3 = 27.
  int32_t casilla = dia * HorasDia * 2 + fila;
  for (int32_t i = 0; i < MaxTextos; ++i) {
    const TTextoLibre& t = TextosLibres[i];
    if (t.Casilla != casilla) continue;
    // The array passed decides which owner field is compared with the entity's Numero.
    int32_t dueno = entidades == Profesores ? t.Prof : entidades == Grupos ? t.Grupo : t.Aula;
    if (dueno == numero) return i;
  }
  return -1;
}

int32_t NuevoTextoLibre() {
  for (int32_t i = 0; i < MaxTextos; ++i)
    if (EsLibre(TextosLibres[i])) {
      LimpiarTextoLibre(TextosLibres[i]);
      return i;
    }
  return -1;
}

void RecolocarTextos() {
  const int32_t semana = NumDias * HorasDia * 2;
  for (int32_t i = 0; i < MaxTextos; ++i) {
    TTextoLibre& t = TextosLibres[i];
    if (t.Casilla == -1) continue;
    // Slots below -1, or at or past NumDias*HorasDia*2, cannot be shown and are dropped.
    bool quitar = t.Casilla < -1 || t.Casilla >= semana;
    if (!quitar) {
      // An owner is looked up only when EsIndiceReal holds and it is below its array bound, so
      // unused owners are skipped.
      if (EsIndiceReal(t.Prof) && t.Prof < MaxProfesores && OcupadaEn(OcupacionProfesor(t.Prof), t.Casilla)) quitar = true;
      else if (EsIndiceReal(t.Grupo) && t.Grupo < MaxGrupos && OcupadaEn(OcupacionGrupo(t.Grupo), t.Casilla)) quitar = true;
      else if (EsIndiceReal(t.Aula) && t.Aula < MaxAulas && OcupadaEn(OcupacionAula(t.Aula), t.Casilla)) quitar = true;
    }
    if (quitar) {
      LimpiarTextoLibre(t);
      SolucionModificada = 1;
    }
  }
}
