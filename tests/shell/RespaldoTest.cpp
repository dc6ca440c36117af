#include "shell/Respaldo.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/Globales.h"
#include "model/ModeloPrueba.h"
#include "platform/Dialogos.h"
#include "shell/ArchivoDatos.h"
#include "support/TestSupport.h"

namespace {

// A data set open in a fresh current directory, the interval one minute.
class Autoguardado : public ModeloPrueba {
 protected:
  void SetUp() override {
    ModeloPrueba::SetUp();
    anterior_ = std::filesystem::current_path();
    std::filesystem::current_path(carpeta_.ruta());
    DirPrograma = carpeta_.str();
    NombreRespaldo = "RESPALDO";
    MinutosRespaldo = 1;
    ArchivoActual = carpeta_.str() + "/centro.dat";
    PartirArchivoActual();
    DatosAbiertos = 1;
    ModificacionDatos = 1;
    LimpiarDialogos();
    IniciarReloj(reloj_, 1000);
  }
  void TearDown() override {
    std::filesystem::current_path(anterior_);
    ArchivoActual.clear();
    NombreArchivo.clear();
    MinutosRespaldo = 10;
    DatosAbiertos = 0;
    ModificacionDatos = 0;
    LimpiarDialogos();
  }
  bool Copia() const { return std::filesystem::exists(carpeta_.ruta() / "RESPALDO.DAT"); }

  CarpetaTemporal carpeta_;
  std::filesystem::path anterior_;
  TRelojRespaldo reloj_;
};

TEST_F(Autoguardado, FirstBackupComesOnTheFirstTickPastTheInterval) {
  EXPECT_FALSE(AutoGuardar(reloj_, false, 1030));
  EXPECT_FALSE(AutoGuardar(reloj_, false, 1060));  // exactly the interval: not yet
  EXPECT_FALSE(Copia());
  EXPECT_TRUE(AutoGuardar(reloj_, false, 1061));
  EXPECT_TRUE(Copia());
  EXPECT_FALSE(std::filesystem::exists(ArchivoActual));  // the data set's own file is not touched
  EXPECT_EQ(ModificacionDatos, 1);  // so its changes still ask to be saved
  EXPECT_EQ(reloj_.UltimaCopia, 1061);
}

TEST_F(Autoguardado, TicksWithinOneSecondDoNothing) {
  EXPECT_FALSE(AutoGuardar(reloj_, false, 1030));
  reloj_.UltimaCopia = 0;  // overdue, but this second was already handled
  EXPECT_FALSE(AutoGuardar(reloj_, false, 1030));
  EXPECT_FALSE(Copia());
  EXPECT_TRUE(AutoGuardar(reloj_, false, 1031));
}

TEST_F(Autoguardado, NoDataSetNoBackup) {
  DatosAbiertos = 0;
  for (int64_t t = 1001; t < 1300; t += 7) EXPECT_FALSE(AutoGuardar(reloj_, false, t));
  EXPECT_FALSE(Copia());
}

TEST_F(Autoguardado, ARunningGenerationSkipsTheBackupAndTheIntervalStartsAgain) {
  EXPECT_FALSE(AutoGuardar(reloj_, true, 1061));
  EXPECT_FALSE(Copia());
  EXPECT_FALSE(AutoGuardar(reloj_, false, 1100));
  EXPECT_FALSE(AutoGuardar(reloj_, false, 1121));
  EXPECT_TRUE(AutoGuardar(reloj_, false, 1122));
}

// A backup named "ANONIMO" asks first, as every write of that name does: No skips that
// backup (the interval starts again), Yes writes it.
TEST_F(Autoguardado, AnAnonymousBackupNameAsksFirst) {
  NombreRespaldo = "ANONIMO";
  EncolarBoton(BotonNo);
  EXPECT_FALSE(AutoGuardar(reloj_, false, 1061));
  EXPECT_FALSE(std::filesystem::exists(carpeta_.ruta() / "ANONIMO.DAT"));
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].texto,
            "Es recomendable guardar el archivo con un nombre distinto de ANONIMO. \xBFSalvar?");
  EXPECT_EQ(reloj_.UltimaCopia, 1061);
  EncolarBoton(BotonSi);
  EXPECT_TRUE(AutoGuardar(reloj_, false, 1122));
  EXPECT_TRUE(std::filesystem::exists(carpeta_.ruta() / "ANONIMO.DAT"));
}

// Even when the open data set is the backup file itself, an autosave is only a copy.
TEST_F(Autoguardado, ABackupOverTheOpenFileStillLeavesItModified) {
  ArchivoActual = (carpeta_.ruta() / "RESPALDO.DAT").string();
  PartirArchivoActual();
  SolucionModificada = 1;
  EXPECT_TRUE(AutoGuardar(reloj_, false, 1061));
  EXPECT_TRUE(Copia());
  EXPECT_EQ(ModificacionDatos, 1);
  EXPECT_EQ(SolucionModificada, 1);
}

}  // namespace
