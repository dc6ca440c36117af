#include "shell/Respaldo.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/Busquedas.h"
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

namespace {

// The data set of the fixture written to its file and cut short, then opened: it is read as far
// as it goes, and said.
void AbrirCortado() {
  NumNomAsig = 1;
  NomAsigs[0].Numero = 0;
  PonerCadena(NomAsigs[0].ABREV, "MAT");
  std::vector<uint8_t> b = RecontarTextosYVolcarModelo();
  b.resize(b.size() - 50);
  EscribirArchivoPrueba(ArchivoActual, std::string(b.begin(), b.end()));
  ASSERT_EQ(LeerArchivoDatos(ArchivoActual), 1);
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  LimpiarDialogos();
}

}  // namespace

// A data set read cut may hold much less than the backup the last whole one left, which may be
// its only whole copy: until it is saved, its backups (the autosave and the end of a run) go to
// RESPALDO-CORTADO.DAT and RESPALDO.DAT stays as it was. Saving it, or another data set, brings
// them back to RESPALDO.DAT.
TEST_F(Autoguardado, UnConjuntoLeidoCortadoNoPisaElRespaldo) {
  const std::string entero = "la copia entera de antes";
  EscribirArchivoPrueba(RutaRespaldo(), entero);
  AbrirCortado();
  EXPECT_TRUE(DatosLeidosCortados());
  EXPECT_TRUE(AutoGuardar(reloj_, false, 1061));
  EXPECT_EQ(LeerArchivoPrueba(RutaRespaldo()), entero);
  EXPECT_EQ(RutaRespaldoCortado(), (carpeta_.ruta() / "RESPALDO-CORTADO.DAT").string());
  ASSERT_TRUE(std::filesystem::exists(RutaRespaldoCortado()));
  std::filesystem::remove(RutaRespaldoCortado());
  // The end of a generation run writes the backup by its own path.
  EXPECT_EQ(EscribirCopiaDatos(ConstruirRuta(carpeta_.str(), NombreRespaldo, ".DAT")), 1);
  EXPECT_EQ(LeerArchivoPrueba(RutaRespaldo()), entero);
  EXPECT_TRUE(std::filesystem::exists(RutaRespaldoCortado()));
  EXPECT_TRUE(PeticionesHechas().empty());  // no word: the whole backup is simply kept

  // Saved, the data set is whole again: its backup is the backup.
  ASSERT_EQ(EscribirArchivoDatos(), 1);
  EXPECT_FALSE(DatosLeidosCortados());
  EXPECT_TRUE(AutoGuardar(reloj_, false, 1200));
  EXPECT_NE(LeerArchivoPrueba(RutaRespaldo()), entero);

  // Another data set in its place (a new one) is no cut one either.
  EscribirArchivoPrueba(RutaRespaldo(), entero);
  AbrirCortado();
  ArchivoActual = carpeta_.str() + "/anonimo2.dat";
  PartirArchivoActual();
  EXPECT_FALSE(DatosLeidosCortados());
  EXPECT_TRUE(AutoGuardar(reloj_, false, 1300));
  EXPECT_NE(LeerArchivoPrueba(RutaRespaldo()), entero);
}
