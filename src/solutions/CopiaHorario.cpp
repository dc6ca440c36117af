/*
 * Keeps and restores a snapshot of the timetable for hand moves. TomarCopiaHorario copies the
 * sessions, the group counters of the Pr/Gr/As lines, the free texts and the modified flag.
 * RestaurarCopiaHorario finds each ring with a unit whose place or people differ from the copy. It
 * takes those rings out while the records still hold their current positions, overwrites every
 * session record, and then places the rings again at their copied positions with their marks. This
 * order keeps the occupancy grids consistent without copying them.
 */
#include "solutions/CopiaHorario.h"

#include <algorithm>

#include "generation/Terminos.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"

namespace {

using terminos::RecorrerAnillo;

// Where and with whom a unit stands: what decides the cells it takes.
bool MismoLugar(const TSesion& a, const TSesion& b) {
  // Marcas is not compared, so a change of fixed or marked state alone moves nothing.
  return a.Posicion == b.Posicion && a.Grupo == b.Grupo && a.Prof == b.Prof && a.Aula == b.Aula &&
         a.ProfElegido == b.ProfElegido && a.AulaElegida == b.AulaElegida && a.GrupoReal == b.GrupoReal &&
         a.ProfReal == b.ProfReal && a.AulaReal == b.AulaReal;
}

}  // namespace

TCopiaHorario TomarCopiaHorario() {
  TCopiaHorario c;
  // Copies sessions 0 to UltimaSesion, bounded by MaxSesiones.
  const int32_t sesiones = std::min(UltimaSesion + 1, MaxSesiones);
  if (sesiones > 0) c.Sesiones.assign(Sesiones, Sesiones + sesiones);
  const int32_t lineas = std::min(NumLineasAsigProf, MaxLineasAsigProf);
  c.CuentasGrupos.resize(static_cast<size_t>(std::max(lineas, 0)));
  for (int32_t i = 0; i < lineas; ++i)
    std::copy(std::begin(LineasAsigProf[i].CuentaGrupos), std::end(LineasAsigProf[i].CuentaGrupos),
              c.CuentasGrupos[static_cast<size_t>(i)].begin());
  // All MaxTextos free texts are copied, used or not.
  c.Textos.assign(TextosLibres, TextosLibres + MaxTextos);
  c.Modificada = SolucionModificada;
  return c;
}

void RestaurarCopiaHorario(const TCopiaHorario& c) {
  // Only sessions present both in the copy and now are restored; any beyond UltimaSesion + 1 stay
  // as they are.
  const int32_t n = std::min<int32_t>(static_cast<int32_t>(c.Sesiones.size()), UltimaSesion + 1);
  // The rings of which some unit moved or changed its people stand again as in the copy.
  std::vector<char> mover(static_cast<size_t>(std::max(n, 0)), 0);
  // One differing unit flags its whole ring, except members at or beyond n.
  for (int32_t i = 0; i < n; ++i)
    if (!mover[static_cast<size_t>(i)] && !MismoLugar(Sesiones[i], c.Sesiones[static_cast<size_t>(i)]))
      RecorrerAnillo(i, [&](int32_t m) {
        if (m < n) mover[static_cast<size_t>(m)] = 1;
        return true;
      });
  for (int32_t i = 0; i < n; ++i)
    if (mover[static_cast<size_t>(i)] && LineaReal(Sesiones[i]) && Sesiones[i].Posicion >= 0) DescolocarSesiones(i);
  for (int32_t i = 0; i < n; ++i) {
    Sesiones[i] = c.Sesiones[static_cast<size_t>(i)];
    // Marking moved units unplaced lets ColocarSesiones place them. Once one member has placed its
    // ring, the Posicion check below skips the rest of that ring.
    if (mover[static_cast<size_t>(i)] && LineaReal(Sesiones[i])) Sesiones[i].Posicion = -1;
  }
  const int u = UnidadSesion();
  for (int32_t i = 0; i < n; ++i) {
    const TSesion& antes = c.Sesiones[static_cast<size_t>(i)];
    if (!mover[static_cast<size_t>(i)] || !LineaReal(antes) || antes.Posicion < 0 || Sesiones[i].Posicion >= 0) continue;
    // Goes back from the unit's copied position to the start of its ring. For example, Posicion
    // 10, Desfase 0, OrdenUnidad 2 and a unit of 2 give 6. The marks are restored afterwards
    // because taking a ring out clears them.
    ColocarSesiones(i, antes.Posicion - (antes.Desfase + antes.OrdenUnidad) * u);
    RestaurarMarcas(i, c);
  }
  const int32_t lineas = std::min<int32_t>(static_cast<int32_t>(c.CuentasGrupos.size()), MaxLineasAsigProf);
  for (int32_t i = 0; i < lineas; ++i)
    std::copy(c.CuentasGrupos[static_cast<size_t>(i)].begin(), c.CuentasGrupos[static_cast<size_t>(i)].end(),
              LineasAsigProf[i].CuentaGrupos);
  std::copy(c.Textos.begin(), c.Textos.begin() + std::min<size_t>(c.Textos.size(), static_cast<size_t>(MaxTextos)),
            TextosLibres);
  SolucionModificada = c.Modificada;
}

void RestaurarMarcas(int32_t s, const TCopiaHorario& c) {
  RecorrerAnillo(s, [&c](int32_t m) {
    // Members outside the copy keep their current marks.
    if (m < static_cast<int32_t>(c.Sesiones.size())) Sesiones[m].Marcas = c.Sesiones[static_cast<size_t>(m)].Marcas;
    return true;
  });
}
