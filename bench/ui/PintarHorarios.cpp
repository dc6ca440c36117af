// Paint time of the solution window's all-teachers view, offscreen: a school is written into
// the model, its sessions placed by the search, and the "Profes." grid is painted one screen
// at a time, first where it opens and then page by page down to its last row and across to
// its last column. Prints the median and the slowest time of one screen.
//
//   PintarHorarios [L | XL | ARCHIVO.DAT] [--ancho 1280] [--alto 800]
//
// With VANTOREL_CAPTURA_PNG=<file> the window as it opens is saved as a picture.
//
// L is the benchmark school L (140 teachers); XL a school of 1,000 teachers, 400 groups and
// 300 rooms, the largest the model holds.
#include <QApplication>
#include <QPixmap>
#include <QScrollBar>
#include <QTabWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "GeneradorEscuelas.h"
#include "generation/Ajustes.h"
#include "generation/Azar.h"
#include "generation/EstadoGeneracion.h"
#include "generation/Modos.h"
#include "model/Modelo.h"
#include "shell/ArchivoDatos.h"
#include "shell/ConfCelda.h"
#include "model/Palabras.h"
#include "solutions/ui/soluc.h"

namespace {

double Milisegundos(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - desde).count();
}

// Paints the grid as it stands: one screen.
double PintarPantalla(TRejillaDibujo* rejilla) {
  const auto t0 = std::chrono::steady_clock::now();
  QPixmap imagen = rejilla->viewport()->grab();
  return imagen.isNull() ? 0 : Milisegundos(t0);
}

void Informe(const char* que, std::vector<double> tiempos) {
  std::sort(tiempos.begin(), tiempos.end());
  std::printf("%-34s %4zu pantallas  mediana %6.2f ms  peor %6.2f ms\n", que, tiempos.size(), tiempos[tiempos.size() / 2],
              tiempos.back());
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  std::string escuela = "L";
  int ancho = 1280, alto = 800;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--ancho" && i + 1 < argc) ancho = std::atoi(argv[++i]);
    else if (a == "--alto" && i + 1 < argc) alto = std::atoi(argv[++i]);
    else escuela = a;
  }
  if (!ReservarModelo()) return 1;
  PalabrasPorDefecto();
  const auto t0 = std::chrono::steady_clock::now();
  if (escuela == "L" || escuela == "XL") {
    ParametrosEscuela p = EscuelaGrande();
    if (escuela == "XL") p = {"XL", 400, 1000, 300, 5, 7, 7007u};
    GenerarEscuela(p);
    if (!PrepararEscuela()) return 1;
    AjustesPorDefecto();
    SembrarAzarCon(1);
    EnganchesGeneracion.EscribirRespaldo = [](const std::string&) { return 1; };
    GenerarSinDialogo("PonerTodas", 5);
  } else if (!LeerArchivoDatos(escuela)) {
    std::fprintf(stderr, "No se puede leer %s\n", escuela.c_str());
    return 1;
  }
  int32_t colocadas = 0, total = 0;
  for (int32_t i = 0; i <= UltimaSesion; ++i)
    if (LineaReal(Sesiones[i])) ++total, colocadas += Sesiones[i].Posicion >= 0;
  std::printf("%s: %d profesores, %d x %d horas, %d de %d sesiones colocadas (%.1f s)\n", escuela.c_str(), NumProfesores,
              NumDias, HorasDia, colocadas, total, Milisegundos(t0) / 1000);

  CeldasPorDefecto();
  TMarcoSoluc ventana(nullptr, 0);
  ventana.resize(ancho, alto);
  ventana.show();
  ventana.PageControl->setCurrentWidget(ventana.TabProfes);
  QApplication::processEvents();
  TRejillaDibujo* rejilla = ventana.DrawGridProfes;
  std::printf("rejilla %d x %d celdas, ventana %d x %d pixeles\n", rejilla->Columnas(), rejilla->Filas(), ancho, alto);

  if (const char* png = std::getenv("VANTOREL_CAPTURA_PNG")) ventana.grab().save(png);
  std::vector<double> quieta;
  for (int i = 0; i < 20; ++i) quieta.push_back(PintarPantalla(rejilla));
  Informe("pantalla inicial", quieta);

  std::vector<double> bajando;
  QScrollBar* vertical = rejilla->verticalScrollBar();
  for (int v = 0; v <= vertical->maximum(); v += std::max(1, vertical->pageStep())) {
    vertical->setValue(v);
    bajando.push_back(PintarPantalla(rejilla));
  }
  Informe("bajando pagina a pagina", bajando);

  std::vector<double> fila;
  for (int v = 0; v <= vertical->maximum(); ++v) {
    vertical->setValue(v);
    fila.push_back(PintarPantalla(rejilla));
  }
  Informe("bajando fila a fila", fila);

  std::vector<double> cruzando;
  QScrollBar* horizontal = rejilla->horizontalScrollBar();
  for (int h = 0; h <= horizontal->maximum(); h += std::max(1, horizontal->pageStep())) {
    horizontal->setValue(h);
    cruzando.push_back(PintarPantalla(rejilla));
  }
  Informe("cruzando los dias", cruzando);
  return 0;
}
