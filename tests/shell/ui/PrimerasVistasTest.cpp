// The first layouts of a fresh program on the screens schools use: opening the example school
// and starting a new data set both show the data pane and the timetable pane at a useful
// size, and the side panel leaves the data pane most of the width.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <filesystem>
#include <string>

#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "platform/ui/Modal.h"
#include "shell/ui/Main.h"
#include "ProgramaPrueba.h"

namespace {

struct Pantalla {
  int ancho, alto;
};
const Pantalla kPantallas[] = {{1366, 768}, {1920, 1080}};

}  // namespace

class PrimerasVistas : public ProgramaPrueba, public ::testing::WithParamInterface<Pantalla> {
 protected:
  void SetUp() override {
    ProgramaPrueba::SetUp();
    ArrancarVentanas();
    // As the program starts: created at its own size, then given the whole screen.
    MainForm->resize(GetParam().ancho, GetParam().alto);
    MainForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
  }
  void TearDown() override {
    CerrarVentanas();
    ProgramaPrueba::TearDown();
  }

  // Both panes of the left side at least a third of its height, the timetable pane able to
  // show a whole day; the data pane at least two thirds of the width and the side panel
  // not collapsed.
  static void AmbosPanelesUtiles(const char* cuando) {
    const QList<int> alto = MainForm->SplitHor->sizes(), ancho = MainForm->SplitVert->sizes();
    const int total = alto.value(0) + alto.value(1);
    SCOPED_TRACE(cuando);
    EXPECT_GE(alto.value(1) * 3, total) << "timetable " << alto.value(1) << " of " << total;
    EXPECT_GE(alto.value(0) * 3, total) << "data " << alto.value(0) << " of " << total;
    EXPECT_GE(alto.value(1), 300);
    EXPECT_GE(ancho.value(0) * 3, (ancho.value(0) + ancho.value(1)) * 2)
        << "data " << ancho.value(0) << ", side " << ancho.value(1);
    EXPECT_GE(ancho.value(1), 150);
  }
};

TEST_P(PrimerasVistas, AlAbrirElEjemploSeVenLosDatosYElHorario) {
  const std::string ejemplo = carpeta_.str() + "/Ejemplo.DAT";
  std::filesystem::copy_file(std::string(VANTOREL_SOURCE_DIR) + "/examples/Ejemplo.DAT", ejemplo);
  MainForm->AbrirDatos(ejemplo, false);
  AmbosPanelesUtiles("example opened");
}

TEST_P(PrimerasVistas, UnHorarioNuevoTambien) {
  InstalarEjecutorModal([](QDialog& d) {
    d.findChild<QPushButton*>("BCancelar")->click();
    return d.result();
  });
  MainForm->FileNew();
  AmbosPanelesUtiles("new data set");
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PrimerasVistas, ::testing::ValuesIn(kPantallas),
                         [](const auto& info) {
                           return std::to_string(info.param.ancho) + "x" + std::to_string(info.param.alto);
                         });
