// The converter hand-shake: the key of "Vantorel.ini", starting a converter by its full
// path, and the wait that ends on the key, on the converter's end or on the user's abort.
#include "exchange/Transformadores.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Bombeo.h"
#include "platform/Dialogos.h"
#include "platform/Ini.h"
#include "platform/Proceso.h"
#include "platform/Rutas.h"
#include "model/Globales.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

class Transformadores : public ::testing::Test {
 protected:
  void SetUp() override {
    anterior_ = DirPrograma;
    DirPrograma = dir.str();
    FijarCarpetaVTemp((dir.ruta() / "VTEMP").string());
    fs::create_directories(dir.ruta() / "VTEMP");
    FijarPausaTransformador(std::chrono::milliseconds(2));
    LimpiarDialogos();
    InstalarBombeo([this] { ++bombeos_; });
  }
  void TearDown() override {
    InstalarBombeo(nullptr);
    FijarPausaTransformador(std::chrono::milliseconds(50));
    LimpiarDialogos();
    DirPrograma = anterior_;
  }

  // A converter of Delphos in the program folder, with this shell body.
  void Transformador(const std::string& cuerpo, const std::string& nombre = "TransVantorDelphos") {
    fs::path ruta = dir.ruta() / nombre;
    std::ofstream(ruta, std::ios::binary) << "#!/bin/sh\n" << cuerpo;
    fs::permissions(ruta, fs::perms::owner_all);
  }

  ResultadoEspera Ejecutar(const SistemaGestion& sistema, std::function<bool()> abortar = nullptr) {
    EscribirTransformado(0);
    ProcesoExterno p;
    EXPECT_EQ(LanzarTransformador(p, sistema, "exportar", "0x1f"), Arranque::Lanzado);
    return EsperarTransformador(p, abortar);
  }

  CarpetaTemporal dir;
  int bombeos_ = 0;
  std::string anterior_;
};

const SistemaGestion& Delphos() { return SistemasImportacion[4]; }

}  // namespace

TEST_F(Transformadores, KeyIsReadAfreshAfterAnotherProgramWritesIt) {
  EXPECT_EQ(LeerTransformado(), 0);  // no file
  EscribirTransformado(0);
  // Another writer, same size, within the same clock tick.
  std::ofstream(dir.ruta() / "Vantorel.ini", std::ios::binary) << "[Transformadores]\r\nTransformado=1\r\n";
  EXPECT_EQ(LeerTransformado(), 1);
  EscribirTransformado(-1);
  EXPECT_EQ(TIniFile((dir.ruta() / "Vantorel.ini").string()).ReadInteger("transformadores", "TRANSFORMADO", 0), -1);
}

// The converter runs in the program folder with the command word and the window handle, and
// the wait, pumping between reads, ends on the value it writes.
TEST_F(Transformadores, WaitEndsOnTheKeyTheConverterWrites) {
  Transformador("echo \"$1 $2\" > argumentos.txt\nprintf '[Transformadores]\\r\\nTransformado=2\\r\\n' > Vantorel.ini\n"
                "sleep 30\n");
  ResultadoEspera r = Ejecutar(Delphos());
  EXPECT_EQ(r.fin, FinEspera::Terminado);
  EXPECT_EQ(r.valor, 2);
  EXPECT_GT(bombeos_, 0);
  std::ifstream f(dir.ruta() / "argumentos.txt");
  std::string linea;
  std::getline(f, linea);
  EXPECT_EQ(linea, "exportar 0x1f");
}

TEST_F(Transformadores, ConverterThatEndsWithoutTheKeyHasFailed) {
  Transformador("exit 3\n");
  ResultadoEspera r = Ejecutar(Delphos());
  EXPECT_EQ(r.fin, FinEspera::Fallido);
  EXPECT_EQ(r.codigo, 3);
  AvisarTransformadorFallido(Delphos(), r.codigo);
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_NE(PeticionesHechas()[0].texto.find("TransVantorDelphos"), std::string::npos);
  EXPECT_NE(PeticionesHechas()[0].texto.find("3"), std::string::npos);
  // One that writes its key and then ends has not.
  Transformador("printf '[Transformadores]\\r\\nTransformado=-1\\r\\n' > Vantorel.ini\n");
  r = Ejecutar(Delphos());
  EXPECT_EQ(r.fin, FinEspera::Terminado);
  EXPECT_EQ(r.valor, -1);
}

TEST_F(Transformadores, AbortEndsTheWaitAndTheConverter) {
  Transformador("echo $$ > pid.txt\nexec sleep 300\n");
  ResultadoEspera r = Ejecutar(Delphos(), [&] {
    std::ifstream pid(dir.ruta() / "pid.txt");
    return pid.peek() != EOF || bombeos_ > 5000;
  });
  EXPECT_EQ(r.fin, FinEspera::Abortado);
  pid_t pid = 0;
  std::ifstream(dir.ruta() / "pid.txt") >> pid;
  ASSERT_GT(pid, 0);
  EXPECT_FALSE(fs::exists("/proc/" + std::to_string(pid)));  // ended and reaped
}

TEST_F(Transformadores, MissingConverterIsToldByItsPathAndNotWaitedFor) {
  ProcesoExterno p;
  EXPECT_EQ(LanzarTransformador(p, Delphos(), "exportar", "0"), Arranque::NoEncontrado);
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_NE(PeticionesHechas()[0].texto.find((dir.ruta() / "TransVantorDelphos").string()), std::string::npos);
  EXPECT_FALSE(p.Conocido());
  // A system that runs nothing waits for the key alone.
  EscribirTransformado(0);
  ResultadoEspera r = EsperarTransformador(p, [&] {
    if (bombeos_ == 3) std::ofstream(dir.ruta() / "Vantorel.ini") << "[Transformadores]\nTransformado=1\n";
    return bombeos_ > 1000;
  });
  EXPECT_EQ(r.fin, FinEspera::Terminado);
}

TEST_F(Transformadores, OstreliaRunsInItsOwnFolderFoundWithoutCase) {
  fs::create_directories(dir.ruta() / "OSTRELIA");
  Transformador("pwd > donde.txt\nprintf '[Transformadores]\\nTransformado=1\\n' > ../Vantorel.ini\n",
                "OSTRELIA/ostrelia");
  ResultadoEspera r = Ejecutar(SistemasImportacion[IMPORTAR_IES2000]);
  EXPECT_EQ(r.fin, FinEspera::Terminado);
  EXPECT_TRUE(fs::exists(dir.ruta() / "OSTRELIA" / "donde.txt"));
}

TEST_F(Transformadores, StaleSubjectCatalogueIsDeleted) {
  for (const char* f : {"matib.dbf", "MATIB.MDX", "otra.dbf"}) std::ofstream(dir.ruta() / "VTEMP" / f) << "x";
  BorrarCatalogoAntiguo();
  EXPECT_FALSE(fs::exists(dir.ruta() / "VTEMP" / "matib.dbf"));
  EXPECT_FALSE(fs::exists(dir.ruta() / "VTEMP" / "MATIB.MDX"));
  EXPECT_TRUE(fs::exists(dir.ruta() / "VTEMP" / "otra.dbf"));
}
