// The distribution window over a real connection of the example school, as a user reaches it:
// the data window's page "Conex." docks it beside the pages with the connection of the
// connections table's current row; a click on a placed cell says where it stands;
// "Actualizar/Primera/Quitar" asks before it takes the connection's sessions out; "Color"
// gives the connection its colours. A flexible connection is recombined, a block dragged
// with the mouse and the distribution fixed, and saved so.
//
// Pictures for a look by eye:
//   VANTOREL_CAPTURAS=<folder> gui_tests --gtest_filter='VentanaDistribucion*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dataentry/ui/Color.h"
#include "dataentry/ui/Datos.h"
#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"
#include "model/Regenerar.h"
#include "model/Claves.h"
#include "platform/Dialogos.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RejillaDibujo.h"
#include "platform/ui/TextoQt.h"
#include "shell/ArchivoDatos.h"
#include "shell/Modulo.h"
#include "solutions/DescripcionSesion.h"
#include "solutions/ui/DistriConex.h"
#include "solutions/ui/EjemploEnVentana.h"
#include "support/Controles.h"

namespace {

class VentanaDistribucion : public EjemploEnVentana {
 protected:
  // The connection of the example with the most lines, shown.
  int32_t MostrarConexionMayor() {
    int32_t n = -1;
    for (int32_t c = 1; c < MAX_CONEXIONES; ++c)
      if (Conexiones[c].Celdas() && (n < 0 || Conexiones[c].Filas > Conexiones[n].Filas)) n = c;
    MostrarConexion(n);
    return n;
  }
  // The connections page shown by a click on its tab, with connection n's row current.
  static void MostrarConexion(int32_t n) {
    QTabBar* barra = Control<QTabWidget>(MarcoDatos, "PageControl")->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(Control<QTabWidget>(MarcoDatos, "PageControl")->indexOf(Control(MarcoDatos, "TabConex"))).center());
    QApplication::processEvents();
    Tabla& t = DataMod->TablaConex;
    char abrev[8];
    std::snprintf(abrev, sizeof abrev, "%03d", n);
    t.Primero();
    for (int f = 0; f < t.NumeroRegistros() && t.Campo("ABREV").Texto() != abrev; ++f) t.Siguiente();
    QApplication::processEvents();
  }
  static void Capturar(QWidget* w, const char* nombre) {
    if (const char* carpeta = std::getenv("VANTOREL_CAPTURAS")) w->grab().save(QString(carpeta) + "/" + nombre + ".png");
  }
  static int32_t ColocadasDe(int32_t n) {
    int32_t r = 0;
    for (int32_t s = 0; s <= UltimaSesion; ++s)
      r += (Sesiones[s].Conexion == n || Sesiones[s].ConexionFlex == n) && LineaReal(Sesiones[s]) && Sesiones[s].Posicion >= 0;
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
  QTabBar* barra = Control<QTabWidget>(MarcoDatos, "PageControl")->tabBar();
  QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(Control<QTabWidget>(MarcoDatos, "PageControl")->indexOf(Control(MarcoDatos, "TabGrupos"))).center());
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

// Four lines of the example outside any connection, of four teachers and groups and of one-hour
// sessions, made a flexible connection as a head of studies types it (NCONFLEX and NIVELCON
// on the lines, each line's one-hour session connected): three lines of level 1 and one of
// level 2. Saved and opened again, the data window shows it on its connections page.
class VentanaDistribucionFlexible : public VentanaDistribucion {
 protected:
  int32_t HacerConexionFlexible() {
    int32_t n = 1;
    while (n < MAX_CONEXIONES && Conexiones[n].Lineas()) ++n;
    std::vector<int32_t> profesores, grupos;
    int elegidas = 0;
    for (int32_t i = 0; i < LineasARecorrer() && elegidas < 4; ++i) {
      TLineaAsig& l = LineasAsig[i];
      if (l.Numero == NO_USADO || l.NCON != NO_USADO || l.NCONFLEX != NO_USADO || l.IdxProf == NO_USADO) continue;
      if (!std::strstr(l.SESI, "1") || std::find(profesores.begin(), profesores.end(), l.IdxProf) != profesores.end() ||
          std::find(grupos.begin(), grupos.end(), l.IdxGrupo) != grupos.end())
        continue;
      profesores.push_back(l.IdxProf);
      grupos.push_back(l.IdxGrupo);
      l.NCONFLEX = static_cast<int16_t>(n);
      l.NIVELCON = static_cast<int16_t>(elegidas < 3 ? 1 : 2);
      PonerCadena(l.SESICON, "1");
      lineas_.push_back(i);
      ++elegidas;
    }
    // The timetable rebuilt over the new connection, as the next regeneration does.
    ClavesPendientes = 1;
    AsignaClav();
    Regenerar();
    EXPECT_EQ(EscribirArchivoDatos(ejemplo_), 1);
    AbrirEjemplo();
    MostrarConexion(n);
    return n;
  }
  // The lines of a matrix row, column by column over the used columns: the line's place
  // among the connection's four ('a' to 'd'), '.' an empty cell.
  std::string Fila(int32_t n, int32_t fila) const {
    std::string r;
    for (int32_t k = 0; k < FormDistriConex->Estado.ColumnasUsadas; ++k) {
      const TCeldaDistrib* c = ObtenerCeldaDistrib(n, fila, k);
      const auto l = std::find(lineas_.begin(), lineas_.end(), c->Linea);
      r += l == lineas_.end() ? '.' : static_cast<char>('a' + (l - lineas_.begin()));
    }
    return r;
  }
  // The hour at slot p made free for the units of a session's ring: what their teachers,
  // groups and rooms have there is taken out.
  static void LiberarHora(int32_t sesion, int32_t p) {
    int32_t m = sesion;
    do {
      if (LineaReal(Sesiones[m])) {
        const TLineaAsig& x = LineasAsig[Sesiones[m].Linea];
        for (int32_t q : {p, p + 1})
          for (int32_t* ocupacion : {OcupacionProfesor(x.IdxProf), OcupacionGrupo(x.IdxGrupo),
                                     x.IdxAula == NO_USADO ? nullptr : OcupacionAula(x.IdxAula)})
            if (ocupacion && ocupacion[q] >= 0) DescolocarSesiones(ocupacion[q]);
      }
      m = Sesiones[m].Siguiente;
    } while (m != sesion && m >= 0);
  }
  // A block dragged with the mouse from one grid cell to another.
  static void Arrastrar(TRejillaDibujo* rejilla, QPoint desde, QPoint hasta) {
    QTest::mousePress(rejilla->viewport(), Qt::LeftButton, {}, desde);
    QTest::mouseMove(rejilla->viewport(), hasta);
    QTest::mouseRelease(rejilla->viewport(), Qt::LeftButton, {}, hasta);
    QApplication::processEvents();
  }
  std::vector<int32_t> lineas_;
};

// Shown, built again with its sessions taken out, another arrangement of a level, a block
// dragged past the last column, fixed; saved and opened again, the arrangement stays.
TEST_F(VentanaDistribucionFlexible, SeRecombinaSeArrastraYSeFija) {
  const int32_t n = HacerConexionFlexible();
  ASSERT_EQ(lineas_.size(), 4u);
  TFormDistriConex* v = FormDistriConex;
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->Estado.ConexionDistrib, n);
  ASSERT_NE(Conexiones[n].Tipo, CONEX_NORMAL);
  EXPECT_EQ(Control<QLabel>(MarcoDatos, "LFlex")->text(), "Flexible");
  EXPECT_FALSE(v->BOtra->isHidden());
  EXPECT_FALSE(v->BOtra2->isHidden());
  EXPECT_FALSE(v->CBFijarConex->isHidden());
  EXPECT_EQ(v->DGConex->Filas(), 4);  // the numbers, the blocks, two levels
  // The heading column names the levels.
  EXPECT_EQ(v->Estado.Celda(0, 2, false).Texto, "1");
  EXPECT_EQ(v->Estado.Celda(0, 3, false).Texto, "2");

  // Built again from its first arrangement (nothing of it is placed: nothing to ask).
  LimpiarDialogos();
  QTest::mouseClick(v->BActDistribSes, Qt::LeftButton);
  EXPECT_TRUE(PeticionesHechas().empty());
  // A session of the connection placed in the timetable while the window shows it (at the
  // first hour of the week, made free for it): the window asks before it takes it out.
  int32_t sesion = 0;
  while (sesion <= UltimaSesion && Sesiones[sesion].Linea != lineas_[0]) ++sesion;
  ASSERT_LE(sesion, UltimaSesion);
  LiberarHora(sesion, 0);
  ColocarSesiones(sesion, 0);
  ASSERT_GT(ColocadasDe(n), 0);
  EncolarBoton(BotonNo);
  QTest::mouseClick(v->BActDistribSes, Qt::LeftButton);
  EXPECT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_GT(ColocadasDe(n), 0);
  EncolarBoton(BotonSi);
  QTest::mouseClick(v->BActDistribSes, Qt::LeftButton);
  EXPECT_EQ(ColocadasDe(n), 0);
  ASSERT_EQ(Fila(n, 0), "abc");
  EXPECT_EQ(Fila(n, 1), "d..");
  // Another arrangement of the whole connection: level 2's line beside another of level 1.
  QTest::mouseClick(v->BOtra, Qt::LeftButton);
  const std::string nivel2 = Fila(n, 1);
  EXPECT_EQ(Fila(n, 0), "abc");
  EXPECT_NE(nivel2, "d..");
  EXPECT_NE(nivel2.find('d'), std::string::npos);
  EXPECT_EQ(v->DGConex->Columnas(), 5);  // the names, three used columns, one to drop into
  Capturar(v, "distribucion_flexible");

  // Another arrangement of level 1: its three lines in another order, level 2 as it was.
  const QRect nivel1 = v->DGConex->RectCelda(1, 2);
  QTest::mouseClick(v->DGConex->viewport(), Qt::LeftButton, {}, nivel1.center());
  QTest::mouseClick(v->BOtra2, Qt::LeftButton);
  const std::string otra = Fila(n, 0);
  EXPECT_NE(otra, "abc");
  std::string letras = otra;
  std::erase(letras, '.');
  std::sort(letras.begin(), letras.end());
  EXPECT_EQ(letras, "abc");
  EXPECT_EQ(Fila(n, 1), nivel2);

  // The first cell of level 1 dragged past the last column lands right after it.
  const char primera = Fila(n, 0)[0];
  const QRect ultima = v->DGConex->RectCelda(v->DGConex->Columnas() - 1, 2);
  Arrastrar(v->DGConex, v->DGConex->RectCelda(1, 2).center(), ultima.center() + QPoint(ultima.width(), 0));
  ASSERT_EQ(v->Estado.ColumnasUsadas, 4);
  EXPECT_EQ(Fila(n, 0)[0], '.');
  EXPECT_EQ(Fila(n, 0)[3], primera);
  EXPECT_EQ(v->DGConex->Columnas(), 6);
  const std::string arrastrada = Fila(n, 0);

  // Fixed: kept through the next preparation, and in the file.
  // On its box: the check box may be wider than its box and text, and a click past them does nothing.
  QTest::mouseClick(v->CBFijarConex, Qt::LeftButton, {}, QPoint(8, v->CBFijarConex->height() / 2));
  EXPECT_EQ(Conexiones[n].Tipo, CONEX_FLEXIBLE_FIJA);
  Capturar(MainForm, "distribucion_flexible_principal");
  ASSERT_EQ(EscribirArchivoDatos(ejemplo_), 1);
  AbrirEjemplo();
  MostrarConexion(n);
  v = FormDistriConex;
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(Conexiones[n].Tipo, CONEX_FLEXIBLE_FIJA);
  EXPECT_TRUE(v->CBFijarConex->isChecked());
  EXPECT_EQ(Fila(n, 0), arrastrada);
}

}  // namespace
