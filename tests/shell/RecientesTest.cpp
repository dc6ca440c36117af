// The recent-files list.
#include "shell/Recientes.h"

#include <gtest/gtest.h>

#include "shell/ArchivoDatos.h"

namespace {

// ActualizarHistoria works from ArchivoActual, so the path is set first; the same call also moves
// CarpetaDatos, which the tests check afterwards.
void Abrir(const std::string& ruta) {
  ArchivoActual = ruta;
  ActualizarHistoria();
}

std::vector<std::string> Menu() { return RutasHistoria(); }

class RecientesTest : public ::testing::Test {
 protected:
  // HistoriaArchivos is global, so it is emptied before each test; otherwise entries left by an
  // earlier test would change every list checked here.
  void SetUp() override { HistoriaArchivos = {}; }
};

}  // namespace

TEST_F(RecientesTest, LosCincoUltimosSinRepetir) {
  EXPECT_TRUE(Menu().empty());
  for (const char* n : {"A", "B", "C", "D", "E", "F"}) Abrir(std::string("/h/") + n + ".dat");
  // Six opens go into five places: A falls off, and the paths come back in lower case, newest
  // first.
  EXPECT_EQ(Menu(), (std::vector<std::string>{"/h/f.dat", "/h/e.dat", "/h/d.dat", "/h/c.dat", "/h/b.dat"}));
  // "/h/B.dat" matches "/h/b.dat" when case is ignored, so it moves to the front instead of
  // appearing twice.
  Abrir("/h/B.dat");
  EXPECT_EQ(Menu(), (std::vector<std::string>{"/h/b.dat", "/h/f.dat", "/h/e.dat", "/h/d.dat", "/h/c.dat"}));
  Abrir("/h/b.DAT");  // the newest again: nothing changes
  EXPECT_EQ(Menu().size(), 5u);
  EXPECT_EQ(Menu()[1], "/h/f.dat");
  EXPECT_EQ(CarpetaDatos, "/h");
}

TEST_F(RecientesTest, LoQueNoEntraEnLaLista) {
  Abrir("/Datos/X.DAT");
  EXPECT_EQ(Menu(), std::vector<std::string>{"/datos/x.dat"});
  // Each of these paths stays out of the list: one under a folder named "nube" in any case, one
  // with another extension, one with none, and the empty one.
  for (const char* r : {"/datos/nube/c.dat", "/Mi NUBE/c.dat", "/datos/centro.V03", "/datos/sin", ""}) {
    Abrir(r);
    EXPECT_EQ(Menu(), std::vector<std::string>{"/datos/x.dat"}) << r;
  }
  Abrir("/otra/" + std::string(300, 'a') + ".dat");  // longer than a place of the settings file
  EXPECT_EQ(Menu().size(), 1u);
  Abrir("/datos/nube/c.dat");
  EXPECT_EQ(CarpetaDatos, "/datos/nube");  // the folder follows the current file all the same
}

TEST_F(RecientesTest, LaListaLeidaSeNormaliza) {
  // Empty places are skipped, so six places with three paths give a three-entry menu.
  HistoriaArchivos = {"", "", "a", "b", "c", ""};
  NormalizarHistoria();
  EXPECT_EQ(Menu(), (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(HistoriaArchivos[2], "a");

  // A path stored twice is listed once, so six places give four entries.
  HistoriaArchivos = {"a", "b", "a", "", "c", "x"};
  NormalizarHistoria();
  EXPECT_EQ(Menu(), (std::vector<std::string>{"x", "c", "b", "a"}));
  EXPECT_EQ(HistoriaArchivos[5], "x");  // place 6 keeps its content
}
