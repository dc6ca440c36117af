#include "solutions/Fijar.h"

#include "generation/Terminos.h"
#include "model/Modelo.h"
#include "solutions/SeleccionCelda.h"

namespace {

using terminos::RecorrerAnillo;

// The bit of Marcas the unit keeps whatever the hand does: the search's own.
uint8_t Conservado(const TSesion& s) { return s.Marcas & SES_EN_BUSQUEDA; }

void PonerMarcas(int32_t s, uint8_t estado) {
  RecorrerAnillo(s, [estado](int32_t m) {
    TSesion& u = Sesiones[m];
    const uint8_t nuevas = Conservado(u) | estado;
    if (u.Marcas != nuevas) SolucionModificada = 1;
    u.Marcas = nuevas;
    return true;
  });
}

// Toggles `bit` on the ring of the cell's session, the other hand bit cleared: the state of
// the cell's unit decides for the whole ring.
void Alternar(const TEntidad* entidades, int32_t entidad, int32_t dia, int32_t fila, uint8_t bit) {
  const int32_t s = SesionDeCelda(entidades, entidad, dia, fila);
  if (s < 0 || s > UltimaSesion) return;
  PonerMarcas(s, (Sesiones[s].Marcas & bit) ? 0 : bit);
}

// Every ring in the entity's week (first layer) takes the cell's `bit`.
void CopiarATodo(const TEntidad* entidades, int32_t entidad, int32_t dia, int32_t fila, uint8_t bit) {
  const int32_t s = SesionDeCelda(entidades, entidad, dia, fila);
  if (s < 0 || s > UltimaSesion) return;
  const uint8_t estado = Sesiones[s].Marcas & bit;
  const int32_t* ocupacion = OcupacionEntidad(entidades, entidad);
  for (int32_t c = 0; c < CasillasUsadas() && c < CASILLAS_SEMANA; ++c)
    if (ocupacion[c] >= 0 && ocupacion[c] <= UltimaSesion) PonerMarcas(ocupacion[c], estado);
}

}  // namespace

void FijarSesion(const TEntidad* entidades, int32_t entidad, int32_t dia, int32_t fila) {
  Alternar(entidades, entidad, dia, fila, SES_FIJA);
}

void MarcarSesion(const TEntidad* entidades, int32_t entidad, int32_t dia, int32_t fila) {
  Alternar(entidades, entidad, dia, fila, SES_MARCADA);
}

void FijarTodo(const TEntidad* entidades, int32_t entidad, int32_t dia, int32_t fila) {
  CopiarATodo(entidades, entidad, dia, fila, SES_FIJA);
}

void MarcarTodo(const TEntidad* entidades, int32_t entidad, int32_t dia, int32_t fila) {
  CopiarATodo(entidades, entidad, dia, fila, SES_MARCADA);
}

void FijarHorario(const TEntidad* entidades, int32_t entidad, int32_t dia, int32_t fila) {
  const int32_t s = SesionDeCelda(entidades, entidad, dia, fila);
  if (s < 0 || s > UltimaSesion) return;
  const uint8_t estado = Sesiones[s].Marcas & SES_FIJA;
  for (int32_t i = 0; i <= UltimaSesion; ++i) {
    TSesion& u = Sesiones[i];
    if (u.Posicion < 0) continue;
    const uint8_t nuevas = Conservado(u) | estado;
    if (u.Marcas != nuevas) SolucionModificada = 1;
    u.Marcas = nuevas;
  }
}
