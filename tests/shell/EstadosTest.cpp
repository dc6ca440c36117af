// Saved states of a data set.
#include "shell/Estados.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/ModeloPrueba.h"
#include "shell/DatosArchivoPrueba.h"
#include "model/Globales.h"
#include "platform/Dialogos.h"
#include "shell/ArchivoDatos.h"
#include "shell/Recientes.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

class EstadosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciarModeloPrueba();
    LimpiarDialogos();
    HistoriaArchivos = {};
    DirPrograma = carpeta.str();
    NumNomAsig = 1;
    NomAsigs[0].Numero = 0;
    PonerCadena(NomAsigs[0].ABREV, "ORIGINAL");
    ArchivoActual = Ruta("centro.dat");
    // Splits the current path into the parts that state names are built from. States are matched
    // against the base name "centro", which the restore test later expects in NombreArchivo.
    PartirArchivoActual();
    DatosAbiertos = 1;
    ASSERT_EQ(EscribirArchivoDatos(), 1);
  }
  std::string Ruta(const std::string& n) const { return carpeta.str() + "/" + n; }
  void Tocar(const std::string& n) { std::ofstream(Ruta(n)) << "x"; }
  CarpetaTemporal carpeta;
};

}  // namespace

// A state name is the data set's base name, then ".V" and a number from 1 to 99 in one or two
// digits, in any case. A number of 150 or 00, letters, another base name and the data file itself
// all give 0.
TEST_F(EstadosTest, QueArchivosSonEstados) {
  struct Caso {
    const char* nombre;
    int numero;
  } casos[] = {{"centro.V01", 1}, {"CENTRO.v99", 99}, {"centro.V7", 7}, {"centro.V150", 0}, {"centro.VOM", 0},
               {"centro.V00", 0}, {"otro.V03", 0},   {"centro.dat", 0}, {"centro.V0x", 0}};
  for (const Caso& c : casos) EXPECT_EQ(NumeroEstado(c.nombre), c.numero) << c.nombre;
}

TEST_F(EstadosTest, SalvarUsaElPrimerNumeroLibreYEsUnaCopia) {
  // Taken numbers are 1, 2 and 4. "VOM", "V150" and another base name's "V03" do not count, so the
  // first free number is 3.
  for (const char* n : {"centro.V01", "centro.V02", "centro.V04", "centro.VOM", "centro.V150", "otro.V03"}) Tocar(n);
  ModificacionDatos = 1;
  ASSERT_EQ(SalvarEstadoActual(), 1);
  EXPECT_TRUE(fs::exists(Ruta("centro.V03")));
  EXPECT_EQ(ModificacionDatos, 1);  // the data set itself was not saved
  EXPECT_EQ(ArchivoActual, Ruta("centro.dat"));
  std::vector<EstadoGuardado> estados;
  ASSERT_TRUE(ListarEstados(estados));
  // Four states are listed: V01, V02, V04 and the new V03.
  EXPECT_EQ(estados.size(), 4u);
  EstadoGuardado e;
  e.numero = 7;
  e.fecha = 0;
  // A state's line is its number in two digits padded to five columns, followed by a
  // twenty-character date field. Number 7 gives "07   ".
  EXPECT_EQ(LineaEstado(e).substr(0, 5), "07   ");
  EXPECT_EQ(LineaEstado(e).size(), 5u + 20u);
}

TEST_F(EstadosTest, ConLosNoventaYNueveOcupadosAvisa) {
  // Creates V01 to V99, zero-padded below ten, so no number is left free.
  for (int n = 1; n <= 99; n++) Tocar("centro.V" + std::string(n < 10 ? "0" : "") + std::to_string(n));
  EXPECT_EQ(SalvarEstadoActual(), 0);
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].texto,
            "Se ha alcanzado el limite de estados \nDeben ser borrados algunos de los existentes");
}

// A state restored becomes the current file: the save command writes into it, the settings
// stay the data set's own, the recent files do not take it, and the next state is counted
// among those of the same base name.
TEST_F(EstadosTest, RecuperarHaceDelEstadoElArchivoActual) {
  // Saves states 1, 2 and 3, each holding a different abbreviation, so restoring state 3 can be
  // recognised by "TERCERO".
  for (const char* abrev : {"PRIMERO", "SEGUNDO", "TERCERO"}) {
    PonerCadena(NomAsigs[0].ABREV, abrev);
    ASSERT_EQ(SalvarEstadoActual(), 1);
  }
  // Snapshots of the data file's bytes and of the recent-files list, compared after the restore
  // and the save that follow.
  const auto datos = LeerArchivoPrueba(Ruta("centro.dat"));
  const auto historia = HistoriaArchivos;
  PonerCadena(NomAsigs[0].ABREV, "CAMBIADO");
  ModificacionDatos = 1;
  ASSERT_EQ(RecuperarEstado(3), 1);
  EXPECT_STREQ(NomAsigs[0].ABREV, "TERCERO");
  EXPECT_EQ(ArchivoActual, Ruta("centro.V03"));
  EXPECT_EQ(NombreArchivo, "centro");
  EXPECT_EQ(ModificacionDatos, 0);
  EXPECT_EQ(HistoriaArchivos, historia);

  PonerCadena(NomAsigs[0].ABREV, "EDITADO");
  ModificacionDatos = 1;
  // After a restore, saving writes into centro.V03. centro.dat keeps its bytes, while the settings
  // file still uses the base name.
  ASSERT_EQ(SalvarDatos(), 1);
  EXPECT_EQ(LeerArchivoPrueba(Ruta("centro.dat")), datos);  // the data set's file is not written
  ASSERT_EQ(LeerArchivoDatos(Ruta("centro.V03")), 1);
  EXPECT_STREQ(NomAsigs[0].ABREV, "EDITADO");
  EXPECT_TRUE(fs::exists(Ruta("centro.CFG")));
  EXPECT_EQ(SalvarEstadoActual(), 1);
  EXPECT_TRUE(fs::exists(Ruta("centro.V04")));

  // Only states 1 to 4 exist, so restoring 5 returns 0 and the current file stays V03.
  EXPECT_EQ(RecuperarEstado(5), 0);  // missing: nothing happens
  EXPECT_EQ(ArchivoActual, Ruta("centro.V03"));
}

TEST_F(EstadosTest, BorrarUnoYTodos) {
  for (const char* n : {"centro.V01", "centro.v02", "CENTRO.V03", "centro.VOM", "otro.V01"}) Tocar(n);
  // Number 2 removes the lower-case "v02". The call with -1 removes every numbered state of the
  // base name, but keeps the data file, the non-numeric "VOM" and the other base name's state.
  BorrarEstados(2);
  EXPECT_FALSE(fs::exists(Ruta("centro.v02")));
  EXPECT_TRUE(fs::exists(Ruta("centro.V01")));
  BorrarEstados(-1);
  for (const char* n : {"centro.V01", "CENTRO.V03"}) EXPECT_FALSE(fs::exists(Ruta(n))) << n;
  for (const char* n : {"centro.dat", "centro.VOM", "otro.V01"}) EXPECT_TRUE(fs::exists(Ruta(n))) << n;
}
