#include "platform/Proceso.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

void Guion(const fs::path& ruta, const std::string& cuerpo) {
  std::ofstream(ruta, std::ios::binary) << "#!/bin/sh\n" << cuerpo;
  fs::permissions(ruta, fs::perms::owner_all);
}

std::string Leer(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

// Polls as the converter wait does, for at most five seconds.
bool Acaba(ProcesoExterno& p) {
  for (int i = 0; i < 500 && p.EnMarcha(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return !p.EnMarcha();
}

// Running, as the system sees it: a process ended but not yet reaped by its new parent counts
// as ended.
bool Vivo(pid_t pid) {
  std::string estado = Leer("/proc/" + std::to_string(pid) + "/stat");
  size_t fin = estado.rfind(')');
  return fin != std::string::npos && fin + 2 < estado.size() && estado[fin + 2] != 'Z';
}

}  // namespace

// The arguments reach the program as they are (no shell splits or expands them), the
// working folder is the one asked for, and the exit code is reported.
TEST(Proceso, RunsByFullPathInItsFolderWithArgumentsUntouched) {
  CarpetaTemporal dir;
  fs::create_directories(dir.ruta() / "trabajo");
  Guion(dir.ruta() / "prog", "pwd > salida.txt\nfor a in \"$@\"; do echo \"[$a]\" >> salida.txt; done\nexit 7\n");
  ProcesoExterno p;
  ASSERT_TRUE(p.Lanzar((dir.ruta() / "prog").string(), {"exportar", "a b; rm -rf x", "$HOME"},
                       (dir.ruta() / "trabajo").string()));
  ASSERT_TRUE(Acaba(p));
  EXPECT_EQ(p.CodigoSalida(), 7);
  EXPECT_EQ(Leer(dir.ruta() / "trabajo" / "salida.txt"),
            (dir.ruta() / "trabajo").string() + "\n[exportar]\n[a b; rm -rf x]\n[$HOME]\n");
}

TEST(Proceso, MissingOrNotRunnableProgramIsNotStarted) {
  CarpetaTemporal dir;
  ProcesoExterno p;
  EXPECT_FALSE(EsEjecutable((dir.ruta() / "no-existe").string()));
  EXPECT_FALSE(p.Lanzar((dir.ruta() / "no-existe").string(), {}, dir.str()));
  EXPECT_FALSE(p.Error().empty());
  EXPECT_FALSE(p.Conocido());
  std::ofstream(dir.ruta() / "texto") << "echo hola\n";
  EXPECT_FALSE(EsEjecutable((dir.ruta() / "texto").string()));
  EXPECT_FALSE(p.Lanzar((dir.ruta() / "texto").string(), {}, dir.str()));
  EXPECT_FALSE(EsEjecutable(dir.str()));  // a folder is no program
}

// Ending a converter ends what it started too, and the object forgets it.
TEST(Proceso, TerminarEndsTheProgramAndItsChildren) {
  CarpetaTemporal dir;
  Guion(dir.ruta() / "cuelga", "sleep 300 &\necho $! > hijo.txt\nwait\n");
  ProcesoExterno p;
  ASSERT_TRUE(p.Lanzar((dir.ruta() / "cuelga").string(), {}, dir.str()));
  for (int i = 0; i < 500 && Leer(dir.ruta() / "hijo.txt").empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  pid_t hijo = std::stoi(Leer(dir.ruta() / "hijo.txt"));
  EXPECT_TRUE(p.EnMarcha());
  p.Terminar();
  EXPECT_FALSE(p.Conocido());
  EXPECT_FALSE(p.EnMarcha());
  bool vivo = true;
  for (int i = 0; i < 500 && vivo; ++i) {
    vivo = Vivo(hijo);
    if (vivo) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(vivo);
}
