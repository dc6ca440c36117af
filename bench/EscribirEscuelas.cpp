// Writes the benchmark schools as data set files: S.DAT, M.DAT and L.DAT in the folder given
// (the current one by default), through the program's own data set writer.
//
//   EscribirEscuelas [carpeta] [S|M|L ...]
#include <cstdio>
#include <string>
#include <vector>

#include "GeneradorEscuelas.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "shell/ArchivoDatos.h"

int main(int argc, char** argv) {
  const std::string carpeta = argc >= 2 ? argv[1] : ".";
  std::vector<std::string> tamanos;
  for (int i = 2; i < argc; ++i) tamanos.push_back(argv[i]);
  if (tamanos.empty()) tamanos = {"S", "M", "L"};
  ReservarModelo();
  for (const std::string& t : tamanos) {
    ParametrosEscuela p = t == "S" ? EscuelaPequena() : t == "M" ? EscuelaMediana() : EscuelaGrande();
    Escuela e = GenerarEscuela(p);
    const std::string ruta = ConstruirRuta(carpeta, p.Nombre, ".DAT");
    if (!EscribirCopiaDatos(ruta)) {
      std::fprintf(stderr, "No se puede escribir %s\n", ruta.c_str());
      return 1;
    }
    std::printf("%s: %d grupos, %d profesores, %d aulas, %d lineas, %d conexiones, %d horas de clase\n", ruta.c_str(),
                NumGrupos, NumProfesores, NumAulas, e.Lineas, e.Conexiones, e.HorasSemana);
  }
  return 0;
}
