// Autosave on idle to the backup file.
#include "shell/Respaldo.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "../model/ModeloPrueba.h"
#include "platform/Dialogos.h"
#include "shell/ArchivoDatos.h"
#include "shell/Globales.h"
#include "shell/Recientes.h"
#include "support/TestSupport.h"

namespace {

class RespaldoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciarModeloPrueba();
    LimpiarDialogos();
    HistoriaArchivos = {};
    char buf[4096];
    anterior = getcwd(buf, sizeof buf);
    ASSERT_EQ(chdir(carpeta.str().c_str()), 0);
    NombreRespaldo = "RESPALDO";
    MinutosRespaldo = 1;
    ArchivoActual = carpeta.str() + "/centro.dat";
    PartirArchivoActual();
  }
  void TearDown() override {
    ASSERT_EQ(chdir(anterior.c_str()), 0);
    LimpiarDialogos();
  }
  bool HayRespaldo() const { return std::filesystem::exists(carpeta.str() + "/RESPALDO.DAT"); }
  std::string anterior;
  CarpetaTemporal carpeta;
};

}  // namespace

TEST_F(RespaldoTest, SinDatosAbiertosNuncaSeEscribe) {
  TRelojRespaldo reloj;
  IniciarReloj(reloj, 1000);
  EXPECT_EQ(AutoGuardar(reloj, false, 5000), 0);
  EXPECT_FALSE(HayRespaldo());
}

TEST_F(RespaldoTest, UnaCopiaCadaIntervaloQueNoDaPorGuardadosLosDatos) {
  DatosAbiertos = 1;
  ModificacionDatos = 1;
  SolucionModificada = 1;
  TRelojRespaldo reloj;
  IniciarReloj(reloj, 1000);
  EXPECT_EQ(AutoGuardar(reloj, false, 1060), 0);  // not more than the interval yet
  EXPECT_EQ(AutoGuardar(reloj, false, 1061), 1);
  EXPECT_TRUE(HayRespaldo());
  EXPECT_EQ(ModificacionDatos, 1);
  EXPECT_EQ(SolucionModificada, 1);
  EXPECT_FALSE(std::filesystem::exists(ArchivoActual));
  EXPECT_TRUE(HistoriaArchivos[4].empty());

  std::filesystem::remove(carpeta.str() + "/RESPALDO.DAT");
  reloj.UltimoTic = 1200;
  EXPECT_EQ(AutoGuardar(reloj, false, 1200), 0);  // the same second: nothing at all
  EXPECT_EQ(reloj.UltimaCopia, 1061);
}

TEST_F(RespaldoTest, DuranteUnaGeneracionElIntervaloVuelveAEmpezar) {
  DatosAbiertos = 1;
  TRelojRespaldo reloj;
  IniciarReloj(reloj, 1000);
  EXPECT_EQ(AutoGuardar(reloj, true, 1100), 0);
  EXPECT_FALSE(HayRespaldo());
  EXPECT_EQ(AutoGuardar(reloj, false, 1150), 0);  // a full interval after the skipped one
  EXPECT_EQ(AutoGuardar(reloj, false, 1161), 1);
}

TEST_F(RespaldoTest, UnNombreAnonimoPreguntaCadaVez) {
  DatosAbiertos = 1;
  NombreRespaldo = "ANONIMO";
  TRelojRespaldo reloj;
  IniciarReloj(reloj, 1000);
  EncolarBoton(BotonNo);
  EXPECT_EQ(AutoGuardar(reloj, false, 1100), 0);
  EXPECT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(carpeta.str() + "/ANONIMO.DAT"));
}
