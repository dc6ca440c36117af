#pragma once
// The window tests of the session reports, the session panel and the session editor: the
// example school open in its window (EjemploEnVentana), and helpers to take sessions out,
// show pages, click timetable cells and keep pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "platform/ui/RejillaDibujo.h"
#include "shell/ConfCelda.h"
#include "solutions/ui/soluc.h"
#include "solutions/ui/EjemploEnVentana.h"

class SesionesEnVentana : public EjemploEnVentana {
 protected:
  void SetUp() override {
    EjemploEnVentana::SetUp();
    MainForm->resize(1280, 860);
    v = MarcoSoluc;
    ASSERT_NE(v, nullptr);
    // Entering the window reorganises the sessions once (which may renumber them): done
    // before a test picks its sessions.
    v->FormActivate();
    QApplication::processEvents();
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

  // Clicks the cell of a slot on the one-entity timetable page shown.
  void PulsarCelda(int32_t casilla) {
    QTest::mouseClick(v->Rejilla->viewport(), Qt::LeftButton, {}, PuntoCelda(v, casilla));
    QApplication::processEvents();
  }

  static void Capturar(QWidget* w, const char* nombre) {
    if (const char* carpeta = std::getenv("VANTOREL_CAPTURAS")) w->grab().save(QString(carpeta) + "/" + nombre + ".png");
  }

  TMarcoSoluc* v = nullptr;
  std::vector<int32_t> posiciones;  // where the sessions taken out stood
};
