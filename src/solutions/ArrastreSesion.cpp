/*
 * Carries out a drop as a hand move. The session or text in the source cell is recorded as copied,
 * edited and stored, a snapshot of the timetable is taken, the source cell is emptied, and
 * PonerSesion places the item at the target. A result of 1 or 2 restores the snapshot.
 */
#include "solutions/ArrastreSesion.h"

#include "generation/Valoracion.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "model/TextosLibres.h"
#include "solutions/CopiaHorario.h"
#include "solutions/CortarPegar.h"
#include "solutions/DescripcionSesion.h"
#include "solutions/SeleccionCelda.h"

int32_t SoltarArrastre(const TEntidad* entidades, int32_t entidad, int32_t dia, int32_t fila) {
  const TOrigenArrastre origen = OrigenArrastre;
  // A drop on the same day and row returns -1, even when the entity differs.
  if (dia == origen.Dia && fila == origen.Fila) return -1;
  const int32_t sesion = SesionDeCelda(entidades, origen.Entidad, origen.Dia, origen.Fila);
  const int32_t texto = BuscarTextoLibre(origen.Dia, origen.Fila, entidades, origen.Entidad);
  if (sesion < 0 && texto < 0) return -1;

  PrepararMovimientoAMano();
  if (sesion >= 0) {
    // The ring leaving its place shows as the origin of the move in the explanation.
    TAlternativa& cambios = ListaCambios();
    // Once MAX_MOVIMIENTOS entries are reached, further moves go unrecorded.
    if (cambios.NumMovimientos < MAX_MOVIMIENTOS)
      cambios.Movimientos[cambios.NumMovimientos++] = {SesionRealAnillo(sesion), -1, InicioAnillo(sesion)};
  }
  TextoCopiado = TextoEditado = texto;
  SesionCopiada = SesionEditada = sesion;
  SesionAlmacenada = sesion;
  if (texto >= 0) TextoAlmacenado = TextosLibres[texto];
  else LimpiarTextoLibre(TextoAlmacenado);

  const TCopiaHorario antes = TomarCopiaHorario();
  QuitarCelda(entidades, origen.Entidad, origen.Dia, origen.Fila);
  if (sesion >= 0) {
    // The session keeps under the mouse the hour it was grabbed by.
    const int32_t desfase = (Sesiones[sesion].Desfase + Sesiones[sesion].OrdenUnidad) * UnidadSesion();
    if (desfase > 0 && fila - desfase >= 0) fila -= desfase;
  }
  int32_t puesto = -1;
  const int32_t r = PonerSesion(dia, fila, entidades, entidad, &puesto);
  if (r == 2 || r == 1) {
    RestaurarCopiaHorario(antes);
    if (sesion >= 0) {
      SesionAlmacenada = SesionCopiada = -1;
      DescribirSesion(-1);
    } else {
      DescribirTexto(texto);
    }
    return 2;
  }
  if (sesion >= 0) {
    DescribirSesion(SesionCopiada);
  } else {
    // The text's new index comes back from PonerSesion through puesto.
    TextoCopiado = TextoEditado = puesto;
    DescribirTexto(puesto);
  }
  return r;
}
