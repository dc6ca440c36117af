// The report pages of the solution window over the example school with some sessions taken
// out: each page lists what the model holds when it is shown, its titles sort it, its rows
// go to the session panel and its pop-up commands act on the row; the teacher and room pages
// show the week the data set has.
//
// Pictures of the pages for a look by eye:
//   VANTOREL_CAPTURAS=<folder> gui_tests --gtest_filter='InformesVentana.*'
#include <QAction>
#include <QColor>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>

#include "model/Busquedas.h"
#include "platform/Tabla.h"
#include "platform/ui/ModeloTabla.h"
#include "platform/ui/RejillaDatos.h"
#include "platform/ui/TextoQt.h"
#include "shell/Modulo.h"
#include "solutions/TablasInformes.h"
#include "solutions/ui/EditarSesion.h"
#include "solutions/ui/InfoSesion.h"
#include "solutions/ui/SesionesEnVentana.h"

namespace {

class InformesVentana : public SesionesEnVentana {
 protected:
  // The sessions the grid lists, in its order.
  static std::vector<int32_t> Filas(RejillaDatos* rejilla) {
    std::vector<int32_t> r;
    Tabla& t = rejilla->Modelo()->TablaDatos();
    for (int f = 0; f < t.NumeroRegistros(); ++f) r.push_back(std::atoi(t.TextoVisible(f, "POSICION").c_str()));
    return r;
  }
  static int Columna(RejillaDatos* rejilla, const char* campo) { return rejilla->Modelo()->IndiceColumna(campo); }
};

TEST_F(InformesVentana, SinColocarYColocadasSeRehacenAlMostrarseYSeOrdenanPorTitulo) {
  const std::vector<int32_t> quitadas = Quitar(4);
  ASSERT_EQ(quitadas.size(), 4u);
  Mostrar(v->TabSinColocar);
  EXPECT_EQ(v->TipoInforme, "sincolocar");
  EXPECT_EQ(Filas(v->DBGridSinColocar), quitadas);
  // Its first row is shown in the session panel.
  ASSERT_NE(FormInfoSesion, nullptr);
  EXPECT_TRUE(FormInfoSesion->isVisible());
  EXPECT_EQ(SesionEditada, quitadas[0]);
  EXPECT_EQ(ACp1252(FormInfoSesion->labdh->text()), "Sin colocar");
  // The titles are the translated ones; the flexible-connection columns, unused, are hidden.
  QAbstractItemModel* m = v->DBGridSinColocar->model();
  EXPECT_EQ(m->headerData(Columna(v->DBGridSinColocar, "PROFR"), Qt::Horizontal).toString(), "Prof.\nReasig");
  EXPECT_TRUE(v->DBGridSinColocar->isColumnHidden(Columna(v->DBGridSinColocar, "CONFLEX")));
  Capturar(MainForm, "sin-colocar");

  // Moving through the rows moves the panel.
  v->DBGridSinColocar->setFocus();
  QTest::keyClick(v->DBGridSinColocar, Qt::Key_Down);
  EXPECT_EQ(SesionEditada, quitadas[1]);

  // Putting one back: the page lists it no longer when shown again.
  ColocarSesiones(quitadas[0], posiciones[0]);
  Mostrar(v->TabColocadas);
  const int colocadas = v->DBGridColocadas->model()->rowCount();
  EXPECT_GT(colocadas, 500);
  Mostrar(v->TabSinColocar);
  EXPECT_EQ(Filas(v->DBGridSinColocar), std::vector<int32_t>(quitadas.begin() + 1, quitadas.end()));

  // A click on a title sorts by that column, whose title turns red; shown again, by number.
  Mostrar(v->TabColocadas);
  const int diaHora = Columna(v->DBGridColocadas, "DIAHORA");
  QHeaderView* titulos = v->DBGridColocadas->horizontalHeader();
  QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                    QPoint(titulos->sectionViewportPosition(diaHora) + 5, titulos->height() / 2));
  Tabla& t = DataMod->TablaColocadas;
  EXPECT_EQ(t.IndiceActivo(), "DIAHORA");
  EXPECT_EQ(ClaveOrdenInforme, "TablaColocadasDIAHORA");
  EXPECT_EQ(v->DBGridColocadas->model()->headerData(diaHora, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(),
            QColor(Qt::red));
  EXPECT_LE(t.TextoVisible(0, "DIAHORA"), t.TextoVisible(colocadas - 1, "DIAHORA"));
  Capturar(MainForm, "colocadas-ordenadas");
  Mostrar(v->TabSinColocar);
  Mostrar(v->TabColocadas);
  EXPECT_EQ(t.IndiceActivo(), "NUM");
}

TEST_F(InformesVentana, ComandosDeLaListaDeNoColocadas) {
  const std::vector<int32_t> quitadas = Quitar(2);
  Mostrar(v->TabSinColocar);
  TextoCopiado = 5;
  // Ctrl+C copies the row's session (no free text with it).
  v->DBGridSinColocar->setFocus();
  QTest::keyClick(v->DBGridSinColocar, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(SesionCopiada, quitadas[0]);
  EXPECT_EQ(TextoCopiado, -1);
  EXPECT_NE(ACp1252(MainForm->PanelSesion->text()).find("Asig: "), std::string::npos);
  // A double click opens the editor on the row's session.
  int32_t enEditor = -2;
  InstalarEjecutorModal([&](QDialog& d) {
    d.show();
    enEditor = static_cast<TFormEditarSesion1&>(d).SesionActual;
    return 2;
  });
  const QRect fila = v->DBGridSinColocar->visualRect(v->DBGridSinColocar->model()->index(1, 2));
  QTest::mouseClick(v->DBGridSinColocar->viewport(), Qt::LeftButton, {}, fila.center());
  QTest::mouseDClick(v->DBGridSinColocar->viewport(), Qt::LeftButton, {}, fila.center());
  EXPECT_EQ(enEditor, quitadas[1]);
  // Without a solution the editing items are greyed when the menu opens; "Copiar" is not.
  SolucionEnMemoria = 0;
  emit v->PopupMenuSinColocar->aboutToShow();
  EXPECT_FALSE(v->PopupMenuSinColocar->findChild<QAction*>("MEditar2")->isEnabled());
  EXPECT_FALSE(v->PopupMenuSinColocar->findChild<QAction*>("MPonerGenerar")->isEnabled());
  EXPECT_TRUE(v->PopupMenuSinColocar->findChild<QAction*>("MCopiar1")->isEnabled());
  SolucionEnMemoria = 1;
}

// A window freed while one of its lists has the focus (closing a data set, leaving the
// program): the focus leaves the list as the window goes, and what the window does when it
// loses the focus must not run on a window half gone.
TEST_F(InformesVentana, LiberarLaVentanaConElFocoEnUnaLista) {
  for (QWidget* TMarcoSoluc::*paginaDe : {&TMarcoSoluc::TabSinColocar, &TMarcoSoluc::TabFijas}) {
    QWidget* pagina = v->*paginaDe;
    Mostrar(pagina);
    QWidget* lista = pagina->findChild<RejillaDatos*>();
    lista->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(lista->hasFocus()) << ACp1252(pagina->objectName());
    delete v;
    EXPECT_EQ(MarcoSoluc, nullptr);
    MainForm->CerrarFormularios();
    MainForm->NuevaVentanaSoluc();
    v = MarcoSoluc;
    ASSERT_NE(v, nullptr);
  }
}

TEST_F(InformesVentana, ProfesoresYAulasSegunLaSemanaDelHorario) {
  Mostrar(v->TabInfHorProf);
  EXPECT_EQ(v->TipoInforme, "infoprof");
  EXPECT_FALSE(FormInfoSesion && FormInfoSesion->isVisible());
  int profesores = 0;
  for (int32_t i = 0; i < NumProfesores; ++i) profesores += Profesores[i].Numero != NO_USADO;
  EXPECT_EQ(v->DBGridInfoProf->model()->rowCount(), profesores);
  Capturar(MainForm, "info-prof");

  // The example's week has 5 days of 6 hours: Saturday and the seventh hour are not shown.
  ASSERT_EQ(NumDias, 5);
  ASSERT_EQ(HorasDia, 6);
  Mostrar(v->TabProfDisp);
  RejillaDatos* g = v->DBGridProfDisp;
  EXPECT_FALSE(g->isColumnHidden(Columna(g, "V6")));
  EXPECT_TRUE(g->isColumnHidden(Columna(g, "S1")));
  EXPECT_TRUE(g->isColumnHidden(Columna(g, "L7")));
  EXPECT_EQ(g->model()->headerData(Columna(g, "L1"), Qt::Horizontal).toString(), "L\n1");
  // Columns without an index do not sort; "V6" does.
  EXPECT_FALSE(OrdenarInforme("profdisp", "S3"));
  EXPECT_TRUE(OrdenarInforme("profdisp", "V6"));
  Capturar(MainForm, "prof-disp");
  // A larger week brings its columns back the next time the page is shown.
  NumDias = 6;
  HorasDia = 7;
  Mostrar(v->TabAulasDisp);
  Mostrar(v->TabProfDisp);
  EXPECT_FALSE(g->isColumnHidden(Columna(g, "S1")));
  EXPECT_FALSE(g->isColumnHidden(Columna(g, "L7")));
  NumDias = 5;
  HorasDia = 6;
}

}  // namespace
