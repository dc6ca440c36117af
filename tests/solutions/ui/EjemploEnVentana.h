#pragma once
// The window tests of the solution views: the program from a fresh program folder, its main
// window shown at a working size, and a copy of the example school open with its first
// solution window, whose timetables get most of the height. Sounds are silent and long work
// pumps the events.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPoint>
#include <filesystem>
#include <string>

#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "platform/Bombeo.h"
#include "platform/Dialogos.h"
#include "platform/Sonido.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RejillaDibujo.h"
#include "shell/ConfCelda.h"
#include "shell/Configuracion.h"
#include "shell/ui/Main.h"
#include "solutions/ui/soluc.h"
#include "shell/ui/ProgramaPrueba.h"

class EjemploEnVentana : public ProgramaPrueba {
 protected:
  void SetUp() override {
    ProgramaPrueba::SetUp();
    HayErrores = 0;
    ModificacionDatos = 0;
    for (const char* f : {"nodos1.tvw", "nodos2.tvw"})
      std::filesystem::copy_file(std::string(VANTOREL_SOURCE_DIR) + "/data/" + f, carpeta_.ruta() / f);
    InstalarReproductor([](const std::string&) {});
    InstalarBombeo([] { QCoreApplication::processEvents(); });
    CrearFormularios();
    MainForm->resize(1200, 860);
    MainForm->show();
    ejemplo_ = carpeta_.str() + "/Ejemplo.DAT";
    std::filesystem::copy_file(std::string(VANTOREL_SOURCE_DIR) + "/examples/Ejemplo.DAT", ejemplo_);
    AbrirEjemplo();
  }
  void TearDown() override {
    DestruirFormularios();
    InstalarEjecutorModal(nullptr);
    InstalarReproductor(nullptr);
    InstalarBombeo(nullptr);
    DatosAbiertos = SolucionEnMemoria = SolucionModificada = 0;
    ModificacionDatos = 0;
    ProgramaPrueba::TearDown();
  }
  // Opens (again) the copy of the example school.
  void AbrirEjemplo() {
    MainForm->AbrirDatos(ejemplo_, false);
    // The sizes a user who dragged the splitters keeps (a first run keeps 5 pixels): the
    // timetables get most of the window, the side windows their room. Kept in the globals
    // too, so that the panels' adjustment after a check returns to them.
    AltoPanelSol = AlturaSolGuardada = 640;
    AnchoPanelInfo = 320;
    MainForm->PonerAltoPanelSol(AltoPanelSol);
    MainForm->PonerAnchoPanelInfo(AnchoPanelInfo);
    LimpiarDialogos();
  }

  // The centre of the upper half of the cell of a slot in a one-entity timetable of the
  // window, scrolled into sight.
  static QPoint PuntoCelda(TMarcoSoluc* v, int32_t casilla) {
    const int32_t dia = casilla / CasillasDia(), hora = casilla % CasillasDia() / 2;
    const int columna = dia + 1, fila = hora - v->ConfCelda->HoraDesde + 2;
    v->Rejilla->MostrarCelda(columna, fila);
    const QRect r = v->Rejilla->RectCelda(columna, fila);
    EXPECT_FALSE(r.isEmpty());
    return r.center() - QPoint(0, r.height() / 4);
  }

  std::string ejemplo_;
};
