// The first layouts of a fresh program on the screens schools use: opening the example school
// keeps the panels of the first-run settings (5 pixels, inside the window), a new data set
// gives the side panel the window's width - 500 and the timetables half the height below the
// tool bar.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QFrame>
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

  static void Paneles(const char* cuando, int lateral, int soluciones) {
    SCOPED_TRACE(cuando);
    EXPECT_EQ(MainForm->AnchoPanelInfoActual(), lateral);
    EXPECT_EQ(MainForm->AltoPanelSolActual(), soluciones);
  }
};

TEST_P(PrimerasVistas, AlAbrirElEjemploSeVenLosDatosYElHorario) {
  const std::string ejemplo = carpeta_.str() + "/Ejemplo.DAT";
  std::filesystem::copy_file(std::string(VANTOREL_SOURCE_DIR) + "/examples/Ejemplo.DAT", ejemplo);
  MainForm->AbrirDatos(ejemplo, false);
  Paneles("example opened", 5, 5);
}

TEST_P(PrimerasVistas, UnHorarioNuevoTambien) {
  InstalarEjecutorModal([](QDialog& d) {
    d.findChild<QPushButton*>("BCancelar")->click();
    return d.result();
  });
  MainForm->FileNew();
  Paneles("new data set", GetParam().ancho - 500, (GetParam().alto - MainForm->PanelSBAbrir->height()) / 2);
}

INSTANTIATE_TEST_SUITE_P(Pantallas, PrimerasVistas, ::testing::ValuesIn(kPantallas),
                         [](const auto& info) {
                           return std::to_string(info.param.ancho) + "x" + std::to_string(info.param.alto);
                         });
