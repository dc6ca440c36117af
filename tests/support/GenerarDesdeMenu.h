#pragma once
// A run started from an item of the main window's menus, through its real run dialog:
// Generar pressed until the run is over (a ring that fails pauses it, and Generar resumes it
// as the pause's end would), then Salir.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>

#include "generation/EstadoGeneracion.h"
#include "generation/ui/generar.h"
#include "platform/ui/Modal.h"
#include "shell/ui/Main.h"

inline void GenerarDesdeMenu(const char* item) {
  InstalarEjecutorModal([](QDialog& d) {
    if (auto* g = qobject_cast<TFormGenerar*>(&d)) {
      d.show();
      for (int intentos = 0; intentos < 20 && !PanelGeneracion.Terminada; ++intentos) g->BGenerar->click();
      EXPECT_TRUE(PanelGeneracion.Terminada);
      g->BSalir->click();
    }
    return d.result();
  });
  MainForm->Item(item)->trigger();
  InstalarEjecutorModal(nullptr);
}
