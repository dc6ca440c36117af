// The main window's data set file commands, driven through their menu items.
#include <gtest/gtest.h>

#include <QAction>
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
#include "shell/Recientes.h"
#include "shell/Respaldo.h"
#include "shell/ui/Main.h"
#include "shell/ui/ProgramaPrueba.h"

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
  EXPECT_EQ(ArchivoActual, Ruta("centro.dat"));
  EXPECT_EQ(ModificacionDatos, 1);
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
