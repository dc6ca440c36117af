// What each page of the data-entry window docks beside it and which edit commands it offers
// as the focus comes and goes, over the example school: the connection distribution docked
// again after the timetable's session panel, the side windows gone with the window, the
// commands of the lines page with findings on the lines, of the preference summary, of the
// department lines and of the teacher lines under the lock on names, and the teacher-lines
// page that the checks bring out.
#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>

#include "dataentry/ui/Prefer.h"
#include "dataentry/ui/VentanaDatosPrueba.h"
#include "platform/Dialogos.h"
#include "shell/Modulo.h"
#include "solutions/ui/DistriConex.h"
#include "solutions/ui/InfoSesion.h"
#include "solutions/ui/soluc.h"
#include "support/Controles.h"

namespace {

class LateralesYComandos : public VentanaDatos {
 protected:
  // An edit command in the window's pop-up menu and in the main window's Editar menu.
  static bool Activo(const char* orden) {
    const bool ventana = Control<QAction>(MarcoDatos, orden)->isEnabled();
    EXPECT_EQ(MainForm->Item(orden)->isEnabled(), ventana) << orden;
    return ventana;
  }
  // A click on the timetable below: the focus leaves the data-entry window.
  static void ClicEnHorario() {
    QWidget* horario = Control(MarcoSoluc, "DrawGridProf");
    QTest::mouseClick(horario, Qt::LeftButton, {}, horario->rect().center());
    QApplication::processEvents();
    ASSERT_FALSE(MarcoDatos->isAncestorOf(QApplication::focusWidget()));
  }
  static RejillaDatos* Rejilla(const char* nombre) { return Control<RejillaDatos>(MarcoDatos, nombre); }
  // The texts of the message boxes asked since the last LimpiarDialogos.
  static std::vector<std::string> Mensajes() {
    std::vector<std::string> r;
    for (const PeticionDialogo& p : PeticionesHechas())
      if (p.tipo == TipoDialogo::Mensaje) r.push_back(p.texto);
    return r;
  }
  static QModelIndex Indice(RejillaDatos* r, int fila, const char* campo) {
    return r->Modelo()->index(fila, r->Modelo()->IndiceColumna(campo));
  }
  // The example school written again with a change of the caller's.
  void CambiarEjemplo(const std::function<void()>& cambiar) {
    ASSERT_EQ(LeerArchivoDatos(Ruta()), 1);
    cambiar();
    ASSERT_EQ(EscribirArchivoDatos(Ruta()), 1);
  }
};

}  // namespace

// "Conex." shows the distribution of its connection; a click on the timetable docks the
// session panel in its place; back in the connection's lines, the distribution comes back.
// Another data set opened, the window and both side windows are gone.
TEST_F(LateralesYComandos, LaDistribucionVuelveTrasElPanelDeSesionYSeVaConLaVentana) {
  Abrir("MAbrirDatos0");
  Pagina(Control(MarcoDatos, "TabConex"));
  ASSERT_TRUE(FormDistriConex && FormDistriConex->isVisible());
  ClicEnHorario();
  ASSERT_TRUE(FormInfoSesion && FormInfoSesion->isVisible());
  EXPECT_FALSE(FormDistriConex->isVisible());
  ClicEnCelda(Rejilla("DBGridConex"), Indice(Rejilla("DBGridConex"), 0, "EDIFICIO"));
  EXPECT_TRUE(FormDistriConex->isVisible());
  EXPECT_FALSE(FormInfoSesion->isVisible());

  QPointer<QWidget> distribucion = FormDistriConex, sesion = FormInfoSesion;
  EncolarBoton(BotonNo);  // not saved
  Abrir("MAbrirDatos");
  EXPECT_TRUE(distribucion.isNull());
  EXPECT_TRUE(sesion.isNull());
}

// With a line of an unknown teacher, "Asignaturas" offers no filter: its bar is hidden and
// "Filtro" is off in both menus and on the tool bar.
TEST_F(LateralesYComandos, ConHallazgosEnLasLineasNoHayFiltro) {
  CambiarEjemplo([] { PonerCadena(LineasAsig[0].PROF, "XX99"); });
  Abrir("MAbrirDatos0");
  Pagina(Control(MarcoDatos, "TabProfes"));
  Pagina(Control(MarcoDatos, "TabAsig"));
  EXPECT_EQ(ErroresEnTablas, 1);
  EXPECT_FALSE(Control(MarcoDatos, "Draw3D8")->isVisible());
  EXPECT_FALSE(Activo("MFiltro"));
  EXPECT_FALSE(Control(MainForm, "SpeedButtonFiltro")->isEnabled());
  EXPECT_TRUE(Control<QAction>(MarcoDatos, "MReplicarLinea")->isEnabled());
}

// From the lines page, whose grid offers its edit commands, to the preference summary, which
// edits no table: every command is off.
TEST_F(LateralesYComandos, ElResumenDePreferenciasNoOfreceComandos) {
  Abrir("MAbrirDatos0");
  Pagina(Control(MarcoDatos, "TabAsig"));
  ClicEnCelda(Rejilla("DBGridAsig"), Indice(Rejilla("DBGridAsig"), 0, "EDIFICIO"));
  ASSERT_TRUE(Activo("MInsertar"));
  Pagina(Control(MarcoDatos, "TabResPref"));
  for (const char* orden : {"MInsertar", "MSuprimirLinea", "MDuplicarLinea", "MBuscar"}) EXPECT_FALSE(Activo(orden)) << orden;
}

// A department line selected turns "Borrar" on; the focus goes to the department's teachers
// and comes back to the lines by the keyboard: only the lines' own commands are on.
TEST_F(LateralesYComandos, LasLineasDeDepartamentoEmpiezanSinComandosDeSeleccion) {
  Abrir("MAbrirDatos0");
  Pagina(Control(MarcoDatos, "TabDepart"));
  RejillaDatos* lineas = Rejilla("DBGridAsigDepart");
  ClicEnCelda(lineas, Indice(lineas, 0, "NHORAS"));
  QTest::mouseClick(lineas->viewport(), Qt::LeftButton, Qt::ControlModifier,
                    lineas->visualRect(Indice(lineas, 0, "NHORAS")).center());
  ASSERT_TRUE(Activo("MBorrar"));
  RejillaDatos* profesores = Rejilla("DBGridProfesDepart");
  QTest::mouseClick(profesores->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  QApplication::processEvents();
  lineas->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_FALSE(Activo("MBorrar"));
  for (const char* orden : {"MSuprimirLinea", "MInsertar", "MDuplicarLinea"}) EXPECT_TRUE(Activo(orden)) << orden;
}

// Under the lock on names, coming back from the timetable to "Asig. de prof." offers its four
// line commands, "Recuperar línea" among them.
TEST_F(LateralesYComandos, BajoElBloqueoLasLineasDeProfesorRecuperanLinea) {
  CambiarEjemplo([] { ProfIndet = NoNuevosNombres = 1; });
  Abrir("MAbrirDatos0");
  Pagina(Control(MarcoDatos, "TabAsigProf"));
  ClicEnHorario();
  RejillaDatos* r = Rejilla("DBGridAsigDeProf");
  ClicEnCelda(r, Indice(r, 0, "NIVEL"));
  for (const char* orden : {"MSuprimirLinea", "MInsertar", "MDuplicarLinea", "MRecuperarLinea"})
    EXPECT_TRUE(Activo(orden)) << orden;
}

// Open teachers switched on while the window stands laid out without their page: the focus
// going from a teacher's page to the timetable commits the page, its checks check the teacher
// lines too, and their page is offered.
TEST_F(LateralesYComandos, LasPruebasDeLineasDeProfesorMuestranSuPagina) {
  Abrir("MAbrirDatos0");
  Pagina(Control(MarcoDatos, "TabProfes"));
  ProfIndet = 0;
  MarcoDatos->TraducirMarcoDatos();
  auto* paginas = Control<QTabWidget>(MarcoDatos, "PageControl");
  const int asigProf = paginas->indexOf(Control(MarcoDatos, "TabAsigProf"));
  ASSERT_FALSE(paginas->isTabVisible(asigProf));
  ProfIndet = 1;
  ClicEnHorario();
  EXPECT_TRUE(paginas->isTabVisible(asigProf));
}

// A line of an unknown teacher found by the checks "Poner todas" runs while "Profes." is
// shown: the lines page comes forward, every line shown, its filter bar hidden.
TEST_F(LateralesYComandos, LosHallazgosEnLineasAlGenerarTraenLaPaginaDeLineas) {
  CambiarEjemplo([] { PonerCadena(LineasAsig[0].PROF, "XX99"); });
  Abrir("MAbrirDatos0");
  Pagina(Control(MarcoDatos, "TabProfes"));
  PonerTodasConComprobaciones();
  EXPECT_EQ(ErroresEnTablas, 1);
  EXPECT_EQ(Control<QTabWidget>(MarcoDatos, "PageControl")->currentWidget(), Control(MarcoDatos, "TabAsig"));
  EXPECT_FALSE(Control(MarcoDatos, "Draw3D8")->isVisible());
  EXPECT_FALSE(DataMod->TablaAsig.Filtrado());
}

// The page the window opens on, straight after "Abrir": a click on the title "Nombre" sorts
// the subject names by name, and "Suprimir línea" on a subject that lines use asks first,
// then deletes it on "Sí".
TEST_F(LateralesYComandos, LaPrimeraPaginaOrdenaYSuprimeNadaMasAbrir) {
  Abrir("MAbrirDatos0");
  RejillaDatos* r = Rejilla("DBGridNomAsg");
  ModeloTabla* m = r->Modelo();
  PulsarTitulo(r, "NOMBRE");
  EXPECT_EQ(IndiceNomAsg, "NOMBRE");
  for (int f = 1; f < m->rowCount(); ++f) {
    ASSERT_LE(m->Texto(f - 1, m->IndiceColumna("NOMBRE")), m->Texto(f, m->IndiceColumna("NOMBRE"))) << f;
    ASSERT_EQ(m->Texto(f, m->IndiceColumna("N")), std::to_string(f + 1)) << f;
  }
  int usada = -1;
  for (int f = 0; f < m->rowCount() && usada < 0; ++f)
    if (m->Texto(f, m->IndiceColumna("ABREV")) == "LEN") usada = f;
  ASSERT_GE(usada, 0);
  r->scrollTo(m->index(usada, 0));
  ClicEnCelda(r, m->index(usada, m->IndiceColumna("NOMBRE")));
  const int filas = m->rowCount();
  ASSERT_TRUE(Activo("MSuprimirLinea"));
  LimpiarDialogos();
  EncolarBoton(BotonNo);
  Control<QAction>(MarcoDatos, "MSuprimirLinea")->trigger();
  ASSERT_EQ(Mensajes().size(), 1u);
  EXPECT_NE(Mensajes()[0].find("Hay asignaturas que usan este nombre"), std::string::npos);
  EXPECT_EQ(m->rowCount(), filas) << "answered No";
  EncolarBoton(BotonSi);
  Control<QAction>(MarcoDatos, "MSuprimirLinea")->trigger();
  EXPECT_EQ(m->rowCount(), filas - 1);
}

// "Depart." on its second department: a click on the timetable and one back in the
// department's lines leave the page on that department, with no side window beside it.
TEST_F(LateralesYComandos, DeUnHorarioSeVuelveAlDepartamentoElegido) {
  Abrir("MAbrirDatos0");
  Pagina(Control(MarcoDatos, "TabDepart"));
  Pulsar(Control<NavegadorDatos>(MarcoDatos, "wwDBNavigator4"), BotonNavegador::Siguiente);
  const QString elegido = Control<QLabel>(MarcoDatos, "LDepartDepart2")->text();
  ClicEnHorario();
  ASSERT_TRUE(FormInfoSesion && FormInfoSesion->isVisible());
  RejillaDatos* lineas = Rejilla("DBGridAsigDepart");
  ClicEnCelda(lineas, Indice(lineas, 0, "NHORAS"));
  EXPECT_EQ(Control<QLabel>(MarcoDatos, "LDepartDepart2")->text(), elegido);
  EXPECT_EQ(DataMod->TablaDepart.Campo("DEP").Texto(), ACp1252(elegido));
  EXPECT_FALSE(FormInfoSesion->isVisible());
}

// Back from a timetable into "Asig. de prof.": the session panel the timetable docked goes,
// and no other side window comes in its place.
TEST_F(LateralesYComandos, LasLineasDeProfesorNoDejanElPanelDeSesion) {
  CambiarEjemplo([] { ProfIndet = 1; });
  Abrir("MAbrirDatos0");
  Pagina(Control(MarcoDatos, "TabAsigProf"));
  ClicEnHorario();
  ASSERT_TRUE(FormInfoSesion && FormInfoSesion->isVisible());
  RejillaDatos* r = Rejilla("DBGridAsigDeProf");
  ClicEnCelda(r, Indice(r, 0, "NIVEL"));
  EXPECT_FALSE(FormInfoSesion->isVisible());
  for (QWidget* w : std::initializer_list<QWidget*>{FormPref, FormDistriConex})
    if (w) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

// With a timetable in memory and no findings, the generation commands are on; a page left
// with a finding does not turn them off (the run refuses to start while findings are listed).
TEST_F(LateralesYComandos, DejarUnaPaginaConHallazgosNoTocaLosComandosDeGenerar) {
  CambiarEjemplo([] { PonerCadena(LineasAsig[0].PROF, "XX99"); });
  Abrir("MAbrirDatos0");
  Pagina(Control(MarcoDatos, "TabProfes"));
  ASSERT_EQ(SolucionEnMemoria, 1);
  ASSERT_TRUE(MainForm->Item("MMover")->isEnabled());
  Pagina(Control(MarcoDatos, "TabGrupos"));
  ASSERT_EQ(HayErrores, 1);
  for (const char* orden : {"MPonerTodas", "MMover", "MReorganizarSistema"})
    EXPECT_TRUE(MainForm->Item(orden)->isEnabled()) << orden;
}

// Under the lock on names, back from a timetable on "Nombres de asig": every edit command is
// off, "Buscar" too.
TEST_F(LateralesYComandos, BajoElBloqueoNoSeBuscaEnLosNombresDeAsignatura) {
  CambiarEjemplo([] { NoNuevosNombres = 1; });
  Abrir("MAbrirDatos0");
  ClicEnHorario();
  RejillaDatos* r = Rejilla("DBGridNomAsg");
  ClicEnCelda(r, Indice(r, 0, "NOMBRE"));
  for (const char* orden : {"MBuscar", "MSuprimirLinea", "MInsertar"}) EXPECT_FALSE(Activo(orden)) << orden;
  EXPECT_FALSE(Control(MainForm, "SpeedButtonBusca")->isEnabled());
}

// A teacher's preferences being worked on (the focus in the teacher's grid of the preference
// window): the teachers' table refreshed under the same row leaves the window as it is;
// another teacher reloads it, and so does the next teacher taking the place of one deleted.
TEST_F(LateralesYComandos, VolverAlMismoProfesorNoRecargaSusPreferencias) {
  Abrir("MAbrirDatos0");
  Pagina(Control(MarcoDatos, "TabProfes"));
  NavegadorDatos* n = Control<NavegadorDatos>(MarcoDatos, "wwDBNavigator1");
  Pulsar(n, BotonNavegador::Siguiente);
  Tabla& t = DataMod->TablaProf;
  const std::string profesor = t.Campo("ABREV").Texto();
  ASSERT_TRUE(FormPref && FormPref->isVisible());
  ASSERT_EQ(FormPref->AbrevProf, profesor);
  QTest::mouseClick(FormPref->gridPrefProf->viewport(), Qt::LeftButton, {},
                    FormPref->gridPrefProf->visualItemRect(FormPref->gridPrefProf->item(0, 0)).center());
  ASSERT_EQ(FormPref->TipoActual, 'p');
  t.Refrescar();
  EXPECT_EQ(FormPref->TipoActual, 'p') << "the same teacher";
  Pulsar(n, BotonNavegador::Siguiente);
  const std::string siguiente = t.Campo("ABREV").Texto();
  EXPECT_EQ(FormPref->AbrevProf, siguiente);
  EXPECT_EQ(FormPref->TipoActual, 0);
  // Deleted (its lines asked about first), the next teacher stands where it stood.
  Pulsar(n, BotonNavegador::Anterior);
  ASSERT_EQ(FormPref->AbrevProf, profesor);
  EncolarBoton(BotonSi);  // "¿Borrar registro actual?"
  EncolarBoton(BotonSi);  // lines use it
  Pulsar(n, BotonNavegador::Borrar);
  QApplication::processEvents();
  ASSERT_EQ(t.Campo("ABREV").Texto(), siguiente);
  EXPECT_EQ(FormPref->AbrevProf, siguiente);
}

// Teachers, groups and rooms stepped through with the navigator, the focus in the record
// panel: at each row the lines' keys are resolved again (a line's group, lost from the model,
// is found anew), and the lines shown are left as when the focus leaves them, the cursor in
// "Edif".
TEST_F(LateralesYComandos, OtraFilaResuelveLasClavesYDejaLasLineas) {
  Abrir("MAbrirDatos0");
  int32_t linea = 0;
  while (linea < NumLineasAsig && !EsIndiceReal(LineasAsig[linea].IdxGrupo)) ++linea;
  ASSERT_LT(linea, NumLineasAsig);
  const int32_t grupo = LineasAsig[linea].IdxGrupo;
  const struct {
    const char *pagina, *navegador, *rejilla;
  } paginas[] = {{"TabProfes", "wwDBNavigator1", "DBGridAsigProf"},
                 {"TabGrupos", "wwDBNavigator2", "DBGridAsigGrup"},
                 {"TabAulas", "wwDBNavigator3", "DBGridAsigAula"}};
  for (const auto& p : paginas) {
    SCOPED_TRACE(p.pagina);
    Pagina(Control(MarcoDatos, p.pagina));
    NavegadorDatos* n = Control<NavegadorDatos>(MarcoDatos, p.navegador);
    RejillaDatos* r = Rejilla(p.rejilla);
    for (int paso = 0; paso < 4; ++paso) {
      LineasAsig[linea].IdxGrupo = NO_USADO;
      ClavesPendientes = 1;
      Pulsar(n, BotonNavegador::Siguiente);
      QApplication::processEvents();
      ASSERT_FALSE(r->hasFocus());
      EXPECT_EQ(LineasAsig[linea].IdxGrupo, grupo) << paso;
      if (r->Modelo()->rowCount() > 0) EXPECT_EQ(r->CampoActual(), "EDIFICIO") << paso;
    }
  }
}
