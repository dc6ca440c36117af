// The searches of the teachers' and connections' navigators, and the record panels taking
// the focus, driven in the data-entry window over the example school.
#include <QToolButton>

#include "dataentry/ui/VentanaDatosPrueba.h"
#include "support/Controles.h"
#include "platform/ui/DialogoBusqueda.h"
#include "shell/Modulo.h"

namespace {

// Fixture of the navigator tests: Responder arms the modal executor, and the two fields keep the
// caption and object name of the search dialog it met, so a test can tell which search opened
// after the click.
class Navegadores : public VentanaDatos {
 protected:
  // The search dialog answered by typing `texto` and OK; its caption is kept.
  void Responder(const QString& texto) {
    // Each modal dialog goes to this lambda. One that is not a TDialogoBusqueda gets 2 back,
    // untouched. A search dialog gets the text typed into its edit and OK clicked, and the result
    // OK left is returned.
    InstalarEjecutorModal([this, texto](QDialog& d) {
      auto* busqueda = qobject_cast<TDialogoBusqueda*>(&d);
      if (!busqueda) return 2;
      // Read before OK is clicked, while the dialog is still open; the test checks them only after
      // the click's events are processed.
      titulo_ = d.windowTitle();
      nombre_ = d.objectName();
      QTest::keyClicks(busqueda->EdBuscar, texto);
      busqueda->BOK->click();
      return d.result();
    });
  }
  // Empty until a search dialog has been answered; a test expecting a dialog that never opened
  // sees empty strings.
  QString titulo_, nombre_;
};

}  // namespace

TEST_F(Navegadores, TeacherFoundByTheSearchButton) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabProfes"));
  Tabla& t = DataMod->TablaProf;
  // The last teacher's abbreviation is taken and the cursor goes back to the first. A search that
  // did not move the table would then fail the check of the abbreviation field. The ASSERT_NE
  // stops the test when both rows hold the same text.
  t.Ultimo();
  const std::string buscado = t.Campo("ABREV").Texto();
  t.Primero();
  ASSERT_NE(t.Campo("ABREV").Texto(), buscado);
  Responder(DesdeCp1252(buscado));
  QToolButton* boton = Control<NavegadorDatos>(v, "wwDBNavigator1")->Boton(BotonNavegador::Buscar);
  ASSERT_NE(boton, nullptr);
  QTest::mouseClick(boton, Qt::LeftButton);
  // Lets the work the click queued run before the field and the focus are read.
  QApplication::processEvents();
  EXPECT_EQ(nombre_, "wwSearchDialogProf");
  EXPECT_EQ(titulo_, "Lista de profesores");
  EXPECT_EQ(ACp1252(Control<EditorCampo>(v, "wwDBEditAbrevProf")->text()), buscado);
  EXPECT_TRUE(Control<EditorCampo>(v, "wwDBEditAbrevProf")->hasFocus()) << "as after any move of the navigator";
}

TEST_F(Navegadores, ConnectionFoundByBuscarConexionLandsInTheBuildingColumn) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabConex"));
  Tabla& t = DataMod->TablaConex;
  ASSERT_GT(t.NumeroRegistros(), 1);
  t.Ultimo();
  const std::string buscada = t.Campo("ABREV").Texto();
  t.Primero();
  // The current column is put on ASIG first, so that finding it on EDIFICIO afterwards shows the
  // search moved it.
  Control<RejillaDatos>(v, "DBGridConex")->PonerColumnaActual("ASIG");
  // Looked up by object name; the tooltip check then confirms it is the connection search and not
  // another button.
  auto* boton = Control<NavegadorDatos>(v, "wwDBNavigatorConex")->findChild<QToolButton*>("wwNavButton42");
  ASSERT_NE(boton, nullptr);
  EXPECT_EQ(boton->toolTip(), QString::fromUtf8("Buscar conexión"));
  Responder(DesdeCp1252(buscada));
  QTest::mouseClick(boton, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(nombre_, "wwSearchDialogConex");
  EXPECT_EQ(titulo_, "Conexiones");
  EXPECT_EQ(ACp1252(Control<EditorCampo>(v, "wwDBEditNumConex")->text()), buscada);
  EXPECT_EQ(Control<RejillaDatos>(v, "DBGridConex")->CampoActual(), "EDIFICIO");
  // The grid shows the lines of the connection found.
  const int32_t n = std::atoi(buscada.c_str());
  Tabla& lineas = DataMod->TablaAsigEstruct;
  ASSERT_GT(lineas.NumeroRegistros(), 0);
  for (int f = 0; f < lineas.NumeroRegistros(); ++f) {
    // A row counts as the connection's when either its NCON or its NCONFLEX shown text reads as
    // that number.
    const bool suya = std::atoi(lineas.TextoVisible(f, "NCON").c_str()) == n ||
                      std::atoi(lineas.TextoVisible(f, "NCONFLEX").c_str()) == n;
    EXPECT_TRUE(suya) << f;
  }
}

// Entering the record panel of the teachers, groups, rooms or departments turns the filter off.
TEST_F(Navegadores, RecordPanelsTurnTheFilterOff) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  // Each panel entered from the page's grid, on a row whose fields can be edited.
  const struct {
    QWidget* pagina;
    NavegadorDatos* navegador;
    QWidget* rejilla;
    QWidget* control;
  } casos[] = {{Control(v, "TabProfes"), Control<NavegadorDatos>(v, "wwDBNavigator1"), Control<RejillaDatos>(v, "DBGridAsigProf"), Control<EditorCampo>(v, "wwDBEditNomProf")},
               {Control(v, "TabGrupos"), Control<NavegadorDatos>(v, "wwDBNavigator2"), Control<RejillaDatos>(v, "DBGridAsigGrup"), Control<EditorCampo>(v, "wwDBEditTutorGrup")},
               {Control(v, "TabAulas"), Control<NavegadorDatos>(v, "wwDBNavigator3"), Control<RejillaDatos>(v, "DBGridAsigAula"), Control<EditorCampo>(v, "wwDBEditNomAula")},
               {Control(v, "TabDepart"), Control<NavegadorDatos>(v, "wwDBNavigator4"), Control<RejillaDatos>(v, "DBGridAsigDepart"), Control<QPushButton>(v, "BMarcarDepart")}};
  // Per panel: move one record so the control is enabled, focus the grid, turn the filter on, then
  // focus the control and expect the filter off.
  for (auto [pagina, navegador, rejilla, control] : casos) {
    Pagina(pagina);
    Pulsar(navegador, BotonNavegador::Siguiente);
    ASSERT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    rejilla->setFocus();
    QApplication::processEvents();
    // Set on explicitly, so each case starts from an active filter whatever the previous case
    // left.
    v->PonerComando("MFiltro", true);
    ASSERT_TRUE(v->ComandoActivo("MFiltro"));
    control->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(v->ComandoActivo("MFiltro")) << control->objectName().toStdString();
    // The main window's filter button is checked only when MainForm exists.
    if (MainForm) {
      auto* boton = MainForm->findChild<QWidget*>("SpeedButtonFiltro");
      ASSERT_NE(boton, nullptr);
      EXPECT_FALSE(boton->isEnabled());
    }
  }
}
