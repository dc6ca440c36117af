// A new timetable for the example school made as a user makes it: the data set opened in the
// main window, "Todas las sesiones", Generar, and the dialog left to its timer, which resumes
// the run after each ring that finds no place. The run must end, its clocks stop at the end,
// the status line tells what was placed, and it places what a run without a dialog places
// with the same seed.
//
// A picture of the dialog at the end of the run:
//   VANTOREL_CAPTURA_GENERAR=generar.png gui_tests --gtest_filter='GenerarEjemplo.*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <vector>

#include "generation/Ajustes.h"
#include "generation/Azar.h"
#include "generation/EstadoGeneracion.h"
#include "generation/Modos.h"
#include "generation/ui/generar.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "platform/Bombeo.h"
#include "platform/Dialogos.h"
#include "platform/Sonido.h"
#include "shell/ui/Main.h"
#include "exchange/ui/EjemploAbierto.h"

namespace {

class GenerarEjemplo : public EjemploAbierto {
 protected:
  void SetUp() override {
    EjemploAbierto::SetUp();
    HayErrores = 0;
    for (const char* f : {"nodos1.tvw", "nodos2.tvw"})
      std::filesystem::copy_file(std::string(VANTOREL_SOURCE_DIR) + "/data/" + f, carpeta_.ruta() / f);
    InstalarReproductor([this](const std::string& ruta) { fallos += ruta.ends_with("nopuedo.wav"); });
    InstalarBombeo([] { QCoreApplication::processEvents(); });
    // The clocks go only when the test moves them: a pause passes at once.
    InstalarFuenteTiempo([this] { return ahora; });
  }
  void TearDown() override {
    InstalarFuenteTiempo(nullptr);
    InstalarReproductor(nullptr);
    InstalarBombeo(nullptr);
    EjemploAbierto::TearDown();
  }

  static std::vector<int32_t> Posiciones() {
    std::vector<int32_t> p;
    for (int32_t i = 0; i <= UltimaSesion; ++i) p.push_back(Sesiones[i].Posicion);
    return p;
  }

  double ahora = 1000;
  int fallos = 0;
};

TEST_F(GenerarEjemplo, ElDialogoSigueTrasLosFallosHastaElFinComoSinDialogo) {
  int reanudaciones = 0;
  const bool mostrado = Orden("MPonerTodas", [&](QDialog& d) {
    if (d.objectName() != "FormGenerar") return;  // the incidents list, when there is one
    auto& g = static_cast<TFormGenerar&>(d);
    SembrarAzarCon(1);
    ahora += 1;  // Generar pressed a second after the dialog opened
    g.BGenerar->click();
    EXPECT_GT(fallos, 0);  // at the default power some ring finds no place
    while (!PanelGeneracion.Terminada && reanudaciones < 200) {
      ahora += TiempoParada + 1;  // the pause passes; the timer resumes the run
      g.Timer1Timer();
      ++reanudaciones;
    }
    EXPECT_TRUE(g.findChild<QLabel*>("labTextoGen")->text().contains("F I N"));
    EXPECT_EQ(g.findChild<QLabel*>("labSinColSes")->text(), QString::number(ContarNoColocadas()));
    EXPECT_EQ(g.findChild<QLabel*>("labTotSes")->text(), QString::number(UltimaSesion + 1));
    // The run is over: a minute later its clocks still show the time it ended at.
    const QString total = g.OvcClockTotal->text(), sesion = g.OvcClockSesion->text();
    ahora += 60;
    g.Timer1Timer();
    EXPECT_EQ(g.OvcClockTotal->text(), total);
    EXPECT_EQ(g.OvcClockSesion->text(), sesion);
    g.BSalir->click();
  }, "VANTOREL_CAPTURA_GENERAR");
  EXPECT_TRUE(mostrado);
  ASSERT_TRUE(PanelGeneracion.Terminada) << reanudaciones << " restarts";
  const std::vector<int32_t> conDialogo = Posiciones();
  const int32_t sinColocar = ContarNoColocadas();
  EXPECT_LT(sinColocar, 10);  // of 813
  EXPECT_EQ(reanudaciones, fallos);  // each failure resumed once, after its pause
  // After Salir the status line tells how the run left the timetable.
  int32_t reales = 0;
  for (int32_t i = 0; i <= UltimaSesion; ++i) reales += LineaReal(Sesiones[i]);
  EXPECT_EQ(MainForm->PanelEstado->text(), QString("Sesiones colocadas: %1. Sin colocar: %2.")
                                               .arg(reales - sinColocar)
                                               .arg(sinColocar));

  EncolarBoton(BotonNo);  // the new timetable is not saved
  SembrarAzarCon(1);
  GenerarSinDialogo("PonerTodas", REINTENTOS_ANILLO);
  EXPECT_EQ(ContarNoColocadas(), sinColocar);
  EXPECT_EQ(Posiciones(), conDialogo);
}

}  // namespace
