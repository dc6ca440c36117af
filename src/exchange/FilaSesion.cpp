/*
 * Fills a FilaSesion from a session record of the model and turns the row's entity indexes into
 * abbreviations.
 */
#include "exchange/FilaSesion.h"

#include "model/Modelo.h"

namespace {

// NO_USADO becomes -1; every other value passes unchanged.
int32_t Indice(int32_t efectivo) { return efectivo == NO_USADO ? -1 : efectivo; }

std::string Abrev(const TEntidad* arr, int32_t i) { return i < 0 ? std::string() : std::string(arr[i].ABREV); }

}  // namespace

bool FilaDeSesion(int sesion, FilaSesion& fila) {
  const TSesion* s = ObtenerSesion(sesion);
  if (s == nullptr || !LineaReal(*s)) return false;
  fila = FilaSesion{};
  if (s->Asig >= 0 && s->Asig < MaxNomAsig) fila.asig = NomAsigs[s->Asig].ABREV;
  fila.prof = Indice(ProfEfectivo(*s));
  fila.grupo = Indice(GrupoEfectivo(*s));
  fila.aula = Indice(AulaEfectivo(*s));
  fila.colocada = s->Posicion >= 0;
  // Without hours per day there would be a division by zero, so dia and hora stay 0.
  if (fila.colocada && HorasDia > 0) {
    int casillasDia = 2 * HorasDia;
    fila.dia = s->Posicion / casillasDia + 1;
    // Each hour has two slots: with 6 hours, Posicion 13 gives day 2 and hora (1 + 2) x 0.5 = 1.5.
    fila.hora = (s->Posicion % casillasDia + 2) * 0.5;
  }
  fila.sesiones = s->Unidad * 0.5;
  fila.alumnos = s->NumAlumnos;
  return true;
}

std::string AbrevProfesor(int32_t i) { return Abrev(Profesores, i); }
std::string AbrevGrupo(int32_t i) { return Abrev(Grupos, i); }
std::string AbrevAula(int32_t i) { return Abrev(Aulas, i); }
