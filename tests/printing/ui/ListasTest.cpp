// Printing the example school's lists as a user does: the print command on a page of the
// data-entry or the solution window (or the menu's subject timetable), the paper dialog, the
// preview and its export to PDF, whose pages are then looked at as pictures: none blank,
// nothing printed in the margins. With VANTOREL_CAPTURAS set to a folder, the first page of
// every list is kept there as a picture.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <cstdlib>
#include <filesystem>

#include "exchange/ui/EjemploAbierto.h"
#include "printing/ui/PaginasPdf.h"
#include "dataentry/ui/Datos.h"
#include "model/Busquedas.h"
#include "model/Palabras.h"
#include "generation/TablaInciden.h"
#include "printing/Listasc.h"
#include "printing/ui/Listas.h"
#include "shell/Modulo.h"
#include "solutions/ui/soluc.h"
#include "support/Controles.h"

namespace fs = std::filesystem;

namespace {

class ImpresionListas : public EjemploAbierto {
 protected:
  void TearDown() override {
    CuadroPGADatos = nullptr;
    EjemploAbierto::TearDown();
  }
  // Runs `orden` (the print command by default) and answers the paper dialog (landscape
  // when asked) and the preview, which exports the report to "<nombre>.pdf"; the names of the
  // windows shown are kept in mostrados_. The pages of the PDF as pictures.
  std::vector<QImage> Imprimir(const std::string& nombre, bool apaisada = false, const char* orden = "MImprimir",
                               const std::function<void(QDialog&)>& otro = {}) {
    const fs::path carpeta = carpeta_.ruta() / nombre;
    fs::create_directories(carpeta);
    const std::string pdf = (carpeta / (nombre + ".pdf")).string();
    mostrados_.clear();
    InstalarEjecutorModal([&](QDialog& d) {
      mostrados_.push_back(d.objectName().toStdString());
      if (d.objectName() == "FormConfImp") {
        if (apaisada) d.findChild<QRadioButton*>("RGOrienta1")->setChecked(true);
        d.findChild<QPushButton*>("BOK")->click();
      } else if (d.objectName() == "FormPrevisualizar") {
        ExportarVista(d, pdf);
        d.findChild<QPushButton*>("BCerrar")->click();
      } else if (otro) {
        otro(d);
      } else {
        d.reject();  // not expected: shown, and closed
      }
      return d.result();
    });
    if (orden) MainForm->Item(orden)->trigger();
    else ImprimirInforme(TipoInforme::Listas, contexto_, MainForm);
    InstalarEjecutorModal(nullptr);
    if (!fs::exists(pdf)) return {};
    std::vector<QImage> paginas = PaginasPdf(QString::fromStdString(pdf), QString::fromStdString(carpeta.string()), 40);
    if (const char* capturas = std::getenv("VANTOREL_CAPTURAS"); capturas && !paginas.empty()) {
      fs::create_directories(carpeta / "nitidas");
      std::vector<QImage> nitidas =
          PaginasPdf(QString::fromStdString(pdf), QString::fromStdString((carpeta / "nitidas").string()), 100);
      if (!nitidas.empty()) nitidas[0].save(QString::fromStdString(std::string(capturas) + "/lista_" + nombre + ".png"));
    }
    return paginas;
  }
  // Every page holds something under its header (from `bajo` of its height on, at least `tinta`
  // of it inked) and nothing within 8 mm of the paper's edges.
  static void Revisar(const std::vector<QImage>& paginas, const std::string& nombre, size_t minimo = 1,
                      double bajo = 0.15, double tinta = 0.002) {
    ASSERT_GE(paginas.size(), minimo) << nombre;
    for (size_t i = 0; i < paginas.size(); ++i) {
      EXPECT_GT(TintaEntre(paginas[i], bajo, 1.0), tinta) << nombre << " page " << i + 1;
      EXPECT_TRUE(BordesLimpios(paginas[i], 40, 8)) << nombre << " page " << i + 1;
    }
  }
  void EnDatos(QWidget* pagina) {
    ASSERT_NE(MarcoDatos, nullptr);
    MarcoDatos->PonerPagina(pagina);
    MarcoDatos->PageControlEnter();
  }
  void EnSoluc(QWidget* pagina, QWidget* otros = nullptr) {
    ASSERT_NE(MarcoSoluc, nullptr);
    MarcoSoluc->PageControl->setCurrentWidget(pagina);
    if (otros) MarcoSoluc->PageControlOtros->setCurrentWidget(otros);
    MarcoSoluc->FormActivate();
  }
  std::vector<std::string> mostrados_;
  ContextoImpresion contexto_;  // of a list printed without a menu command
};

TEST_F(ImpresionListas, TheDataEntryTablesPrintAsListsWithTheirColumnTitlesOnEveryPage) {
  EnDatos(Control(MarcoDatos, "TabNomAsg"));
  Revisar(Imprimir("nomasg"), "nomasg");
  EXPECT_EQ(mostrados_, (std::vector<std::string>{"FormConfImp", "FormPrevisualizar"}));
  EnDatos(Control(MarcoDatos, "TabAsig"));
  // The example's lines: many pages, portrait and landscape.
  Revisar(Imprimir("asig"), "asig", 5);
  Revisar(Imprimir("asig_apaisada", true), "asig_apaisada", 5);
  for (auto [pagina, nombre] : {std::pair{Control(MarcoDatos, "TabProfes"), "prof"}, {Control(MarcoDatos, "TabGrupos"), "grup"},
                                {Control(MarcoDatos, "TabAulas"), "aula"}}) {
    EnDatos(pagina);
    RespuestaDialogo no;
    no.boton = BotonNo;
    EncolarRespuesta(no);  // "¿Incluir lista de asignaturas?" No: the plain list
    Revisar(Imprimir(nombre), nombre);
  }
  EnDatos(Control(MarcoDatos, "TabAsigProf"));
  // The example shares only Educación Física among teachers: four rows, a tenth of a full page.
  Revisar(Imprimir("asigprof"), "asigprof", 1, 0.15, 0.0005);
  // With the incidents window in front, its incidents.
  for (int linea = 1; linea <= 40; ++linea)
    AnadirFilaInciden(DirPrograma, linea,
                      "El profesor de la l\xEDnea " + std::to_string(linea) +
                          " no se ha podido determinar: ninguno de los profesores de su asignatura compartida tiene "
                          "grupos libres ni horas en las que dar la sesi\xF3n sin chocar con otra");
  contexto_.incidenciasActiva = true;
  Revisar(Imprimir("incidencias", false, nullptr), "incidencias");
  // Cancelling the paper dialog shows nothing.
  EnDatos(Control(MarcoDatos, "TabNomAsg"));
  mostrados_.clear();
  InstalarEjecutorModal([&](QDialog& d) {
    mostrados_.push_back(d.objectName().toStdString());
    d.findChild<QPushButton*>("BitBtn1")->click();
    return d.result();
  });
  MainForm->Item("MImprimir")->trigger();
  EXPECT_EQ(mostrados_, (std::vector<std::string>{"FormConfImp"}));
}

TEST_F(ImpresionListas, TeachersWithTheirSubjectsConnectionsAndPreferenceCount) {
  EnDatos(Control(MarcoDatos, "TabProfes"));
  RespuestaDialogo si;
  si.boton = BotonSi;
  EncolarRespuesta(si);
  // One page per teacher.
  // (a teacher without lines: its name and the column titles)
  Revisar(Imprimir("estructura"), "estructura", size_t(NumProfesores), 0.06);

  EnDatos(Control(MarcoDatos, "TabConex"));
  Revisar(Imprimir("conexiones"), "conexiones");

  // The preference summary of the teachers, as the page's button counts it.
  EnDatos(Control(MarcoDatos, "TabResPref"));
  Control<QPushButton>(MarcoDatos, "BPrefProf")->click();
  ASSERT_GT(Control<QTableWidget>(MarcoDatos, "SGResPref")->rowCount(), 3);
  Revisar(Imprimir("recuento"), "recuento");
}

TEST_F(ImpresionListas, TheCrossTablePrintsWhatTheWindowGivesInSlicesAcrossThePaper) {
  VistaPrGrAs = 1;
  Control<QTabWidget>(MarcoDatos, "PageControl")->setTabVisible(Control<QTabWidget>(MarcoDatos, "PageControl")->indexOf(Control(MarcoDatos, "TabPGA")), true);
  EnDatos(Control(MarcoDatos, "TabPGA"));
  // Without a table given by the window, the command says it is not there yet.
  CuadroPGADatos = nullptr;
  LimpiarDialogos();
  EXPECT_TRUE(Imprimir("sin_cuadro").empty());
  EXPECT_TRUE(mostrados_.empty());
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  // Shown, the page lays out teachers against groups, each cell holding the last line of its
  // pair, and gives that table to print.
  EnDatos(Control(MarcoDatos, "TabNomAsg"));
  EnDatos(Control(MarcoDatos, "TabPGA"));
  ASSERT_TRUE(CuadroPGADatos);
  // The example's 16 groups fit across A4 (the slices across are the list engine's own test).
  Revisar(Imprimir("cuadro"), "cuadro");
}

TEST_F(ImpresionListas, TheSolutionWindowsReportsPrintTheirTables) {
  // Each page fills its report table from the timetable when it is shown.
  EnSoluc(MarcoSoluc->TabColocadas);
  EXPECT_EQ(MarcoSoluc->TipoInforme, "colocadas");
  Revisar(Imprimir("colocadas"), "colocadas", 10);
  for (auto [pagina, nombre] : {std::pair{MarcoSoluc->TabInfHorProf, "infoprof"}, {MarcoSoluc->TabProfDisp, "profdisp"},
                                {MarcoSoluc->TabAulasDisp, "aulasdisp"}}) {
    EnSoluc(MarcoSoluc->TabOtros, pagina);
    Revisar(Imprimir(nombre), nombre);
  }
  // No session is marked in the example school: the preview shows no page, and nothing is
  // written.
  EnSoluc(MarcoSoluc->TabOtros, MarcoSoluc->TabMarcadas);
  EXPECT_EQ(MarcoSoluc->TipoInforme, "marcadas");
  LimpiarDialogos();
  EXPECT_TRUE(Imprimir("marcadas").empty());
  EXPECT_EQ(mostrados_, (std::vector<std::string>{"FormConfImp", "FormPrevisualizar"}));
  for (const PeticionDialogo& p : PeticionesHechas()) EXPECT_NE(p.tipo, TipoDialogo::Mensaje) << p.texto;
}

// The subject is found by its name in the search of the picker, its week written to
// horarioasig.dbf in the program folder and printed.
TEST_F(ImpresionListas, OneSubjectsTimetableFromTheMenu) {
  const std::string abrev = LeerCadena(NomAsigs[0].ABREV), nombre = LeerCadena(NomAsigs[0].NOMBRE);
  const fs::path tabla = fs::path(DirPrograma) / "horarioasig.dbf";
  ASSERT_FALSE(fs::exists(tabla));
  QString elegida;
  std::vector<QImage> paginas = Imprimir("asignatura", false, "MHorarioAsignat", [&](QDialog& d) {
    if (d.objectName() == "wwLookupDialogAsig") {
      EXPECT_EQ(d.windowTitle(), "Nombres de asignaturas");
      d.findChild<QComboBox*>("CBCampo")->setCurrentIndex(1);  // by name
      d.findChild<QLineEdit*>("EdBuscar")->setText(QString::fromLatin1(nombre.c_str()));
      d.findChild<QPushButton*>("BOK")->click();
      return;
    }
    ASSERT_EQ(d.objectName(), "FormSelecAsig");
    d.findChild<QPushButton*>("BBuscar")->click();
    elegida = d.findChild<QComboBox*>("wwDBLookupCombo1")->currentText();
    d.findChild<QPushButton*>("BOK")->click();
  });
  EXPECT_EQ(elegida, QString::fromLatin1(abrev.c_str()));
  EXPECT_EQ(mostrados_, (std::vector<std::string>{"FormSelecAsig", "wwLookupDialogAsig", "FormPrevisualizar"}));
  EXPECT_TRUE(fs::exists(tabla));
  Revisar(paginas, "asignatura");
  EXPECT_GT(paginas[0].width(), paginas[0].height());
  // An abbreviation no subject has closes the dialog and prints nothing.
  EXPECT_TRUE(Imprimir("ninguna", false, "MHorarioAsignat", [](QDialog& d) {
                d.findChild<QComboBox*>("wwDBLookupCombo1")->setEditText("NOEXISTE");
                d.findChild<QPushButton*>("BOK")->click();
              }).empty());
  EXPECT_EQ(mostrados_, (std::vector<std::string>{"FormSelecAsig"}));
}

}  // namespace
