// Consistency checks of a data set at full realistic size: 1,000 teachers, groups and
// rooms, 400 subjects and 10,000 lines, some in connections and some with open teachers.
// Prints the time of each pass and of the whole set; run from build-bench/bench/.
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "GeneradorEscuelas.h"
#include "model/Busquedas.h"
#include "model/Claves.h"
#include "model/Error.h"
#include "model/Modelo.h"
#include "model/Preparacion.h"
#include "model/Pruebas.h"
#include "model/PruebasAsig.h"
#include "model/PruebasAsigProf.h"
#include "model/PruebasEntidades.h"
#include "model/PruebasNomAsig.h"
#include "platform/Dialogos.h"

namespace {

double Medir(const char* nombre, const std::function<void()>& paso) {
  const auto t0 = std::chrono::steady_clock::now();
  paso();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  std::printf("%-28s %8.2f ms\n", nombre, ms);
  return ms;
}

}  // namespace

int main() {
  if (!ReservarModelo()) return 1;
  GenerarDatosGrandes();
  VaciarTablaErrores();
  double total = 0;
  total += Medir("subject names", [] { ComprobarNomAsg(); });
  total += Medir("assignment lines", [] { ComprobarAsig(); });
  total += Medir("teacher lines", [] { ComprobarAsigProf(); });
  total += Medir("groups", [] { ComprobarEntidades("Grup", -1); });
  total += Medir("teachers", [] { ComprobarEntidades("Prof", -1); });
  total += Medir("rooms", [] { ComprobarEntidades("Aula", -1); });
  std::printf("%-28s %8.2f ms (%zu rows in the errors table)\n", "all table checks", total, FilasErrores().size());

  // The whole data-set checks of a new full run, warnings included, as a generation runs them.
  GenerarDatosGrandes();
  ReservarArraysPreparacion();
  EsPonerTodas = 1;
  EncolarBoton(BotonSi);
  ClavesPendientes = 1;
  Medir("data-set checks + warnings", [] { Pruebas(); });
  std::printf("%-28s %zu rows in the errors table\n", "", FilasErrores().size());
  LiberarArraysPreparacion();
  LiberarLineasAux();
  LiberarModelo();
  return 0;
}
