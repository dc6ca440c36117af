// The owner-drawn grid: it asks for the cells in sight only, keeps its headings in place
// while the body scrolls by whole rows and columns, finds the cell under the mouse, moves
// its current cell with the keys, and lets the user drag a heading's border.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QTest>
#include <map>
#include <set>

#include "platform/ui/RejillaDibujo.h"

namespace {

struct RejillaDibujoPrueba : ::testing::Test {
  void SetUp() override {
    rejilla.resize(400, 300);
    rejilla.PonerDimensiones(141, 1001);  // the all-teachers view of the largest school
    rejilla.PonerAnchoColumnas(1, 99);
    rejilla.PonerAltoFilas(1, 47);
    rejilla.PonerAnchoColumna(0, 60);
    rejilla.PonerAltoFila(0, 20);
    rejilla.DibujarCelda = [this](QPainter&, int c, int f, const QRect& r) {
      pintadas.insert({c, f});
      rects[{c, f}] = r;
    };
    rejilla.show();
    QApplication::processEvents();
  }
  void Pintar() {
    pintadas.clear();
    (void)rejilla.viewport()->grab();
  }
  TRejillaDibujo rejilla;
  std::set<std::pair<int, int>> pintadas;
  std::map<std::pair<int, int>, QRect> rects;
};

TEST_F(RejillaDibujoPrueba, SoloPintaLasCeldasALaVistaYLasCabecerasQuedanFijas) {
  Pintar();
  // 60 + 4 columns of 100 cover 400 pixels, 20 + 6 rows of 48 cover 300.
  EXPECT_LE(pintadas.size(), 5u * 8u);
  EXPECT_TRUE(pintadas.count({0, 0}));
  EXPECT_TRUE(pintadas.count({4, 6}));
  EXPECT_FALSE(pintadas.count({6, 1}));
  // Scrolled by whole rows: row 501 comes first under the headings, which stay.
  rejilla.verticalScrollBar()->setValue(500);
  Pintar();
  EXPECT_TRUE(pintadas.count({0, 0}));
  EXPECT_TRUE(pintadas.count({0, 501}));
  EXPECT_FALSE(pintadas.count({1, 500}));
  EXPECT_EQ(rects[std::pair(1, 501)].top(), 21);  // just under the heading row and its line
  EXPECT_EQ(rejilla.FilaSuperior(), 501);
  int c, f;
  ASSERT_TRUE(rejilla.CeldaEn(QPoint(70, 30), c, f));
  EXPECT_EQ(c, 1);
  EXPECT_EQ(f, 501);
  ASSERT_TRUE(rejilla.CeldaEn(QPoint(10, 5), c, f));
  EXPECT_EQ(c, 0);
  EXPECT_EQ(f, 0);
  // The last row can come whole into sight, no further.
  rejilla.verticalScrollBar()->setValue(rejilla.verticalScrollBar()->maximum());
  EXPECT_TRUE(rejilla.CeldaEntera(1, 1000));
}

TEST_F(RejillaDibujoPrueba, LasTeclasMuevenLaCeldaActualYLaMuestran) {
  rejilla.setFocus();
  rejilla.PonerCeldaActual(1, 1);
  QTest::keyClick(&rejilla, Qt::Key_Down);
  QTest::keyClick(&rejilla, Qt::Key_Right);
  EXPECT_EQ(rejilla.Columna(), 2);
  EXPECT_EQ(rejilla.Fila(), 2);
  QTest::keyClick(&rejilla, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(rejilla.Columna(), 140);
  EXPECT_EQ(rejilla.Fila(), 1000);
  EXPECT_TRUE(rejilla.CeldaEntera(140, 1000));
  // The owner may keep the grid from moving.
  rejilla.AlPulsarTecla = [](QKeyEvent*) { return false; };
  QTest::keyClick(&rejilla, Qt::Key_Up);
  EXPECT_EQ(rejilla.Fila(), 1000);
}

TEST_F(RejillaDibujoPrueba, UnBordeDeLaCabeceraSeArrastra) {
  QWidget* vista = rejilla.viewport();
  const QPoint borde(60 + 99, 10);  // the right border of column 1, in the heading row
  QMouseEvent pulsar(QEvent::MouseButtonPress, borde, vista->mapToGlobal(borde), Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(vista, &pulsar);
  const QPoint destino = borde + QPoint(31, 0);
  QMouseEvent mover(QEvent::MouseMove, destino, vista->mapToGlobal(destino), Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(vista, &mover);
  QMouseEvent soltar(QEvent::MouseButtonRelease, destino, vista->mapToGlobal(destino), Qt::LeftButton, {}, {});
  QApplication::sendEvent(vista, &soltar);
  EXPECT_EQ(rejilla.AnchoColumna(1), 130);
  EXPECT_EQ(rejilla.AnchoColumna(2), 99);
  // A click in the body moves the current cell there.
  QTest::mouseClick(vista, Qt::LeftButton, {}, QPoint(60 + 131 + 50, 21 + 48 + 10));
  EXPECT_EQ(rejilla.Columna(), 2);
  EXPECT_EQ(rejilla.Fila(), 2);
}

}  // namespace
