// The program settings across a run of the main window: read at start, written at the end.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <filesystem>
#include <fstream>

#include "model/Globales.h"
#include "model/Palabras.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "shell/ArchivoDatos.h"
#include "shell/Configuracion.h"
#include "shell/Respaldo.h"
#include "shell/ui/Main.h"
#include "shell/ui/ProgramaPrueba.h"

namespace {

class ConfiguracionVentana : public ProgramaPrueba {
 protected:
  void TearDown() override {
    if (MainForm) DestruirFormularios();
    ConfiguracionPorDefecto();
    PalabrasPorDefecto();
    ProgramaPrueba::TearDown();
  }
};

}  // namespace

TEST_F(ConfiguracionVentana, ProgramSettingsAreReadAtStartAndWrittenAtTheEnd) {
  // A settings file of an earlier run, and a language file that names the days.
  DirPrograma = carpeta_.str();
  ConfiguracionPorDefecto();
  NombreRespaldo = "COPIA";
  Sincro = 0;
  Idioma = "catala";
  SalvarConfiguracion(CONFIG_PROGRAMA);
  std::ofstream(carpeta_.str() + "/catala.IDI") << "[Otros]\nSLunes=Dilluns\n";
  ConfiguracionPorDefecto();

  CrearFormularios();
  EXPECT_EQ(NombreRespaldo, "COPIA");
  EXPECT_EQ(Idioma, "catala");
  EXPECT_FALSE(MainForm->CBSincro->isChecked());
  MainForm->FormActivate();
  EXPECT_STREQ(NombresDias[0], "Dilluns");  // the language file wins over the settings

  MainForm->CBSincro->setChecked(true);
  MinutosRespaldo = 3;
  DestruirFormularios();
  ConfiguracionPorDefecto();
  ASSERT_TRUE(LeerConfiguracion(CONFIG_PROGRAMA));
  EXPECT_EQ(Sincro, 1);
  EXPECT_EQ(MinutosRespaldo, 3.0);
  EXPECT_EQ(Idioma, "catala");
}
