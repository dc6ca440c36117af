// The cloud dialog and the export to Asistel, driven from the main window's menus against
// local servers, with the example school open.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "dataentry/ui/Datos.h"
#include "exchange/Nube.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "platform/Bombeo.h"
#include "platform/Dialogos.h"
#include "platform/Tabla.h"
#include "platform/Zip.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextoQt.h"
#include "shell/Modulo.h"
#include "shell/ArchivoDatos.h"
#include "shell/Recientes.h"
#include "shell/TablasTrabajo.h"
#include "shell/ui/Main.h"
#include "exchange/ui/EjemploAbierto.h"
#include "support/ServidoresPrueba.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

class NubeVentana : public EjemploAbierto {
 protected:
  using EjemploAbierto::EjemploAbierto;
  void SetUp() override {
    EjemploAbierto::SetUp();
    ASSERT_TRUE(servidores.Listos());
    fs::create_directories(servidores.HomeNube() + "/678");
    fs::create_directories(servidores.HomeAsistel() + "/html");
    const std::string local = "\nServidor=127.0.0.1\nPuerto=";
    const std::string ftp = std::to_string(servidores.PuertoFtp()), http = std::to_string(servidores.PuertoHttp());
    EscribirArchivoPrueba(carpeta_.ruta() / "Instalacion.ini",
                          "[SOFTWARE]\nIdCentro=678\n[Nube]" + local + ftp +
                              "\nUsuario=escuela\nClave=clave-escuela\n" + "[AsistelWeb]" + local + http +
                              "\nUsuario=web\nClave=clave-web\n[AsistelFtp]" + local + ftp +
                              "\nUsuario=asistel\nClave=clave-asistel\n[Asistel]\nClaveInicial=12345\n");
  }
  void TearDown() override {
    ListaNube.clear();
    EjemploAbierto::TearDown();
  }
  // A cloud command with its dialog shown.
  void Nube(const char* orden, const std::function<void(QDialog&)>& usar) {
    EXPECT_TRUE(Orden(orden, usar, "VANTOREL_CAPTURA_NUBE")) << orden;
  }
  static QTableWidget* Lista(QDialog& d) { return d.findChild<QTableWidget*>("SG"); }
  static QLineEdit* Nombre(QDialog& d) { return d.findChild<QLineEdit*>("EdNombre"); }
  static void Pulsar(QDialog& d, const char* boton) { d.findChild<QPushButton*>(boton)->click(); }
  // The row of the list that shows a timetable, -1 when none.
  static int FilaDe(QDialog& d, const QString& nombre) {
    for (int fila = 0; fila < Lista(d)->rowCount(); ++fila)
      if (Lista(d)->item(fila, 1) && Lista(d)->item(fila, 1)->text() == nombre) return fila;
    return -1;
  }
  // A mouse click on a cell of the list, as the user picks a timetable.
  static void Elegir(QDialog& d, int fila) {
    QTableWidget* sg = Lista(d);
    QTest::mouseClick(sg->viewport(), Qt::LeftButton, {}, sg->visualItemRect(sg->item(fila, 1)).center());
  }
  CarpetaTemporal carpetaServidores;
  ServidoresPrueba servidores{carpetaServidores.str()};
};

}  // namespace

TEST_F(NubeVentana, GuardarYAbrirDevuelvenElEjemploTalCual) {
  const std::string original = LeerArchivoPrueba(Ejemplo());
  ModificacionDatos = 1;
  Nube("MSalvarhorarioenlanube", [](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Salvar horario en la nube");
    EXPECT_EQ(Nombre(d)->text(), "Ejemplo");
    EXPECT_TRUE(Nombre(d)->isEnabled());
    Nombre(d)->setText(QString::fromUtf8("Horario Ñandú 1º"));
    Pulsar(d, "BOK");
    EXPECT_EQ(d.result(), QDialog::Accepted);
  });
  EXPECT_TRUE(fs::exists(servidores.HomeNube() + "/678/horario_nandu_1-.zip"));
  EXPECT_EQ(ArchivoActual, Ejemplo());  // still the open file
  EXPECT_EQ(ModificacionDatos, 0);
  EXPECT_EQ(Mensajes(), "");

  // Another timetable is open and changed when the saved one is opened from the cloud.
  fs::remove_all(carpeta_.ruta() / "nube");
  NumDias = 3;
  ModificacionDatos = 1;
  EncolarBoton(BotonNo);  // the shared question: do not save the changes
  Nube("MAbrirhorariodesdelanube", [](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Abrir horario desde la nube");
    EXPECT_FALSE(Nombre(d)->isEnabled());
    EXPECT_EQ(Lista(d)->item(0, 0)->text(), "1");
    EXPECT_EQ(Lista(d)->item(0, 1)->text(), "horario_nandu_1-");
    EXPECT_EQ(Lista(d)->item(1, 1), nullptr);
    Elegir(d, 0);
    EXPECT_EQ(Nombre(d)->text(), "horario_nandu_1-");
    Pulsar(d, "BOK");
  });
  ASSERT_EQ(PeticionesHechas().size(), 1u) << Mensajes();
  EXPECT_NE(PeticionesHechas()[0].texto.find("ha sido modificado"), std::string::npos);
  EXPECT_EQ(ArchivoActual, (carpeta_.ruta() / "nube" / "horario_nandu_1-.dat").string());
  EXPECT_EQ(NumDias, 5);
  std::vector<uint8_t> imagen = RecontarTextosYVolcarModelo();
  EXPECT_TRUE(std::string(imagen.begin(), imagen.end()) == original);
  EXPECT_TRUE(MarcoDatos);
  EXPECT_TRUE(MainForm->windowTitle().contains("nube/horario_nandu_1-"));
}

namespace {

class NubeEnCarpetaConAcento : public NubeVentana {
 protected:
  NubeEnCarpetaConAcento() : NubeVentana("Año/José") {}  // the system's bytes
};

}  // namespace

// Under a program folder whose path has accented letters the local folder "nube" lies beneath
// it: a data set of an accented name goes up from there and comes back to it, and, being in
// "nube", stays out of the recent files.
TEST_F(NubeEnCarpetaConAcento, GuardarYAbrirPasanPorSuCarpetaNube) {
  const fs::path nandu = carpeta_.ruta() / "Ejemplo Ñandú.DAT";
  fs::copy_file(Ejemplo(), nandu);
  MainForm->AbrirDatos(nandu.string(), false);
  ASSERT_EQ(ArchivoActual, nandu.string());
  const std::string original = LeerArchivoPrueba(nandu);
  const std::vector<std::string> recientes = RutasHistoria();
  LimpiarDialogos();
  Nube("MSalvarhorarioenlanube", [](QDialog& d) {
    EXPECT_EQ(Nombre(d)->text(), QString::fromUtf8("Ejemplo Ñandú"));
    Pulsar(d, "BOK");
  });
  EXPECT_EQ(Mensajes(), "");
  EXPECT_TRUE(fs::exists(servidores.HomeNube() + "/678/ejemplo_nandu.zip"));
  EXPECT_TRUE(LeerArchivoPrueba(carpeta_.ruta() / "nube" / "ejemplo_nandu.dat") == original);

  fs::remove_all(carpeta_.ruta() / "nube");
  Nube("MAbrirhorariodesdelanube", [](QDialog& d) {
    Elegir(d, 0);
    Pulsar(d, "BOK");
  });
  EXPECT_EQ(Mensajes(), "");
  EXPECT_EQ(ArchivoActual, (carpeta_.ruta() / "nube" / "ejemplo_nandu.dat").string());
  std::vector<uint8_t> imagen = RecontarTextosYVolcarModelo();
  EXPECT_TRUE(std::string(imagen.begin(), imagen.end()) == original);
  EXPECT_EQ(RutasHistoria(), recientes);
}

// More than 20 lines in the folder refuse the save and keep the dialog open; deleting asks
// first and lists the folder again.
TEST_F(NubeVentana, LimiteDeArchivosYBorrar) {
  for (int i = 0; i < 21; ++i)
    EscribirArchivoPrueba(servidores.HomeNube() + "/678/h" + std::to_string(i) + ".zip", "x");
  Nube("MSalvarhorarioenlanube", [](QDialog& d) {
    Pulsar(d, "BOK");
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.findChild<QPushButton*>("BOK")->isVisible());
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("El número máximo de archivos es 20."));

    Nombre(d)->setText("H3");  // the delete look-up heeds case: nothing happens
    Pulsar(d, "BBorrar");
    EXPECT_TRUE(PeticionesHechas().size() == 1u);
    ASSERT_GE(FilaDe(d, "h3"), 0);
    Elegir(d, FilaDe(d, "h3"));
    EXPECT_EQ(Nombre(d)->text(), "h3");
    EncolarBoton(BotonSi);
    Pulsar(d, "BBorrar");
    EXPECT_EQ(FilaDe(d, "h3"), -1);  // listed again: 20 files, the grid holds them all
    EXPECT_NE(Lista(d)->item(19, 1), nullptr);
    Pulsar(d, "BCancel");
  });
  ASSERT_EQ(PeticionesHechas().size(), 2u);
  EXPECT_EQ(PeticionesHechas()[0].texto, "El n\xFAmero m\xE1ximo de archivos es 20.");
  EXPECT_EQ(PeticionesHechas()[1].texto, "\xBF" "Esta usted seguro?.");
  EXPECT_FALSE(fs::exists(servidores.HomeNube() + "/678/h3.zip"));
  EXPECT_FALSE(fs::exists(carpeta_.ruta() / "nube" / "ejemplo.dat"));
}

// An empty name to save under, or a name to open that the listing lacks, closes the dialog with
// OK and does nothing more.
TEST_F(NubeVentana, SinNombreOSinCoincidenciaCierraConOK) {
  Nube("MSalvarhorarioenlanube", [](QDialog& d) {
    Nombre(d)->setText("");
    Pulsar(d, "BOK");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_TRUE(fs::is_empty(servidores.HomeNube() + "/678"));
  Nube("MAbrirhorariodesdelanube", [](QDialog& d) {
    Nombre(d)->setText("otro");
    Pulsar(d, "BOK");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(ArchivoActual, Ejemplo());
  EXPECT_EQ(Mensajes(), "");
}

// Cancelar during a transfer stops it; the dialog stays for another try.
TEST_F(NubeVentana, CancelarParaLaSubidaSinTocarElServidor) {
  EscribirArchivoPrueba(servidores.HomeNube() + "/678/ejemplo.zip", "el de antes");
  Nube("MSalvarhorarioenlanube", [](QDialog& d) {
    bool pulsado = false;
    InstalarBombeo([&] {
      QApplication::processEvents();
      if (!pulsado) {
        pulsado = true;
        QTest::mouseClick(d.findChild<QPushButton*>("BCancel"), Qt::LeftButton);
      }
    });
    Pulsar(d, "BOK");
    InstalarBombeo([] { QApplication::processEvents(); });
    EXPECT_TRUE(pulsado);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.findChild<QPushButton*>("BOK")->isEnabled());
    Pulsar(d, "BCancel");
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(LeerArchivoPrueba(servidores.HomeNube() + "/678/ejemplo.zip"), "el de antes");
  EXPECT_EQ(Mensajes(), "");
}

// A hostile archive is refused with a message: the open data set and every file outside the
// local folder stay as they were.
TEST_F(NubeVentana, ArchivoHostilNoAbreNadaNiEscribeFuera) {
  {
    std::string error;
    EscribirArchivoPrueba(carpeta_.ruta() / "otro.txt", "x");
    ASSERT_TRUE(CrearZip(servidores.HomeNube() + "/678/malo.zip",
                         {{(carpeta_.ruta() / "otro.txt").string(), "../Ejemplo.DAT"}}, error));
  }
  const std::string antes = LeerArchivoPrueba(carpeta_.ruta() / "Ejemplo.DAT");
  Nube("MAbrirhorariodesdelanube", [](QDialog& d) {
    Elegir(d, 0);
    Pulsar(d, "BOK");
    EXPECT_TRUE(d.isVisible());
    Pulsar(d, "BCancel");
  });
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_NE(PeticionesHechas()[0].texto.find("ruta no permitida: ../Ejemplo.DAT"), std::string::npos) << Mensajes();
  EXPECT_EQ(ArchivoActual, Ejemplo());
  EXPECT_TRUE(LeerArchivoPrueba(carpeta_.ruta() / "Ejemplo.DAT") == antes);
  EXPECT_TRUE(MarcoDatos);
}

// A failure of the server at OK (no connection any more, a failed upload or download) is told
// and ends the action; the dialog closes with OK all the same, and the open data set stays.
TEST_F(NubeVentana, UnFalloDelServidorTrasOKCierraElDialogo) {
  CarpetaTemporal carpetaOtro;
  auto otro = std::make_unique<ServidoresPrueba>(carpetaOtro.str());
  ASSERT_TRUE(otro->Listos());
  struct Caso {
    const char* orden;
    std::function<void()> romper;
    const char* dicho;
  };
  const Caso casos[] = {
      {"MSalvarhorarioenlanube", [&] { fs::remove_all(servidores.HomeNube() + "/678"); }, "Error en la nube:"},
      {"MAbrirhorariodesdelanube", [&] { fs::remove(servidores.HomeNube() + "/678/otro.zip"); }, "Error en la nube:"},
      {"MSalvarhorarioenlanube", [&] { otro.reset(); }, "No se puede conectar con la nube."},
  };
  // Cancel to the question about the open data set's changes ends the action as well.
  EscribirArchivoPrueba(servidores.HomeNube() + "/678/otro.zip", "x");
  NumDias = 3;
  ModificacionDatos = 1;
  EncolarBoton(BotonCancelar);
  Nube("MAbrirhorariodesdelanube", [](QDialog& d) {
    Elegir(d, FilaDe(d, "otro"));
    Pulsar(d, "BOK");
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(NumDias, 3);
  EXPECT_FALSE(fs::exists(carpeta_.ruta() / "nube" / "otro.zip"));
  NumDias = 5;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.dicho);
    fs::create_directories(servidores.HomeNube() + "/678");
    EscribirArchivoPrueba(servidores.HomeNube() + "/678/otro.zip", "x");
    if (&c == &casos[2]) {
      fs::create_directories(otro->HomeNube() + "/678");
      EscribirArchivoPrueba(carpeta_.ruta() / "Instalacion.ini",
                            "[SOFTWARE]\nIdCentro=678\n[Nube]\nServidor=127.0.0.1\nPuerto=" +
                                std::to_string(otro->PuertoFtp()) + "\nUsuario=escuela\nClave=clave-escuela\n");
    }
    LimpiarDialogos();
    ModificacionDatos = SolucionModificada = 0;
    Nube(c.orden, [&](QDialog& d) {
      if (FilaDe(d, "otro") >= 0) Elegir(d, FilaDe(d, "otro"));
      c.romper();
      Pulsar(d, "BOK");
      EXPECT_FALSE(d.isVisible());
      EXPECT_EQ(d.result(), QDialog::Accepted);
    });
    ASSERT_EQ(PeticionesHechas().size(), 1u) << Mensajes();
    EXPECT_EQ(PeticionesHechas()[0].texto.rfind(c.dicho, 0), 0u) << Mensajes();
    EXPECT_EQ(ArchivoActual, Ejemplo());
    EXPECT_TRUE(MarcoDatos);
  }
}

TEST_F(NubeVentana, SinConexionSeDiceYNoSeAbreElDialogo) {
  EscribirArchivoPrueba(carpeta_.ruta() / "Instalacion.ini",
                        "[SOFTWARE]\nIdCentro=678\n[Nube]\nServidor=127.0.0.1\nPuerto=" +
                            std::to_string(servidores.PuertoFtp()) + "\nUsuario=escuela\nClave=mala\n");
  bool mostrado = false;
  InstalarEjecutorModal([&](QDialog&) { return mostrado = true, 0; });
  MainForm->Item("MAbrirhorariodesdelanube")->trigger();
  EXPECT_FALSE(mostrado);
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].texto.rfind("No se puede conectar con la nube.", 0), 0u);
  EXPECT_EQ(PeticionesHechas()[0].texto.find("mala"), std::string::npos);
}

TEST_F(NubeVentana, ExportarAAsistelLosProfesoresMarcados) {
  // The teachers table as the data-entry window wrote it (the open teacher's row "*" last),
  // and the lines table filled here.
  const int profesTabla = DataMod->TablaProf.NumeroRegistros();
  EXPECT_EQ(profesTabla, NumProfesores + (ProfIndet ? 1 : 0));
  {
    Tabla asigs;
    AbrirTablaCreandola(asigs, EstructuraAsig(), DirPrograma, "TAsigs");
    for (int i = 0; i < NumLineasAsig; ++i) {
      asigs.Anadir();
      for (const char* campo : {"ASIG", "GRUP", "PROF"})
        asigs.Campo(campo).PonerTexto(campo[0] == 'A'   ? LineasAsig[i].ASIG
                                      : campo[0] == 'G' ? LineasAsig[i].GRUP
                                                        : LineasAsig[i].PROF);
      asigs.Grabar();
    }
  }
  int filas = 0;
  std::string enviado, noEnviado;
  InstalarEjecutorModal([&](QDialog& d) {
    d.show();
    auto* grid = d.findChild<QTableWidget*>("gridProfes");
    filas = grid->rowCount();
    enviado = ACp1252(grid->item(0, 2)->text());
    noEnviado = ACp1252(grid->item(1, 2)->text());
    Pulsar(d, "BDesmarcarTodos");
    EXPECT_EQ(grid->item(0, 1)->checkState(), Qt::Unchecked);
    Pulsar(d, "BMarcarTodos");
    grid->item(1, 1)->setCheckState(Qt::Unchecked);  // as the user clears one box
    d.findChild<QLineEdit*>("EdCurso")->setText("2024/25");
    if (const char* png = std::getenv("VANTOREL_CAPTURA_ASISTEL")) d.grab().save(png);
    Pulsar(d, "BExportar");
    return d.result();
  });
  MainForm->Item("MExportaraAsistel")->trigger();
  EXPECT_EQ(filas, profesTabla);
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].texto, "Se han enviado " + std::to_string(profesTabla - 1) +
                                             " profesores.\nSe han modificado Importados (2024/25)");
  const std::string xml = LeerArchivoPrueba(servidores.HomeAsistel() + "/html/fiexportFH678.xml");
  EXPECT_EQ(xml, LeerArchivoPrueba(carpeta_.ruta() / "fiexportFH678.xml"));
  EXPECT_EQ(xml.find("<idprof>" + noEnviado + "</idprof><nombre>"), std::string::npos);
  EXPECT_NE(xml.find("<idprof>" + enviado + "</idprof><nombre>"), std::string::npos);
}
