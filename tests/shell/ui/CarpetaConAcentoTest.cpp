// The program started from a program folder whose path has accented letters, as a Spanish
// school names its folders: its working tables, a data set opened, saved and reopened there,
// the backup and the recent-files list kept across a restart.
#include <gtest/gtest.h>

#include <QAction>
#include <QString>
#include <filesystem>
#include <set>
#include <string>

#include "dataentry/ui/Datos.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "platform/Cp1252.h"
#include "platform/Dialogos.h"
#include "platform/Rutas.h"
#include "shell/ArchivoDatos.h"
#include "shell/Configuracion.h"
#include "shell/ImagenDatos.h"
#include "shell/Recientes.h"
#include "shell/Respaldo.h"
#include "shell/ui/Main.h"
#include "shell/ui/ProgramaPrueba.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Paths in this file are the system's bytes (the source is UTF-8, as the file system here).
class CarpetaConAcento : public ProgramaPrueba {
 protected:
  CarpetaConAcento() : ProgramaPrueba("Año/José horarios") {}
  void SetUp() override {
    ProgramaPrueba::SetUp();
    HistoriaArchivos = {};
  }
  void TearDown() override {
    if (MainForm) CerrarVentanas();
    HistoriaArchivos = {};
    NombreRespaldo = "RESPALDO";
    MinutosRespaldo = 10;
    ProgramaPrueba::TearDown();
  }

  fs::path Programa() const { return carpeta_.ruta(); }
  // The example school copied as `ruta`.
  static void CopiarEjemplo(const fs::path& ruta) {
    fs::create_directories(ruta.parent_path());
    fs::copy_file(fs::path(VANTOREL_SOURCE_DIR) / "examples" / "Ejemplo.DAT", ruta);
  }
  // A menu command whose file dialog answers `ruta`.
  static void ConArchivo(const char* item, const fs::path& ruta) {
    RespuestaDialogo r;
    r.boton = BotonOk;
    r.valor = ruta.string();
    EncolarRespuesta(r);
    MainForm->Item(item)->trigger();
  }
  // The message boxes shown, one text after the other.
  static std::string Mensajes() {
    std::string r;
    for (const PeticionDialogo& p : PeticionesHechas())
      if (p.tipo == TipoDialogo::Mensaje) r += p.texto + "\n";
    return r;
  }
  // Every file and folder under `carpeta`, as paths relative to it.
  static std::set<std::string> Contenido(const fs::path& carpeta) {
    std::set<std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(carpeta)) r.insert(e.path().lexically_relative(carpeta).string());
    return r;
  }
};

// Texts of a settings file read up to their zero byte.
std::string TextoEn(const std::string& bytes, size_t desde, size_t largo) {
  const std::string campo = bytes.substr(desde, largo);
  return campo.substr(0, campo.find('\0'));
}

}  // namespace

// From a folder whose path has accented letters the program starts as from any other: it
// makes the same working tables and files, says nothing, and its settings go there.
TEST_F(CarpetaConAcento, ArrancaComoDesdeUnaCarpetaSinAcentos) {
  std::set<std::string> sinAcentos;
  {
    CarpetaTemporal otra;
    fs::current_path(otra.ruta());
    ArrancarVentanas();
    CerrarVentanas();
    sinAcentos = Contenido(otra.ruta());
    fs::current_path(Programa());
  }
  ASSERT_TRUE(sinAcentos.count("VANTOREL.CFG"));

  LimpiarDialogos();
  ArrancarVentanas();
  EXPECT_EQ(Mensajes(), "");
  EXPECT_EQ(DirPrograma, Programa().string());
  EXPECT_TRUE(fs::exists(BuscarSinMayusculas((Programa() / "errores.dbf").string())));
  ASSERT_NE(MarcoDatos, nullptr);
  CerrarVentanas();
  EXPECT_EQ(Contenido(Programa()), sinAcentos);
}

// A data set in a folder with accented letters opens, saves under another such name and
// opens again; its name shows as written, and Vantorel.ini keeps its folder as the Windows
// program kept it, in Windows-1252.
TEST_F(CarpetaConAcento, UnHorarioEnUnaCarpetaConAcentosSeAbreGuardaYReabre) {
  const fs::path datos = Programa() / "Datos del año";
  const fs::path ejemplo = datos / "Ejemplo Ñandú.DAT";
  CopiarEjemplo(ejemplo);
  ArrancarVentanas();
  ConArchivo("MAbrirDatos0", ejemplo);
  ASSERT_EQ(ArchivoActual, ejemplo.string()) << Mensajes();
  ASSERT_NE(MarcoDatos, nullptr);
  EXPECT_EQ(Mensajes(), "");
  // The caption: the path in lower case (the fresh folder above the program's is in lower case already).
  EXPECT_EQ(MainForm->windowTitle(), "Vantorel  " + QString::fromUtf8(Programa().parent_path().parent_path().string()) +
                                         QString::fromUtf8("/año/josé horarios/datos del año/ejemplo ñandú"));
  EXPECT_NE(LeerArchivoPrueba(Programa() / "Vantorel.ini").find("Path=" + Utf8ACp1252(datos.string()) + "\r\n"),
            std::string::npos);
  const int32_t lineas = NumLineasAsig, sesiones = UltimaSesion, profesores = NumProfesores;

  const fs::path copia = datos / "Copia del año.dat";
  ConArchivo("MSalvarDatosComo", copia);
  EXPECT_EQ(Mensajes(), "");
  const fs::path guardada = datos / "Copia del año.DAT";
  ASSERT_EQ(ArchivoActual, guardada.string());
  EXPECT_TRUE(fs::exists(guardada));
  EXPECT_TRUE(fs::exists(datos / "Copia del año.CFG"));

  LimpiarDialogos();
  ConArchivo("MAbrirDatos", guardada);
  ASSERT_FALSE(PeticionesHechas().empty());
  EXPECT_EQ(PeticionesHechas()[0].tipo, TipoDialogo::AbrirArchivo);
  EXPECT_EQ(PeticionesHechas()[0].valor, datos.string());  // the folder read back from Vantorel.ini
  EXPECT_EQ(Mensajes(), "");
  EXPECT_EQ(ArchivoActual, guardada.string());
  EXPECT_EQ(NumLineasAsig, lineas);
  EXPECT_EQ(UltimaSesion, sesiones);
  EXPECT_EQ(NumProfesores, profesores);
}

// The backup goes to the program folder under its name, a text of the settings, and reads
// back as the data set it copies.
TEST_F(CarpetaConAcento, LaCopiaDeSeguridadSeEscribeEnLaCarpetaDelPrograma) {
  CopiarEjemplo(Programa() / "Ejemplo.DAT");
  ArrancarVentanas();
  MainForm->AbrirDatos((Programa() / "Ejemplo.DAT").string(), false);
  ASSERT_EQ(ArchivoActual, (Programa() / "Ejemplo.DAT").string()) << Mensajes();
  for (const char* nombre : {"RESPALDO", "Copia del a\xF1o"}) {  // Windows-1252, as the dialog gives it
    SCOPED_TRACE(nombre);
    NombreRespaldo = nombre;
    MinutosRespaldo = 1;
    MainForm->RelojRespaldo->UltimoTic = MainForm->RelojRespaldo->UltimaCopia = 0;
    MainForm->AplicacionInactiva();
    const fs::path copia = Programa() / (Cp1252AUtf8(nombre) + ".DAT");
    ASSERT_TRUE(fs::exists(copia));
    ImagenDatos img;
    EXPECT_TRUE(CargarArchivoDatos(copia.string(), img));
    EXPECT_EQ(img.cab[CAB_LINEAS], NumLineasAsig);
  }
  EXPECT_EQ(Mensajes(), "");
}

// The recent-files list keeps a path with accented letters in VANTOREL.CFG in Windows-1252,
// as the Windows program kept it, with the last data folder; after a restart the menu shows
// it and opens it. A list written by an older build in the system's own bytes reads the same,
// and is written back the usual way.
TEST_F(CarpetaConAcento, LaHistoriaGuardaLaRutaYLaReabreTrasReiniciar) {
  const fs::path ejemplo = Programa() / "Datos del año" / "Ejemplo.DAT";
  CopiarEjemplo(ejemplo);
  ArrancarVentanas();
  ConArchivo("MAbrirDatos0", ejemplo);
  ASSERT_EQ(ArchivoActual, ejemplo.string()) << Mensajes();
  CerrarVentanas();  // the program settings are written as the program ends

  // The list enters paths with the letters A to Z in lower case.
  std::string enLista = ejemplo.string();
  for (char& c : enLista)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  constexpr size_t LUGAR_5 = 21986 + 4 * 260, CARPETA = 13744;
  const fs::path cfg = Programa() / "VANTOREL.CFG";
  const std::string escrito = LeerArchivoPrueba(cfg);
  ASSERT_EQ(escrito.size(), static_cast<size_t>(TAM_CONFIG_PROGRAMA));
  EXPECT_EQ(TextoEn(escrito, LUGAR_5, 260), Utf8ACp1252(enLista));
  EXPECT_EQ(TextoEn(escrito, CARPETA, 81), Utf8ACp1252(ejemplo.parent_path().string()));

  const struct {
    const char* nombre;
    std::string lugar5;
  } casos[] = {{"Windows-1252", Utf8ACp1252(enLista)}, {"bytes del sistema", enLista}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::string bytes = escrito;
    bytes.replace(LUGAR_5, 260, c.lugar5 + std::string(260 - c.lugar5.size(), '\0'));
    EscribirArchivoPrueba(cfg, bytes);
    LimpiarDialogos();
    ArrancarVentanas();
    EXPECT_EQ(CarpetaDatos, ejemplo.parent_path().string());
    QAction* reciente = MainForm->Item("MHist01");
    ASSERT_TRUE(reciente->isVisible());
    EXPECT_EQ(reciente->text(), QString::fromUtf8(enLista));
    reciente->trigger();
    EXPECT_EQ(Mensajes(), "");
    EXPECT_EQ(ArchivoActual, ejemplo.string());  // found again without regard to case
    EXPECT_NE(MarcoDatos, nullptr);
    CerrarVentanas();
    EXPECT_EQ(TextoEn(LeerArchivoPrueba(cfg), LUGAR_5, 260), Utf8ACp1252(enLista));
  }
}
