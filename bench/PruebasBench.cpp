// Consistency checks of a data set at full realistic size: 1,000 teachers, groups and
// rooms, 400 subjects and 10,000 lines, some in connections and some with open teachers.
// Prints the time of each pass and of the whole set; run from build-bench/bench/.
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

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

void CrearDatos() {
  LimpiarModelo();
  LimpiarSesiones(1);
  NumDias = 5;
  HorasDia = 7;
  ProfIndet = 1;
  for (int i = 0; i < 400; ++i) {
    NomAsigs[i].Numero = i;
    PonerCadena(NomAsigs[i].ABREV, "AS" + std::to_string(i));
    NomAsigs[i].POND = 1 + i % 5;
  }
  NumNomAsig = 400;
  for (int i = 0; i < 1000; ++i) {
    TEntidad& g = Grupos[i];
    g.Numero = i;
    PonerCadena(g.ABREV, "G" + std::to_string(i));
    PonerCadena(g.NIVEL, std::to_string(i % 6));
    PonerCadena(g.CURSO, "ESO");
    PonerCadena(g.GRUPO, std::string(1, static_cast<char>('A' + i % 20)));
    Profesores[i].Numero = i;
    PonerCadena(Profesores[i].ABREV, "P" + std::to_string(i));
    Aulas[i].Numero = i;
    PonerCadena(Aulas[i].ABREV, "A" + std::to_string(i));
  }
  NumGrupos = NumProfesores = NumAulas = 1000;
  for (int i = 0; i < 10000; ++i) {
    TLineaAsig& l = LineasAsig[i];
    l.Numero = i;
    PonerCadena(l.ASIG, "AS" + std::to_string(i % 400));
    PonerCadena(l.GRUP, "G" + std::to_string(i % 1000));
    PonerCadena(l.PROF, i % 50 == 0 ? "*" : "P" + std::to_string((i * 7) % 1000));
    PonerCadena(l.AULA0, "A" + std::to_string((i * 3) % 1000));
    PonerCadena(l.NHORAS, "3");
    PonerCadena(l.SESI, "21");
    if (i % 10 == 0) {
      l.NCON = static_cast<int16_t>(1 + (i / 10) % 900);
      PonerCadena(l.SESICON, "1");
    }
  }
  NumLineasAsig = 10000;
  for (int j = 0; j < 400; ++j) {
    TLineaAsigProf& p = LineasAsigProf[j];
    p.Numero = j;
    PonerCadena(p.ASIG, "AS" + std::to_string(j));
    PonerCadena(p.NIVEL, std::to_string(j % 6));
    PonerCadena(p.CURSO, "ESO");
    PonerCadena(p.PR1, "P" + std::to_string(j));
    p.NGR1 = 1;
  }
  NumLineasAsigProf = 400;
}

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
  CrearDatos();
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
  CrearDatos();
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
