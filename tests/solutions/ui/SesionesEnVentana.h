#pragma once
// The window tests of the session reports, the session panel and the session editor: the
// program from a fresh program folder, its main window at a working size, a copy of the
// example school open with its first solution window, and helpers to take sessions out, show
// pages, click timetable cells and keep pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "platform/Bombeo.h"
#include "platform/Dialogos.h"
#include "platform/Sonido.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RejillaDibujo.h"
#include "shell/ConfCelda.h"
#include "shell/ui/Main.h"
#include "solutions/ui/soluc.h"
#include "../../shell/ui/ProgramaPrueba.h"

class SesionesEnVentana : public ProgramaPrueba {
 protected:
  void SetUp() override {
    ProgramaPrueba::SetUp();
    HayErrores = 0;
    ModificacionDatos = 0;
    InstalarReproductor([](const std::string&) {});
    InstalarBombeo([] { QCoreApplication::processEvents(); });
    CrearFormularios();
    MainForm->resize(1280, 860);
    MainForm->show();
    const std::string ejemplo = carpeta_.str() + "/Ejemplo.DAT";
    std::filesystem::copy_file(std::string(VANTOREL_SOURCE_DIR) + "/examples/Ejemplo.DAT", ejemplo);
    MainForm->AbrirDatos(ejemplo, false);
    MainForm->PonerAltoPanelSol(640);
    LimpiarDialogos();
    v = MarcoSoluc;
    ASSERT_NE(v, nullptr);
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

  // The first `n` placed sessions (first units, outside connections) that `elegir` accepts,
  // taken out of the timetable; their places stay in `posiciones`.
  template <typename Elegir>
  std::vector<int32_t> Quitar(int n, Elegir elegir) {
    std::vector<int32_t> quitadas;
    posiciones.clear();
    for (int32_t s = 0; s <= UltimaSesion && static_cast<int>(quitadas.size()) < n; ++s) {
      const TSesion& u = Sesiones[s];
      if (!LineaReal(u) || u.OrdenUnidad != 0 || u.Posicion < 0 || u.Conexion != NO_USADO || !elegir(u)) continue;
      posiciones.push_back(u.Posicion);
      DescolocarSesiones(s);
      quitadas.push_back(s);
    }
    return quitadas;
  }
  std::vector<int32_t> Quitar(int n) {
    return Quitar(n, [](const TSesion&) { return true; });
  }

  // Shows a page of the window (a page of "Otros informes" through its outer page).
  void Mostrar(QWidget* pagina) {
    if (pagina->parentWidget() && pagina->parentWidget()->parentWidget() == v->PageControlOtros) {
      v->PageControl->setCurrentWidget(v->TabOtros);
      v->PageControlOtros->setCurrentWidget(pagina);
    } else {
      v->PageControl->setCurrentWidget(pagina);
    }
    QApplication::processEvents();
  }

  // Clicks the cell of a slot on a one-entity timetable page showing `entidad`.
  void PulsarCelda(int32_t casilla) {
    const int32_t dia = casilla / CasillasDia(), hora = casilla % CasillasDia() / 2;
    const int columna = dia + 1, fila = hora - v->ConfCelda->HoraDesde + 2;
    v->Rejilla->MostrarCelda(columna, fila);
    const QRect r = v->Rejilla->RectCelda(columna, fila);
    QTest::mouseClick(v->Rejilla->viewport(), Qt::LeftButton, {}, r.center() - QPoint(0, r.height() / 4));
    QApplication::processEvents();
  }

  static void Capturar(QWidget* w, const char* nombre) {
    if (const char* carpeta = std::getenv("VANTOREL_CAPTURAS")) w->grab().save(QString(carpeta) + "/" + nombre + ".png");
  }

  TMarcoSoluc* v = nullptr;
  std::vector<int32_t> posiciones;  // where the sessions taken out stood
};
