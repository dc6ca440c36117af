// The main window's data set file commands, driven through their menu items.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <filesystem>
#include <fstream>

#include "dataentry/ui/Datos.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "platform/Dialogos.h"
#include "platform/ui/Modal.h"
#include "shell/ArchivoDatos.h"
#include "shell/Configuracion.h"
#include "shell/Recientes.h"
#include "shell/Respaldo.h"
#include "shell/ui/Main.h"
#include "shell/ui/ProgramaPrueba.h"
#include "support/TestSupport.h"

namespace {

class ComandosArchivo : public ProgramaPrueba {
 protected:
  void SetUp() override {
    ProgramaPrueba::SetUp();
    HistoriaArchivos = {};
    ModificacionDatos = 0;
    HayErrores = 0;
    CrearFormularios();
    // A saved data set "centro" is open.
    InstalarEjecutorModal([](QDialog& d) { return d.findChild<QPushButton*>("BCancelar")->click(), d.result(); });
    MainForm->FileNew();
    InstalarEjecutorModal(nullptr);
    ArchivoActual = Ruta("centro.dat");
    PartirArchivoActual();
    NumDias = 6;
    EXPECT_EQ(EscribirArchivoDatos(), 1);
    LimpiarDialogos();
  }
  void TearDown() override {
    DestruirFormularios();
    InstalarEjecutorModal(nullptr);
    DatosAbiertos = SolucionEnMemoria = SolucionModificada = 0;
    ModificacionDatos = 0;
    HistoriaArchivos = {};
    ProgramaPrueba::TearDown();
  }
  std::string Ruta(const std::string& n) const { return carpeta_.str() + "/" + n; }
  void Elegir(const std::string& ruta) {
    RespuestaDialogo r;
    r.boton = BotonOk;
    r.valor = ruta;
    EncolarRespuesta(r);
  }
};

}  // namespace

TEST_F(ComandosArchivo, UnArchivoRechazadoNoCierraNada) {
  std::ofstream(Ruta("malo.dat")) << "VANTOR-VQ.00E 5 6 1";
  TMarcoDatos* ventana = MarcoDatos;
  ASSERT_NE(ventana, nullptr);
  Elegir(Ruta("malo.dat"));
  MainForm->Item("MAbrirDatos")->trigger();
  ASSERT_EQ(PeticionesHechas().size(), 2u);
  EXPECT_EQ(PeticionesHechas()[1].texto, "Archivo incompatible.");
  EXPECT_EQ(MarcoDatos, ventana);
  EXPECT_EQ(NumDias, 6);
  EXPECT_EQ(ArchivoActual, Ruta("centro.dat"));
}

// A recent file that fails to open leaves the open data set, and the file a save goes to.
TEST_F(ComandosArchivo, UnRecienteQueFallaNoCambiaElArchivoActual) {
  ArchivoActual = Ruta("otro.dat");
  PartirArchivoActual();
  ASSERT_EQ(EscribirArchivoDatos(), 1);
  std::ofstream(Ruta("otro.dat")) << "roto";
  ArchivoActual = Ruta("centro.dat");
  PartirArchivoActual();
  MainForm->ActualizarMenusHistoria();
  LimpiarDialogos();
  TMarcoDatos* ventana = MarcoDatos;
  MainForm->Item("MHist1")->trigger();
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].texto, "Archivo incompatible.");
  EXPECT_EQ(ArchivoActual, Ruta("centro.dat"));
  EXPECT_EQ(MarcoDatos, ventana);
}

TEST_F(ComandosArchivo, EstadosSeGuardanListanYRecuperan) {
  MainForm->Item("MSalvarestadoactual")->trigger();
  ASSERT_TRUE(std::filesystem::exists(Ruta("centro.V01")));
  NumDias = 3;
  ModificacionDatos = 0;
  InstalarEjecutorModal([](QDialog& d) {
    auto* lista = d.findChild<QListWidget*>("ListBoxEstados");
    EXPECT_EQ(lista->count(), 1);
    EXPECT_TRUE(lista->item(0)->text().startsWith("01   "));
    lista->setCurrentRow(0);
    d.findChild<QPushButton*>("BRecuperar")->click();
    return d.result();
  });
  MainForm->Item("MRecuperarEstadosAnteriores")->trigger();
  EXPECT_EQ(NumDias, 6);
  // The state is the current file now: its base name is the data set's, so is the caption.
  EXPECT_EQ(ArchivoActual, Ruta("centro.V01"));
  EXPECT_EQ(ModificacionDatos, 0);
  EXPECT_EQ(MainForm->windowTitle().toStdString(), "Vantorel  " + Minusculas(Ruta("centro")));
  EXPECT_NE(MarcoDatos, nullptr);

  InstalarEjecutorModal([](QDialog& d) {
    d.findChild<QPushButton*>("BBorrartodos")->click();
    EXPECT_EQ(d.findChild<QListWidget*>("ListBoxEstados")->count(), 0);
    return 0;
  });
  MainForm->Item("MRecuperarEstadosAnteriores")->trigger();
  EXPECT_FALSE(std::filesystem::exists(Ruta("centro.V01")));
  EXPECT_TRUE(std::filesystem::exists(Ruta("centro.dat")));
}

// "Sincro" and "Reorganizar automáticamente" follow the settings file of the data set opened,
// and a data set's settings file keeps the box as it stands when it is written.
TEST_F(ComandosArchivo, SincroYReorganizacionVienenDelCfgDelConjunto) {
  QCheckBox* sincro = MainForm->CBSincro;
  QAction* reorganizar = MainForm->Item("MReorganizarAutomat");
  ASSERT_TRUE(sincro->isChecked());  // centro.CFG was written with both on
  ASSERT_TRUE(reorganizar->isChecked());
  sincro->click();
  reorganizar->trigger();
  ArchivoActual = Ruta("otro.dat");
  PartirArchivoActual();
  ASSERT_EQ(EscribirArchivoDatos(), 1);
  const std::string cfg = LeerArchivoPrueba(Ruta("otro.CFG"));
  ASSERT_EQ(cfg.size(), static_cast<size_t>(TAM_CONFIG_DATOS));
  EXPECT_EQ(cfg[21984], 0);  // Sincro, taken from the box
  EXPECT_EQ(cfg[21962], 0);  // ReorganizacionAutomatica

  for (auto [archivo, marcados] : {std::pair{"centro.dat", true}, {"otro.dat", false}, {"centro.dat", true}}) {
    SCOPED_TRACE(archivo);
    Elegir(Ruta(archivo));
    MainForm->Item("MAbrirDatos")->trigger();
    ASSERT_EQ(ArchivoActual, Ruta(archivo));
    EXPECT_EQ(sincro->isChecked(), marcados);
    EXPECT_EQ(reorganizar->isChecked(), marcados);
    EXPECT_EQ(ReorganizacionAutomatica, marcados ? 1 : 0);
  }
}
