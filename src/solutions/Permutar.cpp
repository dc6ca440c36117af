/*
 * Carries out the rotation marked in ListaPermutar. Permutar takes a copy of the timetable,
 * unplaces every marked session, then places each one in turn at the slot marked for the next
 * entry, with the last going to the first entry's slot. Each placement is explained as a hand
 * move, and the units it displaces are unplaced before it goes in. When a step is impossible or
 * the explanation is declined, the copy is restored whole; otherwise the list is emptied and the
 * solution counts as changed.
 */
#include "solutions/Permutar.h"

#include <algorithm>
#include <iterator>

#include "generation/ExplicacionMovimiento.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "model/Traduccion.h"
#include "platform/Estado.h"
#include "solutions/ComposicionCelda.h"
#include "solutions/CopiaHorario.h"
#include "solutions/CortarPegar.h"
#include "solutions/DescripcionSesion.h"

// Slot 0 is never used. Counting stops at the first entry with a negative session: sessions at 1
// and 2 and -1 at 3 give 2.
int32_t EntradasPermutar() {
  int32_t n = 0;
  while (n + 1 < NUM_PERMUTAR && ListaPermutar[n + 1].Sesion >= 0) ++n;
  return n;
}

void MarcarParaPermutar(int32_t s, int32_t posicion) {
  if (s < 0 || s > UltimaSesion) return;
  const int32_t n = EntradasPermutar();
  for (int32_t k = 1; k <= n; ++k) {
    // Matching by ring means that marking any unit of a session already listed removes that entry
    // rather than adding another.
    if (!MismoAnillo(ListaPermutar[k].Sesion, s)) continue;
    for (int32_t j = k; j + 1 < NUM_PERMUTAR; ++j) ListaPermutar[j] = ListaPermutar[j + 1];
    ListaPermutar[NUM_PERMUTAR - 1] = TEntradaPermutar{};
    return;
  }
  if (n + 1 < NUM_PERMUTAR) ListaPermutar[n + 1] = {s, posicion};
}

int32_t Permutar() {
  const int32_t n = EntradasPermutar();
  // With fewer than two entries there is nothing to rotate, so it returns the same 2 a failed
  // attempt returns.
  if (n < 2) return 2;
  PrepararMovimientoAMano();
  const TCopiaHorario antes = TomarCopiaHorario();
  // Every marked session is unplaced before any is placed, so no destination is still held by
  // another session of the rotation.
  for (int32_t k = 1; k <= n; ++k) DescolocarSesiones(ListaPermutar[k].Sesion);

  TExplicacion e;
  int32_t imposible = 0, avisos = 0;
  {
    PonerTextoEstado(Traduce("STrabajando", " - Trabajando . . ."));
    EsperaCursor espera;
    for (int32_t k = 1; k <= n && !imposible; ++k) {
      const int32_t s = ListaPermutar[k].Sesion;
      // With n = 3, entry 1 goes to entry 2's slot, entry 2 to entry 3's, and entry 3 to entry
      // 1's.
      const int32_t destino = ListaPermutar[k == n ? 1 : k + 1].Posicion;
      TextosSesion.Posicion = destino;
      SesionAlmacenada = s;
      int32_t desplazadas[40];
      std::fill(std::begin(desplazadas), std::end(desplazadas), -1);
      ExplicarMovimiento(e, s, nullptr, destino, imposible, avisos, desplazadas);
      if (imposible) break;
      // Each step sees the moves made before it.
      for (int i = 0; i < 20; ++i)
        if (desplazadas[i] >= 0 && desplazadas[i] <= UltimaSesion) DescolocarSesiones(desplazadas[i]);
      ColocarSesiones(s, destino);
      if (Sesiones[s].Posicion < 0) {
        imposible = 1;
        AnadirLineaExplicacion(e, Traduce("SNoSePudoColocar", "No se ha podido colocar la sesi\xF3n."));
        break;
      }
      RestaurarMarcas(s, antes);
    }
    if (imposible) AnadirLineaExplicacion(e, Traduce("SImposibleCambios", "\xA1\xA1\xA1Imposible efectuar cambios!!!."));
  }
  e.MovimientoImposible = imposible;
  // The explanation is shown only on failure or warnings; otherwise the move counts as accepted.
  const int32_t r = imposible || avisos ? MostrarExplicacion(e) : EXPLICACION_PONER;
  PonerTextoEstado("");
  if (!imposible && r != EXPLICACION_NO_PONER) {
    VaciarListaPermutar();
    SolucionModificada = 1;
    return r;
  }
  RestaurarCopiaHorario(antes);
  return 2;
}
