#pragma once
// The program over the example school in a fresh program folder, for the tests that drive
// the data-entry window and its side windows as a user would: "Abrir", a click on a page's
// tab, keys typed into a field, a navigator's button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>

#include "dataentry/ui/Datos.h"
#include "generation/Azar.h"
#include "generation/EstadoGeneracion.h"
#include "generation/ui/generar.h"
#include "model/Busquedas.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "platform/Sonido.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextoQt.h"
#include "shell/ArchivoDatos.h"
#include "shell/ui/Main.h"
#include "../../shell/ui/ProgramaPrueba.h"

class VentanaDatos : public ProgramaPrueba {
 protected:
  void SetUp() override {
    ProgramaPrueba::SetUp();
    for (const char* f : {"nodos1.tvw", "nodos2.tvw"})
      std::filesystem::copy_file(std::string(VANTOREL_SOURCE_DIR) + "/data/" + f, carpeta_.ruta() / f);
    std::filesystem::copy_file(std::string(VANTOREL_SOURCE_DIR) + "/examples/Ejemplo.DAT", Ruta());
    InstalarReproductor([](const std::string&) {});
    // The same run every time.
    InstalarFuenteAzar([azar = std::make_shared<std::mt19937>(1u)] { return static_cast<int32_t>((*azar)() >> 1); });
    CrearFormularios();
    MainForm->resize(1280, 900);
    MainForm->show();
  }
  void TearDown() override {
    InstalarEjecutorModal(nullptr);
    DestruirFormularios();
    InstalarReproductor(nullptr);
    InstalarFuenteAzar(nullptr);
    ModificacionDatos = SolucionModificada = 0;
    DatosAbiertos = SolucionEnMemoria = 0;
    HayErrores = 0;
    ProgramaPrueba::TearDown();
  }
  std::string Ruta() const { return (carpeta_.ruta() / "Ejemplo.DAT").string(); }

  // "Abrir": the file dialog answers with the example school.
  void Abrir(const char* item) {
    RespuestaDialogo r;
    r.boton = BotonOk;
    r.valor = Ruta();
    EncolarRespuesta(r);
    MainForm->Item(item)->trigger();
    ASSERT_TRUE(MarcoDatos);
    ASSERT_EQ(ArchivoActual, Ruta());
  }
  // A click on a page's tab, as the user changes page.
  void Pagina(QWidget* pagina) {
    QTabBar* barra = MarcoDatos->PageControl->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(MarcoDatos->PageControl->indexOf(pagina)).center());
    ASSERT_EQ(MarcoDatos->PageControl->currentWidget(), pagina);
    QApplication::processEvents();
  }
  // VANTOREL_CAPTURA_DATOS=<prefix> saves the main window as the user sees it.
  static void Capturar(const char* nombre) {
    if (const char* prefijo = std::getenv("VANTOREL_CAPTURA_DATOS")) {
      QApplication::processEvents();
      MainForm->grab().save(QString::fromLocal8Bit(prefijo) + nombre + ".png");
    }
  }
  static void Pulsar(NavegadorDatos* n, BotonNavegador b) { QTest::mouseClick(n->Boton(b), Qt::LeftButton); }
  // Keys with any letter of the language, as a keyboard types them.
  static void Teclear(QWidget* w, const QString& texto) {
    for (QChar c : texto) {
      QKeyEvent pulsada(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QKeyEvent soltada(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(w, &pulsada);
      QApplication::sendEvent(w, &soltada);
    }
  }
  // "Poner todas" from the menu, without the checks, at power 3, until the run is over;
  // the run dialog's counts of sessions left unplaced and of all sessions.
  static void GenerarTodas(QString& sinColocar, QString& total) {
    EncolarBoton(BotonNo);  // "¿ HACER COMPROBACIONES ?"
    InstalarEjecutorModal([&](QDialog& d) {
      if (auto* g = qobject_cast<TFormGenerar*>(&d)) {
        d.show();
        g->TrackBarPotencia->setValue(3);
        // A ring that fails pauses the run; Generar resumes it, as the pause's end would.
        for (int intentos = 0; intentos < 20 && !PanelGeneracion.Terminada; ++intentos) g->BGenerar->click();
        EXPECT_TRUE(PanelGeneracion.Terminada);
        sinColocar = g->labSinColSes->text();
        total = g->labTotSes->text();
        g->BSalir->click();
      }
      return d.result();
    });
    MainForm->Item("MPonerTodas")->trigger();
    InstalarEjecutorModal(nullptr);
  }
  static int32_t Registro(TEntidad* arr, int32_t& cuenta, const QString& abrev) {
    CuentaBusqueda = &cuenta;
    return BuscaEntidad(arr, ACp1252(abrev).c_str(), -1);
  }
};

