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
#include <set>

#include "shell/ui/ProgramaPrueba.h"
#include "printing/ui/PaginasPdf.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "model/Busquedas.h"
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
  // The same run as text: every day's name, as the window shows the days, is in it.
  std::string txt = carpeta_.str() + "/grupos.txt";
  Imprimir(MarcoSoluc->TabGrupos, txt);
  std::ifstream f(txt);
  std::string texto((std::istreambuf_iterator<char>(f)), {});
  for (const char* dia : {"Lunes", "Martes", "Miercoles", "Jueves", "Viernes"})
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
  // A selection that leaves no timetable shows a preview of no page, with nothing to print
  // or export.
  mostrados_.clear();
  LimpiarDialogos();
  Imprimir(MarcoSoluc->TabAula, carpeta_.str() + "/nada.pdf",
           [](QDialog& d) { d.findChild<QLineEdit*>("EdAbrevHorarios")->setText("NOEXISTE"); });
  EXPECT_EQ(mostrados_, (std::vector<std::string>{"FormSelecImprimir", "FormPrevisualizar"}));
  for (const PeticionDialogo& p : PeticionesHechas()) EXPECT_NE(p.tipo, TipoDialogo::Mensaje) << p.texto;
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

// The example school opened with its own settings file: a group whose three options are taught
// at once shows all three in the cell, on the screen and in its printed timetable; so does a
// room that holds the three groups of one option.
TEST_F(ImpresionHorarios, TheExamplesCellsHoldEveryOptionTaughtAtOnce) {
  CerrarVentanas();
  ArrancarVentanas();
  fs::copy_file(fs::path(VANTOREL_SOURCE_DIR) / "examples" / "Ejemplo.CFG", carpeta_.ruta() / "Ejemplo.CFG");
  MainForm->AbrirDatos(carpeta_.str() + "/Ejemplo.DAT", false);
  LimpiarDialogos();
  ASSERT_NE(MarcoSoluc, nullptr);
  // A group with the most lines at one hour, and that hour.
  int32_t grupo = -1, casilla = -1;
  size_t mas = 0;
  for (int32_t g = 0; g < NumGrupos; ++g)
    for (int32_t c = 0; c < CasillasUsadas(); c += 2) {
      std::set<int32_t> lineas;
      for (int32_t i = 0; i <= UltimaSesion; ++i)
        if (LineaReal(Sesiones[i]) && Sesiones[i].Grupo == g && Sesiones[i].Posicion == c) lineas.insert(Sesiones[i].Linea);
      if (lineas.size() > mas) mas = lineas.size(), grupo = g, casilla = c;
    }
  ASSERT_GE(mas, 3u);
  std::set<std::string> asignaturas;
  for (int32_t i = 0; i <= UltimaSesion; ++i)
    if (LineaReal(Sesiones[i]) && Sesiones[i].Grupo == grupo && Sesiones[i].Posicion == casilla)
      asignaturas.insert(LeerCadena(NomAsigs[Sesiones[i].Asig].ABREV));
  ASSERT_EQ(asignaturas.size(), mas);

  MarcoSoluc->PageControl->setCurrentWidget(MarcoSoluc->TabGrupo);
  MarcoSoluc->FormActivate();
  MarcoSoluc->IrAEntidad(VISTA_GRUPO, grupo);
  QApplication::processEvents();
  const int32_t dia = casilla / CasillasDia(), hora = casilla % CasillasDia() / 2;
  const std::string celda = MarcoSoluc->TextoCeldaVista(dia + 1, hora - ConfCeldaGrupo.HoraDesde + 2);
  for (const std::string& a : asignaturas) EXPECT_NE(celda.find(a), std::string::npos) << a << " not in " << celda;

  const std::string txt = carpeta_.str() + "/grupo.txt";
  Imprimir(MarcoSoluc->TabGrupo, txt, [](QDialog& d) { d.findChild<QCheckBox*>("CBHorActual")->setChecked(true); });
  std::ifstream f(txt);
  const std::string texto((std::istreambuf_iterator<char>(f)), {});
  for (const std::string& a : asignaturas) EXPECT_NE(texto.find(a), std::string::npos) << a << " not printed";
}

}  // namespace
