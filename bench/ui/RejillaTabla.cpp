// The data-aware grid over a large working table, offscreen: a lines table of N rows (10,000
// by default, the most the model holds) shown in a grid of 1280 x 800, painted one screen at
// a time page by page down to its last row; a cell typed and the row posted by moving on, as
// a user edits; and another cursor's post, which the grid follows. Prints the median and the
// slowest time of each.
//
//   RejillaTabla [filas]
#include <QApplication>
#include <QPixmap>
#include <QScrollBar>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/BaseDatos.h"
#include "platform/Tabla.h"
#include "platform/ui/ModeloTabla.h"
#include "platform/ui/RejillaDatos.h"
#include "shell/TablasTrabajo.h"

namespace {

double Milisegundos(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - desde).count();
}

void Informe(const char* que, std::vector<double> tiempos) {
  std::sort(tiempos.begin(), tiempos.end());
  std::printf("%-40s %5zu veces  mediana %7.3f ms  peor %7.3f ms\n", que, tiempos.size(), tiempos[tiempos.size() / 2],
              tiempos.back());
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  const int filas = argc >= 2 ? std::atoi(argv[1]) : 10000;
  const std::string carpeta = "/tmp/vantorel-bench-rejilla";
  std::string orden = "rm -rf " + carpeta + " && mkdir -p " + carpeta;
  if (std::system(orden.c_str()) != 0) return 1;

  Tabla tabla, otra;
  AbrirTablaCreandola(tabla, EstructuraAsig(), carpeta, "TablaAsig");
  tabla.DeshabilitarControles();
  const char* asignaturas[] = {"MAT", "LEN", "ING", "GEH", "BYG", "FYQ", "EF", "MUS", "TEC", "EPV"};
  for (int i = 0; i < filas; ++i) {
    tabla.Anadir();
    tabla.Campo("N").PonerEntero(i + 1);
    tabla.Campo("ID").PonerEntero(i);
    tabla.Campo("ASIG").PonerTexto(asignaturas[i % 10]);
    tabla.Campo("GRUP").PonerTexto("G" + std::to_string(i / 30));
    tabla.Campo("PROF").PonerTexto("P" + std::to_string(i % 700));
    tabla.Campo("AULA0").PonerTexto("A" + std::to_string(i % 300));
    tabla.Campo("NHORAS").PonerTexto("3");
    tabla.Campo("SESI").PonerTexto("111");
    tabla.Grabar();
  }
  tabla.HabilitarControles();
  tabla.EstablecerIndice("ASIG");
  AbrirTablaCreandola(otra, EstructuraAsig(), carpeta, "Otra");

  ModeloTabla modelo(tabla);
  std::vector<ColumnaRejilla> columnas;
  for (const char* c : {"N", "ASIG", "GRUP", "PROF", "AULA0", "AULA1", "AULA2", "ACTIV", "NALUM", "NHORAS", "SESI",
                        "TIPO", "NCON", "SESICON", "EDIFICIO"})
    columnas.push_back({c, c});
  modelo.PonerColumnas(columnas);
  RejillaDatos rejilla(nullptr, "DBGridAsig");
  rejilla.Enlazar(&modelo);
  rejilla.resize(1280, 800);
  rejilla.show();
  QApplication::processEvents();

  std::vector<double> pintar, teclear, seguir;
  QScrollBar* barra = rejilla.verticalScrollBar();
  for (int paso = 0;; ++paso) {
    barra->setValue(paso * barra->pageStep());
    const auto t0 = std::chrono::steady_clock::now();
    QPixmap imagen = rejilla.viewport()->grab();
    pintar.push_back(Milisegundos(t0));
    if (barra->value() >= barra->maximum()) break;
  }
  // A cell typed and the row left, as the user does, at rows spread over the table.
  for (int k = 0; k < 200; ++k) {
    const int fila = (k * 7919) % filas;
    const auto t0 = std::chrono::steady_clock::now();
    modelo.setData(modelo.index(fila, modelo.IndiceColumna("NHORAS")), QString::number(1 + k % 5), Qt::EditRole);
    modelo.IrAFila((fila + 1) % filas);
    QApplication::processEvents();
    teclear.push_back(Milisegundos(t0));
  }
  // Another cursor posts a row: the grid repaints what it shows.
  for (int k = 0; k < 200; ++k) {
    otra.IrAFila((k * 104729) % filas);
    const auto t0 = std::chrono::steady_clock::now();
    otra.Editar();
    otra.Campo("SESI").PonerTexto(k % 2 ? "21" : "111");
    otra.Grabar();
    QPixmap imagen = rejilla.viewport()->grab();
    seguir.push_back(Milisegundos(t0));
  }
  std::printf("%d filas, rejilla 1280 x 800\n", filas);
  Informe("pintar una pantalla", pintar);
  Informe("teclear una celda y dejar la fila", teclear);
  Informe("grabar otro cursor y repintar", seguir);
  return 0;
}
