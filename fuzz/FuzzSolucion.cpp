// Fuzz target: the old solution file reader, from any bytes, over a small data set. The
// sessions it takes must stand in the occupancy exactly where they say.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "platform/Dialogos.h"
#include "shell/ArchivoDatos.h"
#include "shell/SolucionesAntiguas.h"

namespace {

// One subject, group, teacher and room "X" and a line of them: the texts of a solution find them.
void DatosPequenos() {
  LimpiarModelo();
  LimpiarSesiones(1);
  NumNomAsig = NumGrupos = NumProfesores = NumAulas = NumLineasAsig = 1;
  NomAsigs[0].Numero = 0;
  std::strcpy(NomAsigs[0].ABREV, "X");
  for (TEntidad* arr : {Grupos, Profesores, Aulas}) {
    arr[0].Numero = 0;
    std::strcpy(arr[0].ABREV, "X");
  }
  TLineaAsig& l = LineasAsig[0];
  l.Numero = 0;
  std::strcpy(l.ASIG, "X");
  std::strcpy(l.GRUP, "X");
  std::strcpy(l.PROF, "X");
  std::strcpy(l.AULA0, "X");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  static const bool reservado = ReservarModelo() == 1;
  static const std::string carpeta = [] {
    std::filesystem::path c = std::filesystem::temp_directory_path() / "vantorel-fuzz-solucion";
    std::filesystem::create_directories(c);
    return c.string();
  }();
  if (!reservado) return 0;
  DatosPequenos();
  ArchivoActual = carpeta + "/x.dat";
  PartirArchivoActual();
  const std::string ruta = carpeta + "/x.R01";
  {
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(datos), static_cast<std::streamsize>(largo));
  }
  const bool leida = AbrirSolucion(ruta) == 1;
  LimpiarDialogos();  // the refusals' messages pile up otherwise
  if (leida) {
    const std::string fallo = ComprobarOcupacion();
    if (!fallo.empty()) {
      std::fprintf(stderr, "occupancy: %s\n", fallo.c_str());
      std::abort();  // the driver keeps the input
    }
  }
  return 0;
}
