#pragma once
// Window tests of the exchange commands: the program runs from a fresh program folder with
// a copy of the example school open, and a command's dialog is shown and used by the test.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "model/Globales.h"
#include "model/Modelo.h"
#include "platform/Dialogos.h"
#include "platform/ui/Modal.h"
#include "shell/ArchivoDatos.h"
#include "shell/ui/Main.h"
#include "shell/ui/ProgramaPrueba.h"

class EjemploAbierto : public ProgramaPrueba {
 protected:
  using ProgramaPrueba::ProgramaPrueba;
  void SetUp() override {
    ProgramaPrueba::SetUp();
    CrearFormularios();
    std::filesystem::copy_file(std::string(VANTOREL_SOURCE_DIR) + "/examples/Ejemplo.DAT", Ejemplo());
    AbrirEjemplo();
  }
  void TearDown() override {
    InstalarEjecutorModal(nullptr);
    DestruirFormularios();
    ModificacionDatos = SolucionModificada = 0;
    DatosAbiertos = SolucionEnMemoria = 0;
    ProgramaPrueba::TearDown();
  }
  // The copy of the example school in the program folder.
  std::string Ejemplo() const { return (carpeta_.ruta() / "Ejemplo.DAT").string(); }
  void AbrirEjemplo() {
    MainForm->AbrirDatos(Ejemplo(), false);
    ASSERT_EQ(ArchivoActual, Ejemplo());
    ModificacionDatos = SolucionModificada = 0;
    LimpiarDialogos();
  }
  // Runs a menu command whose dialog is shown; `usar` fills it and presses its buttons. With
  // the environment variable `captura` set, a picture of the dialog is kept in that file.
  // False when the command showed no dialog.
  bool Orden(const char* orden, const std::function<void(QDialog&)>& usar, const char* captura = nullptr) {
    bool mostrado = false;
    InstalarEjecutorModal([&](QDialog& d) {
      mostrado = true;
      d.show();
      usar(d);
      if (const char* png = captura ? std::getenv(captura) : nullptr) d.grab().save(png);
      return d.result();
    });
    MainForm->Item(orden)->trigger();
    InstalarEjecutorModal(nullptr);
    return mostrado;
  }
  std::string Mensajes() const {
    std::string r;
    for (const PeticionDialogo& p : PeticionesHechas()) r += p.texto + "\n";
    return r;
  }
};
