#pragma once
// A window test that runs the program from a fresh program folder (the current folder while
// the test runs), with no dialog answers queued and no data file or language chosen; the
// folder the tests started in comes back at the end.
#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "shell/ArchivoDatos.h"
#include "support/TestSupport.h"

class ProgramaPrueba : public ::testing::Test {
 protected:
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

  CarpetaTemporal carpeta_;
  QString anterior_;
};
