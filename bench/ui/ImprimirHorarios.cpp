// Printing every teacher's timetable of a school to PDF, as the print command does after
// the print selection: the layout of the report, then the PDF written from it; and the same
// for the grid of all teachers. Prints the time of each step (the best of the runs).
//
//   build-bench/bench/ImprimirHorarios [data set, default examples/Ejemplo.DAT] [runs, default 3]
#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Palabras.h"
#include "printing/CeldaImpresa.h"
#include "printing/HorarioImpreso.h"
#include "printing/HorariosImpresos.h"
#include "printing/ui/PintorInforme.h"
#include "shell/ArchivoDatos.h"
#include "shell/ConfCelda.h"

namespace {

double Segundos(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

// Lays the report out and writes it, each step timed; the best of `veces` runs.
template <typename Maquetar>
void Medir(const char* que, int veces, const std::filesystem::path& pdf, Maquetar maquetar) {
  double mejorMaqueta = 1e9, mejorPdf = 1e9;
  size_t paginas = 0;
  for (int i = 0; i < veces; ++i) {
    auto t = std::chrono::steady_clock::now();
    Documento d = maquetar();
    mejorMaqueta = std::min(mejorMaqueta, Segundos(t));
    t = std::chrono::steady_clock::now();
    if (!ExportarPdf(d, QString::fromStdString(pdf.string()))) {
      std::fprintf(stderr, "cannot write %s\n", pdf.c_str());
      std::exit(1);
    }
    mejorPdf = std::min(mejorPdf, Segundos(t));
    paginas = d.paginas.size();
  }
  std::printf("%-28s %4zu pages  layout %.3f s  PDF %.3f s  (%ju KB)\n", que, paginas, mejorMaqueta, mejorPdf,
              static_cast<uintmax_t>(std::filesystem::file_size(pdf) / 1024));
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  const std::string ruta = argc > 1 ? argv[1] : std::string(VANTOREL_SOURCE_DIR) + "/examples/Ejemplo.DAT";
  const int veces = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  if (ReservarModelo() != 1) return 1;
  PalabrasPorDefecto();
  CeldasPorDefecto();
  if (LeerArchivoDatos(ruta) != 1) {
    std::fprintf(stderr, "cannot read %s\n", ruta.c_str());
    return 1;
  }
  std::printf("%s: %d teachers, %d groups, %d rooms, %d x %d\n", ruta.c_str(), NumProfesores, NumGrupos, NumAulas,
              NumDias, HorasDia);
  const std::filesystem::path carpeta = std::filesystem::temp_directory_path() / "vantorel-bench-impresion";
  std::filesystem::create_directories(carpeta);
  MedidorQt medidor;

  Medir("one timetable per teacher", veces, carpeta / "profesores.pdf", [&] {
    DatosHorarioImpreso datos;
    datos.Vista = VISTA_PROF;
    datos.Filas = FilasTablaEntidades(Profesores);
    return MaquetarHorario(datos, ConfCeldaProf, medidor);
  });
  Medir("all teachers in one grid", veces, carpeta / "todos.pdf", [&] {
    DatosHorariosImpresos datos;
    datos.Vista = VISTA_PROFES;
    datos.Filas = FilasDeTabla(Profesores);
    return MaquetarHorarios(datos, ConfCeldaProfes, medidor);
  });
  return 0;
}
