// Table engine: writes a full assignment-lines table of 10,000 rows (27 fields, 19 tags),
// reads it back from disk and walks it by two indexes.
//   scripts/bench && build-bench/bench/TablasBench
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/Tabla.h"
#include "shell/TablasTrabajo.h"

namespace {
// Prefix and number; built by appending (g++ 12 warns wrongly on "literal" + std::string).
std::string Clave(const char* prefijo, int n) {
  std::string r(prefijo);
  r += std::to_string(n);
  return r;
}

double Ms(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - desde).count();
}
}  // namespace

// Times three phases of one 10,000-row table: writing it, reopening it from disk, and walking it
// by the PROF and N indexes. It exits with 0 only when the two walks together visited 2 × 10,000
// rows.
int main() {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("vantorel-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The same structure supplies the file name and index definitions for both the creating cursor
  // and the reopening one.
  EstructuraTabla e = EstructuraAsig();
  const int filas = 10000;
  // The total runs from here through the walk, so it also covers structure setup and closing the
  // writer.
  auto inicio = std::chrono::steady_clock::now();

  auto t0 = std::chrono::steady_clock::now();
  {
    Tabla t;
    t.NombreBaseDatos = dir.string();
    t.NombreTabla = e.archivo;
    t.DefCampos = e.campos;
    t.DefIndices = e.indices;
    t.CrearTabla();
    t.EstablecerIndice("ASIG");  // a grid keeps its index while rows are appended
    t.Abrir();
    for (int i = 0; i < filas; ++i) {
      t.Anadir();
      t.Campo("N").PonerEntero(i + 1);
      t.Campo("ID").PonerEntero(i);
      // Multiplying by 7919 scatters subject keys over 997 values instead of running them in
      // order. For example, i = 1 gives 7919 % 997 = 940, so "AS940".
      t.Campo("ASIG").PonerTexto(Clave("AS", (i * 7919) % 997));
      t.Campo("GRUP").PonerTexto(Clave("G", i % 120));
      t.Campo("PROF").PonerTexto(Clave("P", (i * 31) % 450));
      t.Campo("AULA0").PonerTexto(Clave("A", i % 80));
      t.Campo("NHORAS").PonerTexto("4");
      t.Campo("SESI").PonerTexto("1.1.2");
      t.Campo("NCON").PonerTexto(std::to_string(i % 50));
      t.Campo("PREF").PonerTexto("Mp(1,3)");
      t.Campo("PROFN").PonerEntero((i * 31) % 450);
      t.Campo("GRUPN").PonerEntero(i % 120);
      t.Campo("AULAN").PonerEntero(i % 80);
      t.Campo("CUAD1").PonerTexto(std::string(200, '.'));
      t.Grabar();
    }
    t.Cerrar();
  }
  double escribir = Ms(t0);

  t0 = std::chrono::steady_clock::now();
  // This is a fresh cursor, so the read-back time measures only what Abrir does to load the
  // written table.
  Tabla t;
  t.NombreBaseDatos = dir.string();
  t.NombreTabla = e.archivo;
  t.DefIndices = e.indices;
  t.Abrir();
  double leer = Ms(t0);

  long suma = 0;
  int vistas = 0;
  t0 = std::chrono::steady_clock::now();
  // Each index walks every row, so the ID sum is twice 0 + 1 + … + 9999.
  for (const char* indice : {"PROF", "N"}) {
    t.EstablecerIndice(indice);
    for (t.Primero(); !t.Eof(); t.Siguiente()) {
      suma += t.Campo("ID").Entero();
      ++vistas;
    }
  }
  double recorrer = Ms(t0);
  double total = Ms(inicio);
  t.Cerrar();
  // The temporary folder is removed before the report, so nothing of the run stays on disk.
  fs::remove_all(dir);

  std::printf("asig table, %d rows: write %.1f ms, read back %.1f ms, walk by PROF and N %.1f ms (%d rows, sum %ld)\n",
              filas, escribir, leer, recorrer, vistas, suma);
  std::printf("total %.1f ms\n", total);
  return vistas == 2 * filas ? 0 : 1;
}
