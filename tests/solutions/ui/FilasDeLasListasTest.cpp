// A row of a session list is that row's own session, whatever happened to the sessions since
// the list was filled. Walked as a user does it: a saved timetable with sessions left unplaced
// is opened, "Sin colocar" chosen by its tab, and only then a row clicked, which enters the
// window (and reorganises the sessions, numbering them anew); a line moved to another group
// in the data window; the session placed from the list by the menu.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <map>
#include <set>
#include <utility>

#include "dataentry/ui/Datos.h"
#include "dataentry/ui/Prefer.h"
#include "generation/Azar.h"
#include "generation/ui/generar.h"
#include "model/Busquedas.h"
#include "model/Ocupacion.h"
#include "platform/Dialogos.h"
#include "platform/Tabla.h"
#include "platform/ui/Modal.h"
#include "platform/ui/ModeloTabla.h"
#include "platform/ui/RejillaDatos.h"
#include "platform/ui/TextoQt.h"
#include "shell/Modulo.h"
#include "solutions/ui/InfoSesion.h"
#include "support/Controles.h"
#include "support/GenerarDesdeMenu.h"
#include "EjemploEnVentana.h"

namespace {

class FilasDeLasListas : public EjemploEnVentana {
 protected:
  // The example saved with `n` sessions of as many subjects left unplaced, and opened again.
  void AbrirConSinColocar(int n) {
    MarcoSoluc->FormActivate();
    std::set<int32_t> asignaturas;
    for (int32_t s = 0; s <= UltimaSesion && static_cast<int>(asignaturas.size()) < n; ++s) {
      const TSesion& u = Sesiones[s];
      if (!LineaReal(u) || u.OrdenUnidad != 0 || u.Posicion < 0 || u.Conexion != NO_USADO || asignaturas.count(u.Asig))
        continue;
      asignaturas.insert(u.Asig);
      DescolocarSesiones(s);
    }
    ASSERT_EQ(EscribirArchivoDatos(ejemplo_), 1);
    AbrirEjemplo();
    v = MarcoSoluc;
    ASSERT_NE(v, nullptr);
  }
  // A click on a tab of the window, which changes the page without entering the window.
  void Pestana(QWidget* pagina) {
    QTabBar* barra = v->PageControl->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(v->PageControl->indexOf(pagina)).center());
    QApplication::processEvents();
    ASSERT_EQ(v->PageControl->currentWidget(), pagina);
  }
  RejillaDatos* Lista() const { return v->DBGridSinColocar; }
  std::string Celda(int fila, const char* campo) const {
    ModeloTabla* m = Lista()->Modelo();
    return ACp1252(m->index(fila, m->IndiceColumna(campo)).data().toString());
  }
  void PulsarFila(int fila) {
    const QRect r = Lista()->visualRect(Lista()->model()->index(fila, 2));
    QTest::mouseClick(Lista()->viewport(), Qt::LeftButton, {}, r.center());
    QApplication::processEvents();
  }
  // The panel, the remembered session and the row name the same session, an unplaced one.
  void PanelEsLaFila(int fila) {
    SCOPED_TRACE("fila " + std::to_string(fila) + ": " + Celda(fila, "ASIG") + " " + Celda(fila, "GRUP"));
    const TSesion* u = ObtenerSesion(SesionEditada);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->Posicion, -1);
    EXPECT_EQ(LeerCadena(NomAsigs[u->Asig].ABREV), Celda(fila, "ASIG"));
    EXPECT_EQ(LeerCadena(Grupos[u->Grupo].ABREV), Celda(fila, "GRUP"));
    ASSERT_TRUE(FormInfoSesion && FormInfoSesion->isVisible());
    EXPECT_EQ(ACp1252(FormInfoSesion->labNomAsg->text()), Celda(fila, "ASIG"));
    EXPECT_EQ(ACp1252(FormInfoSesion->labGrup->text()), Celda(fila, "GRUP"));
  }
  // The texts of a row, as the list shows them.
  std::string Fila(int fila) const {
    std::string texto;
    for (const char* campo : {"ASIG", "PROF", "PROFR", "GRUP", "GRUPR", "AULA", "AULAR", "SESION", "DIAHORA"})
      texto += Celda(fila, campo) + "|";
    return texto;
  }
  std::vector<std::string> Filas() const {
    std::vector<std::string> filas;
    for (int f = 0; f < Lista()->model()->rowCount(); ++f) filas.push_back(Fila(f));
    return filas;
  }
  static int SinColocarDeLinea(int32_t linea) {
    int n = 0;
    for (int32_t s = 0; s <= UltimaSesion; ++s)
      n += Sesiones[s].Linea == linea && Sesiones[s].OrdenUnidad == 0 && Sesiones[s].Posicion == -1;
    return n;
  }

  TMarcoSoluc* v = nullptr;
};

TEST_F(FilasDeLasListas, CadaFilaEsSuSesionAlReabrirYLaOrdenDelMenuLaColoca) {
  AbrirConSinColocar(5);
  Pestana(v->TabSinColocar);
  ASSERT_EQ(Lista()->model()->rowCount(), 5);
  // Looking at the rows changes nothing that could be saved.
  const uint8_t datos = ModificacionDatos;
  ASSERT_EQ(SolucionModificada, 0);
  for (int fila = 0; fila < 5; ++fila) {
    PulsarFila(fila);
    PanelEsLaFila(fila);
  }
  EXPECT_EQ(SolucionModificada, 0);
  EXPECT_EQ(ModificacionDatos, datos);

  // "Sesión actual (de lista de no colocadas)" places the session of the row chosen.
  PulsarFila(3);
  const int32_t linea = Sesiones[SesionEditada].Linea;
  const int antes = SinColocarDeLinea(linea);
  LimpiarDialogos();
  GenerarDesdeMenu(MainForm->Item("MPonerActual"));
  QApplication::processEvents();
  for (const PeticionDialogo& p : PeticionesHechas()) ADD_FAILURE() << p.texto;
  EXPECT_EQ(SinColocarDeLinea(linea), antes - 1);
  EXPECT_EQ(Lista()->model()->rowCount(), 4);
  for (int fila = 0; fila < 4; ++fila) {
    PulsarFila(fila);
    PanelEsLaFila(fila);
  }
}

// A line of an unplaced session moved to another group in the data window: on coming back to
// the list, its row and the panel name the new group.
TEST_F(FilasDeLasListas, UnaLineaCambiadaDeGrupoSeVeEnLaFilaYElPanel) {
  AbrirConSinColocar(3);
  Pestana(v->TabSinColocar);
  PulsarFila(1);
  PanelEsLaFila(1);
  const int32_t linea = Sesiones[SesionEditada].Linea;
  const std::string antes = LeerCadena(LineasAsig[linea].GRUP);
  const std::string nuevo = antes == "2BH" ? "1BC" : "2BH";

  // The line's group typed anew in the lines page.
  MarcoDatos->EnfocarPaginas();
  QTabWidget* paginas = Control<QTabWidget>(MarcoDatos, "PageControl");
  paginas->setCurrentWidget(Control(MarcoDatos, "TabAsig"));
  QApplication::processEvents();
  RejillaDatos* lineas = Control<RejillaDatos>(MarcoDatos, "DBGridAsig");
  ModeloTabla* m = lineas->Modelo();
  int fila = -1;
  for (int f = 0; f < m->rowCount() && fila < 0; ++f) {
    m->IrAFila(f);
    if (DataMod->TablaAsig.Campo("ID").Entero() == linea) fila = f;
  }
  ASSERT_GE(fila, 0);
  ASSERT_TRUE(m->setData(m->index(fila, m->IndiceColumna("GRUP")), QString::fromStdString(nuevo), Qt::EditRole));
  ASSERT_TRUE(m->IrAFila(fila == 0 ? 1 : 0));  // the row posted, as leaving it does
  QApplication::processEvents();
  ASSERT_EQ(LeerCadena(LineasAsig[linea].GRUP), nuevo);

  for (int f = 0; f < Lista()->model()->rowCount(); ++f) {
    PulsarFila(f);
    PanelEsLaFila(f);
  }
  bool hallada = false;
  for (int f = 0; f < Lista()->model()->rowCount(); ++f) hallada = hallada || Celda(f, "GRUP") == nuevo;
  EXPECT_TRUE(hallada) << "no row of " << nuevo;
}

// The walk of a head of studies, in its order: a new timetable from the data window at the
// dialog's defaults (the checks answered) stops at a ring it cannot place, Generar tries it
// again at once, Salir; the list of unplaced sessions is chosen by its tab and a row clicked,
// which enters the window: the list stays as it was, its rows, their order and the row
// chosen, and the row is its session. Then the lines page is chosen by its tab and its
// filter combos typed into (the side window shows the line the filter leaves), a line of two
// of those sessions is moved to another group in its cell, and the click on a row of the
// list comes straight from that cell: the rows and the panel name the new group.
TEST_F(FilasDeLasListas, EnElOrdenDelRecorridoLaListaQuedaYSigueALaLinea) {
  v = MarcoSoluc;
  MarcoDatos->EnfocarPaginas();
  QApplication::processEvents();
  EncolarBoton(BotonSi);  // " ¿ HACER COMPROBACIONES ? "
  InstalarEjecutorModal([](QDialog& d) {
    if (auto* g = qobject_cast<TFormGenerar*>(&d)) {
      SembrarAzarCon(6);  // the run stops at the sixth session from the bottom of the stack
      g->BGenerar->click();
      EXPECT_FALSE(PanelGeneracion.Terminada);
      g->BGenerar->click();
      g->BSalir->click();
    }
    return d.result();
  });
  MainForm->Item("MPonerTodas")->trigger();
  InstalarEjecutorModal(nullptr);
  QApplication::processEvents();
  ASSERT_EQ(HayErrores, 0);
  Pestana(v->TabSinColocar);
  const std::vector<std::string> antes = Filas();
  ASSERT_EQ(antes.size(), 6u);
  // The last row is the ring the run gave up, with the teacher and the room it tried.
  const int elegida = 5;
  ASSERT_NE(Celda(elegida, "PROF"), "");
  ASSERT_FALSE(v->isAncestorOf(QApplication::focusWidget()));
  PulsarFila(elegida);
  ASSERT_TRUE(v->isAncestorOf(QApplication::focusWidget()));
  EXPECT_EQ(Filas(), antes);
  EXPECT_EQ(Lista()->currentIndex().row(), elegida);
  PanelEsLaFila(elegida);

  // The line of the second row, moved to another group in the lines page.
  PulsarFila(1);
  const int32_t linea = Sesiones[SesionEditada].Linea;
  const std::string asig = LeerCadena(LineasAsig[linea].ASIG), grupo = LeerCadena(LineasAsig[linea].GRUP);
  const std::string nuevo = grupo == "2B" ? "2A" : "2B";
  auto* paginas = Control<QTabWidget>(MarcoDatos, "PageControl");
  QTest::mouseClick(paginas->tabBar(), Qt::LeftButton, {},
                    paginas->tabBar()->tabRect(paginas->indexOf(Control(MarcoDatos, "TabAsig"))).center());
  QApplication::processEvents();
  ASSERT_EQ(paginas->currentWidget(), Control(MarcoDatos, "TabAsig"));
  ASSERT_TRUE(v->isAncestorOf(QApplication::focusWidget()));  // a tab takes no focus
  for (auto [combo, texto] : {std::pair{"CBAsigFiltro", asig}, std::pair{"CBGrupFiltro", grupo}}) {
    auto* c = Control<QComboBox>(MarcoDatos, combo);
    QTest::mouseClick(c->lineEdit(), Qt::LeftButton);
    c->lineEdit()->selectAll();
    QTest::keyClicks(c->lineEdit(), QString::fromStdString(texto));
    QApplication::processEvents();
  }
  RejillaDatos* lineas = Control<RejillaDatos>(MarcoDatos, "DBGridAsig");
  ModeloTabla* m = lineas->Modelo();
  ASSERT_EQ(m->rowCount(), 1);
  // The side window shows the one line the filter leaves.
  ASSERT_TRUE(FormPref && FormPref->isVisible());
  EXPECT_TRUE(FormPref->LGrup->text().contains(QString::fromStdString("\n" + grupo + " >>")))
      << ACp1252(FormPref->LGrup->text());
  const QModelIndex celda = m->index(0, m->IndiceColumna("GRUP"));
  QTest::mouseClick(lineas->viewport(), Qt::LeftButton, {}, lineas->visualRect(celda).center());
  QTest::keyClick(lineas, Qt::Key_F2);
  auto* editor = qobject_cast<QComboBox*>(lineas->indexWidget(celda));
  ASSERT_NE(editor, nullptr);
  editor->lineEdit()->selectAll();
  QTest::keyClicks(editor->lineEdit(), QString::fromStdString(nuevo));
  PulsarFila(1);
  EXPECT_EQ(LeerCadena(LineasAsig[linea].GRUP), nuevo);
  int delNuevo = 0;
  for (int f = 0; f < Lista()->model()->rowCount(); ++f) delNuevo += Celda(f, "GRUP") == nuevo;
  EXPECT_EQ(delNuevo, 2);
  PanelEsLaFila(1);
}

}  // namespace
