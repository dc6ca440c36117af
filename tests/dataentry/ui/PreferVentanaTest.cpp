// The preference window alone over a small model: how the keys move and cycle the marks in
// half-hour and whole-hour weeks, which panels and boxes show, and the window's clipboard on
// an assignment line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstring>

#include "model/ModeloPrueba.h"
#include "dataentry/ui/Prefer.h"
#include "model/CodigosPref.h"
#include "model/Globales.h"
#include "model/Modelo.h"

namespace {

class VentanaPrefSola : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciarModeloPrueba();
    Registro(Profesores, NumProfesores, "P1", "Lx(2,3)");
    Registro(Grupos, NumGrupos, "G1", "");
    Registro(Aulas, NumAulas, "R1", "");
    TLineaAsig& l = LineasAsig[0];
    l.Numero = 0;
    std::strcpy(l.ASIG, "MAT");
    std::strcpy(l.GRUP, "G1");
    std::strcpy(l.PROF, "P1");
    std::strcpy(l.AULA0, "R1");
    l.IdxGrupo = l.IdxProf = l.IdxAula = 0;
    NumLineasAsig = 1;
  }
  void TearDown() override { ModificacionDatos = 0; }
  static void Registro(TEntidad* arr, int32_t& cuenta, const char* abrev, const char* texto) {
    arr[0].Numero = 0;
    std::strcpy(arr[0].ABREV, abrev);
    std::memset(arr[0].Cuadro, '.', CASILLAS_SEMANA);
    char t[TAM_TEXTO_CODIGO] = {};
    std::strcpy(t, texto);
    TextoACodigo(arr[0].CodigoPref, t);
    cuenta = 1;
  }
  // A window loaded with the teacher, group and room, and the line when asked.
  static std::unique_ptr<TFormPref> Ventana(bool conLinea = false) {
    auto w = std::make_unique<TFormPref>(nullptr);
    w->resize(700, 700);
    w->show();
    w->VaciarDatos();
    if (conLinea) w->PonerLinea(0, "MAT");
    w->PonerEntidad(1, "P1");
    w->PonerEntidad(2, "G1");
    w->PonerEntidad(3, "R1");
    w->CargarRejillasPref();
    return w;
  }
  static void Tecla(QTableWidget* g, int fila, int columna, char tecla) {
    g->setCurrentCell(fila, columna);
    QTest::keyClick(g, tecla);
  }
  static QString Celda(QTableWidget* g, int fila, int columna) { return g->item(fila, columna)->text(); }
};

TEST_F(VentanaPrefSola, ConMediasHorasLasTeclasAvanzanYLaBarraCiclaSinMoverse) {
  MediasHoras = 1;
  auto w = Ventana();
  RejillaPref* p = w->gridPrefProf;
  EXPECT_FALSE(p->isColumnHidden(9));
  EXPECT_TRUE(p->isColumnHidden(10)) << "no Saturday in a week of five days";
  Tecla(p, 0, 9, 'x');  // Friday's second half of the first hour
  EXPECT_EQ(Profesores[0].Cuadro[4 * 12 + 1], 'x');
  EXPECT_EQ(Profesores[0].Cuadro[4 * 12], '.') << "one half only";
  EXPECT_EQ(p->currentRow(), 1);
  EXPECT_EQ(p->currentColumn(), 0);
  Tecla(p, 5, 9, 'p');
  EXPECT_EQ(p->currentRow(), 0) << "past the last hour, the first";
  EXPECT_EQ(p->currentColumn(), 0);
  // Monday's third hour is the text's ("Lx(2,3)"): what is typed there stays out.
  Tecla(p, 2, 0, 'p');
  EXPECT_EQ(Celda(p, 2, 0), "x");
  EXPECT_EQ(Profesores[0].Cuadro[4], '.');
  Tecla(p, 0, 1, '5');  // no mark of a teacher
  EXPECT_EQ(Profesores[0].Cuadro[1], '.');
  EXPECT_EQ(Celda(p, 0, 1), ".");

  // The space bar: a group's "o" goes back to "."; a room's goes on to its capacities.
  struct Caso {
    RejillaPref* rejilla;
    char antes;
    QString despues;
  };
  const Caso casos[] = {{w->gridPrefGrup, 'o', "."}, {w->gridPrefAula, 'o', "1"}, {w->gridPrefAula, '9', "."},
                        {w->gridPrefAula, 'd', "o"}};
  for (const Caso& c : casos) {
    Tecla(c.rejilla, 3, 4, c.antes);
    c.rejilla->setCurrentCell(3, 4);
    QTest::keyClick(c.rejilla, Qt::Key_Space);
    EXPECT_EQ(Celda(c.rejilla, 3, 4), c.despues) << c.rejilla->objectName().toStdString() << " " << c.antes;
    EXPECT_EQ(c.rejilla->currentColumn(), 4);
  }
  EXPECT_EQ(Aulas[0].Cuadro[2 * 12 + 3 * 2], 'o');
}

TEST_F(VentanaPrefSola, LosPanelesYLasCajasSiguenLoCargado) {
  MacrosPref = 0;
  auto w = Ventana();
  EXPECT_FALSE(w->EditPrefProf->isVisible());
  EXPECT_FALSE(w->BAsistente->isVisible());
  EXPECT_TRUE(w->gridPrefProf->isVisible()) << "the grids work without the texts";
  EXPECT_FALSE(w->Draw3DAsig2->isVisible()) << "no line loaded";
  MacrosPref = 1;
  w->FormActivate();
  EXPECT_TRUE(w->EditPrefProf->isVisible());
  EXPECT_TRUE(w->BAsistente->isVisible());
  // The open teacher has no panel, no heading.
  w->VaciarDatos();
  w->PonerEntidad(1, "*");
  w->CargarRejillasPref();
  EXPECT_FALSE(w->Draw3DProf2->isVisible());
  EXPECT_TRUE(w->LProf->text().isEmpty());
  MacrosPref = 0;
}

// A line's grid takes what is pasted into it; a cut line grid and text stay empty when the
// line is loaded again; a line's text keeps its alternation item.
TEST_F(VentanaPrefSola, ElPortapapelesSobreUnaLinea) {
  MacrosPref = 1;
  Profesores[0].Cuadro[0] = 'x';
  auto w = Ventana(true);
  ASSERT_TRUE(w->Draw3DAsig2->isVisible());
  w->gridPrefEnter('p');
  QTest::mouseClick(w->BCopiar, Qt::LeftButton);
  w->gridPrefEnter('s');
  EXPECT_FALSE(w->BPegarEn->isEnabled()) << "nothing is pasted into lines by the list";
  QTest::mouseClick(w->BPegar, Qt::LeftButton);
  EXPECT_EQ(LineasAsig[0].Cuadro[0], 'x');
  char texto[TAM_TEXTO_CODIGO] = {};
  CodigoATexto(LineasAsig[0].CodigoPref, texto);
  EXPECT_STREQ(texto, "Lx(2,3)");

  w->EditPref->setPlainText("Lx(1,4),Alt");
  w->EditPrefExit('s');
  CodigoATexto(LineasAsig[0].CodigoPref, texto);
  EXPECT_STREQ(texto, "Lx(1,4),Alt");

  w->gridPrefEnter('s');
  QTest::mouseClick(w->BCortar, Qt::LeftButton);
  w->VaciarDatos();
  w->PonerLinea(0, "MAT");
  w->CargarRejillasPref();
  EXPECT_EQ(std::string(w->CuadroLinea, 60), std::string(60, '.'));
  EXPECT_TRUE(w->TextoLinea.empty());
  EXPECT_EQ(LineasAsig[0].CodigoPref[0], 0);
  MacrosPref = 0;
}

}  // namespace
