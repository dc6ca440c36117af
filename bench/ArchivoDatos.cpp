// Saving and opening a data set of full realistic size: 1000 teachers, groups and rooms,
// 10000 lines, 20000 session units, every other array full. Prints the time of each step.
//
//   build-bench/bench/ArchivoDatos [repeticiones]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../tests/shell/DatosArchivoPrueba.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "shell/ArchivoDatos.h"

namespace {
// Returns the steady-clock time since `desde` as a fractional millisecond count, so steps shorter
// than one millisecond still show.
double Milisegundos(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - desde).count();
}
}  // namespace

int main(int argc, char** argv) {
  // With no argument there are 5 rounds; an argument that is not a number gives 0, no round runs,
  // and the printed times stay at 1e9.
  const int repeticiones = argc > 1 ? std::atoi(argv[1]) : 5;
  // The model must be reserved before it is cleared and filled; any step that does not return 1
  // ends the program with 1.
  if (ReservarModelo() != 1) return 1;
  LimpiarSesiones(1);
  datos_prueba::LlenarModeloCompleto();
  const std::filesystem::path carpeta = std::filesystem::temp_directory_path() / "vantorel-bench-archivo";
  std::filesystem::create_directories(carpeta);
  DirPrograma = carpeta.string();
  // ArchivoActual is set before PartirArchivoActual and before the loop, which saves to and reads
  // from it.
  ArchivoActual = (carpeta / "centro.dat").string();
  PartirArchivoActual();

  // Each time starts at 1e9 so the first round replaces it; keeping the fastest round lessens
  // noise from the system.
  double mejorGuardar = 1e9, mejorAbrir = 1e9;
  uintmax_t tam = 0;
  for (int r = 0; r < repeticiones; r++) {
    auto t = std::chrono::steady_clock::now();
    if (EscribirArchivoDatos() != 1) return 1;
    mejorGuardar = std::min(mejorGuardar, Milisegundos(t));
    tam = std::filesystem::file_size(ArchivoActual);
    t = std::chrono::steady_clock::now();
    // Reads back the file just saved; on failure the program returns before the folder is removed.
    if (LeerArchivoDatos(ArchivoActual) != 1) return 1;
    mejorAbrir = std::min(mejorAbrir, Milisegundos(t));
  }
  std::printf("data set file: %.1f MB, %d lines, %d teachers, %d groups, %d rooms, %d session units\n",
              tam / 1e6, NumLineasAsig, NumProfesores, NumGrupos, NumAulas, UltimaSesion + 1);
  std::printf("save (write, flush, replace): %.1f ms\n", mejorGuardar);
  std::printf("open (read, check, install):  %.1f ms\n", mejorAbrir);
  std::filesystem::remove_all(carpeta);
  return 0;
}
