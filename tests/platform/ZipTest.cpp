// Packing and unpacking the cloud archives, hostile archives included.
#include <gtest/gtest.h>

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/Zip.h"
#include "support/TestSupport.h"

namespace {

// An archive with these entries (name, bytes), written as any zip tool could.
void Archivo(const std::string& ruta, const std::vector<std::pair<std::string, std::string>>& entradas) {
  int error = 0;
  // ZIP_TRUNCATE makes every call start a fresh archive at the same path, so the cases in the
  // hostile test never inherit entries from the one before.
  zip_t* z = zip_open(ruta.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(z, nullptr);
  for (const auto& [nombre, bytes] : entradas) {
    // The flag 0 leaves the bytes owned by `entradas`; libzip reads sources only at zip_close, so
    // the vector must live until then.
    zip_source_t* s = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
    ASSERT_GE(zip_file_add(z, nombre.c_str(), s, 0), 0) << nombre;
  }
  ASSERT_EQ(zip_close(z), 0);
}

class Zip : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(destino); }
  std::vector<EntradaEsperada> Esperadas() const {
    // The flag marks which entry must be present: an archive with only horario.cfg fails with
    // Falta, while one without horario.cfg still succeeds. The settings land under an upper-case
    // extension, whatever case the archive uses.
    return {{"horario.dat", (destino / "horario.dat").string(), true},
            {"horario.cfg", (destino / "horario.CFG").string(), false}};
  }
  // Every file under the test's folder but the archive itself.
  std::vector<std::string> Escritos() const {
    std::vector<std::string> r;
    // The archive is skipped so that a refused extraction shows as an empty list.
    for (const auto& e : std::filesystem::recursive_directory_iterator(raiz.ruta()))
      if (e.is_regular_file() && e.path() != archivo) r.push_back(e.path().lexically_relative(raiz.ruta()).string());
    return r;
  }

  CarpetaTemporal raiz;
  std::filesystem::path destino = raiz.ruta() / "programa" / "nube";
  // The archive sits inside the destination folder, so Escritos has to leave it out by path.
  std::string archivo = (raiz.ruta() / "programa" / "nube" / "horario.zip").string();
};

}  // namespace

TEST_F(Zip, GuardaConNombresSimplesYSacaSoloLoEsperado) {
  // The length constructor keeps the NUL and the 0xFF byte, so the round trip checks binary
  // content, not just text.
  std::ofstream(raiz.ruta() / "a.dat", std::ios::binary) << std::string("DAT\0\xFF", 5);
  std::ofstream(raiz.ruta() / "a.cfg", std::ios::binary) << "CFG";
  std::string error;
  ASSERT_TRUE(CrearZip(archivo, {{(raiz.ruta() / "a.dat").string(), "horario.dat"},
                                 {(raiz.ruta() / "a.cfg").string(), "horario.cfg"}},
                       error))
      << error;
  // With the sources gone, every file under the folder afterwards comes from extraction, which the
  // count of 2 below relies on.
  std::filesystem::remove(raiz.ruta() / "a.dat");
  std::filesystem::remove(raiz.ruta() / "a.cfg");

  auto esperadas = Esperadas();
  std::string detalle;
  // The 2000-byte entries of the hostile cases exceed this 1000 and give Grande.
  ASSERT_EQ(ExtraerZip(archivo, esperadas, 1000, detalle), FalloZip::Ninguno) << detalle;
  EXPECT_EQ(LeerArchivoPrueba(destino / "horario.dat"), std::string("DAT\0\xFF", 5));
  EXPECT_EQ(LeerArchivoPrueba(destino / "horario.CFG"), "CFG");
  EXPECT_TRUE(esperadas[0].extraida && esperadas[1].extraida);

  // Another archive: upper-case names match, the settings may be missing, strangers stay in.
  Archivo(archivo, {{"HORARIO.DAT", "nuevo"}, {"leeme.txt", "x"}, {"sub/horario.dat", "y"}});
  // The same `esperadas` is reused; the settings flag, true after the first run, must come back
  // false.
  ASSERT_EQ(ExtraerZip(archivo, esperadas, 1000, detalle), FalloZip::Ninguno) << detalle;
  EXPECT_EQ(LeerArchivoPrueba(destino / "horario.dat"), "nuevo");
  EXPECT_FALSE(esperadas[1].extraida);
  // leeme.txt and sub/horario.dat are not written; horario.CFG from the first run is left as it
  // was.
  EXPECT_EQ(Escritos().size(), 2u);  // the data set and the settings of before
}

// A hostile or broken archive is refused whole: nothing is written anywhere.
TEST_F(Zip, ArchivosHostilesNoEscribenNada) {
  struct Caso {
    std::vector<std::pair<std::string, std::string>> entradas;
    FalloZip fallo;
  } casos[] = {
      {{{"horario.dat", "bien"}, {"../fuera.dat", "mal"}}, FalloZip::Ruta},
      {{{"../../horario.dat", "mal"}}, FalloZip::Ruta},
      {{{"horario.dat", "bien"}, {"/tmp/vantorel-absoluto.dat", "mal"}}, FalloZip::Ruta},
      {{{"horario.dat", "bien"}, {"C:\\horario.cfg", "mal"}}, FalloZip::Ruta},
      {{{"horario.dat", "bien"}, {"sub\\..\\..\\x", "mal"}}, FalloZip::Ruta},
      {{{"horario.dat", std::string(2000, 'g')}}, FalloZip::Grande},
      {{{"horario.dat", "bien"}, {"horario.cfg", std::string(2000, 'g')}}, FalloZip::Grande},
      {{{"horario.dat", "uno"}, {"HORARIO.dat", "otro"}}, FalloZip::Repetida},
      {{{"horario.cfg", "sin datos"}}, FalloZip::Falta},
  };
  for (const Caso& c : casos) {
    Archivo(archivo, c.entradas);
    auto esperadas = Esperadas();
    std::string detalle;
    // The last entry names the case in failure messages, since it is the offending one in most
    // cases.
    EXPECT_EQ(ExtraerZip(archivo, esperadas, 1000, detalle), c.fallo) << c.entradas.back().first;
    EXPECT_TRUE(Escritos().empty()) << c.entradas.back().first;
    // This path is outside the test folder, so Escritos cannot see it; it is checked directly.
    EXPECT_FALSE(std::filesystem::exists("/tmp/vantorel-absoluto.dat"));
  }
  // Starts like a zip signature but has no valid structure, so it must fail as Danado, not as a
  // missing file.
  std::ofstream(archivo, std::ios::binary) << "PK esto no es un zip";
  auto esperadas = Esperadas();
  std::string detalle;
  EXPECT_EQ(ExtraerZip(archivo, esperadas, 1000, detalle), FalloZip::Danado);
  EXPECT_TRUE(Escritos().empty());
}
