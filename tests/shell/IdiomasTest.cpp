/*
 * Tests language discovery, language codes and the installation settings file. IdiomasDisponibles
 * lists a folder's ordinary files whose extension is IDI in any case, lower-cased and without the
 * extension. CodigoIdioma maps a language name to a two-letter code. NombreCentroInstalacion and
 * ValorClaveInstalacion read an INI file in DirPrograma: the school name comes from its [Centro]
 * section, and the key comes from whichever of [SOFTWARE] and [Wow6432Node] exists first.
 */
#include "shell/Idiomas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "model/Globales.h"
#include "shell/Instalacion.h"
#include "support/TestSupport.h"

namespace {

// Binary mode keeps the "\r\n" line ends of the INI contents byte for byte.
void Escribir(const std::filesystem::path& ruta, const std::string& texto) {
  std::ofstream(ruta, std::ios::binary) << texto;
}

TEST(Idiomas, EveryLanguageFileOfTheFolderInLowerCaseWithoutExtension) {
  CarpetaTemporal carpeta;
  // Only the three IDI names count: "IDI" has no extension, and the other two have different ones.
  for (const char* n : {"Castellano.IDI", "ingles.idi", "Catala.Idi", "notas.txt", "IDI", "Castellano.INI"})
    Escribir(carpeta.ruta() / n, "");
  std::filesystem::create_directory(carpeta.ruta() / "Carpeta.IDI");  // not an ordinary file
  auto idiomas = IdiomasDisponibles(carpeta.str());
  std::sort(idiomas.begin(), idiomas.end());
  EXPECT_EQ(idiomas, (std::vector<std::string>{"castellano", "catala", "ingles"}));
}

TEST(Instalacion, TheKeyIsTheFirstOfItsTwoPlacesThatExists) {
  CarpetaTemporal carpeta;
  // DirPrograma is where the installation file is looked up; it is restored at the end for later
  // tests.
  std::string anterior = DirPrograma;
  DirPrograma = carpeta.str();
  struct Caso {
    const char* contenido;
    const char* nombre;
    const char* id;
  } casos[] = {
      {"", "", ""},
      {"[Centro]\r\nNombreCentro=IES Ribera\r\n[SOFTWARE]\r\nIdCentroFH=4711\r\n", "IES Ribera", "4711"},
      {"[Wow6432Node]\r\nIdCentroFH=808\r\n", "", "808"},
      // Both places: the first wins even when its value is missing.
      {"[SOFTWARE]\r\nIdCentro=1\r\n[Wow6432Node]\r\nIdCentroFH=808\r\n", "", ""},
  };
  for (const Caso& c : casos) {
    std::filesystem::remove(carpeta.ruta() / ARCHIVO_INSTALACION);
    if (*c.contenido) Escribir(carpeta.ruta() / "instalacion.INI", c.contenido);  // any case
    EXPECT_EQ(NombreCentroInstalacion(), c.nombre) << c.contenido;
    EXPECT_EQ(ValorClaveInstalacion("IdCentroFH"), c.id) << c.contenido;
    std::filesystem::remove(carpeta.ruta() / "instalacion.INI");
  }
  DirPrograma = anterior;
}

}  // namespace

// Names are accepted in Spanish with or without Latin-1 accents, in any case, or in the language
// itself. An unknown or empty name gives an empty code. "\xE7" is split from "ais" because a hex
// escape would otherwise swallow the following letters.
TEST(Idiomas, TheCodeOfALanguageNamedInSpanishOrInItself) {
  const std::pair<const char*, const char*> casos[] = {
      {"Castellano", "es"}, {"castellano", "es"}, {"Ingles", "en"},     {"Ingl\xE9s", "en"}, {"ENGLISH", "en"},
      {"Catal\xE0", "ca"},  {"Fran\xE7" "ais", "fr"}, {"Euskera", "eu"}, {"Klingon", ""},     {"", ""},
  };
  for (auto [idioma, codigo] : casos) EXPECT_EQ(CodigoIdioma(idioma), codigo) << idioma;
}
