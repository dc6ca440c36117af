// Renaming a teacher in the data-entry window: the new abbreviation carried into the 500
// lines and the teacher line that names it, the lines and teacher-lines tables rewritten
// and the keys resolved again, in a data set of 1,000 teachers, 1,000 groups, 400 subjects
// and 10,000 lines. Checks that every line and row took the new name. Also times the whole
// lines table written from the model and read back into it.
//   scripts/bench && build-bench/bench/RenombrarProfesor
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "GeneradorEscuelas.h"
#include "dataentry/CambiosFila.h"
#include "dataentry/TablasLineas.h"
#include "model/Busquedas.h"
#include "model/Claves.h"
#include "model/Modelo.h"
#include "shell/Modulo.h"
#include "shell/Recreacion.h"

namespace {

constexpr int LINEAS = 10000, USADAS = 500, PROFESORES = 1000;  // as GenerarDatosGrandes makes them

double Ms(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - desde).count();
}

// The full-size data set, with teacher P0 giving the first 500 lines and its own in the teacher
// lines' first slot; P0's other lines go to P1.
void CrearDatos() {
  GenerarDatosGrandes();
  for (int i = 0; i < LINEAS; ++i) {
    TLineaAsig& l = LineasAsig[i];
    if (i < USADAS) PonerCadena(l.PROF, "P0");
    else if (LeerCadena(l.PROF) == "P0") PonerCadena(l.PROF, "P1");
  }
  for (int i = 0; i < PROFESORES; ++i) Profesores[i].N = i + 1;
  ClavesPendientes = 1;
  AsignaClav();
}

}  // namespace

int main() {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("vantorel-bench-renombrar-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::current_path(dir);
  if (!ReservarModelo()) return 1;
  int fallos = 0;
  {
    TDataMod modulo;
    DataMod = &modulo;
    RecrearTablas();
    CrearDatos();
    auto inicio = std::chrono::steady_clock::now();
    EscribirTablaAsig();
    std::printf("lines table written: %.1f ms\n", Ms(inicio));
    inicio = std::chrono::steady_clock::now();
    LeerTablaAsig();
    std::printf("lines table read back: %.1f ms\n", Ms(inicio));
    if (NumLineasAsig != LINEAS) ++fallos;
    EscribirTablaAsigProf();

    for (int vuelta = 0; vuelta < 5; ++vuelta) {
      const std::string anterior = LeerCadena(Profesores[0].ABREV);
      const std::string nueva = "NUEVO" + std::to_string(vuelta);
      auto inicio = std::chrono::steady_clock::now();
      PonerCadena(Profesores[0].ABREV, nueva);
      CambiosAbreviatura cambios = LlevarAbrevProfesor(0, anterior);
      ReescribirCambiados(cambios);
      double ms = Ms(inicio);

      int enModelo = 0, enTabla = 0;
      for (int i = 0; i < NumLineasAsig; ++i) enModelo += LeerCadena(LineasAsig[i].PROF) == nueva;
      Tabla& t = modulo.TablaAsig;
      for (t.Primero(); !t.Eof(); t.Siguiente()) enTabla += t.Campo("PROF").Texto() == nueva;
      if (enModelo != USADAS || enTabla != USADAS) ++fallos;
      std::printf("%s -> %s: %d lines in the model, %d rows, %.1f ms\n", anterior.c_str(), nueva.c_str(), enModelo,
                  enTabla, ms);
    }
    DataMod = nullptr;
  }
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(dir);
  return fallos ? 1 : 0;
}
