// The main window over the example school: its side panel on every page of the data, the
// panels laid out again by the data checks of a new solution, and no backup while a run's
// dialog exists.
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "dataentry/ui/VentanaDatosPrueba.h"
#include "shell/Configuracion.h"
#include "shell/Respaldo.h"

namespace {

class VentanaPrincipalEjemplo : public VentanaDatos {};

}  // namespace

// The side panel keeps the width it is given (the window's width - 500, or the width kept in
// the settings) on every page, with its side window or blank, and a side window docked in it
// takes its width.
TEST_F(VentanaPrincipalEjemplo, ElPanelLateralGuardaSuAnchoEnTodasLasPaginas) {
  MainForm->resize(1366, 768);
  QApplication::processEvents();
  const struct {
    int32_t guardado, esperado;
  } casos[] = {{0, 1366 - 500}, {400, 400}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.guardado);
    AnchoPanelInfo = c.guardado;  // as the program settings gave it
    ModificacionDatos = SolucionModificada = 0;
    Abrir("MAbrirDatos0");
    auto* paginas = Control<QTabWidget>(MarcoDatos, "PageControl");
    for (int i = 0; i < paginas->count(); ++i) {
      QWidget* pagina = paginas->widget(i);
      SCOPED_TRACE(pagina->objectName().toStdString());
      paginas->setCurrentWidget(pagina);
      QApplication::processEvents();
      EXPECT_EQ(MainForm->AnchoPanelInfoActual(), c.esperado);
      for (QWidget* lateral : MainForm->PanelInfo->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (lateral->isVisible())
          EXPECT_EQ(lateral->width(), MainForm->PanelInfo->contentsRect().width()) << lateral->objectName().toStdString();
      Capturar(("panel_" + std::to_string(c.guardado) + "_" + pagina->objectName().toStdString()).c_str());
    }
  }
}

// While the example school is read the status line says so with the file's path, under the
// hourglass, and the meter follows its sessions; then the line is empty and the meter at 0.
TEST_F(VentanaPrincipalEjemplo, AbrirMuestraTrabajandoYElProgreso) {
  std::vector<int> valores;
  std::vector<QString> textos;
  bool espera = true;
  QObject::connect(MainForm->OvcMeter1, &QProgressBar::valueChanged, [&](int v) {
    valores.push_back(v);
    textos.push_back(Control<QLabel>(MainForm, "PanelEstado")->text());
    espera = espera && QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
  });
  Abrir("MAbrirDatos0");
  ASSERT_FALSE(valores.empty());
  EXPECT_GT(*std::max_element(valores.begin(), valores.end()), 90);
  EXPECT_EQ(valores.back(), 0);
  EXPECT_EQ(textos.front(), " - Trabajando . . .: " + DesdeRuta(Ruta()));
  EXPECT_TRUE(espera);
  EXPECT_EQ(Control<QLabel>(MainForm, "PanelEstado")->text(), "");
  EXPECT_EQ(MainForm->OvcMeter1->value(), 0);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A new solution runs the data checks, which lay the panels out for their list: errors listed
// before (the solution panel collapsed) and none now give the solution panel its height back.
TEST_F(VentanaPrincipalEjemplo, LasComprobacionesDeUnaSolucionNuevaRecolocanLosPaneles) {
  Abrir("MAbrirDatos0");
  AlturaSolGuardada = 300;
  HayErrores = 1;
  MainForm->AjustarPaneles();
  ASSERT_EQ(MainForm->AltoPanelSolActual(), 0);
  ModificacionDatos = SolucionModificada = 0;
  EncolarBoton(BotonSi);  // "La solución actual será eliminada. ¿Continuar?"
  MainForm->Item("MNuevaSol")->trigger();
  EXPECT_EQ(HayErrores, 0);
  EXPECT_EQ(MainForm->AltoPanelSolActual(), 300);
}

// No backup is written while the run dialog exists (it may wait in a pause between sessions);
// the interval then starts again.
TEST_F(VentanaPrincipalEjemplo, NoHayCopiaDeSeguridadMientrasExisteElDialogoDeGeneracion) {
  Abrir("MAbrirDatos0");
  MinutosRespaldo = 1;
  const auto copia = std::filesystem::current_path() / "RESPALDO.DAT";
  {
    TFormGenerar dialogo(MainForm);
    FormGenerar = &dialogo;
    MainForm->RelojRespaldo->UltimoTic = MainForm->RelojRespaldo->UltimaCopia = 0;
    MainForm->AplicacionInactiva();
    EXPECT_FALSE(std::filesystem::exists(copia));
    FormGenerar = nullptr;
  }
  MainForm->RelojRespaldo->UltimoTic = MainForm->RelojRespaldo->UltimaCopia = 0;
  MainForm->AplicacionInactiva();
  EXPECT_TRUE(std::filesystem::exists(copia));
  MinutosRespaldo = 10;
}
