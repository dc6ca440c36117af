// The example school as a head of studies first meets it on a 1366 x 768 screen: opened (its
// settings file sizes the panels) and a teacher's page looked at, a new timetable generated in
// the run dialog, and a group's timetable printed. Each step is
// checked; with VANTOREL_CAPTURAS set to a folder (docs/img for the manual) a picture of
// each is kept there:
//   VANTOREL_CAPTURAS=$PWD/docs/img gui_tests --gtest_filter='CapturasEjemplo.*'
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>
#include <QToolButton>
#include <filesystem>
#include <string>

#include "dataentry/ui/Datos.h"
#include "dataentry/ui/Prefer.h"
#include "generation/Ajustes.h"
#include "generation/Azar.h"
#include "generation/EstadoGeneracion.h"
#include "generation/ui/generar.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "platform/Bombeo.h"
#include "platform/Dialogos.h"
#include "platform/Sonido.h"
#include "platform/ui/ControlesDatos.h"
#include "platform/ui/Modal.h"
#include "platform/ui/ModeloTabla.h"
#include "platform/ui/RejillaDatos.h"
#include "platform/ui/RejillaDibujo.h"
#include "platform/ui/TextoQt.h"
#include "printing/ui/PaginasPdf.h"
#include "shell/ui/Main.h"
#include "shell/ui/ProgramaPrueba.h"
#include "solutions/ui/soluc.h"

namespace fs = std::filesystem;

namespace {

class CapturasEjemplo : public ProgramaPrueba {
 protected:
  void SetUp() override {
    ProgramaPrueba::SetUp();
    AjustesPorDefecto();
    ArrancarVentanas();
    MainForm->resize(1366, 768);
    MainForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
    for (const char* f : {"nodos1.tvw", "nodos2.tvw"})
      fs::copy_file(fs::path(VANTOREL_SOURCE_DIR) / "data" / f, carpeta_.ruta() / f);
    // The example as scripts/run puts it in the program folder: with its settings file.
    for (const char* f : {"Ejemplo.DAT", "Ejemplo.CFG"})
      fs::copy_file(fs::path(VANTOREL_SOURCE_DIR) / "examples" / f, carpeta_.ruta() / f);
    InstalarReproductor([](const std::string&) {});
    InstalarBombeo([] { QCoreApplication::processEvents(); });
    // The pauses before an automatic restart pass as soon as the test moves the clock.
    InstalarFuenteTiempo([this] { return ahora_; });
  }
  void TearDown() override {
    InstalarFuenteTiempo(nullptr);
    InstalarBombeo(nullptr);
    InstalarReproductor(nullptr);
    CerrarVentanas();
    ProgramaPrueba::TearDown();
  }

  static void Capturar(QWidget* w, const char* nombre) {
    if (const char* carpeta = std::getenv("VANTOREL_CAPTURAS")) {
      QCoreApplication::processEvents();
      w->grab().save(QString::fromUtf8(carpeta) + "/" + nombre + ".png");
    }
  }

  // "Todas las sesiones" as the README's first look tells it, on a fixed seed: at the dialog's
  // default power the run stops at a session it cannot place and shows only "Generar" and
  // "Salir"; the dialog tries that session again after the pause, in vain; "Potencia" raised
  // to 4 and "Generar" pressed, the run goes on to its end. The number it shows as not placed.
  QString Generar(uint32_t semilla) {
    QString sinColocar;
    InstalarEjecutorModal([&](QDialog& d) {
      if (auto* g = qobject_cast<TFormGenerar*>(&d)) {
        d.show();
        SembrarAzarCon(semilla);
        EXPECT_EQ(g->TrackBarPotencia->value(), 2);
        g->BGenerar->click();
        auto parada = [g] {
          EXPECT_FALSE(PanelGeneracion.Terminada);
          EXPECT_TRUE(g->labTextoGen->text().contains("NO PUEDO COLOCAR")) << g->labTextoGen->text().toStdString();
          EXPECT_TRUE(g->BGenerar->isVisible() && g->BSalir->isVisible());
          EXPECT_FALSE(g->BParar->isVisible() || g->BSigSes->isVisible());
        };
        parada();
        ahora_ += TiempoParada + 1;
        g->Timer1Timer();  // the pause over, the dialog tries the session again
        parada();
        g->TrackBarPotencia->setValue(4);
        g->BGenerar->click();
        EXPECT_TRUE(PanelGeneracion.Terminada);
        sinColocar = g->findChild<QLabel*>("labSinColSes")->text();
        g->BSalir->click();
      }
      return d.result();
    });
    EncolarBoton(BotonSi);  // " ¿ HACER COMPROBACIONES ? "
    MainForm->Item("MPonerTodas")->trigger();
    InstalarEjecutorModal(nullptr);
    return sinColocar;
  }

  double ahora_ = 1000;
};

// Whether the rectangle `r` of `w` shows whole in the main window: inside `w` and inside every
// widget around it (a page that scrolls, a panel the splitter cuts).
bool SeVeEntero(QWidget* w, QRect r) {
  for (; w && w != MainForm; r.translate(w->pos()), w = w->parentWidget())
    if (!w->rect().contains(r)) return false;
  return true;
}

// The rows of a data grid that show whole.
int FilasVistas(RejillaDatos* rejilla) {
  int vistas = 0;
  for (int f = 0; f < rejilla->Modelo()->rowCount(); ++f)
    vistas += SeVeEntero(rejilla->viewport(), QRect(0, rejilla->rowViewportPosition(f), rejilla->viewport()->width(),
                                                    rejilla->rowHeight(f)));
  return vistas;
}

TEST_F(CapturasEjemplo, AbiertoGeneradoEImpresoEnUnaPantallaDe1366x768) {
  MainForm->AbrirDatos(carpeta_.str() + "/Ejemplo.DAT", false);
  ASSERT_NE(MarcoSoluc, nullptr);
  QCoreApplication::processEvents();
  // The program's first-run panels are 5 pixels; the example's settings file gives the
  // window its use at once. The pages of teachers, groups and rooms show a record's fields
  // whole and five of its lines below them. A teacher of seven lines, the first group and the
  // first room.
  auto* datos = MarcoDatos->findChild<QTabWidget*>("PageControl");
  const struct {
    const char *pagina, *campos, *lineas, *abreviatura, *navegador, *registro;
    int vistas;
  } entidades[] = {{"TabProfes", "Draw3D1", "DBGridAsigProf", "wwDBEditAbrevProf", "wwDBNavigator1", "JOS", 5},
                   {"TabGrupos", "Draw3D2", "DBGridAsigGrup", "wwDBEditAbrevGrup", "wwDBNavigator2", "1A", 5},
                   {"TabAulas", "Draw3D3", "DBGridAsigAula", "wwDBEditAbrevAula", "wwDBNavigator3", "A1", 5}};
  for (const auto& p : entidades) {
    SCOPED_TRACE(p.pagina);
    datos->setCurrentWidget(MarcoDatos->findChild<QWidget*>(p.pagina));
    QCoreApplication::processEvents();
    auto* abreviatura = MarcoDatos->findChild<QLineEdit*>(p.abreviatura);
    auto* navegador = MarcoDatos->findChild<NavegadorDatos*>(p.navegador);
    for (int i = 0; i < 5 && abreviatura->text() != p.registro; ++i) {
      QTest::mouseClick(navegador->Boton(BotonNavegador::Siguiente), Qt::LeftButton);
      QCoreApplication::processEvents();
    }
    ASSERT_EQ(abreviatura->text(), p.registro);
    auto* campos = MarcoDatos->findChild<QWidget*>(p.campos);
    EXPECT_TRUE(SeVeEntero(campos, campos->rect()));
    auto* lineas = MarcoDatos->findChild<RejillaDatos*>(p.lineas);
    ASSERT_GE(lineas->Modelo()->rowCount(), 5);
    EXPECT_GE(FilasVistas(lineas), p.vistas);
  }
  // The timetable under them, of the same teacher ("Sincro"), shows three periods whole...
  datos->setCurrentWidget(MarcoDatos->findChild<QWidget*>("TabProfes"));
  QCoreApplication::processEvents();
  EXPECT_EQ(MarcoSoluc->DBTextAbrevProf->text(), "JOS");
  TRejillaDibujo* horario = MarcoSoluc->DrawGridProf;
  for (int periodo = 1; periodo <= 3; ++periodo) EXPECT_TRUE(horario->CeldaEntera(1, periodo)) << "periodo " << periodo;
  Capturar(MainForm, "ejemplo_abierto");
  // ... and the side panel the four preference grids of the lines page, whole.
  datos->setCurrentWidget(MarcoDatos->findChild<QWidget*>("TabAsig"));
  QCoreApplication::processEvents();
  ASSERT_TRUE(FormPref && FormPref->isVisible());
  QWidget* lateral = FormPref->parentWidget();
  for (QWidget* rejilla : {FormPref->gridPref, FormPref->gridPrefProf, FormPref->gridPrefGrup, FormPref->gridPrefAula})
    EXPECT_LE(rejilla->mapTo(lateral, QPoint(rejilla->width(), 0)).x(), lateral->width()) << ACp1252(rejilla->objectName());
  datos->setCurrentIndex(0);

  EXPECT_EQ(Generar(6), "0");
  ASSERT_NE(MarcoSoluc, nullptr);
  MarcoSoluc->PageControl->setCurrentWidget(MarcoSoluc->TabGrupo);
  MarcoSoluc->FormActivate();
  MarcoSoluc->IrAEntidad(2, 0);
  Capturar(MainForm, "ejemplo_generado");

  // The group's timetable printed alone, through the preview's export to PDF.
  const std::string pdf = carpeta_.str() + "/grupo.pdf";
  std::vector<std::string> mostrados;
  ImprimirPorMenu(pdf, [](QDialog& d) { d.findChild<QCheckBox*>("CBHorActual")->setChecked(true); }, mostrados);
  EXPECT_EQ(mostrados, (std::vector<std::string>{"FormSelecImprimir", "FormPrevisualizar"}));
  const fs::path paginas = carpeta_.ruta() / "paginas";
  fs::create_directories(paginas);
  const std::vector<QImage> impreso = PaginasPdf(QString::fromStdString(pdf), QString::fromStdString(paginas.string()), 100);
  ASSERT_EQ(impreso.size(), 1u);
  EXPECT_GT(Tinta(impreso[0]), 0.02);
  if (const char* carpeta = std::getenv("VANTOREL_CAPTURAS"))
    impreso[0].save(QString::fromUtf8(carpeta) + "/ejemplo_impreso.png");
}

}  // namespace
