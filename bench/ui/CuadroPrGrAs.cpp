// The data-entry window's Pr/Gr/As cross table over a large school, offscreen, as a user opens
// it: the school is saved as a data set, opened with "Abrir" in the main window (1280 x 900),
// and the page is shown; then the page is shown again and again (order lists read from the
// tables, the store laid out and filled, the panel loaded), the axes changed through all six
// pairs, and the table painted one screen at a time page by page down and across. Prints the
// median and the slowest time of each.
//
//   CuadroPrGrAs [L | XL | ARCHIVO.DAT]
//
// L is the benchmark school L (140 teachers, 60 groups); XL the largest data set the model
// holds (1,000 teachers, groups and rooms, 400 subjects, 10,000 lines). With
// VANTOREL_CAPTURA_PNG=<file> the main window with the page is saved as a picture.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScrollBar>
#include <QTabWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "GeneradorEscuelas.h"
#include "dataentry/CuadroPGA.h"
#include "dataentry/ui/Datos.h"
#include "dataentry/ui/PaginaPGA.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "platform/Dialogos.h"
#include "platform/ui/RejillaDibujo.h"
#include "shell/ArchivoDatos.h"
#include "shell/Configuracion.h"
#include "shell/ui/Main.h"

namespace {

using Reloj = std::chrono::steady_clock;

double Milisegundos(Reloj::time_point desde) {
  return std::chrono::duration<double, std::milli>(Reloj::now() - desde).count();
}

void Informe(const char* que, std::vector<double> tiempos) {
  std::sort(tiempos.begin(), tiempos.end());
  std::printf("%-36s %4zu veces  mediana %7.2f ms  peor %7.2f ms\n", que, tiempos.size(), tiempos[tiempos.size() / 2],
              tiempos.back());
}

double PintarPantalla(TRejillaDibujo* rejilla) {
  const auto t0 = Reloj::now();
  QPixmap imagen = rejilla->viewport()->grab();
  return imagen.isNull() ? 0 : Milisegundos(t0);
}

// Screens painted while a scroll bar goes from one end to the other a page at a time.
void Recorrer(TRejillaDibujo* rejilla, QScrollBar* barra, std::vector<double>& tiempos) {
  for (int v = 0;; v += std::max(1, barra->pageStep())) {
    barra->setValue(std::min(v, barra->maximum()));
    tiempos.push_back(PintarPantalla(rejilla));
    if (v >= barra->maximum()) break;
  }
  barra->setValue(0);
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  const std::string escuela = argc >= 2 ? argv[1] : "L";
  // A program folder of its own: the working tables are written there.
  const std::filesystem::path carpeta = std::filesystem::temp_directory_path() / "vantorel-bench-pga";
  std::filesystem::remove_all(carpeta);
  std::filesystem::create_directories(carpeta);
  std::string ruta = escuela;
  if (escuela == "L" || escuela == "XL") {
    if (ReservarModelo() != 1) return 1;
    if (escuela == "L") GenerarEscuela(EscuelaGrande());
    else GenerarDatosGrandes();
    ruta = (carpeta / (escuela + ".DAT")).string();
    if (!EscribirCopiaDatos(ruta)) {
      std::fprintf(stderr, "No se puede escribir %s\n", ruta.c_str());
      return 1;
    }
  } else {
    ruta = std::filesystem::absolute(ruta).string();
  }
  QDir::setCurrent(QString::fromStdString(carpeta.string()));

  CrearFormularios();
  MainForm->resize(1280, 900);
  MainForm->show();
  RespuestaDialogo abrir;
  abrir.boton = BotonOk;
  abrir.valor = ruta;
  EncolarRespuesta(abrir);
  auto t0 = Reloj::now();
  MainForm->Item("MAbrirDatos0")->trigger();
  QApplication::processEvents();
  if (!MarcoDatos || ArchivoActual != ruta) {
    std::fprintf(stderr, "No se puede abrir %s\n", ruta.c_str());
    return 1;
  }
  std::printf("%s: %d profesores, %d grupos, %d nombres de asignatura, %d lineas (abierto en %.2f s)\n", ruta.c_str(),
              NumProfesores, NumGrupos, NumNomAsig, NumLineasAsig, Milisegundos(t0) / 1000);

  VistaPrGrAs = 1;
  MarcoDatos->TraducirMarcoDatos();
  // The window's widgets by name, as a user's eye finds them.
  TPaginaPGA* pagina = MarcoDatos->findChild<TPaginaPGA*>("PaginaPGA");
  TRejillaDibujo* tabla = MarcoDatos->findChild<TRejillaDibujo*>("OvcTablePGA");
  t0 = Reloj::now();
  MarcoDatos->findChild<QTabWidget*>("PageControl")->setCurrentWidget(MarcoDatos->findChild<QWidget*>("TabPGA"));
  QApplication::processEvents();
  std::printf("tabla %d x %d celdas; la pagina mostrada por primera vez en %.1f ms\n", EstadoPGA.Filas(),
              EstadoPGA.Columnas(), Milisegundos(t0));
  if (const char* png = std::getenv("VANTOREL_CAPTURA_PNG")) MainForm->grab().save(png);

  std::vector<double> mostrar, ejes, bajando, cruzando;
  for (int i = 0; i < 20; ++i) {
    t0 = Reloj::now();
    pagina->TabPGAShow();
    QApplication::processEvents();
    mostrar.push_back(Milisegundos(t0));
  }
  // Through all six pairs of axes and back to teachers x groups, one axis at a time.
  const std::pair<bool, char> cambios[] = {{false, 'A'}, {true, 'G'}, {false, 'P'}, {true, 'A'}, {false, 'G'}, {true, 'P'}};
  for (int vuelta = 0; vuelta < 3; ++vuelta)
    for (auto [filas, tipo] : cambios) {
      t0 = Reloj::now();
      if (filas) pagina->BFilasPGAClick(tipo);
      else pagina->BColumPGAClick(tipo);
      QApplication::processEvents();
      ejes.push_back(Milisegundos(t0));
    }
  Recorrer(tabla, tabla->verticalScrollBar(), bajando);
  Recorrer(tabla, tabla->horizontalScrollBar(), cruzando);
  Informe("mostrar la pagina", mostrar);
  Informe("cambiar un eje", ejes);
  Informe("pintar una pantalla bajando", bajando);
  Informe("pintar una pantalla cruzando", cruzando);
  DestruirFormularios();
  return 0;
}
