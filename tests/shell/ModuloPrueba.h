#pragma once
// Fixture for the data module: a fresh program folder as the current directory, a cleared
// model, the data module created there and every working table recreated.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/ModeloPrueba.h"
#include "model/Globales.h"
#include "platform/Dialogos.h"
#include "shell/Modulo.h"
#include "shell/Recreacion.h"
#include "support/TestSupport.h"

class ModuloPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciarModeloPrueba();
    anterior_ = std::filesystem::current_path();
    std::filesystem::current_path(dir.ruta());
    EnlaceDatos = {};
    LimpiarDialogos();
    AltasBajas = TablasModificadas = 0;
    DataMod = new TDataMod();
    RecrearTablas();
  }
  void TearDown() override {
    delete DataMod;
    DataMod = nullptr;
    EnlaceDatos = {};
    LimpiarDialogos();
    std::filesystem::current_path(anterior_);
  }

  std::string Ruta(const std::string& nombre) const { return (dir.ruta() / nombre).string(); }

  CarpetaTemporal dir;

 private:
  std::filesystem::path anterior_;
};
