// Data exchange at full size: the import of converter tables of 1,000 subjects, groups,
// teachers and rooms and 10,000 lines, and the two exports of a timetable of 20,000 session
// units (the Export folder and the converter tables). Prints the best time of each.
//
//   scripts/bench && build-bench/bench/Intercambio [repeticiones]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../tests/exchange/TablasPrueba.h"
#include "../tests/shell/DatosArchivoPrueba.h"
#include "exchange/Exportar.h"
#include "exchange/ExportarVTemp.h"
#include "exchange/ImportarGestion.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "platform/Rutas.h"
#include "shell/Modulo.h"
#include "shell/Recreacion.h"

namespace {

// Elapsed time in milliseconds from the given steady_clock point to now, as a double so that short
// runs keep their fractions.
double Milisegundos(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - desde).count();
}

// Builds a code from a prefix and a decimal number, e.g. Codigo("AS", 7) gives "AS7".
std::string Codigo(const char* prefijo, int n) {
  std::string r(prefijo);
  r += std::to_string(n);
  return r;
}

// Writes the six converter tables that ImportarDatosGestion reads, with codes that cross-reference
// each other: 1,000 rows in each list, 10,000 lines and a 5 x 8 day and hour grid.
void TablasConversor() {
  const int entidades = 1000, lineas = 10000;
  std::vector<std::vector<std::string>> asignaturas, grupos, profesores, aulas, asigt;
  for (int i = 0; i < entidades; ++i) {
    asignaturas.push_back({"Asignatura " + std::to_string(i), Codigo("AS", i), Codigo("ASIG", i)});
    // Course cycles 1..4 and group letter A..F, so group 9 is course 2, letter D.
    grupos.push_back({Codigo("G", i), "M", "ESO", std::to_string(i % 4 + 1), std::string(1, char('A' + i % 6)), "30"});
    profesores.push_back({Codigo("P", i), "Profesor " + std::to_string(i), "Departamento"});
    aulas.push_back({Codigo("A", i), "Aula " + std::to_string(i), "B", "30"});
  }
  for (int i = 0; i < lineas; ++i)
    asigt.push_back({Codigo("AS", i % entidades), Codigo("P", (i * 31) % entidades), Codigo("G", i % entidades),
                     Codigo("A", i % entidades), "3", "111", i % 10 ? "" : std::to_string(i % 999 + 1)});
  // Every converter table is placed in CarpetaVTemp(), with its name resolved through RutaSinCaso.
  auto ruta = [](const char* t) { return RutaSinCaso(CarpetaVTemp(), t); };
  EscribirTablaAjena(ruta("AsigNomt.DBF"), {"NOMBRE:C40", "COD:C10", "CODLARGO:C10"}, asignaturas);
  EscribirTablaAjena(ruta("GRUPOST.DBF"), {"ABREV:C10", "TURNO:C1", "NIVEL:C5", "CURSO:C3", "GRUPO:C1", "MAXALUM:S"},
                     grupos);
  EscribirTablaAjena(ruta("proft.DBF"), {"ABREV:C10", "NOMBRE:C40", "DEPART:C40"}, profesores);
  EscribirTablaAjena(ruta("AULAT.DBF"), {"ABREV:C10", "NOMBRE:C40", "EDIFICIO:C1", "MAXALUM:S"}, aulas);
  EscribirTablaAjena(ruta("ASIGT.DBF"),
                     {"CASIG:C10", "CPROF:C10", "CGRUP:C10", "CAULA:C10", "HORAS:F", "SESIONES:C14", "NCONEX:C3"},
                     asigt);
  std::vector<std::vector<std::string>> dias;
  for (int d = 1; d <= 5; ++d)
    for (int h = 1; h <= 8; ++h) dias.push_back({std::to_string(d), "Dia", std::to_string(h), "8:00", "55"});
  EscribirTablaAjena(ruta("DIASHORAST.DBF"), {"DIA:C2", "TEXTODIA:C20", "HORA:C2", "HORADESDE:C5", "MINUTOS:C3"},
                     dias);
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  // A non-numeric or zero count makes atoi give 0; the loops then never run and each time prints
  // as 1e9.
  const int repeticiones = argc > 1 ? std::atoi(argv[1]) : 5;
  // The process id keeps concurrent runs from sharing a folder.
  const fs::path carpeta = fs::temp_directory_path() / ("vantorel-bench-intercambio-" + std::to_string(::getpid()));
  fs::create_directories(carpeta);
  fs::current_path(carpeta);
  if (ReservarModelo() != 1) return 1;
  // Allocated before the tables are recreated and freed at the end.
  DataMod = new TDataMod();
  RecrearTablas();
  TablasConversor();
  fs::create_directories(carpeta / "VTEMP");
  // An empty DiasHorast table with eight fields and no rows.
  EscribirTablaAjena(RutaSinCaso(CarpetaVTemp(), "DiasHorast.DBF"),
                     {"DIA:C2", "HORA:C2", "DIHO:C4", "TEXTODIA:C20", "TEXTOHOR:C20", "HORADESDE:C5", "HORAHASTA:C5",
                      "MINUTOS:C4"},
                     {});

  // Each figure keeps the best of the repetitions, so it starts above any real time.
  double importar = 1e9, exportar = 1e9, exportar2 = 1e9;
  for (int r = 0; r < repeticiones; ++r) {
    auto t = std::chrono::steady_clock::now();
    ImportarDatosGestion();
    importar = std::min(importar, Milisegundos(t));
  }
  // The exports measure a model full to its capacities, not the imported data, so the model is
  // cleared first.
  LimpiarSesiones(1);
  datos_prueba::LlenarModeloCompleto();
  for (int r = 0; r < repeticiones; ++r) {
    auto t = std::chrono::steady_clock::now();
    Exportar();
    exportar = std::min(exportar, Milisegundos(t));
    // The clock restarts so that Exportar2 is timed on its own.
    t = std::chrono::steady_clock::now();
    Exportar2();
    exportar2 = std::min(exportar2, Milisegundos(t));
  }
  std::printf("import of converter tables (1,000 of each list, 10,000 lines): %.0f ms\n", importar);
  std::printf("export to the Export folder (%d session units):            %.0f ms\n", UltimaSesion + 1, exportar);
  std::printf("export to the converter tables (lists, SOLUC, DiasHorast):   %.0f ms\n", exportar2);
  delete DataMod;
  // The working directory is moved out of the folder before remove_all deletes it.
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(carpeta);
  return 0;
}
