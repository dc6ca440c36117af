// The windows the user's manual shows, on the example school at the screen size most schools
// have (1366 x 768): the data-entry pages a user fills in turn and the dialogs of the general
// parameters, the run, the print selection and the cell layout. Each page and dialog must show
// as the manual says; with a folder named in VANTOREL_CAPTURAS_MANUAL the pictures are kept
// there, as the manual's are made:
//   VANTOREL_CAPTURAS_MANUAL=$PWD/docs/img gui_tests --gtest_filter='CapturasManual.*'
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <string>
#include <utility>

#include "dataentry/ui/Datos.h"
#include "exchange/ui/EjemploAbierto.h"
#include "model/Busquedas.h"
#include "platform/ui/TextoQt.h"
#include "solutions/ui/InfoSesion.h"
#include "solutions/ui/SesionesEnVentana.h"
#include "solutions/ui/soluc.h"

namespace {

class CapturasManual : public EjemploAbierto {
 protected:
  void SetUp() override {
    EjemploAbierto::SetUp();
    for (const char* f : {"nodos1.tvw", "nodos2.tvw"})  // the run dialog's conditions tree
      std::filesystem::copy_file(std::string(VANTOREL_SOURCE_DIR) + "/data/" + f, carpeta_.ruta() / f);
    MainForm->resize(1366, 768);
    MainForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
  }

  static void Guardar(QWidget* w, const std::string& nombre) {
    if (const char* carpeta = std::getenv("VANTOREL_CAPTURAS_MANUAL")) {
      EXPECT_TRUE(w->grab().save(QString::fromStdString(std::string(carpeta) + "/" + nombre + ".png")));
    }
  }

  // Runs `orden`, whose dialog is shown at least at `tamano`, kept as picture `nombre` and closed
  // by its button `cerrar`; the name of the dialog shown ("" none).
  static std::string Dialogo(const std::function<void()>& orden, const std::string& nombre,
                             const char* cerrar = "BCancelar", QSize tamano = {}) {
    std::string mostrado;
    InstalarEjecutorModal([&](QDialog& d) {
      mostrado = d.objectName().toStdString();
      d.resize(d.sizeHint().expandedTo(tamano));
      d.show();
      QApplication::processEvents();
      Guardar(&d, nombre);
      if (auto* b = d.findChild<QPushButton*>(cerrar)) b->click();
      return d.result();
    });
    orden();
    InstalarEjecutorModal(nullptr);
    return mostrado;
  }
  static std::function<void()> Menu(const char* orden) {
    return [orden] { MainForm->Item(orden)->trigger(); };
  }
};

TEST_F(CapturasManual, LasPaginasDeDatosDelEjemplo) {
  auto* paginas = MarcoDatos->findChild<QTabWidget*>("PageControl");
  ASSERT_NE(paginas, nullptr);
  const std::pair<const char*, const char*> vistas[] = {
      {"TabNomAsg", "datos-nombres-asig"}, {"TabProfes", "datos-profes"}, {"TabGrupos", "datos-grupos"},
      {"TabAulas", "datos-aulas"},         {"TabAsig", "datos-asignaturas"}, {"TabDepart", "datos-depart"},
      {"TabConex", "datos-conex"}};
  for (const auto& [pagina, nombre] : vistas) {
    QWidget* w = paginas->findChild<QWidget*>(pagina);
    ASSERT_NE(w, nullptr) << pagina;
    ASSERT_TRUE(paginas->isTabVisible(paginas->indexOf(w))) << pagina;
    QTabBar* barra = paginas->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(paginas->indexOf(w)).center());
    QApplication::processEvents();
    EXPECT_EQ(paginas->currentWidget(), w) << pagina;
    Guardar(MainForm, nombre);
  }
}

TEST_F(CapturasManual, LosDialogosParaAnadirDesdeLasPaginas) {
  auto* paginas = MarcoDatos->findChild<QTabWidget*>("PageControl");
  const struct {
    const char *pagina, *boton, *ventana, *nombre, *cerrar;
  } dialogos[] = {{"TabProfes", "BAnadirProfes", "FormAnadirProfes", "anadir-profesores", "BCancelar"},
                  {"TabGrupos", "BAnadirGrupo", "FormAnadirGrupo", "anadir-grupo", "BSalir"}};
  for (const auto& d : dialogos) {
    paginas->setCurrentWidget(paginas->findChild<QWidget*>(d.pagina));
    QApplication::processEvents();
    auto* boton = MarcoDatos->findChild<QPushButton*>(d.boton);
    ASSERT_NE(boton, nullptr) << d.boton;
    EXPECT_EQ(Dialogo([boton] { boton->click(); }, d.nombre, d.cerrar, {900, 560}), d.ventana);
  }
}

TEST_F(CapturasManual, LosDialogosQueElManualExplica) {
  EXPECT_EQ(Dialogo(Menu("MParametrosGenerales"), "parametros-generales"), "FormParaGen");
  EXPECT_EQ(Dialogo(Menu("MPonerTodas"), "generar", "BSalir"), "FormGenerar");
  ASSERT_NE(MarcoSoluc, nullptr);
  MarcoSoluc->PageControl->setCurrentIndex(0);  // a timetable in front: its print selection and cell
  MarcoSoluc->FormActivate();
  EXPECT_EQ(Dialogo(Menu("MImprimir"), "seleccion-imprimir"), "FormSelecImprimir");
  EXPECT_EQ(Dialogo([] { MarcoSoluc->ConfigurarCelda(); }, "conf-celda"), "FormConfCelda");
}

// A group's timetable with the session panel showing a session of a connection.
class CapturaSolucion : public SesionesEnVentana {};

TEST_F(CapturaSolucion, ElPanelDeSesionDeUnaConexion) {
  MainForm->resize(1366, 768);
  int32_t s = 0;
  while (s <= UltimaSesion && !(LineaReal(Sesiones[s]) && Sesiones[s].OrdenUnidad == 0 && Sesiones[s].Posicion >= 0 &&
                                Sesiones[s].Conexion != NO_USADO))
    ++s;
  ASSERT_LE(s, UltimaSesion);
  const TSesion& u = Sesiones[s];
  Mostrar(v->TabGrupo);
  v->IrAEntidad(VISTA_GRUPO, u.Grupo);
  QApplication::processEvents();
  PulsarCelda(u.Posicion);
  ASSERT_NE(FormInfoSesion, nullptr);
  EXPECT_TRUE(FormInfoSesion->isVisible());
  EXPECT_EQ(ACp1252(FormInfoSesion->labGrup->text()), LeerCadena(Grupos[u.Grupo].ABREV));
  EXPECT_TRUE(FormInfoSesion->DGConex->isVisible());  // the connection's lines under their blocks
  if (const char* carpeta = std::getenv("VANTOREL_CAPTURAS_MANUAL")) {
    EXPECT_TRUE(MainForm->grab().save(QString(carpeta) + "/solucion-panel-sesion.png"));
  }
}

}  // namespace
