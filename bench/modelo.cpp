// Times of the model's hot paths: clearing the store (every test fixture does it), placing and
// removing rings, and the occupancy check.
#include <chrono>
#include <cstdio>
#include <random>

#include "model/Modelo.h"
#include "model/Ocupacion.h"

namespace {

// Returns the mean time of one call in microseconds over `veces` calls, loop cost included.
template <typename F>
double Microsegundos(int veces, F f) {
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < veces; i++) f();
  const auto t1 = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::micro>(t1 - t0).count() / veces;
}

}  // namespace

int main() {
  if (!ReservarModelo()) return 1;
  std::printf("ReservarModelo + LimpiarModelo ya hecho\n");
  std::printf("LimpiarModelo:        %8.1f us\n", Microsegundos(200, [] { LimpiarModelo(); }));
  std::printf("LimpiarSesiones(1):   %8.1f us\n", Microsegundos(200, [] { LimpiarSesiones(1); }));

  // 2000 two-unit sessions over 100 groups, 100 teachers and 100 rooms.
  NumDias = 5;
  HorasDia = 8;
  // Chained assignment numbers the first 100 groups, teachers and rooms 0–99.
  for (int i = 0; i < 100; i++) Grupos[i].Numero = Profesores[i].Numero = Aulas[i].Numero = i;
  NumGrupos = NumProfesores = NumAulas = 100;
  const int sesiones = 2000;
  for (int s = 0; s < sesiones; s++) {
    // Session s takes slots 2s and 2s + 1. Siguiente points each unit at the other: k = 0 points
    // to u + 1, and k = 1 points to u.
    const int u = 2 * s;
    for (int k = 0; k < 2; k++) {
      TSesion& x = Sesiones[u + k];
      x.Linea = s % MaxLineasAsig;
      x.Grupo = s % 100;
      // Teachers and rooms use different strides so they vary apart from the group. For example, s
      // = 15 gives teacher 5 and room 95.
      x.Prof = (s * 7) % 100;
      x.Aula = (s * 13) % 100;
      x.OrdenUnidad = static_cast<int16_t>(k);
      x.Unidad = 2;
      x.Posicion = -1;
      x.Siguiente = u + 1 - k;
    }
  }
  // The last used slot is 3999.
  UltimaSesion = 2 * sesiones - 1;
  // A fixed seed makes every run draw the same sessions and positions.
  std::mt19937 azar(1);
  long intentos = 0;
  const double colocar = Microsegundos(20000, [&] {
    // Always passes the first slot of a pair, at a position from 0 to 79 (5 days × 8 hours).
    ColocarSesiones(2 * static_cast<int>(azar() % sesiones), static_cast<int>(azar() % 80));
    intentos++;
  });
  int colocadas = 0;
  // A pair counts as placed when its first unit has a position.
  for (int s = 0; s < sesiones; s++) colocadas += Sesiones[2 * s].Posicion >= 0;
  std::printf("ColocarSesiones:      %8.1f us  (%d of %d sessions placed at the end)\n", colocar, colocadas, sesiones);
  // Twenty calls are timed; one more call produces the printed result.
  std::printf("ComprobarOcupacion:   %8.1f us  -> \"%s\"\n", Microsegundos(20, [] { ComprobarOcupacion(); }),
              ComprobarOcupacion().c_str());
  // Removal keeps drawing from the same generator, so it picks sessions independently of those
  // placed.
  const double quitar = Microsegundos(20000, [&] { DescolocarSesiones(2 * static_cast<int>(azar() % sesiones)); });
  std::printf("DescolocarSesiones:   %8.1f us\n", quitar);
  LiberarModelo();
  return 0;
}
