// The working tables of a program folder belong to the program started first from it.
#include "shell/BloqueoTablas.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/Dialogos.h"
#include "support/TestSupport.h"

namespace {

// Another program started from `carpeta` (a process of its own), running until it is killed.
pid_t OtroPrograma(const std::string& carpeta) {
  int listo[2];
  if (::pipe(listo) != 0) return -1;
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    SoltarTablasTrabajo();  // a program of its own holds nothing of this one's
    const bool nuestras = TomarTablasTrabajo(carpeta) == ResultadoBloqueo::Nuestras;
    if (::write(listo[1], nuestras ? "y" : "n", 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  char c = 0;
  const bool tomo = hijo > 0 && ::read(listo[0], &c, 1) == 1 && c == 'y';
  ::close(listo[0]);
  ::close(listo[1]);
  if (hijo > 0 && !tomo) {
    ::kill(hijo, SIGKILL);
    ::waitpid(hijo, nullptr, 0);
  }
  return tomo ? hijo : -1;
}

// What TomarTablasTrabajo gives for `carpeta` to a program of another user (a process of its
// own, as "nobody": the tests may run as root, whom no mode stops).
ResultadoBloqueo DeOtroUsuario(const std::string& carpeta) {
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    SoltarTablasTrabajo();  // a program of its own holds nothing of this one's
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(100);
    ::_exit(static_cast<int>(TomarTablasTrabajo(carpeta)));
  }
  int estado = 0;
  if (hijo < 0 || ::waitpid(hijo, &estado, 0) != hijo || !WIFEXITED(estado) || WEXITSTATUS(estado) > 3) {
    ADD_FAILURE() << "the other user's program did not answer";
    return ResultadoBloqueo::Imposible;
  }
  return static_cast<ResultadoBloqueo>(WEXITSTATUS(estado));
}

// The second program is told, in a message, and touches nothing; once the first is gone
// (killed, so it let nothing go itself) the folder's tables are free again.
TEST(BloqueoTablas, ElSegundoProgramaDeUnaCarpetaLoDiceYNoTocaNada) {
  CarpetaTemporal carpeta;
  LimpiarDialogos();
  const pid_t primero = OtroPrograma(carpeta.str());
  ASSERT_GT(primero, 0);
  EXPECT_EQ(TomarTablasTrabajo(carpeta.str()), ResultadoBloqueo::EnUso);
  EXPECT_FALSE(TablasTrabajoLibres(carpeta.str()));
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_NE(PeticionesHechas()[0].texto.find(carpeta.str()), std::string::npos) << PeticionesHechas()[0].texto;
  std::vector<std::string> archivos;
  for (const auto& e : std::filesystem::directory_iterator(carpeta.ruta())) archivos.push_back(e.path().filename());
  EXPECT_EQ(archivos, std::vector<std::string>{ARCHIVO_BLOQUEO_TABLAS});

  ::kill(primero, SIGKILL);
  ASSERT_EQ(::waitpid(primero, nullptr, 0), primero);
  LimpiarDialogos();
  EXPECT_TRUE(TablasTrabajoLibres(carpeta.str()));
  EXPECT_TRUE(PeticionesHechas().empty());
  // Now ours: taken again it stays ours, and another program is kept out.
  EXPECT_EQ(TomarTablasTrabajo(carpeta.str()), ResultadoBloqueo::Nuestras);
  EXPECT_EQ(OtroPrograma(carpeta.str()), -1);
  SoltarTablasTrabajo();
  const pid_t tercero = OtroPrograma(carpeta.str());
  EXPECT_GT(tercero, 0);
  if (tercero > 0) {
    ::kill(tercero, SIGKILL);
    ::waitpid(tercero, nullptr, 0);
  }
}

// A folder where no lock file can be made (read-only) keeps no program out.
TEST(BloqueoTablas, UnaCarpetaSinBloqueoNoImpideArrancar) {
  EXPECT_EQ(TomarTablasTrabajo("/no/existe/la/carpeta"), ResultadoBloqueo::SinBloqueo);
  LimpiarDialogos();
  EXPECT_TRUE(TablasTrabajoLibres("/no/existe/la/carpeta"));
  EXPECT_TRUE(PeticionesHechas().empty());
}

// Something else in the lock file's place in a folder the program can write: the lock cannot
// be taken, so the tables may be in use. The program says so and touches nothing, as for a lock
// held; the thing in the lock's place and what a link leads to stay as they were.
TEST(BloqueoTablas, UnBloqueoQueNoSePuedeTomarNoDejaArrancar) {
  namespace fs = std::filesystem;
  enum Que { EnlaceAArchivo, EnlaceRoto, Carpeta, Tuberia };
  for (Que que : {EnlaceAArchivo, EnlaceRoto, Carpeta, Tuberia}) {
    SCOPED_TRACE(que);
    CarpetaTemporal carpeta, fuera;
    const fs::path bloqueo = carpeta.ruta() / ARCHIVO_BLOQUEO_TABLAS;
    const fs::path destino = fuera.ruta() / "ajeno.txt";
    if (que == EnlaceAArchivo) {
      std::ofstream(destino) << "de otro";
      fs::create_symlink(destino, bloqueo);
    }
    if (que == EnlaceRoto) fs::create_symlink(fuera.ruta() / "no-existe", bloqueo);
    if (que == Carpeta) fs::create_directory(bloqueo);
    if (que == Tuberia) ASSERT_EQ(::mkfifo(bloqueo.c_str(), 0644), 0);
    EXPECT_EQ(TomarTablasTrabajo(carpeta.str()), ResultadoBloqueo::Imposible);
    LimpiarDialogos();
    EXPECT_FALSE(TablasTrabajoLibres(carpeta.str()));
    ASSERT_EQ(PeticionesHechas().size(), 1u);
    const std::string& texto = PeticionesHechas()[0].texto;
    EXPECT_NE(texto.find("\"" + bloqueo.string() + "\""), std::string::npos) << texto;  // what to remove
    std::vector<std::string> archivos;
    for (const auto& e : fs::directory_iterator(carpeta.ruta())) archivos.push_back(e.path().filename());
    EXPECT_EQ(archivos, std::vector<std::string>{ARCHIVO_BLOQUEO_TABLAS});
    EXPECT_EQ(fs::exists(fuera.ruta() / "no-existe"), false);
    if (que == EnlaceAArchivo) EXPECT_EQ(fs::file_size(destino), 7u);
  }
}

// The lock file of another user that this one cannot open (mode 0600 or 000) in a folder it can
// write keeps it out; a folder it cannot write, with no lock file, does not.
TEST(BloqueoTablas, ElArchivoDeOtroUsuarioQueNoSePuedeAbrirNoDejaArrancar) {
  CarpetaTemporal carpeta;
  const std::string escribible = carpeta.str() + "/escribible", soloLectura = carpeta.str() + "/solo-lectura";
  ASSERT_EQ(::mkdir(escribible.c_str(), 0777), 0);
  ASSERT_EQ(::mkdir(soloLectura.c_str(), 0555), 0);
  ASSERT_EQ(::chmod(carpeta.str().c_str(), 0755), 0);
  ASSERT_EQ(::chmod(escribible.c_str(), 0777), 0);
  for (mode_t modo : {0600, 0000}) {
    SCOPED_TRACE(modo);
    const std::string bloqueo = escribible + "/" + ARCHIVO_BLOQUEO_TABLAS;
    std::ofstream(bloqueo) << "";
    ASSERT_EQ(::chmod(bloqueo.c_str(), modo), 0);
    EXPECT_EQ(DeOtroUsuario(escribible), ResultadoBloqueo::Imposible);
    EXPECT_EQ(DeOtroUsuario(soloLectura), ResultadoBloqueo::SinBloqueo);
    std::filesystem::remove(bloqueo);
  }
}

// The lock file a program makes, even under a umask that lets no one else open what it
// creates, tells the other users of a shared folder (sticky or not) only whether a program
// runs: kept out while one holds it, they take it once it is let go.
TEST(BloqueoTablas, ElBloqueoQueDejaUnUsuarioLoTomaOtroCuandoNadieLoTiene) {
  CarpetaTemporal carpeta;
  ASSERT_EQ(::chmod(carpeta.str().c_str(), 0755), 0);
  for (mode_t modo : {0777, 01777}) {
    SCOPED_TRACE(modo);
    const std::string compartida = carpeta.str() + "/compartida" + std::to_string(modo);
    ASSERT_EQ(::mkdir(compartida.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(compartida.c_str(), modo), 0);
    const mode_t mascara = ::umask(077);
    const ResultadoBloqueo primero = TomarTablasTrabajo(compartida);
    ::umask(mascara);
    ASSERT_EQ(primero, ResultadoBloqueo::Nuestras);
    EXPECT_EQ(DeOtroUsuario(compartida), ResultadoBloqueo::EnUso);
    SoltarTablasTrabajo();
    EXPECT_EQ(DeOtroUsuario(compartida), ResultadoBloqueo::Nuestras);
  }
}

}  // namespace
