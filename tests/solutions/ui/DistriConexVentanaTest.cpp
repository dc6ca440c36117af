// The distribution window over a real connection of the example school, as a user reaches it:
// the data window's page "Conex." docks it beside the pages with the connection of the
// connections table's current row; a click on a placed cell says where it stands;
// "Actualizar/Primera/Quitar" asks before it takes the connection's sessions out; "Color"
// gives the connection its colours.
//
// Pictures for a look by eye:
//   VANTOREL_CAPTURAS=<folder> gui_tests --gtest_filter='VentanaDistribucion.*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>

#include "dataentry/ui/Color.h"
#include "dataentry/ui/Datos.h"
#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "platform/Dialogos.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RejillaDibujo.h"
#include "platform/ui/TextoQt.h"
#include "shell/Modulo.h"
#include "solutions/DescripcionSesion.h"
#include "solutions/ui/DistriConex.h"
#include "EjemploEnVentana.h"

namespace {

class VentanaDistribucion : public EjemploEnVentana {
 protected:
  // The connection of the example with the most lines, its table row made the current one,
  // the connections page shown by a click on its tab.
  int32_t MostrarConexionMayor() {
    int32_t n = -1;
    for (int32_t c = 1; c < MAX_CONEXIONES; ++c)
      if (Conexiones[c].Celdas() && (n < 0 || Conexiones[c].Filas > Conexiones[n].Filas)) n = c;
    QTabBar* barra = MarcoDatos->PageControl->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(MarcoDatos->PageControl->indexOf(MarcoDatos->TabConex)).center());
    QApplication::processEvents();
    Tabla& t = DataMod->TablaConex;
    char abrev[8];
    std::snprintf(abrev, sizeof abrev, "%03d", n);
    t.Primero();
    for (int f = 0; f < t.NumeroRegistros() && t.Campo("ABREV").Texto() != abrev; ++f) t.Siguiente();
    QApplication::processEvents();
    return n;
  }
  static void Capturar(QWidget* w, const char* nombre) {
    if (const char* carpeta = std::getenv("VANTOREL_CAPTURAS")) w->grab().save(QString(carpeta) + "/" + nombre + ".png");
  }
  static int32_t ColocadasDe(int32_t n) {
    int32_t r = 0;
    for (int32_t s = 0; s <= UltimaSesion; ++s) r += Sesiones[s].Conexion == n && LineaReal(Sesiones[s]) && Sesiones[s].Posicion >= 0;
    return r;
  }
};

TEST_F(VentanaDistribucion, LaPaginaDeConexionesLaMuestraConSuConexion) {
  ASSERT_NE(MarcoDatos, nullptr);
  const int32_t n = MostrarConexionMayor();
  ASSERT_GT(n, 0);
  TFormDistriConex* v = FormDistriConex;
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(v->parentWidget(), MainForm->PanelInfo);
  EXPECT_EQ(v->Estado.ConexionDistrib, n);
  EXPECT_EQ(v->DGConex->Filas(), Conexiones[n].Filas + 2);
  EXPECT_EQ(v->DGConex->Columnas(), v->Estado.ColumnasUsadas + 1);  // a normal connection
  EXPECT_TRUE(v->BOtra->isHidden());
  EXPECT_TRUE(v->CBFijarConex->isHidden());
  // A click on a placed cell says where its session stands.
  const QRect celda = v->DGConex->RectCelda(1, 2);
  QTest::mouseClick(v->DGConex->viewport(), Qt::LeftButton, {}, celda.center());
  const TCeldaDistrib* c = ObtenerCeldaDistrib(n, 0, 0);
  ASSERT_GE(c->Posicion, 0);
  EXPECT_EQ(ACp1252(v->LDiaHora->text()), TextoUbicacion(c->Posicion));
  Capturar(MainForm, "distribucion_principal");
  Capturar(v, "distribucion");

  // Another page hides it.
  QTabBar* barra = MarcoDatos->PageControl->tabBar();
  QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(MarcoDatos->PageControl->indexOf(MarcoDatos->TabGrupos)).center());
  QApplication::processEvents();
  EXPECT_TRUE(v->isHidden());
}

TEST_F(VentanaDistribucion, ActualizarPreguntaYQuitaLasSesionesDeLaConexion) {
  const int32_t n = MostrarConexionMayor();
  TFormDistriConex* v = FormDistriConex;
  ASSERT_NE(v, nullptr);
  int32_t colocadas = 0;
  for (int32_t s = 0; s <= UltimaSesion; ++s) colocadas += LineaReal(Sesiones[s]) && Sesiones[s].Posicion >= 0;
  const int32_t deLaConexion = ColocadasDe(n);
  ASSERT_GT(deLaConexion, 0);

  EncolarBoton(BotonNo);
  QTest::mouseClick(v->BActDistribSes, Qt::LeftButton);
  EXPECT_EQ(ColocadasDe(n), deLaConexion);
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_NE(PeticionesHechas()[0].texto.find("Hay sesiones colocadas"), std::string::npos);

  EncolarBoton(BotonSi);
  QTest::mouseClick(v->BActDistribSes, Qt::LeftButton);
  EXPECT_EQ(ColocadasDe(n), 0);
  int32_t ahora = 0;
  for (int32_t s = 0; s <= UltimaSesion; ++s) ahora += LineaReal(Sesiones[s]) && Sesiones[s].Posicion >= 0;
  EXPECT_EQ(ahora, colocadas - deLaConexion);
  for (int32_t r = 0; r < Conexiones[n].Filas; ++r) EXPECT_LT(ObtenerCeldaDistrib(n, r, 0)->Posicion, 0);
  // The connection's lines in the data window are numbered 1, 2, 3 ... again.
  Tabla& lineas = DataMod->TablaAsigEstruct;
  ASSERT_GT(lineas.NumeroRegistros(), 0);
  lineas.Primero();
  for (int f = 0; f < lineas.NumeroRegistros(); ++f, lineas.Siguiente()) EXPECT_EQ(lineas.Campo("N").Entero(), f + 1);
}

TEST_F(VentanaDistribucion, ColorDeLaConexion) {
  const int32_t n = MostrarConexionMayor();
  TFormDistriConex* v = FormDistriConex;
  ASSERT_NE(v, nullptr);
  InstalarEjecutorModal([](QDialog& d) {
    auto* color = qobject_cast<TFormColor*>(&d);
    if (!color) return 2;
    color->fcColorListFondoDblClick(10);  // 0x2020FF
    color->ComboBoxEstiloChange(4);
    return 1;
  });
  QTest::mouseClick(v->BColorConex, Qt::LeftButton);
  InstalarEjecutorModal(nullptr);
  EXPECT_EQ(DataMod->TablaConex.Campo("COLORFONDO").Texto(), "2105599");
  EXPECT_EQ(Conexiones[n].COLORFONDO, 2105599);
  EXPECT_EQ(Conexiones[n].ESTILOFOND, 4);
  EXPECT_EQ(v->Muestra->Forma->Color(), 0x2020FFu);
}

}  // namespace
