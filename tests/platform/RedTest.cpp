// The FTP and HTTP clients against real servers on 127.0.0.1.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Red.h"
#include "support/ServidoresPrueba.h"
#include "support/TestSupport.h"

namespace {

// Each test gets two fresh folders, one served by the local test servers and one for local files.
// Members are built in declaration order, so carpeta exists before servidores receives its path.
class Red : public ::testing::Test {
 protected:
  void SetUp() override {
    // Ends the test early if the servers are not ready. Folder 678 is the remote folder every FTP
    // test uses.
    ASSERT_TRUE(servidores.Listos());
    std::filesystem::create_directories(servidores.HomeNube() + "/678");
  }
  // Short waits of 2000 ms to connect and 2 s for a reply keep failing cases quick. The default
  // password is the one the passing tests connect with.
  DatosServidor Cuenta(const std::string& clave = "clave-escuela") const {
    DatosServidor s;
    s.anfitrion = "127.0.0.1";
    s.puerto = servidores.PuertoFtp();
    s.usuario = "escuela";
    s.clave = clave;
    s.esperaConexionMs = 2000;
    s.esperaRespuestaS = 2;
    return s;
  }
  std::string Local(const std::string& nombre) const { return (local.ruta() / nombre).string(); }

  CarpetaTemporal carpeta, local;
  ServidoresPrueba servidores{carpeta.str()};
};

}  // namespace

TEST_F(Red, SubeListaBajaYBorraEnUnaSesion) {
  std::string bytes(300000, '\0');
  // Because 7 is odd, i*7 taken as a byte runs through all 256 values, zero included. Any
  // text-mode conversion or stop at a NUL would change the content.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  EscribirArchivoPrueba(Local("horario.zip"), bytes);
  EscribirArchivoPrueba(servidores.HomeNube() + "/678/viejo.zip", "viejo");

  ClienteFtp ftp(Cuenta());
  int64_t ultimo = 0, total = 0;
  // Keeps the last progress pair and returns true so the transfer goes on.
  ftp.PonerProgreso([&](int64_t hecho, int64_t t) {
    ultimo = hecho;
    total = t;
    return true;
  });
  ASSERT_TRUE(ftp.Conectar()) << ftp.Error();
  ASSERT_TRUE(ftp.Subir("678", "horario.zip", Local("horario.zip"), true)) << ftp.Error();
  EXPECT_EQ(LeerArchivoPrueba(servidores.HomeNube() + "/678/horario.zip"), bytes);
  // No partial copy is left on the server after a successful upload.
  EXPECT_FALSE(std::filesystem::exists(servidores.HomeNube() + "/678/horario.zip.part"));

  std::vector<std::string> lineas;
  ASSERT_TRUE(ftp.Listar("678", lineas));
  // The listing holds the uploaded horario.zip and viejo.zip.
  ASSERT_EQ(lineas.size(), 2u);
  EXPECT_EQ(lineas[0][0], '-');  // Unix-style detailed lines, without their line ends
  EXPECT_NE(lineas[0].back(), '\r');

  // The limit 1 << 20 is 1048576 bytes, above the 300000-byte file.
  ASSERT_TRUE(ftp.Bajar("678", "horario.zip", Local("copia.zip"), 1 << 20)) << ftp.Error();
  EXPECT_EQ(LeerArchivoPrueba(Local("copia.zip")), bytes);
  // The last progress call, from the download, reports the full size.
  EXPECT_EQ(total, 300000);

  ASSERT_TRUE(ftp.Borrar("678", "viejo.zip")) << ftp.Error();
  EXPECT_FALSE(std::filesystem::exists(servidores.HomeNube() + "/678/viejo.zip"));
  // A file the server does not have is the server's refusal.
  EXPECT_FALSE(ftp.Borrar("678", "viejo.zip"));
  EXPECT_EQ(ftp.Fallo(), FalloRed::Servidor);
}

// What goes wrong is said without the password, and leaves no file behind.
TEST_F(Red, FallosDeConexionYDeServidor) {
  {
    ClienteFtp ftp(Cuenta("mala-clave"));
    // A wrong password is a connection fault, and the message must not quote it.
    EXPECT_FALSE(ftp.Conectar());
    EXPECT_EQ(ftp.Fallo(), FalloRed::Conexion);
    EXPECT_EQ(ftp.Error().find("mala-clave"), std::string::npos);
  }
  {
    ServidorMudo mudo;
    DatosServidor s = Cuenta();
    s.puerto = mudo.Puerto();
    // With the connect wait cut to 200 ms, Listar fails quickly as a connection fault. It is
    // called without Conectar.
    s.esperaConexionMs = 200;
    ClienteFtp ftp(s);
    std::vector<std::string> lineas;
    EXPECT_FALSE(ftp.Listar("678", lineas));
    EXPECT_EQ(ftp.Fallo(), FalloRed::Conexion) << ftp.Error();
  }
  {
    ClienteFtp ftp(Cuenta());
    // Bajar connects by itself. The server's refusal creates neither the target nor its .part
    // file.
    EXPECT_FALSE(ftp.Bajar("678", "no-existe.zip", Local("x.zip"), 1000));
    EXPECT_EQ(ftp.Fallo(), FalloRed::Servidor);
    EXPECT_FALSE(std::filesystem::exists(Local("x.zip")));
    EXPECT_FALSE(std::filesystem::exists(Local("x.zip.part")));
    std::vector<std::string> lineas;
    EXPECT_FALSE(ftp.Listar("no-existe", lineas));
  }
}

TEST_F(Red, NombresQueSaldrianDeLaCarpetaNoSeMandan) {
  ClienteFtp ftp(Cuenta());
  std::vector<std::string> lineas;
  // Parent and current folder names, path separators, a CR LF that would append a command, and an
  // empty name are all refused as a settings fault.
  for (const char* malo : {"..", ".", "a/b", "..\\x", "a\r\nDELE x", ""}) {
    EXPECT_FALSE(ftp.Bajar("678", malo, Local("x"), 10)) << malo;
    EXPECT_EQ(ftp.Fallo(), FalloRed::Ajustes) << malo;
  }
  EXPECT_FALSE(ftp.Listar("..", lineas));
  EXPECT_EQ(ftp.Fallo(), FalloRed::Ajustes);
  DatosServidor s = Cuenta();
  // A host name carrying a path is a settings fault too.
  s.anfitrion = "127.0.0.1/otra";
  ClienteFtp otro(s);
  EXPECT_FALSE(otro.Conectar());
  EXPECT_EQ(otro.Fallo(), FalloRed::Ajustes);
}

TEST_F(Red, BajadaMayorQueElLimiteNoDejaNada) {
  EscribirArchivoPrueba(servidores.HomeNube() + "/678/grande.zip", std::string(5000, 'x'));
  EscribirArchivoPrueba(Local("grande.zip"), "el de antes");
  ClienteFtp ftp(Cuenta());
  // The 4000-byte limit is below the 5000-byte file, so the existing local file stays as it was.
  EXPECT_FALSE(ftp.Bajar("678", "grande.zip", Local("grande.zip"), 4000));
  EXPECT_EQ(ftp.Fallo(), FalloRed::Demasiado);
  EXPECT_EQ(LeerArchivoPrueba(Local("grande.zip")), "el de antes");
  EXPECT_FALSE(std::filesystem::exists(Local("grande.zip.part")));
}

// A cancelled upload leaves the server's old file whole and takes its partial copy away.
TEST_F(Red, SubidaCanceladaConservaElArchivoAnterior) {
  EscribirArchivoPrueba(servidores.HomeNube() + "/678/horario.zip", "anterior");
  EscribirArchivoPrueba(Local("horario.zip"), std::string(1 << 20, 'n'));
  ClienteFtp ftp(Cuenta());
  int llamadas = 0;
  // ++llamadas < 2 is 1 < 2 on the first call and 2 < 2 on the second, so the second progress
  // report cancels.
  ftp.PonerProgreso([&](int64_t, int64_t) { return ++llamadas < 2; });
  EXPECT_FALSE(ftp.Subir("678", "horario.zip", Local("horario.zip"), true));
  EXPECT_EQ(ftp.Fallo(), FalloRed::Cancelado);
  EXPECT_EQ(LeerArchivoPrueba(servidores.HomeNube() + "/678/horario.zip"), "anterior");
  EXPECT_FALSE(std::filesystem::exists(servidores.HomeNube() + "/678/horario.zip.part"));
}

TEST_F(Red, PostHttpConCuentaYRespuesta) {
  DatosServidor web;
  web.anfitrion = "127.0.0.1";
  web.puerto = servidores.PuertoHttp();
  web.usuario = "web";
  web.clave = "clave-web";
  ClienteHttp http(web);
  std::string respuesta;
  // CodificarUrl turns the space into %20, which the server log check confirms.
  ASSERT_TRUE(http.Post("/clz14/fhactiv.php?idcentrovl=" + CodificarUrl("6 78"), respuesta)) << http.Error();
  EXPECT_EQ(respuesta, "  FH6 78 \r\n");
  EXPECT_NE(servidores.RegistroHttp().find("POST /clz14/fhactiv.php?idcentrovl=6%2078"), std::string::npos);

  // The server answers this query with status 500. The call reports a server fault and empties
  // respuesta.
  EXPECT_FALSE(http.Post("/clz14/fhactiv.php?idcentrovl=fallo", respuesta));  // status 500
  EXPECT_EQ(http.Fallo(), FalloRed::Servidor);
  EXPECT_TRUE(respuesta.empty());

  web.clave = "otra";
  ClienteHttp sinCuenta(web);
  // A wrong HTTP password is refused, and the message must not quote it.
  EXPECT_FALSE(sinCuenta.Post("/clz14/fhactiv.php?idcentrovl=1", respuesta));  // 401
  EXPECT_EQ(sinCuenta.Error().find("otra"), std::string::npos);
}

TEST(CodificarUrl, SoloQuedanLasLetrasNoReservadas) {
  // Everything except letters, digits and - . _ ~ becomes % plus two uppercase hex digits. A byte
  // above 0x7F is encoded on its own.
  EXPECT_EQ(CodificarUrl("2014/15"), "2014%2F15");
  EXPECT_EQ(CodificarUrl("a&b=c d"), "a%26b%3Dc%20d");
  EXPECT_EQ(CodificarUrl("\xF1-._~"), "%F1-._~");
}
