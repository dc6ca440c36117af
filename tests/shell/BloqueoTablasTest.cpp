// The working tables of a program folder belong to the program started first from it.
#include "shell/BloqueoTablas.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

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

}  // namespace
