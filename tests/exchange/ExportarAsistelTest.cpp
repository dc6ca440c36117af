// The export to Asistel: the XML file, and the whole exchange against local servers.
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "model/ModeloPrueba.h"
#include "exchange/ExportarAsistel.h"
#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "platform/Dialogos.h"
#include "platform/Estado.h"
#include "platform/Regional.h"
#include "platform/Tabla.h"
#include "model/Globales.h"
#include "shell/TablasTrabajo.h"
#include "support/ServidoresPrueba.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// A small school: three teachers (one the open teacher "*"), two groups, one room, and six
// session units that show every rule of the session elements.
class ExportarAsistelPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciarModeloPrueba();
    LimpiarDialogos();
    DirPrograma = programa.str();
    Asignatura(0, "MAT", "Matem\xE1ticas");
    Asignatura(1, "LEN", "Lengua & <Literatura>");
    Entidad(Profesores, NumProfesores, 0, "ANA");
    Entidad(Profesores, NumProfesores, 1, "BEA");
    Entidad(Grupos, NumGrupos, 0, "1A");
    Entidad(Aulas, NumAulas, 0, "A1");
    LineasAsig[0].Numero = 0;
    NumLineasAsig = 1;
    // position, unit, teacher, reassigned teacher, chosen teacher, line
    Sesion(0, 17, 1, 0, NO_USADO, NO_USADO, 0);                 // day 2, second half of hour 3
    Sesion(1, 0, 2, 1, NO_USADO, NO_USADO, 0);                  // BEA, not marked, still sent
    Sesion(2, -1, 2, 0, NO_USADO, NO_USADO, 0);                 // unplaced: none
    Sesion(3, 4, 2, INDETERMINADO, NO_USADO, NO_USADO, 0);      // open teacher never chosen: none
    Sesion(4, 6, 2, 0, 1, NO_USADO, 0);                         // reassigned to BEA
    Sesion(5, 8, 2, 0, NO_USADO, NO_USADO, NO_USADO);           // no line: none
    UltimaSesion = 5;
    Sesiones[1].Grupo = NO_USADO;
    Sesiones[1].Aula = NO_USADO;

    AbrirTablaCreandola(profes, EstructuraProf(), programa.str(), "TProfes");
    AbrirTablaCreandola(asigs, EstructuraAsig(), programa.str(), "TAsigs");
    FilaProfesor("ANA", "Ana \x80 & <Luis>");
    FilaProfesor("BEA", "Bea");
    FilaProfesor("*", "");
    FilaLinea("MAT", "1A", "ANA");
    FilaLinea("LEN", "", "ANA");  // no group: not a subject of the teacher
    FilaLinea("XYZ", "1B", "ANA");
    FilaLinea("MAT", "1A", "BEA");
  }
  void TearDown() override {
    profes.Cerrar();
    asigs.Cerrar();
    LimpiarDialogos();
    DirPrograma.clear();
  }

  static void Asignatura(int i, const char* abrev, const char* nombre) {
    NomAsigs[i].Numero = i;
    PonerCadena(NomAsigs[i].ABREV, abrev);
    PonerCadena(NomAsigs[i].NOMBRE, nombre);
    NumNomAsig = i + 1;
  }
  static void Entidad(TEntidad* arr, int32_t& cuenta, int i, const char* abrev) {
    arr[i].Numero = i;
    PonerCadena(arr[i].ABREV, abrev);
    cuenta = i + 1;
  }
  static void Sesion(int i, int32_t posicion, uint8_t unidad, int32_t prof, int32_t profReal, int32_t elegido,
                     int32_t linea) {
    TSesion& s = Sesiones[i];
    s.Linea = linea;
    s.Asig = 0;
    s.Grupo = 0;
    s.Aula = 0;
    s.Prof = prof;
    s.ProfReal = profReal;
    s.ProfElegido = elegido;
    s.Posicion = posicion;
    s.Unidad = unidad;
  }
  void FilaProfesor(const char* abrev, const char* nombre) {
    profes.Anadir();
    profes.Campo("ABREV").PonerTexto(abrev);
    profes.Campo("NOMBRE").PonerTexto(nombre);
    profes.Grabar();
  }
  void FilaLinea(const char* asig, const char* grup, const char* prof) {
    asigs.Anadir();
    asigs.Campo("ASIG").PonerTexto(asig);
    asigs.Campo("GRUP").PonerTexto(grup);
    asigs.Campo("PROF").PonerTexto(prof);
    asigs.Grabar();
  }

  CarpetaTemporal programa;
  Tabla profes, asigs;
};

const char* const kXmlEsperado =
    "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><fhexport>"
    "<profe><idprof>ANA</idprof><nombre>Ana &#8364; &amp; &lt;Luis&gt;</nombre><clave>12345</clave>"
    "<ndias>5</ndias><nhoras>6</nhoras><curso>2014/15</curso>"
    "<asigprof><idgrup>1A</idgrup><idasig>MAT</idasig><texto>Matem\xE1ticas</texto></asigprof>"
    "<asigprof><idgrup>1B</idgrup><idasig>XYZ</idasig><texto>XYZ</texto></asigprof></profe>"
    "<profe><idprof>*</idprof><nombre></nombre><clave>12345</clave>"
    "<ndias>5</ndias><nhoras>6</nhoras><curso>2014/15</curso></profe>"
    "<sesion><idprof>ANA</idprof><idgrup>1A</idgrup><idasig>MAT</idasig><idaula>A1</idaula>"
    "<dia>2</dia><hora>3.5</hora><dura>0.5</dura></sesion>"
    "<sesion><idprof>BEA</idprof><idgrup></idgrup><idasig>MAT</idasig><idaula></idaula>"
    "<dia>1</dia><hora>1</hora><dura>1</dura></sesion>"
    "<sesion><idprof>BEA</idprof><idgrup>1A</idgrup><idasig>MAT</idasig><idaula>A1</idaula>"
    "<dia>1</dia><hora>4</hora><dura>1</dura></sesion>"
    "</fhexport>";

// The environment of a program started under another locale, for as long as the object lives.
// The Spanish locale is compiled into a folder of the test's own (the machine need not have it
// installed), where LOCPATH points the C library.
class LocaleDelSistema {
 public:
  explicit LocaleDelSistema(const std::string& nombre) {
    for (const char* v : {"LC_ALL", "LOCPATH"})
      if (const char* antes = std::getenv(v)) antes_[v] = antes;
    if (nombre != "C") {
      const std::string ruta = carpeta_.str() + "/" + nombre;
      const std::string orden = "localedef -c -i es_ES -f UTF-8 " + ruta + " >/dev/null 2>&1";
      [[maybe_unused]] int r = std::system(orden.c_str());
      compilado_ = fs::exists(ruta);
      ::setenv("LOCPATH", carpeta_.str().c_str(), 1);
    }
    ::setenv("LC_ALL", nombre.c_str(), 1);
  }
  ~LocaleDelSistema() {
    for (const char* v : {"LC_ALL", "LOCPATH"}) {
      auto antes = antes_.find(v);
      if (antes != antes_.end()) ::setenv(v, antes->second.c_str(), 1);
      else ::unsetenv(v);
    }
  }
  bool Compilado() const { return compilado_; }

 private:
  CarpetaTemporal carpeta_;
  std::map<std::string, std::string> antes_;
  bool compilado_ = true;
};

std::string ConComas(std::string xml) {
  for (const char* numero : {"3.5", "0.5"}) xml.replace(xml.find(numero), 3, std::string(numero).replace(1, 1, ","));
  return xml;
}

}  // namespace

TEST_F(ExportarAsistelPrueba, ElXmlEscapaLosTextosYUsaElSeparadorDecimalDelSistema) {
  int enviados = 0;
  {
    // The marks follow the record numbers: the second teacher is not sent.
    LocaleDelSistema c("C");
    EXPECT_EQ(SeparadorDecimalSistema(), '.');
    EXPECT_EQ(XmlAsistel(profes, asigs, {1, 0, 1}, "2014/15", "12345", enviados), kXmlEsperado);
    EXPECT_EQ(enviados, 2);
  }
  {
#if defined(__SANITIZE_ADDRESS__)
    // The C library keeps the list of LOCPATH's folders it builds for each locale it loads.
    __lsan::ScopedDisabler sinFugas;
#endif
    LocaleDelSistema espanol("es_ES.UTF-8");
    ASSERT_TRUE(espanol.Compilado()) << "localedef could not build es_ES";
    EXPECT_EQ(SeparadorDecimalSistema(), ',');
    EXPECT_EQ(XmlAsistel(profes, asigs, {1, 0, 1}, "2014/15", "12345", enviados), ConComas(kXmlEsperado));
  }
  EXPECT_EQ(std::string(std::localeconv()->decimal_point), ".");  // the program's own locale is untouched

  std::string vacio = XmlAsistel(profes, asigs, {0, 0, 0}, "2014", "1", enviados);
  EXPECT_EQ(enviados, 0);
  EXPECT_EQ(vacio.find("<profe>"), std::string::npos);
  EXPECT_NE(vacio.find("<sesion>"), std::string::npos);

  EXPECT_EQ(EscaparXml(std::string("a\x01\tb\"'", 6)), "a\tb&quot;&apos;");
  EXPECT_EQ(NumeroXml(3.5, '.'), "3.5");
  EXPECT_EQ(NumeroXml(3.5, ','), "3,5");
  EXPECT_EQ(NumeroXml(10, ','), "10");
}

TEST(ExportarAsistel, IdentificadoresYRespuestas) {
  for (const char* bueno : {"FH42", "a-b_C9"}) EXPECT_TRUE(IdentificadorAsistelValido(bueno)) << bueno;
  for (const char* malo : {"", "../x", "a b", "x.xml", "a\\b", "\xF1"})
    EXPECT_FALSE(IdentificadorAsistelValido(malo)) << malo;
  EXPECT_FALSE(IdentificadorAsistelValido(std::string(65, 'a')));
  EXPECT_EQ(RecortarRespuesta(" \r\n FH 42\t\r\n"), "FH 42");
}

namespace {

class ExportarAsistelServidores : public ExportarAsistelPrueba {
 protected:
  void SetUp() override {
    ExportarAsistelPrueba::SetUp();
    ASSERT_TRUE(servidores.Listos());
    fs::create_directories(servidores.HomeAsistel() + "/html");
    Instalacion("678", "clave-asistel");
  }
  void Instalacion(const std::string& centro, const std::string& claveFtp) {
    const std::string local = "\nServidor=127.0.0.1\nPuerto=";
    EscribirArchivoPrueba(programa.ruta() / "Instalacion.ini",
                          "[SOFTWARE]\nIdCentro=" + centro + "\n[AsistelWeb]" + local +
                              std::to_string(servidores.PuertoHttp()) + "\nUsuario=web\nClave=clave-web\n[AsistelFtp]" +
                              local + std::to_string(servidores.PuertoFtp()) + "\nUsuario=asistel\nClave=" + claveFtp +
                              "\n[Asistel]\nClaveInicial=12345\n[Red]\nEsperaConexionMs=2000\n");
  }
  bool Exportar() { return ExportarAsistel(profes, asigs, {1, 0, 1}, "2014/15", nullptr); }

  CarpetaTemporal carpetaServidores;
  ServidoresPrueba servidores{carpetaServidores.str()};
};

}  // namespace

TEST_F(ExportarAsistelServidores, EnviaElArchivoYAvisaConLaRespuesta) {
  ASSERT_TRUE(Exportar());
  const fs::path local = programa.ruta() / "fiexportFH678.xml";
  EXPECT_EQ(LeerArchivoPrueba(local), kXmlEsperado);
  EXPECT_EQ(LeerArchivoPrueba(servidores.HomeAsistel() + "/html/fiexportFH678.xml"), kXmlEsperado);
  EXPECT_EQ(servidores.RegistroHttp(),
            "POST /clz14/fhactiv.php?idcentrovl=678\n"
            "POST /clz14/fhexporta.php?idcentrofh=FH678&curso=2014/15\n");  // the year as typed
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].texto, "Se han enviado 2 profesores.\nSe han modificado Importados (2014/15)");
}

// The hourglass shows from the writing of the file until the web service has answered; the
// summary, and a failure met meanwhile, are told with the cursor back to normal.
TEST_F(ExportarAsistelServidores, RelojDeArenaMientrasSeEscribeYSeEnvia) {
  std::vector<std::pair<bool, size_t>> cambios;  // each change, with the messages told before it
  InstalarEstado(nullptr, [&](bool espera) { cambios.emplace_back(espera, PeticionesHechas().size()); });
  const std::vector<std::pair<bool, size_t>> esperados = {{true, 0}, {false, 0}};
  ASSERT_TRUE(Exportar());
  EXPECT_EQ(cambios, esperados);
  EXPECT_EQ(PeticionesHechas().size(), 1u);
  cambios.clear();
  LimpiarDialogos();
  Instalacion("678", "otra");  // the upload is refused
  EXPECT_FALSE(Exportar());
  EXPECT_EQ(cambios, esperados);
  EXPECT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_FALSE(CursorEnEspera());
  InstalarEstado(nullptr, nullptr);
}

// Only what would split the query or change what the service reads is encoded in the year:
// a blank and "&" (which would start another parameter); the slash stays.
TEST_F(ExportarAsistelServidores, ElCursoSoloCodificaLoQueRomperiaLaConsulta) {
  ASSERT_TRUE(ExportarAsistel(profes, asigs, {1, 0, 1}, "2014/15 A&B", nullptr));
  EXPECT_EQ(servidores.RegistroHttp(),
            "POST /clz14/fhactiv.php?idcentrovl=678\n"
            "POST /clz14/fhexporta.php?idcentrofh=FH678&curso=2014/15%20A%26B\n");
}

// Every failure is told, and the steps after it are not taken.
TEST_F(ExportarAsistelServidores, CadaFalloSeDiceYParaAhi) {
  struct Caso {
    const char* centro;
    const char* claveFtp;
    const char* mensaje;
    bool avisoEnviado;
  } casos[] = {
      {"hostil", "clave-asistel", "no ha dado un identificador", false},  // answers "../../fuera"
      {"fallo", "clave-asistel", "No se puede obtener el identificador", false},
      {"678", "otra", "No se puede enviar el archivo a Asistel", false},
      {"", "clave-asistel", "no tiene identificador", false},
  };
  for (const Caso& c : casos) {
    LimpiarDialogos();
    fs::remove(carpetaServidores.ruta() / "http.log");
    Instalacion(c.centro, c.claveFtp);
    EXPECT_FALSE(Exportar()) << c.centro;
    ASSERT_EQ(PeticionesHechas().size(), 1u) << c.centro;
    EXPECT_NE(PeticionesHechas()[0].texto.find(c.mensaje), std::string::npos) << PeticionesHechas()[0].texto;
    EXPECT_EQ(servidores.RegistroHttp().find("fhexporta"), std::string::npos) << c.centro;
    EXPECT_FALSE(fs::exists(servidores.HomeAsistel() + "/html/fiexportFH678.xml"));
    EXPECT_FALSE(fs::exists(programa.ruta().parent_path() / "fuera"));
  }
}

// The requests name their user agent "Agente". The export gives up on the answer once the
// first request has come whole, and says nothing of it.
TEST_F(ExportarAsistelPrueba, LasPeticionesSeDanComoAgente) {
  ServidorMudo web;
  ASSERT_GT(web.Puerto(), 0);
  EscribirArchivoPrueba(programa.ruta() / "Instalacion.ini",
                        "[SOFTWARE]\nIdCentro=678\n[AsistelWeb]\nServidor=127.0.0.1\nPuerto=" +
                            std::to_string(web.Puerto()) +
                            "\nUsuario=web\nClave=clave-web\n[AsistelFtp]\nServidor=127.0.0.1\nPuerto=1\n"
                            "[Red]\nEsperaRespuesta=5\n");
  EXPECT_FALSE(ExportarAsistel(profes, asigs, {1, 1, 1}, "2014/15", [&](int64_t, int64_t) { return !web.Leer(); }));
  const std::string& p = web.Recibido();
  EXPECT_EQ(p.substr(0, p.find("\r\n")), "POST /clz14/fhactiv.php?idcentrovl=678 HTTP/1.1");
  EXPECT_NE(p.find("\r\nUser-Agent: Agente\r\n"), std::string::npos) << p;
  EXPECT_TRUE(PeticionesHechas().empty());
}
