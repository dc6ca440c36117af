#pragma once
// A window test that runs the program from a fresh program folder (the current folder while
// the test runs), with no dialog answers queued and no data file or language chosen; the
// folder the tests started in comes back at the end. A fixture may name the program folder's
// path under the fresh folder (as "Año/José": a folder named as a school names its own).
#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "platform/ui/Modal.h"
#include "shell/ArchivoDatos.h"
#include "shell/ui/Main.h"
#include "support/TestSupport.h"

class ProgramaPrueba : public ::testing::Test {
 protected:
  explicit ProgramaPrueba(const std::string& programa = "") : carpeta_(programa) {}
  void SetUp() override {
    anterior_ = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(carpeta_.str()));
    LimpiarDialogos();
    ArchivoActual.clear();
    NombreArchivo.clear();
    Idioma.clear();
  }
  void TearDown() override {
    LimpiarDialogos();
    ArchivoActual.clear();
    NombreArchivo.clear();
    QDir::setCurrent(anterior_);
  }

  // The program's windows made as at start, over a data set neither modified nor in error.
  static void ArrancarVentanas() {
    ModificacionDatos = 0;
    HayErrores = 0;
    CrearFormularios();
  }
  // The windows gone and nothing left open or modified for the next test.
  static void CerrarVentanas() {
    DestruirFormularios();
    InstalarEjecutorModal(nullptr);
    DatosAbiertos = SolucionEnMemoria = SolucionModificada = 0;
    ModificacionDatos = 0;
  }

  CarpetaTemporal carpeta_;
  QString anterior_;
};
