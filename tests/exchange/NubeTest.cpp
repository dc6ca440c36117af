// The cloud folder: listings and names, and save, open and delete against a real FTP server.
#include <gtest/gtest.h>

#include <zip.h>

#include <algorithm>
#include <filesystem>

#include "model/ModeloPrueba.h"
#include "exchange/Nube.h"
#include "platform/Cp1252.h"
#include "platform/Dialogos.h"
#include "shell/ArchivoDatos.h"
#include "model/Globales.h"
#include "support/ServidoresPrueba.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

// Of the thirteen listing lines five are files: the directory, the link, the "../" name, the line
// without a name, the DOS "<DIR>" entry, the summary, the free text and the empty line are all
// dropped. `numero` is the 1-based position in the whole listing, so horario.zip, right after
// "total 8", is 2 and dos.zip, the ninth line, is 9.
TEST(ListaNube, LeeLineasDeVariasFormasYSoloArchivosSimples) {
  const std::vector<std::string> lineas = {
      "total 8",
      "-rw-r--r--   1 escuela  escuela      1234 Jan 12 10:30 horario.zip",
      "drwxr-xr-x   2 escuela  escuela      4096 Feb  3  2023 carpeta.zip",
      "-rw-r--r--   1 escuela  escuela        99 Mar  4  2023 Horario.ZIP",
      "-rw-r--r-- 1 ftp ftp 5 Dec 31 23:59 con blancos.zip",
      "lrwxrwxrwx   1 escuela  escuela        10 Jan 12 10:30 enlace.zip -> horario.zip",
      "-rw-r--r-- 1 u g 5 Jan 12 10:30 ../fuera.zip",
      "-rw-r--r-- 1 u g 5 Jan 12 10:30",
      "01-12-24  10:30AM                 2048 dos.zip",
      "01-12-24  10:31AM       <DIR>          dir.zip",
      "-rw-r--r-- 1 Jan g 7 Jun  7 09:05 .zip",
      "cualquier cosa",
      "",
  };
  std::vector<EntradaNube> archivos = ArchivosListados(lineas);
  ASSERT_EQ(archivos.size(), 5u);
  EXPECT_EQ(archivos[0].numero, 2);  // the summary line still counts
  EXPECT_EQ(archivos[0].nombre, "horario.zip");
  EXPECT_EQ(archivos[0].fecha, "Jan 12 10:30");
  EXPECT_EQ(archivos[1].nombre, "Horario.ZIP");
  EXPECT_EQ(archivos[1].fecha, "Mar  4  2023");
  EXPECT_EQ(archivos[2].nombre, "con blancos.zip");
  EXPECT_EQ(archivos[3].nombre, "dos.zip");
  EXPECT_EQ(archivos[3].fecha, "01-12-24 10:30AM");
  EXPECT_EQ(archivos[3].numero, 9);
  EXPECT_EQ(archivos[4].nombre, ".zip");

  // Of the five files, "Horario.ZIP" drops because its extension differs in case, and ".zip"
  // because its base name would be empty, which leaves three.
  std::vector<EntradaNube> horarios = HorariosListados(lineas);  // ".zip" exactly, with a base name
  ASSERT_EQ(horarios.size(), 3u);
  EXPECT_EQ(horarios[0].base, "horario");
  EXPECT_EQ(horarios[1].base, "con blancos");
  EXPECT_EQ(horarios[2].base, "dos");

  // With true the name is matched without regard to case; with false only the exact base name is
  // found.
  EXPECT_EQ(BuscarHorario(horarios, "HORARIO", true), &horarios[0]);
  EXPECT_EQ(BuscarHorario(horarios, "HORARIO", false), nullptr);
  EXPECT_EQ(BuscarHorario(horarios, "horario", false), &horarios[0]);
}

// Each case gives what the user typed, the text after simplification and the file name that
// results. In "Horario Ñandú 1º" the accents go, "º" becomes "-", and the name is lowered with "_"
// for blanks. A typed path keeps its simplified text but names only "mi_horario", its last part
// without extension. Both "" and ".." give no name at all.
TEST(ListaNube, NombresParaGuardarYAbrir) {
  struct Caso {
    const char* tecleado;
    const char* simplificado;
    const char* nombre;
  } casos[] = {
      {"Horario Ñandú 1º", "Horario Nandu 1-", "horario_nandu_1-"},
      {"..\\otra\\Mi Horario.dat", "..\\otra\\Mi Horario.dat", "mi_horario"},
      {"a/b", "a-b", "a-b"},
      {"", "", ""},
      {"..", "..", ""},
  };
  for (const Caso& c : casos) {
    std::string simplificado;
    // The test source is UTF-8; the program's texts are Windows-1252.
    std::string tecleado = Utf8ACp1252(c.tecleado);
    EXPECT_EQ(NombreParaGuardar(tecleado, simplificado), c.nombre) << c.tecleado;
    EXPECT_EQ(simplificado, c.simplificado) << c.tecleado;
  }
  // Case is kept; only the folder and the extension are taken off.
  EXPECT_EQ(NombreParaAbrir("HORARIO"), "HORARIO");
  EXPECT_EQ(NombreParaAbrir("c:\\x\\y.zip"), "y");
}

namespace {

// SetUp points the program folder at a temporary one and writes an Instalacion.ini there with
// centre 678, the test FTP server and short network waits. It creates the centre's folder on the
// server and opens the example, so every test starts with a data set loaded.
class Nube : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(servidores.Listos());
    ReiniciarModeloPrueba();
    LimpiarDialogos();
    DirPrograma = programa.str();
    fs::create_directories(servidores.HomeNube() + "/678");
    EscribirArchivoPrueba(
        programa.ruta() / "Instalacion.ini",
        "[SOFTWARE]\nIdCentro=678\n[Nube]\nServidor=127.0.0.1\nPuerto=" + std::to_string(servidores.PuertoFtp()) +
            "\nUsuario=escuela\nClave=clave-escuela\n[Red]\nEsperaConexionMs=300\nEsperaRespuesta=2\n");
    // Opening the example also makes it ArchivoActual, which the round-trip test checks is
    // unchanged after a save.
    ASSERT_EQ(LeerArchivoDatos(ejemplo), 1);
  }
  void TearDown() override {
    LimpiarDialogos();
    DirPrograma.clear();
    ArchivoActual.clear();
    ListaNube.clear();
    // A test lowers the download limit, so TearDown puts back 128 MiB (134217728 bytes) for the
    // tests that follow.
    LimiteBytesNube = int64_t{128} << 20;
  }
  std::string Mensajes() const {
    std::string r;
    for (const PeticionDialogo& p : PeticionesHechas()) r += p.texto + "\n";
    return r;
  }
  // Every file under the program folder, as relative paths.
  std::vector<std::string> Escritos() const {
    std::vector<std::string> r;
    // The program folder holds only what the code under test wrote, plus Instalacion.ini, so this
    // listing shows any file that escaped.
    for (const auto& e : fs::recursive_directory_iterator(programa.ruta()))
      if (e.is_regular_file()) r.push_back(e.path().lexically_relative(programa.ruta()).string());
    std::sort(r.begin(), r.end());
    return r;
  }

  const std::string ejemplo = std::string(VANTOREL_SOURCE_DIR) + "/examples/Ejemplo.DAT";
  CarpetaTemporal programa, carpetaServidores;
  // Declared after carpetaServidores so that the folder exists when the servers are built from its
  // path.
  ServidoresPrueba servidores{carpetaServidores.str()};
};

}  // namespace

TEST_F(Nube, GuardarListarAbrirYBorrarDevuelvenElEjemploIgual) {
  DatosServidor servidor;
  ASSERT_TRUE(PrepararNube(servidor));
  EXPECT_EQ(IdCentroNube, "678");
  ClienteFtp ftp(servidor);
  ASSERT_TRUE(ListarNube(ftp));
  EXPECT_TRUE(ListaNube.empty());

  // Marked as modified so the test can see that a successful save clears the mark.
  ModificacionDatos = 1;
  ASSERT_TRUE(GuardarEnNube(ftp, "ejemplo")) << Mensajes();
  EXPECT_EQ(ArchivoActual, ejemplo);  // the open data set is still the one it was
  EXPECT_EQ(ModificacionDatos, 0);
  const std::string original = LeerArchivoPrueba(ejemplo);
  EXPECT_TRUE(LeerArchivoPrueba(programa.ruta() / "nube" / "ejemplo.dat") == original);
  EXPECT_TRUE(fs::exists(servidores.HomeNube() + "/678/ejemplo.zip"));

  ASSERT_TRUE(ListarNube(ftp));
  std::vector<EntradaNube> horarios = HorariosListados(ListaNube);
  ASSERT_EQ(horarios.size(), 1u);
  EXPECT_EQ(horarios[0].base, "ejemplo");

  // Opened on another day: only the server has it.
  fs::remove_all(programa.ruta() / "nube");
  std::string ruta;
  // The download unpacks into the program's "nube" folder and, besides the .dat, leaves the .CFG
  // that travels with it.
  ASSERT_TRUE(TraerDeNube(ftp, horarios[0], ruta)) << Mensajes();
  EXPECT_EQ(ruta, (programa.ruta() / "nube" / "ejemplo.dat").string());
  EXPECT_TRUE(LeerArchivoPrueba(ruta) == original);
  EXPECT_TRUE(fs::exists(programa.ruta() / "nube" / "ejemplo.CFG"));
  ReiniciarModeloPrueba();
  ASSERT_EQ(LeerArchivoDatos(ruta), 1);
  // Reading the downloaded file and dumping the model again must give back the example byte for
  // byte.
  std::vector<uint8_t> imagen = RecontarTextosYVolcarModelo();
  EXPECT_TRUE(std::string(imagen.begin(), imagen.end()) == original);

  ASSERT_TRUE(BorrarDeNube(ftp, horarios[0]));
  EXPECT_FALSE(fs::exists(servidores.HomeNube() + "/678/ejemplo.zip"));
  EXPECT_TRUE(PeticionesHechas().empty()) << Mensajes();
}

// A hostile archive is refused with a message; nothing but the downloaded archive is written.
TEST_F(Nube, ArchivoHostilSeRechazaSinEscribirFuera) {
  // With 1000 bytes as the limit, the 5000-byte entry in the third case is over it.
  LimiteBytesNube = 1000;
  struct Caso {
    std::vector<std::pair<std::string, std::string>> entradas;
    const char* mensaje;
  } casos[] = {
      {{{"malo.dat", "x"}, {"../../fuera.dat", "x"}}, "ruta no permitida: ../../fuera.dat"},
      {{{"/tmp/vantorel-fuera.cfg", "x"}, {"malo.dat", "x"}}, "ruta no permitida: /tmp/vantorel-fuera.cfg"},
      {{{"malo.dat", std::string(5000, 'x')}}, "demasiado grande: malo.dat"},
      {{{"otro.dat", "x"}}, "no contiene malo.dat"},
  };
  DatosServidor servidor;
  ASSERT_TRUE(PrepararNube(servidor));
  ClienteFtp ftp(servidor);
  for (const Caso& c : casos) {
    LimpiarDialogos();
    int error = 0;
    // Each archive is built straight in the server's folder for the centre, so the client sees it
    // as an ordinary upload.
    zip_t* z = zip_open((servidores.HomeNube() + "/678/malo.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto& [nombre, bytes] : c.entradas)
      zip_file_add(z, nombre.c_str(), zip_source_buffer(z, bytes.data(), bytes.size(), 0), 0);
    ASSERT_EQ(zip_close(z), 0);
    ASSERT_TRUE(ListarNube(ftp));
    std::vector<EntradaNube> horarios = HorariosListados(ListaNube);
    ASSERT_EQ(horarios.size(), 1u);
    std::string ruta;
    EXPECT_FALSE(TraerDeNube(ftp, horarios[0], ruta));
    EXPECT_NE(Mensajes().find(c.mensaje), std::string::npos) << Mensajes();
    // After each refusal only the downloaded archive is left under the program folder; no entry
    // was unpacked.
    EXPECT_EQ(Escritos(), (std::vector<std::string>{"Instalacion.ini", "nube/malo.zip"}));
    EXPECT_FALSE(fs::exists("/tmp/vantorel-fuera.cfg"));
  }
  // A download over the limit is refused before anything is unpacked.
  LimpiarDialogos();
  fs::remove(programa.ruta() / "nube" / "malo.zip");
  // A 2000-byte file is over the 1000-byte limit, so it is refused while downloading and not even
  // the archive stays.
  EscribirArchivoPrueba(servidores.HomeNube() + "/678/malo.zip", std::string(2000, 'z'));
  ASSERT_TRUE(ListarNube(ftp));
  std::string ruta;
  EXPECT_FALSE(TraerDeNube(ftp, HorariosListados(ListaNube)[0], ruta));
  EXPECT_NE(Mensajes().find("demasiado grande"), std::string::npos) << Mensajes();
  EXPECT_EQ(Escritos(), std::vector<std::string>{"Instalacion.ini"});
}

// Refusals and silence of the server, and missing settings, are told in words.
TEST_F(Nube, ServidorQueRechazaOCallaYAjustesQueFaltan) {
  DatosServidor servidor;
  ASSERT_TRUE(PrepararNube(servidor));
  // A wrong password, so the login itself fails.
  servidor.clave = "otra";
  {
    // Each client lives in its own block so that its connection ends before the next one starts.
    ClienteFtp ftp(servidor);
    EXPECT_FALSE(ListarNube(ftp));
  }
  // A server that accepts connections but never answers; the 300 ms and 2 s waits of
  // Instalacion.ini bound how long the save waits.
  ServidorMudo mudo;
  servidor.clave = "clave-escuela";
  servidor.puerto = mudo.Puerto();
  {
    ClienteFtp ftp(servidor);
    EXPECT_FALSE(GuardarEnNube(ftp, "ejemplo"));
  }
  // One message per failure, and neither one shows the password.
  ASSERT_EQ(PeticionesHechas().size(), 2u);
  for (const PeticionDialogo& p : PeticionesHechas()) {
    EXPECT_EQ(p.texto.rfind("No se puede conectar con la nube.\n", 0), 0u) << p.texto;
    EXPECT_EQ(p.texto.find("clave"), std::string::npos) << p.texto;
  }

  LimpiarDialogos();
  // Without a [Nube] section there is no server, and the message names it.
  EscribirArchivoPrueba(programa.ruta() / "Instalacion.ini", "[SOFTWARE]\nIdCentro=678\n");
  EXPECT_FALSE(PrepararNube(servidor));
  // An IdCentro holding "../" is refused as an identifier, since it would be used as a folder name
  // on the server.
  EscribirArchivoPrueba(programa.ruta() / "Instalacion.ini", "[Nube]\nServidor=127.0.0.1\n[SOFTWARE]\nIdCentro=../x\n");
  EXPECT_FALSE(PrepararNube(servidor));
  ASSERT_EQ(PeticionesHechas().size(), 2u);
  EXPECT_NE(PeticionesHechas()[0].texto.find("servidor"), std::string::npos);
  EXPECT_NE(PeticionesHechas()[1].texto.find("identificador"), std::string::npos);
}
