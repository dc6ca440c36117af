// Printing the example school's timetables from the solution window as a user does: the
// print command on a timetable tab, the print selection, the preview and its export to PDF,
// whose pages are then looked at as pictures.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>
#include <fstream>

#include "shell/ui/ProgramaPrueba.h"
#include "printing/ui/PaginasPdf.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "platform/Cp1252.h"
#include "platform/Dialogos.h"
#include "platform/ui/Modal.h"
#include "shell/ArchivoDatos.h"
#include "shell/ConfCelda.h"
#include "shell/ui/Main.h"
#include "solutions/VistaHorario.h"
#include "solutions/ui/soluc.h"

namespace fs = std::filesystem;

namespace {

class ImpresionHorarios : public ProgramaPrueba {
 protected:
  void SetUp() override {
    ProgramaPrueba::SetUp();
    ArrancarVentanas();
    fs::copy_file(fs::path(VANTOREL_SOURCE_DIR) / "examples" / "Ejemplo.DAT", carpeta_.ruta() / "Ejemplo.DAT");
    RespuestaDialogo r;
    r.boton = BotonOk;
    r.valor = carpeta_.str() + "/Ejemplo.DAT";
    EncolarRespuesta(r);
    MainForm->Item("MAbrirDatos")->trigger();
    LimpiarDialogos();
  }
  void TearDown() override {
    CerrarVentanas();
    ProgramaPrueba::TearDown();
  }

  // Prints the tab's timetables through the main window's print command; `elegir` fills the
  // print selection before OK; the preview exports them to `pdf`.
  void Imprimir(QWidget* tab, const std::string& pdf, std::function<void(QDialog&)> elegir = {}) {
    ASSERT_NE(MarcoSoluc, nullptr);
    MarcoSoluc->PageControl->setCurrentWidget(tab);
    MarcoSoluc->FormActivate();
    mostrados_.clear();
    ImprimirPorMenu(pdf, elegir, mostrados_);
  }
  std::vector<std::string> mostrados_;
};

TEST_F(ImpresionHorarios, EveryTeachersTimetableComesOutOnPagesToPinOnTheWall) {
  ASSERT_EQ(NumProfesores, 29);
  std::string pdf = carpeta_.str() + "/profesores.pdf";
  Imprimir(MarcoSoluc->TabProfe, pdf);
  EXPECT_EQ(mostrados_, (std::vector<std::string>{"FormSelecImprimir", "FormPrevisualizar"}));
  std::vector<QImage> paginas = PaginasPdf(QString::fromStdString(pdf), QString::fromStdString(carpeta_.str()));
  // Two timetables of six hours on each A4 page, never one cut across two pages.
  EXPECT_EQ(paginas.size(), 15u);
  for (size_t i = 0; i < paginas.size(); ++i) EXPECT_GT(Tinta(paginas[i]), 0.02) << "page " << i + 1;
}

TEST_F(ImpresionHorarios, OnlyTheTimetableOnViewPrintsWhenAsked) {
  std::string txt = carpeta_.str() + "/actual.txt";
  Imprimir(MarcoSoluc->TabProfe, txt, [](QDialog& d) { d.findChild<QCheckBox*>("CBHorActual")->setChecked(true); });
  std::ifstream f(txt);
  std::string texto((std::istreambuf_iterator<char>(f)), {});
  const TEntidad& actual = Profesores[MarcoSoluc->EntidadActual];
  EXPECT_NE(texto.find(Cp1252AUtf8(actual.NOMBRE)), std::string::npos);
  EXPECT_EQ(texto.find('\f'), std::string::npos);  // one page
  EXPECT_EQ(texto.find("N\xC2\xBA"), texto.rfind("N\xC2\xBA"));  // one timetable
}

// A run's occupancy grid shares its rows (the groups) with the solution windows; the teachers'
// page printed after it still prints the teachers.
TEST_F(ImpresionHorarios, TheTeachersPagePrintsTeachersAfterARunPublishedTheGroups) {
  MarcoSoluc->PageControl->setCurrentWidget(MarcoSoluc->TabProfes);
  MarcoSoluc->FormActivate();
  std::vector<int32_t> grupos;
  for (int32_t g = 0; g < NumGrupos; ++g) grupos.push_back(g);
  PublicarFilasEntidades(grupos);  // what the run dialog does when it opens
  std::string txt = carpeta_.str() + "/profes.txt";
  mostrados_.clear();
  ImprimirPorMenu(txt, {}, mostrados_);
  std::ifstream f(txt);
  std::string texto((std::istreambuf_iterator<char>(f)), {});
  for (int32_t p = 0; p < NumProfesores; ++p)
    EXPECT_NE(texto.find(Cp1252AUtf8(LeerCadena(Profesores[p].NOMBRE))), std::string::npos) << p;
}

TEST_F(ImpresionHorarios, AllGroupsInOneGridSlicedAcrossWithEveryDayPrinted) {
  std::string pdf = carpeta_.str() + "/grupos.pdf";
  Imprimir(MarcoSoluc->TabGrupos, pdf);
  std::vector<QImage> paginas = PaginasPdf(QString::fromStdString(pdf), QString::fromStdString(carpeta_.str()));
  ASSERT_GE(paginas.size(), 5u);
  for (size_t i = 0; i < paginas.size(); ++i) EXPECT_GT(Tinta(paginas[i]), 0.02) << "page " << i + 1;
  // The same run as text: every day's name is in it.
  std::string txt = carpeta_.str() + "/grupos.txt";
  Imprimir(MarcoSoluc->TabGrupos, txt);
  std::ifstream f(txt);
  std::string texto((std::istreambuf_iterator<char>(f)), {});
  for (const char* dia : {"LUNES", "MARTES", "MIERCOLES", "JUEVES", "VIERNES"})
    EXPECT_NE(texto.find(dia), std::string::npos) << dia;
}

TEST_F(ImpresionHorarios, CancellingOrSelectingNoTimetablePrintsNothing) {
  MarcoSoluc->PageControl->setCurrentWidget(MarcoSoluc->TabAula);
  MarcoSoluc->FormActivate();
  InstalarEjecutorModal([&](QDialog& d) {
    mostrados_.push_back(d.objectName().toStdString());
    d.findChild<QPushButton*>("BCancelar")->click();
    return d.result();
  });
  MainForm->Item("MImprimir")->trigger();
  EXPECT_EQ(mostrados_, (std::vector<std::string>{"FormSelecImprimir"}));
  // A selection that leaves no timetable says so instead of showing no page.
  mostrados_.clear();
  LimpiarDialogos();
  Imprimir(MarcoSoluc->TabAula, carpeta_.str() + "/nada.pdf",
           [](QDialog& d) { d.findChild<QLineEdit*>("EdAbrevHorarios")->setText("NOEXISTE"); });
  EXPECT_EQ(mostrados_, (std::vector<std::string>{"FormSelecImprimir"}));
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].icono, IconoDialogo::Informacion);
  EXPECT_FALSE(fs::exists(carpeta_.str() + "/nada.pdf"));
}

// The preview of a teacher's timetable at page zoom on a 1366 x 768 screen: the subjects'
// hatched cells show as even tints, not stripes through the letters.
TEST_F(ImpresionHorarios, AtPageZoomTheColouredCellsReadInThePreview) {
  MarcoSoluc->PageControl->setCurrentWidget(MarcoSoluc->TabProfe);
  MarcoSoluc->FormActivate();
  QImage pagina;
  InstalarEjecutorModal([&](QDialog& d) {
    if (d.objectName() == "FormSelecImprimir") {
      d.findChild<QCheckBox*>("CBHorActual")->setChecked(true);
      d.findChild<QPushButton*>("BOK")->click();
    } else if (d.objectName() == "FormPrevisualizar") {
      d.resize(1366, 768);
      d.show();
      QApplication::processEvents();
      d.findChild<QPushButton*>("BPaginaEntera")->click();
      pagina = d.findChild<QLabel*>("ImagenPagina")->pixmap().toImage();
      if (const char* carpeta = std::getenv("VANTOREL_CAPTURAS"))
        d.grab().save(QString(carpeta) + "/vista-previa-pagina.png");
      d.findChild<QPushButton*>("BCerrar")->click();
    }
    return d.result();
  });
  MainForm->Item("MImprimir")->trigger();
  ASSERT_FALSE(pagina.isNull());
  // Coloured pixels, and how many of them stand next to white paper on their left: a hatch
  // at this zoom is lines of colour between white, a tint is colour next to colour.
  int coloreados = 0, rayas = 0;
  for (int y = 0; y < pagina.height(); ++y)
    for (int x = 1; x < pagina.width(); ++x) {
      const QColor c = pagina.pixelColor(x, y);
      if (c.hsvSaturation() < 20 || c.value() < 100) continue;  // paper, greys and text
      ++coloreados;
      rayas += pagina.pixelColor(x - 1, y) == QColor(Qt::white);
    }
  EXPECT_GT(coloreados, 500);
  EXPECT_LT(rayas, coloreados / 20) << rayas << " of " << coloreados;
}

}  // namespace
