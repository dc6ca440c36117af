// Filling the report tables of the solution windows from a data set with its solution: each
// of the eight session lists, the teacher information and the teacher and room availability,
// as a page does every time it is shown. Prints the rows and the best time of each.
//
//   scripts/bench && build-bench/bench/InformesSolucion [data set | completo] [repetitions]
//   (default: the example school; "completo": a model full to its capacities, 20,000 session
//   units, 1,000 teachers and rooms)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "../tests/shell/DatosArchivoPrueba.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Palabras.h"
#include "platform/Tabla.h"
#include "shell/ArchivoDatos.h"
#include "shell/TablasTrabajo.h"
#include "solutions/InformesProfesores.h"
#include "solutions/InformesSesiones.h"
#include "solutions/TablasInformes.h"

namespace {
double Milisegundos(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - desde).count();
}
}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const std::string archivo = argc > 1 ? argv[1] : std::string(VANTOREL_SOURCE_DIR) + "/examples/Ejemplo.DAT";
  const int repeticiones = argc > 2 ? std::atoi(argv[2]) : 5;
  const fs::path carpeta = fs::temp_directory_path() / ("vantorel-bench-informes-" + std::to_string(::getpid()));
  fs::create_directories(carpeta);
  DirPrograma = carpeta.string();
  if (ReservarModelo() != 1) return 1;
  PalabrasPorDefecto();
  if (archivo == "completo") {
    LimpiarSesiones(1);
    datos_prueba::LlenarModeloCompleto();
  } else if (LeerArchivoDatos(archivo) != 1) {
    std::fprintf(stderr, "cannot read %s\n", archivo.c_str());
    return 1;
  }
  std::printf("%s: %d session units, %d teachers, %d rooms\n", archivo.c_str(), UltimaSesion + 1, NumProfesores,
              NumAulas);

  auto medir = [&](const char* nombre, const EstructuraTabla& e, const std::function<int32_t(Tabla&)>& rellenar) {
    Tabla t;
    AbrirTablaCreandola(t, e, carpeta.string(), nombre);
    double mejor = 1e9;
    int32_t filas = 0;
    for (int r = 0; r < repeticiones; ++r) {
      const auto inicio = std::chrono::steady_clock::now();
      filas = rellenar(t);
      mejor = std::min(mejor, Milisegundos(inicio));
    }
    t.Cerrar();
    std::printf("  %-10s %6d rows  %8.1f ms\n", nombre, filas, mejor);
  };
  for (const char* palabra : kPalabrasSesiones)
    medir(palabra, EstructuraSesiones(std::string(palabra) + ".DBF"),
          [palabra](Tabla& t) { return RellenarInformeSesiones(t, palabra); });
  medir("infoprof", EstructuraInfoProf(), [](Tabla& t) { return RellenarInfoProf(t); });
  medir("profdisp", EstructuraProfDisp(), [](Tabla& t) { return RellenarDisponibilidad(t, Profesores); });
  medir("aulasdisp", EstructuraAulasDisp(), [](Tabla& t) { return RellenarDisponibilidad(t, Aulas); });
  fs::remove_all(carpeta);
  return 0;
}
