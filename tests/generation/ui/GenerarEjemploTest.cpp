// A new timetable for the example school made as a user makes it: the data set opened in the
// main window, "Todas las sesiones", Generar, and the dialog left to its timer, which resumes
// the run at each ring that finds no place, however often it fails, until the user skips it
// with "Saltar Sesión" while it is tried again. The run must end and its clocks stop at the
// end.
//
// A picture of the dialog at the end of the run:
//   VANTOREL_CAPTURA_GENERAR=generar.png gui_tests --gtest_filter='GenerarEjemplo.*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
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
#include "model/Busquedas.h"
#include "model/Regenerar.h"
#include "shell/ui/Main.h"
#include "dataentry/ui/Datos.h"
#include "exchange/ui/EjemploAbierto.h"

namespace {

class GenerarEjemplo : public EjemploAbierto {
 protected:
  void SetUp() override {
    EjemploAbierto::SetUp();
    HayErrores = 0;
    AjustesPorDefecto();  // the window's default settings, whatever an earlier run left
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

  double ahora = 1000;
  int fallos = 0;
};

TEST_F(GenerarEjemplo, ElDialogoReintentaCadaFalloHastaQueSeSaltaYLlegaAlFin) {
  int reanudaciones = 0, saltos = 0;
  const bool mostrado = Orden("MPonerTodas", [&](QDialog& d) {
    if (d.objectName() != "FormGenerar") return;  // the incidents list, when there is one
    auto& g = static_cast<TFormGenerar&>(d);
    SembrarAzarCon(1);
    ahora += 1;  // Generar pressed a second after the dialog opened
    g.BGenerar->click();
    EXPECT_GT(fallos, 0);  // at the default power some ring finds no place
    // The user skips a ring once it has failed six times in a row, as soon as the search
    // lets the window answer while it is tried again.
    int32_t anillo = -1;
    int seguidos = 0;
    bool saltar = false;
    InstalarBombeo([&] {
      if (saltar && g.BSigSes->isVisible()) {
        saltar = false;
        ++saltos;
        g.BSigSes->click();
      }
      QCoreApplication::processEvents();
    });
    while (!PanelGeneracion.Terminada && reanudaciones < 300) {
      seguidos = UltimaSesionTratada == anillo ? seguidos + 1 : 1;
      anillo = UltimaSesionTratada;
      saltar = seguidos >= 6;
      ahora += TiempoParada + 1;  // the pause passes; the timer resumes the run at that ring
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
  const int32_t sinColocar = ContarNoColocadas();
  EXPECT_LT(sinColocar, 10);  // of 614
  EXPECT_EQ(reanudaciones, fallos);  // each failure resumed once, after its pause
  EXPECT_GT(saltos, 0);  // some ring kept failing until it was skipped
  // Closing the dialog writes no count of its own into the status line.
  EXPECT_FALSE(MainForm->PanelEstado->text().contains("colocadas")) << MainForm->PanelEstado->text().toStdString();
}

// When the checks refuse a new timetable, the run dialog closes and the data-entry window is
// brought back (from the model), with the findings listed under it.
TEST_F(GenerarEjemplo, SiLasComprobacionesLaRehusanSeMuestranLosDatos) {
  // The first line may only be taught in fewer half hours than it has: a warning with a row.
  TLineaAsig& linea = LineasAsig[0];
  const int h = HorasAMedias(linea.NHORAS);
  ASSERT_GT(h, 2);
  for (int c = 0; c < NumDias * HorasDia * 2; ++c) linea.Cuadro[c] = c < h - 2 ? '.' : 'x';
  MarcoDatos->EscribirTablaAsig();
  MarcoDatos->setWindowState(Qt::WindowMinimized);
  EncolarBoton(BotonSi);  // " ¿ HACER COMPROBACIONES ? "
  bool cerrado = false;
  EXPECT_TRUE(Orden("MPonerTodas", [&](QDialog& d) {
    if (d.objectName() != "FormGenerar") return;
    static_cast<TFormGenerar&>(d).BGenerar->click();
    cerrado = PanelGeneracion.ResultadoModal == 2;
  }));
  EXPECT_TRUE(cerrado);
  EXPECT_FALSE(PanelGeneracion.Terminada);
  EXPECT_EQ(HayErrores, 1);
  ASSERT_NE(MarcoDatos, nullptr);
  EXPECT_EQ(MarcoDatos->windowState(), Qt::WindowNoState);
}

// A regeneration drives the progress meter of the main window's status line through its
// phases and leaves it at 0.
TEST_F(GenerarEjemplo, LaRegeneracionMueveElMedidorDeLaVentanaPrincipal) {
  std::vector<int> valores;
  QObject::connect(MainForm->OvcMeter1, &QProgressBar::valueChanged, [&](int v) { valores.push_back(v); });
  ASSERT_TRUE(SolucionEnMemoria);
  EXPECT_EQ(Regenerar(), 1);
  ASSERT_FALSE(valores.empty());
  EXPECT_GT(*std::max_element(valores.begin(), valores.end()), 0);
  EXPECT_EQ(MainForm->OvcMeter1->value(), 0);
}

}  // namespace
