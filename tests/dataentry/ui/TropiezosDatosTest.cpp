// What a head of studies met in the data-entry window, driven through its real widgets.
#include <QButtonGroup>
#include <QMenuBar>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <filesystem>
#include <numeric>

#include "dataentry/ui/Prefer.h"
#include "dataentry/ui/VentanaDatosPrueba.h"
#include "model/Ocupacion.h"
#include "platform/Dialogos.h"
#include "platform/Tabla.h"
#include "platform/ui/DialogoFiltro.h"
#include "shell/Modulo.h"
#include "shell/ui/CambioIdiomaPrueba.h"
#include "solutions/ui/soluc.h"
#include "support/Controles.h"

namespace {

class TropiezosDatos : public VentanaDatos {
 protected:
  void SetUp() override {
    VentanaDatos::SetUp();
    for (const char* f : {"Castellano.IDI", "Castellano.INI", "Ingles.IDI", "Ingles.INI"})
      std::filesystem::copy_file(std::filesystem::path(VANTOREL_SOURCE_DIR) / "data" / f, carpeta_.ruta() / f);
  }
  void TearDown() override {
    VentanaDatos::TearDown();
    CerrarArchivoIdioma();
    Idioma = "Castellano";
  }
  // Whether a message box asked to save the data set.
  static bool PreguntoSalvar() {
    for (const std::string& m : Mensajes())
      if (m.find("ha sido modificado") != std::string::npos || m.find("has been modified") != std::string::npos) return true;
    return false;
  }
  // The lines page's group filter combo, typed into.
  static void FiltrarPorGrupo(const QString& grupo) {
    QComboBox* combo = Control<QComboBox>(MarcoDatos, "CBGrupFiltro");
    combo->setFocus();
    Teclear(combo->lineEdit(), grupo);
    QApplication::processEvents();
  }
  static void ListadoUnaVezYLlegaALaLinea(int numero);
  void SacarLineaDelFiltro();
  // The texts of the message boxes asked since the last LimpiarDialogos.
  static std::vector<std::string> Mensajes() {
    std::vector<std::string> r;
    for (const PeticionDialogo& p : PeticionesHechas())
      if (p.tipo == TipoDialogo::Mensaje) r.push_back(p.texto);
    return r;
  }
};

}  // namespace

// A line posted in a group's lines grid, then a click on "Máx. alumnos" of the group's
// panel: nothing about the state of a table reaches the user.
TEST_F(TropiezosDatos, TrasGrabarUnaLineaDelGrupoSeEntraEnMaxAlumnosSinAviso) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabGrupos"));
  RejillaDatos* r = Control<RejillaDatos>(v, "DBGridAsigGrup");
  const int antes = r->Modelo()->rowCount();
  ASSERT_GT(antes, 0);
  r->setFocus();
  QTest::keyClick(r, Qt::Key_Insert);
  const std::string asig = LeerCadena(LineasAsig[0].ASIG), prof = LeerCadena(LineasAsig[0].PROF);
  Fila(r, {{"ASIG", asig.c_str()}, {"PROF", prof.c_str()}, {"NHORAS", "2"}}, false);
  LimpiarDialogos();
  QTest::keyClick(r, Qt::Key_Up);
  QApplication::processEvents();
  EXPECT_EQ(DataMod->TablaAsigEstruct.Estado(), EstadoTabla::Navegando);
  QTest::mouseClick(Control<EditorCampo>(v, "wwDBEditMaxAGrup"), Qt::LeftButton);
  QApplication::processEvents();
  Control<EditorCampo>(v, "wwDBEditMaxAGrup")->selectAll();
  Teclear(Control<EditorCampo>(v, "wwDBEditMaxAGrup"), "35");
  QTest::keyClick(Control<EditorCampo>(v, "wwDBEditMaxAGrup"), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(Mensajes().empty()) << Mensajes().front();
  EXPECT_EQ(r->Modelo()->rowCount(), antes + 1);
  // The line reached the model whole, its sessions completed; the pupils too.
  const std::string grupo = ACp1252(Control<EditorCampo>(v, "wwDBEditAbrevGrup")->text());
  int nuevas = 0;
  for (int i = 0; i < NumLineasAsig; ++i) {
    const TLineaAsig& l = LineasAsig[i];
    nuevas += l.Numero != NO_USADO && LeerCadena(l.GRUP) == grupo && LeerCadena(l.ASIG) == asig &&
              LeerCadena(l.PROF) == prof && LeerCadena(l.NHORAS) == "2" && LeerCadena(l.SESI) == "11";
  }
  EXPECT_EQ(nuevas, 1);
  EXPECT_EQ(Grupos[Registro(Grupos, NumGrupos, Control<EditorCampo>(v, "wwDBEditAbrevGrup")->text())].MAXALUM, 35);
}

// "Salvar horario" leaves the status line empty once written; then "Salir": nothing changed
// since the save, so nothing is asked; a field changed after it is asked about.
TEST_F(TropiezosDatos, UnHorarioRecienSalvadoSaleSinPreguntar) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  for (QWidget* p : {Control(v, "TabGrupos"), Control(v, "TabAsig"), Control(v, "TabNomAsg")}) Pagina(p);
  MainForm->Item("MSalvarDatos")->trigger();
  EXPECT_EQ(ModificacionDatos, 0);
  EXPECT_EQ(Control<QLabel>(MainForm, "PanelEstado")->text(), "");

  // A change is still asked about (cancelled: the program stays).
  EditorCampo* maxAlum = Control<EditorCampo>(v, "wwDBEditMaxAGrup");
  Pagina(Control(v, "TabGrupos"));
  maxAlum->setFocus();
  maxAlum->selectAll();
  Teclear(maxAlum, "29");
  QTest::keyClick(maxAlum, Qt::Key_Return);
  LimpiarDialogos();
  EncolarBoton(BotonCancelar);
  MainForm->Item("MSalir1")->trigger();
  EXPECT_TRUE(PreguntoSalvar());
  ASSERT_TRUE(MainForm->isVisible());

  // Put back as it was saved: nothing to ask.
  maxAlum->setFocus();
  maxAlum->selectAll();
  Teclear(maxAlum, "30");
  QTest::keyClick(maxAlum, Qt::Key_Return);
  Pagina(Control(v, "TabNomAsg"));
  LimpiarDialogos();
  MainForm->Item("MSalir1")->trigger();
  EXPECT_FALSE(PreguntoSalvar()) << Mensajes().front();
  EXPECT_FALSE(MainForm->isVisible());
}

// A data set opened, the language changed and nothing else: "Nueva solución" asks only
// whether the solution may go.
TEST_F(TropiezosDatos, CambiarSoloElIdiomaNoModificaLosDatos) {
  Abrir("MAbrirDatos0");
  Pagina(Control(MarcoDatos, "TabProfes"));
  CambiarIdioma("ingles");
  ASSERT_EQ(Idioma, "ingles");
  Pagina(Control(MarcoDatos, "TabNomAsg"));
  LimpiarDialogos();
  EncolarBoton(BotonNo);  // the solution stays
  MainForm->Item("MNuevaSol")->trigger();
  ASSERT_EQ(Mensajes().size(), 1u);
  EXPECT_FALSE(PreguntoSalvar()) << Mensajes().front();
}

// "Poner todas" with the checks on, over the example school with one group left two free
// half hours for its week of classes: the warning stops the run and stays listed under the
// pages; the list takes the focus, its rows are selected whole, and a double click on the
// warning takes the user to the group it names.
TEST_F(TropiezosDatos, LosHallazgosQueParanLaGeneracionSeRecorren) {
  ASSERT_EQ(LeerArchivoDatos(Ruta()), 1);
  ASSERT_GT(NumGrupos, 3);
  const std::string encerrado = LeerCadena(Grupos[3].ABREV);
  std::fill(std::begin(Grupos[3].Cuadro), std::end(Grupos[3].Cuadro), 'x');
  Grupos[3].Cuadro[0] = Grupos[3].Cuadro[1] = '.';
  ASSERT_EQ(EscribirArchivoDatos(Ruta()), 1);
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  RejillaDatos* g = Control<RejillaDatos>(v, "gridErrores");
  // Entered while it holds nothing to go through, the list is disabled.
  g->setFocus();
  QApplication::processEvents();
  ASSERT_FALSE(g->isEnabled());
  EncolarBoton(BotonSi);  // "¿ HACER COMPROBACIONES ?"
  InstalarEjecutorModal([](QDialog& d) {
    if (auto* generar = qobject_cast<TFormGenerar*>(&d)) {
      generar->BGenerar->click();
      if (d.isVisible()) generar->BSalir->click();
    }
    return d.result();
  });
  MainForm->Item("MPonerTodas")->trigger();
  InstalarEjecutorModal(nullptr);
  QApplication::processEvents();
  EXPECT_EQ(HayErrores, 1);
  const std::vector<TFilaError> filas = FilasErrores();
  size_t fila = 0;
  while (fila < filas.size() && !(filas[fila].Linea >= 0 && filas[fila].Tabla == "GRUPOS" &&
                                  filas[fila].Texto.find(encerrado) != std::string::npos))
    ++fila;
  ASSERT_LT(fila, filas.size()) << "a warning names the group";
  QSplitter* split = Control<QSplitter>(v, "SplitErrores");
  ASSERT_GT(split->sizes().value(1), 20) << "the list shows";
  Capturar("hallazgos");
  // Dragged down out of sight, the list comes back to 150 pixels above the window's bottom.
  QWidget* asa = split->handle(1);
  const QPoint medio = asa->rect().center();
  QTest::mousePress(asa, Qt::LeftButton, {}, medio);
  QTest::mouseMove(asa, medio + QPoint(0, split->sizes().value(1) - 10));
  QTest::mouseRelease(asa, Qt::LeftButton, {}, medio + QPoint(0, split->sizes().value(1) - 10));
  QApplication::processEvents();
  EXPECT_EQ(split->sizes().value(0), v->height() - 150);

  const QModelIndex i = g->Modelo()->index(static_cast<int>(fila), 0);
  g->scrollTo(i);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
  QApplication::processEvents();
  EXPECT_TRUE(g->isEnabled());
  EXPECT_TRUE(g->selectionModel()->isRowSelected(static_cast<int>(fila), {}));
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
  QApplication::processEvents();
  EXPECT_EQ(Control<QTabWidget>(v, "PageControl")->currentWidget(), Control(v, "TabGrupos"));
  EXPECT_EQ(DataMod->TablaGrup.NumeroOrden(), filas[fila].Linea + 1);
  EXPECT_EQ(ACp1252(Control<EditorCampo>(v, "wwDBEditAbrevGrup")->text()), encerrado);
}

// A finding on a line, double-clicked on the teachers' page while the filter dialog of the
// lines holds a condition that hides the line: the condition goes, and "Asignaturas" stands on
// that line among all the lines, numbered in the page's order.
TEST_F(TropiezosDatos, ElSaltoAUnaLineaQuitaLasCondicionesDelFiltro) {
  ASSERT_EQ(LeerArchivoDatos(Ruta()), 1);
  int32_t fallo = NumLineasAsig - 1;
  while (fallo > 0 && LineasAsig[fallo].Numero == NO_USADO) --fallo;
  const std::string grupoVisible = LeerCadena(LineasAsig[0].GRUP);
  ASSERT_NE(LeerCadena(LineasAsig[fallo].GRUP), grupoVisible);
  PonerCadena(LineasAsig[fallo].PROF, "XX99");
  ASSERT_EQ(EscribirArchivoDatos(Ruta()), 1);
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabAsig"));
  RejillaDatos* r = Control<RejillaDatos>(v, "DBGridAsig");
  const int todas = r->Modelo()->rowCount();
  const QModelIndex primera = r->Modelo()->index(0, r->Modelo()->IndiceColumna("ASIG"));
  QTest::mouseClick(r->viewport(), Qt::LeftButton, {}, r->visualRect(primera).center());
  QApplication::processEvents();
  ASSERT_TRUE(MainForm->Item("MFiltro")->isEnabled());
  InstalarEjecutorModal([&](QDialog& d) {
    auto& f = dynamic_cast<DialogoFiltro&>(d);
    for (int i = 0; i < f.ListaCampos->count(); ++i)
      if (f.ListaCampos->item(i)->data(Qt::UserRole).toString() == "GRUP") f.ListaCampos->setCurrentRow(i);
    QTest::keyClicks(f.EdValor, DesdeCp1252(grupoVisible));
    QTest::mouseClick(f.Modos->button(static_cast<int>(Coincidencia::Exacta)), Qt::LeftButton);
    QTest::mouseClick(f.BOK, Qt::LeftButton);
    return d.result();
  });
  EncolarBoton(BotonOk);  // "Filtro activado"
  MainForm->Item("MFiltro")->trigger();
  InstalarEjecutorModal(nullptr);
  ASSERT_LT(r->Modelo()->rowCount(), todas);
  Pagina(Control(v, "TabProfes"));

  DobleClicEnHallazgo("Profesor desconocido");
  EXPECT_EQ(Control<QTabWidget>(v, "PageControl")->currentWidget(), Control(v, "TabAsig"));
  EXPECT_EQ(r->Modelo()->rowCount(), todas) << "the filter dialog's condition is gone";
  EXPECT_FALSE(Control<QAbstractButton>(v, "DBGridAsigIButton")->isEnabled());
  Tabla& t = DataMod->TablaAsig;
  EXPECT_EQ(t.Campo("ID").Entero(), fallo);
  EXPECT_EQ(t.Campo("PROF").Texto(), "XX99");
  EXPECT_EQ(t.Campo("N").Entero(), t.NumeroOrden()) << "numbered in the page's order";
  EXPECT_EQ(r->currentIndex().row(), r->Modelo()->FilaActual());
}

// A fresh open: the lines page filtered by its five combos, a line of those shown given an
// unknown teacher, and the page left. Its finding is listed once, the combos emptied and the
// lines unfiltered; a double click on it shows "Asignaturas" on that line with the cursor in
// the building column, and the list is the same.
TEST_F(TropiezosDatos, ElSaltoAUnaLineaConLosFiltrosLlenosLlegaAlEdificio) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabAsig"));
  RejillaDatos* r = Control<RejillaDatos>(v, "DBGridAsig");
  const int todas = r->Modelo()->rowCount();
  // All five combos hold the texts of a line of a connection.
  int32_t k = 0;
  while (k < NumLineasAsig && (LineasAsig[k].Numero == NO_USADO || !(LineasAsig[k].NCON > 0 && LineasAsig[k].NCON < 1000) || !*LineasAsig[k].AULA0 ||
                               !*LineasAsig[k].PROF))
    ++k;
  ASSERT_LT(k, NumLineasAsig);
  const TLineaAsig& l = LineasAsig[k];
  const std::pair<const char*, std::string> filtros[] = {{"CBAsigFiltro", LeerCadena(l.ASIG)}, {"CBProfFiltro", LeerCadena(l.PROF)},
                                                         {"CBGrupFiltro", LeerCadena(l.GRUP)}, {"CBAulaFiltro", LeerCadena(l.AULA0)},
                                                         {"CBConexFiltro", std::to_string(l.NCON)}};
  for (const auto& [combo, texto] : filtros) {
    QComboBox* c = Control<QComboBox>(v, combo);
    c->setFocus();
    Teclear(c->lineEdit(), DesdeCp1252(texto));
    ASSERT_EQ(c->currentText(), DesdeCp1252(texto)) << combo;
  }
  ASSERT_LT(r->Modelo()->rowCount(), todas);
  ASSERT_GT(r->Modelo()->rowCount(), 0);
  ClicEnCelda(r, r->Modelo()->index(0, r->Modelo()->IndiceColumna("ASIG")));
  const int32_t fallo = DataMod->TablaAsig.Campo("ID").Entero();
  TeclearCelda(r, 0, "PROF", "XX99");
  ASSERT_STREQ(LineasAsig[fallo].PROF, "XX99");
  Pagina(Control(v, "TabProfes"));

  ModeloTabla* lista = Control<RejillaDatos>(v, "gridErrores")->Modelo();
  auto hallazgos = [lista] {
    std::vector<QString> r;
    for (int i = 0; i < lista->rowCount(); ++i) r.push_back(lista->index(i, 0).data().toString());
    return r;
  };
  const std::vector<QString> listados = hallazgos();
  EXPECT_EQ(std::count_if(listados.begin(), listados.end(), [](const QString& t) { return t.contains("Profesor desconocido"); }), 1);
  for (const char* combo : {"CBAsigFiltro", "CBProfFiltro", "CBGrupFiltro", "CBAulaFiltro", "CBConexFiltro"})
    EXPECT_EQ(Control<QComboBox>(v, combo)->currentText(), "") << combo;
  EXPECT_FALSE(DataMod->TablaAsig.Filtrado());

  DobleClicEnHallazgo("Profesor desconocido");
  EXPECT_EQ(Control<QTabWidget>(v, "PageControl")->currentWidget(), Control(v, "TabAsig"));
  EXPECT_EQ(r->Modelo()->rowCount(), todas);
  EXPECT_EQ(DataMod->TablaAsig.Campo("ID").Entero(), fallo);
  EXPECT_EQ(r->currentIndex().row(), r->Modelo()->FilaActual());
  EXPECT_EQ(r->CampoActual(), "EDIFICIO");
  EXPECT_TRUE(r->hasFocus());
  EXPECT_EQ(hallazgos(), listados);

}

// A line given a group and a teacher the school does not have, typed into "Asignaturas" as a
// user types them; leaving the page lists both findings under the pages at once.
TEST_F(TropiezosDatos, LasLineasMalasSeListanAlSalirDeLaPagina) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabAsig"));
  RejillaDatos* r = Control<RejillaDatos>(v, "DBGridAsig");
  TeclearCelda(r, 2, "GRUP", "RMM");
  TeclearCelda(r, 2, "PROF", "A16");
  const int32_t linea = DataMod->TablaAsig.Campo("ID").Entero();
  ASSERT_STREQ(LineasAsig[linea].GRUP, "RMM");
  Pagina(Control(v, "TabGrupos"));
  RejillaDatos* lista = Control<RejillaDatos>(v, "gridErrores");
  std::vector<QString> hallazgos;
  for (int i = 0; i < lista->Modelo()->rowCount(); ++i) hallazgos.push_back(lista->Modelo()->index(i, 0).data().toString());
  for (const char* texto : {"Grupo desconocido", "Profesor desconocido"})
    EXPECT_EQ(std::count_if(hallazgos.begin(), hallazgos.end(), [texto](const QString& h) { return h.contains(texto); }), 1)
        << texto;
  EXPECT_EQ(HayErrores, 1);
  EXPECT_GT(Control<QSplitter>(v, "SplitErrores")->sizes().value(1), 20) << "the list shows";
  EXPECT_EQ(Control<QTabWidget>(v, "PageControl")->currentWidget(), Control(v, "TabGrupos")) << "the page chosen";
  Capturar("lineas_malas");
}

// The program at 1366 x 768, as a head of studies' screen shows it: on every page of the
// data-entry window each field is as tall as its font needs and each label shows its text
// whole ("�lvarez" with its accent, "Lengua Castellana y Literatura" with its descenders);
// a page shorter than its controls scrolls down to the rest.
TEST_F(TropiezosDatos, LosCamposCabenEnLasPaginasDeUnaPantallaPequena) {
  MainForm->resize(1366, 768);
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  QTabWidget* paginas = Control<QTabWidget>(v, "PageControl");
  for (int i = 0; i < paginas->count(); ++i) {
    if (!paginas->isTabVisible(i)) continue;
    QWidget* pagina = paginas->widget(i);
    Pagina(pagina);
    SCOPED_TRACE(pagina->objectName().toStdString());
    for (QWidget* w : pagina->findChildren<QWidget*>()) {
      if (!w->isVisible() || w->objectName().isEmpty()) continue;
      const bool campo = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
      if (!campo && !qobject_cast<QLabel*>(w)) continue;
      const int alto = campo ? w->minimumSizeHint().height() : w->fontMetrics().height();
      EXPECT_GE(w->height(), alto) << w->objectName().toStdString();
    }
  }
  Pagina(Control(v, "TabProfes"));
  Capturar("profes_1366");
}

// A teacher just added (its abbreviation typed) has no lines: entering the lines grid under
// the teacher starts one, for that teacher. A line typed there and the down arrow: the typed
// line stays in sight, numbered 1, with the new blank line after it, and is in the data set.
TEST_F(TropiezosDatos, EntrarEnLasLineasDeUnProfesorSinLineasEmpiezaUna) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabProfes"));
  Registro(Control<NavegadorDatos>(v, "wwDBNavigator1"), {{Control<EditorCampo>(v, "wwDBEditAbrevProf"), "PNUEVO"}});
  RejillaDatos* r = Control<RejillaDatos>(v, "DBGridAsigProf");
  ModeloTabla* m = r->Modelo();
  ASSERT_EQ(m->rowCount(), 0);
  r->setFocus(Qt::TabFocusReason);  // tabbed into from the teacher's fields
  QApplication::processEvents();
  ASSERT_EQ(m->rowCount(), 1);
  Tabla& t = DataMod->TablaAsigEstruct;
  EXPECT_EQ(t.Estado(), EstadoTabla::Insertando);
  EXPECT_EQ(t.Campo("PROF").Texto(), "PNUEVO");
  EXPECT_EQ(r->CampoActual(), "EDIFICIO");

  Fila(r, {{"ASIG", "FYQ"}, {"GRUP", "2A"}}, true);
  QApplication::processEvents();
  ASSERT_EQ(m->rowCount(), 2);
  EXPECT_EQ(m->Texto(0, m->IndiceColumna("ASIG")), "FYQ");
  // The new line takes the number of the row the cursor left, as it stands: both show 1
  // until the page is numbered again.
  EXPECT_EQ(m->Texto(0, m->IndiceColumna("N")), "1");
  EXPECT_EQ(m->Texto(1, m->IndiceColumna("N")), "1");
  EXPECT_EQ(t.Estado(), EstadoTabla::Insertando);
  int lineas = 0;
  for (int32_t i = 0; i < NumLineasAsig; ++i)
    lineas += LineasAsig[i].Numero != NO_USADO && LeerCadena(LineasAsig[i].PROF) == "PNUEVO" &&
              LeerCadena(LineasAsig[i].ASIG) == "FYQ" && LeerCadena(LineasAsig[i].GRUP) == "2A";
  EXPECT_EQ(lineas, 1);
}

// "Asignaturas": the docked preference window shows what it held until the cursor first
// moves in the lines grid; from then on it follows the line under the cursor, with its
// group, teacher and room, as the cursor moves through the lines by mouse and keys.
TEST_F(TropiezosDatos, LaVentanaDePreferenciasSigueALaLineaEnAsignaturas) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  // From a group's lines grid, the focus stays in the pages while the tab changes.
  Pagina(Control(v, "TabGrupos"));
  RejillaDatos* g = Control<RejillaDatos>(v, "DBGridAsigGrup");
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->Modelo()->index(1, 3)).center());
  QApplication::processEvents();
  ASSERT_TRUE(FormPref && FormPref->LineaActual);
  const TLineaAsig* delGrupo = FormPref->LineaActual;
  Pagina(Control(v, "TabAsig"));
  RejillaDatos* r = Control<RejillaDatos>(v, "DBGridAsig");
  ModeloTabla* m = r->Modelo();
  ASSERT_GT(m->rowCount(), 3);
  Tabla& t = DataMod->TablaAsig;
  auto muestraLaLinea = [&](const char* donde) {
    ASSERT_TRUE(FormPref) << donde;
    ASSERT_TRUE(FormPref->isVisible()) << donde;
    const TLineaAsig* l = ObtenerLinea(t.Campo("ID").Entero());
    ASSERT_TRUE(l) << donde;
    EXPECT_EQ(FormPref->LineaActual, l) << donde;
    EXPECT_TRUE(FormPref->Draw3DAsig2->isVisible()) << donde;
    EXPECT_TRUE(FormPref->LAsig->text().contains(DesdeCp1252(LeerCadena(l->ASIG)))) << donde;
    EXPECT_EQ(FormPref->AbrevGrup, LeerCadena(l->GRUP)) << donde;
    EXPECT_EQ(FormPref->AbrevProf, LeerCadena(l->PROF)) << donde;
  };
  ASSERT_TRUE(FormPref->isVisible());
  EXPECT_EQ(FormPref->LineaActual, delGrupo) << "page shown";
  ASSERT_NE(ObtenerLinea(t.Campo("ID").Entero()), delGrupo);
  QTest::mouseClick(r->viewport(), Qt::LeftButton, {}, r->visualRect(m->index(2, m->IndiceColumna("EDIFICIO"))).center());
  QApplication::processEvents();
  muestraLaLinea("clicked");
  QTest::keyClick(r, Qt::Key_Down);
  QApplication::processEvents();
  muestraLaLinea("down");
  QTest::keyClick(r, Qt::Key_Up);
  QTest::keyClick(r, Qt::Key_Up);
  QApplication::processEvents();
  muestraLaLinea("up twice");
  Capturar("pref_asignaturas");
}

// A group's lines grid in the pane the example school opens with, a few rows high: the user
// clicks a row in sight and walks down with the arrow past the last line, which appends one
// in sight, numbered with the number the lines grid kept, as it stands; a click on its subject
// cell and a letter open the subject look-up, which keeps to its cell, so "Grupo" and "Prof"
// stay in sight.
TEST_F(TropiezosDatos, UnaLineaNuevaDelGrupoNoTapaYTomaElNumeroGuardado) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabGrupos"));
  RejillaDatos* r = Control<RejillaDatos>(v, "DBGridAsigGrup");
  ModeloTabla* m = r->Modelo();
  const int k = m->rowCount();
  ASSERT_GT(k, 1);
  const int enVista = r->viewport()->height() / r->rowHeight(0);
  ASSERT_LT(enVista, k) << "the pane shows every line: the walk down does not scroll";
  ClicEnCelda(r, m->index(0, m->IndiceColumna("EDIFICIO")));
  DataMod->NumeroSiguiente = 3;  // as the lines page left it
  for (int i = 0; i < k; ++i) QTest::keyClick(r, Qt::Key_Down);
  QApplication::processEvents();
  ASSERT_EQ(m->rowCount(), k + 1);
  const int nueva = r->currentIndex().row();
  EXPECT_EQ(nueva, k);
  EXPECT_EQ(m->index(nueva, m->IndiceColumna("N")).data().toInt(), 3);

  const QModelIndex asig = m->index(nueva, m->IndiceColumna("ASIG"));
  ClicEnCelda(r, asig);
  Teclear(r, "M");
  QApplication::processEvents();
  EXPECT_EQ(r->currentIndex(), asig);
  auto* combo = qobject_cast<QComboBox*>(r->indexWidget(asig));
  ASSERT_TRUE(combo);
  EXPECT_TRUE(combo->currentText().startsWith("M")) << combo->currentText().toStdString();
  const QRect editor(combo->mapTo(r->viewport(), QPoint(0, 0)), combo->size());
  for (const char* campo : {"GRUP", "PROF"})
    EXPECT_FALSE(editor.intersects(r->visualRect(m->index(nueva, m->IndiceColumna(campo))))) << campo;
  Capturar("linea_nueva_grupo");
  QTest::keyClick(combo, Qt::Key_Escape);
}

// The lines under a group, and under a connection, are numbered 1, 2, 3 ... wherever the
// focus is: in the lines grid, in the timetable below after a line was changed, and back in
// the grid.
TEST_F(TropiezosDatos, LasLineasDeUnGrupoODeUnaConexionSeNumeranDesdeUnoDondeQuieraQueEsteElFoco) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  for (auto [pagina, nombreRejilla] : {std::pair{"TabGrupos", "DBGridAsigGrup"}, {"TabConex", "DBGridConex"}}) {
    SCOPED_TRACE(pagina);
    Pagina(Control(v, pagina));
    RejillaDatos* r = Control<RejillaDatos>(v, nombreRejilla);
    ModeloTabla* m = r->Modelo();
    auto numeros = [m] {
      std::vector<int> n;
      for (int f = 0; f < m->rowCount(); ++f) n.push_back(m->index(f, m->IndiceColumna("N")).data().toInt());
      return n;
    };
    std::vector<int> seguidos(static_cast<size_t>(m->rowCount()));
    std::iota(seguidos.begin(), seguidos.end(), 1);
    ASSERT_GT(seguidos.size(), 1u);
    ClicEnCelda(r, m->index(0, m->IndiceColumna("EDIFICIO")));
    EXPECT_EQ(numeros(), seguidos) << "in the grid";
    TeclearCelda(r, 0, "NALUM", "23");
    QWidget* horario = Control(MarcoSoluc, "DrawGridProf");
    QTest::mouseClick(horario, Qt::LeftButton, {}, horario->rect().center());
    QApplication::processEvents();
    EXPECT_FALSE(v->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(numeros(), seguidos) << "in the timetable";
    ClicEnCelda(r, m->index(1, m->IndiceColumna("EDIFICIO")));
    EXPECT_EQ(numeros(), seguidos) << "back in the grid";
  }
}

// The side panel keeps its width while the preference window beside a group's lines takes
// in the line under the cursor (its subject, teacher and room beside the group) and while a
// line is inserted.
TEST_F(TropiezosDatos, ElPanelLateralNoCambiaDeAnchoAlEntrarEnLasLineas) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabGrupos"));
  QApplication::processEvents();
  const int ancho = MainForm->AnchoPanelInfoActual();
  Capturar("lateral_grupo");
  RejillaDatos* r = Control<RejillaDatos>(v, "DBGridAsigGrup");
  ModeloTabla* m = r->Modelo();
  ClicEnCelda(r, m->index(0, m->IndiceColumna("N")));  // (the cursor stands in "Edif": a cell change)
  QApplication::processEvents();
  ASSERT_TRUE(Control(FormPref, "Draw3DAsig2")->isVisible()) << "the line is not in the preference window";
  EXPECT_EQ(MainForm->AnchoPanelInfoActual(), ancho) << "entering the lines";
  QTest::keyClick(r, Qt::Key_Insert);
  QApplication::processEvents();
  EXPECT_EQ(MainForm->AnchoPanelInfoActual(), ancho) << "inserting a line";
  Capturar("lateral_linea");
  QTest::keyClick(r, Qt::Key_Up);
}

// Letters typed into "Máx. alumnos" of a group and into "Nº Hor" of its lines do not go in:
// the fields' patterns take only digits (and "½" for the hours), silently, as they are typed.
TEST_F(TropiezosDatos, LasLetrasNoEntranEnLosCamposDeNumeros) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabGrupos"));
  EditorCampo* maxAlum = Control<EditorCampo>(v, "wwDBEditMaxAGrup");
  maxAlum->setFocus();
  maxAlum->selectAll();
  LimpiarDialogos();
  Teclear(maxAlum, "3x1");
  EXPECT_EQ(maxAlum->text(), "31");
  QTest::keyClick(maxAlum, Qt::Key_Return);
  EXPECT_EQ(Grupos[Registro(Grupos, NumGrupos, Control<EditorCampo>(v, "wwDBEditAbrevGrup")->text())].MAXALUM, 31);

  RejillaDatos* r = Control<RejillaDatos>(v, "DBGridAsigGrup");
  ModeloTabla* m = r->Modelo();
  const QModelIndex horas = m->index(0, m->IndiceColumna("NHORAS"));
  r->setFocus();
  r->setCurrentIndex(horas);
  QTest::keyClicks(r, "2");
  auto* editor = qobject_cast<QLineEdit*>(r->indexWidget(horas));
  ASSERT_TRUE(editor);
  Teclear(editor, "x");
  EXPECT_EQ(editor->text(), "2");
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(m->index(0, m->IndiceColumna("NHORAS")).data().toString(), "2");
  EXPECT_TRUE(Mensajes().empty()) << Mensajes().front();
}

// The example opened and looked at: its first page renumbered as it is shown, the solution
// window entered (the data checked) and a row of "Sin colocar" clicked, which fills the session
// panel. The timetable is not marked modified, and since the data set is still as its file
// holds it, "Salir" asks nothing (the checks' own mark on the data set notwithstanding).
TEST_F(TropiezosDatos, MirarElEjemploNoLoModifica) {
  // Saved with a session its run left out.
  ASSERT_EQ(LeerArchivoDatos(Ruta()), 1);
  int32_t fuera = 0;
  while (fuera <= UltimaSesion && !(LineaReal(Sesiones[fuera]) && Sesiones[fuera].OrdenUnidad == 0 &&
                                    Sesiones[fuera].Posicion >= 0 && Sesiones[fuera].Conexion == NO_USADO))
    ++fuera;
  ASSERT_LE(fuera, UltimaSesion);
  DescolocarSesiones(fuera);
  ASSERT_EQ(EscribirArchivoDatos(Ruta()), 1);
  Abrir("MAbrirDatos0");
  QApplication::processEvents();
  EXPECT_EQ(SolucionModificada, 0) << "opened";
  TMarcoSoluc* s = MarcoSoluc;
  ASSERT_NE(s, nullptr);
  s->FormActivate();
  QApplication::processEvents();
  EXPECT_EQ(SolucionModificada, 0) << "the solution window entered";
  s->PageControl->setCurrentWidget(s->TabSinColocar);
  QApplication::processEvents();
  RejillaDatos* sin = s->DBGridSinColocar;
  ASSERT_GT(sin->model()->rowCount(), 0);
  QTest::mouseClick(sin->viewport(), Qt::LeftButton, {}, sin->visualRect(sin->model()->index(0, 2)).center());
  QApplication::processEvents();
  EXPECT_EQ(SolucionModificada, 0) << "a row of the list clicked";
  LimpiarDialogos();
  MainForm->Item("MSalir1")->trigger();
  EXPECT_TRUE(Mensajes().empty()) << Mensajes().front();
  EXPECT_FALSE(MainForm->isVisible());
}

// A sort by a column's title is the user's: the lines keep it as their numbering, and the data
// set is marked modified for it.
TEST_F(TropiezosDatos, OrdenarPorUnTituloModificaLosDatos) {
  Abrir("MAbrirDatos0");
  Pagina(Control(MarcoDatos, "TabAsig"));
  ModificacionDatos = 0;  // entering the page checked the one left
  PulsarTitulo(Control<RejillaDatos>(MarcoDatos, "DBGridAsig"), "PROF");
  EXPECT_EQ(DataMod->TablaAsig.IndiceActivo(), "N");
  EXPECT_EQ(ModificacionDatos, 1);
}

// "Profes.": a menu of the menu bar opened and closed with Escape, then the navigator's "next
// record": the page shows the next teacher with that teacher's lines, and the timetable below
// follows it ("Sincro").
TEST_F(TropiezosDatos, TrasCerrarUnMenuConEscapeElSiguienteProfesorMuestraSusLineas) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabProfes"));
  NavegadorDatos* n = Control<NavegadorDatos>(v, "wwDBNavigator1");
  Pulsar(n, BotonNavegador::Siguiente);
  QMenuBar* barra = MainForm->Menu();
  QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(barra->actions().first()).center());
  QApplication::processEvents();
  ASSERT_TRUE(QApplication::activePopupWidget());
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  QApplication::processEvents();
  Pulsar(n, BotonNavegador::Siguiente);
  QApplication::processEvents();
  const std::string profesor = DataMod->TablaProf.Campo("ABREV").Texto();
  ModeloTabla* m = Control<RejillaDatos>(v, "DBGridAsigProf")->Modelo();
  ASSERT_GT(m->rowCount(), 0);
  for (int f = 0; f < m->rowCount(); ++f) EXPECT_EQ(m->Texto(f, m->IndiceColumna("PROF")), profesor) << f;
  ASSERT_TRUE(MarcoSoluc);
  EXPECT_EQ(MarcoSoluc->TablaProf.Campo("ABREV").Texto(), profesor);
  Capturar("menu_escape_siguiente");
}

// The row of the lines grid that shows the line asig / grup / prof; -1 when none does.
static int FilaDeLinea(ModeloTabla* m, const QString& asig, const QString& grup, const QString& prof) {
  for (int f = 0; f < m->rowCount(); ++f)
    if (m->Texto(f, m->IndiceColumna("ASIG")) == asig.toStdString() &&
        m->Texto(f, m->IndiceColumna("GRUP")) == grup.toStdString() &&
        m->Texto(f, m->IndiceColumna("PROF")) == prof.toStdString())
      return f;
  return -1;
}

// The number a finding of the lines cites ("... en línea nº 89"): the grid's "Nº" of the line
// it names, which a double click on it selects.
static int NumeroCitado(const QString& texto) {
  ModeloTabla* e = Control<RejillaDatos>(MarcoDatos, "gridErrores")->Modelo();
  for (int f = 0; f < e->rowCount(); ++f) {
    const QString hallazgo = e->index(f, 0).data().toString();
    if (hallazgo.contains(texto)) return hallazgo.section(' ', -1).toInt();
  }
  return -1;
}

// On a teacher's page a line is typed for another teacher (it leaves the page's view when the
// down arrow posts it) with an unknown group, and a good one after it. Leaving the page, and
// again from the groups' page when "Poner todas" checks the data, the unknown group's finding
// cites the line's number on the lines page, where a double click on it lands.
TEST_F(TropiezosDatos, UnDobleClicEnUnHallazgoLlegaALaLineaQueCita) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabProfes"));
  Pulsar(Control<NavegadorDatos>(v, "wwDBNavigator1"), BotonNavegador::Siguiente);
  RejillaDatos* r = Control<RejillaDatos>(v, "DBGridAsigProf");
  ModeloTabla* m = r->Modelo();
  r->setFocus();
  r->setCurrentIndex(m->index(m->rowCount() - 1, m->IndiceColumna("EDIFICIO")));
  QTest::keyClick(r, Qt::Key_Down);
  QApplication::processEvents();
  Fila(r, {{"ASIG", "FYQ"}, {"GRUP", "9Z"}, {"PROF", "RMM"}}, true);
  Fila(r, {{"ASIG", "FYQ"}, {"GRUP", "1A"}, {"NHORAS", "3"}, {"SESI", "111"}}, true);
  auto llegaALaLinea = [&](const char* cuando) {
    const int citado = NumeroCitado("Grupo desconocido");
    ASSERT_GT(citado, 0) << cuando;
    DobleClicEnHallazgo("Grupo desconocido");
    Tabla& t = DataMod->TablaAsig;
    EXPECT_EQ(v->PaginaActual(), "TabAsig") << cuando;
    EXPECT_EQ(t.Campo("GRUP").Texto(), "9Z") << cuando;
    EXPECT_EQ(t.Campo("PROF").Texto(), "RMM") << cuando;
    EXPECT_EQ(t.Campo("N").Entero(), citado) << cuando;
  };
  Pagina(Control(v, "TabGrupos"));
  llegaALaLinea("the teacher's page left");
  Pagina(Control(v, "TabGrupos"));
  PonerTodasConComprobaciones();
  llegaALaLinea("checked for a run");
}

// "Asignaturas" shown for one teacher (its filter combo): a line typed there with an unknown
// group is checked when another combo changes; the checks then show every line, and the
// finding cites the row the line shows among them, where a double click on it selects it.
TEST_F(TropiezosDatos, UnHallazgoCitadoBajoElFiltroDeUnProfesorLlegaASuLinea) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabAsig"));
  Control<QComboBox>(v, "CBProfFiltro")->setEditText("CAS");
  QApplication::processEvents();
  RejillaDatos* r = Control<RejillaDatos>(v, "DBGridAsig");
  ModeloTabla* m = r->Modelo();
  ASSERT_EQ(m->rowCount(), 4);
  r->setFocus();
  r->setCurrentIndex(m->index(m->rowCount() - 1, m->IndiceColumna("EDIFICIO")));
  QTest::keyClick(r, Qt::Key_Down);
  QApplication::processEvents();
  Fila(r, {{"ASIG", "MAT"}, {"GRUP", "9Z"}, {"NHORAS", "4"}, {"SESI", "1111"}}, false);
  QTest::keyClick(r, Qt::Key_Up);
  QApplication::processEvents();
  Control<QComboBox>(v, "CBAsigFiltro")->setEditText("M");
  QApplication::processEvents();
  EXPECT_FALSE(DataMod->TablaAsig.Filtrado());
  const int fila = FilaDeLinea(m, "MAT", "9Z", "CAS");
  ASSERT_GE(fila, 0);
  const int citado = NumeroCitado("Grupo desconocido");
  EXPECT_EQ(citado, m->index(fila, m->IndiceColumna("N")).data().toInt());
  DobleClicEnHallazgo("Grupo desconocido");
  Tabla& t = DataMod->TablaAsig;
  EXPECT_EQ(t.Campo("GRUP").Texto(), "9Z");
  EXPECT_EQ(t.Campo("PROF").Texto(), "CAS");
  EXPECT_EQ(t.Campo("ASIG").Texto(), "MAT");
  EXPECT_EQ(t.Campo("N").Entero(), citado);
}

// "Asignaturas" filtered to group 2C, whose "Geografía e Historia" has a session left out of
// the timetable, with "Sin colocar" shown below: the line's group changed to 2B and Return.
// The line leaves the view and the cursor stands on the first line left; the preference
// window beside the pages shows that line, with its group, teacher and room. The list of
// sessions is made from the sessions, which follow the data when the solution window is
// entered: until then it keeps 2C, and from then on it says 2B.
TEST_F(TropiezosDatos, UnaLineaQueSaleDelFiltroDejaElPanelEnLaLineaDelCursor) {
  ASSERT_EQ(LeerArchivoDatos(Ruta()), 1);
  int32_t fuera = 0;
  while (fuera <= UltimaSesion &&
         !(LineaReal(Sesiones[fuera]) && Sesiones[fuera].OrdenUnidad == 0 && Sesiones[fuera].Posicion >= 0 &&
           Sesiones[fuera].Conexion == NO_USADO && LeerCadena(ObtenerLinea(Sesiones[fuera].Linea)->GRUP) == "2C" &&
           LeerCadena(ObtenerLinea(Sesiones[fuera].Linea)->ASIG) == "GEH"))
    ++fuera;
  ASSERT_LE(fuera, UltimaSesion);
  DescolocarSesiones(fuera);
  ASSERT_EQ(EscribirArchivoDatos(Ruta()), 1);
  Abrir("MAbrirDatos0");
  TMarcoSoluc* s = MarcoSoluc;
  ASSERT_NE(s, nullptr);
  s->PageControl->setCurrentWidget(s->TabSinColocar);
  QApplication::processEvents();
  ModeloTabla* lista = s->DBGridSinColocar->Modelo();
  auto gruposEnLaLista = [lista] {
    std::vector<QString> g;
    for (int f = 0; f < lista->rowCount(); ++f)
      if (lista->index(f, lista->IndiceColumna("ASIG")).data().toString() == "GEH")
        g.push_back(lista->index(f, lista->IndiceColumna("GRUP")).data().toString());
    return g;
  };
  ASSERT_EQ(gruposEnLaLista(), std::vector<QString>{"2C"});

  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabAsig"));
  FiltrarPorGrupo("2C");
  RejillaDatos* r = Control<RejillaDatos>(v, "DBGridAsig");
  ModeloTabla* m = r->Modelo();
  int geh = -1;
  for (int f = 0; f < m->rowCount() && geh < 0; ++f)
    if (m->index(f, m->IndiceColumna("ASIG")).data().toString() == "GEH") geh = f;
  ASSERT_GT(geh, 0);
  const int antes = m->rowCount();
  ClicEnCelda(r, m->index(geh, m->IndiceColumna("EDIFICIO")));
  ASSERT_TRUE(FormPref && FormPref->isVisible());
  ASSERT_EQ(FormPref->AbrevAsig, "GEH");
  TeclearCelda(r, geh, "GRUP", "2B");
  QApplication::processEvents();

  ASSERT_EQ(m->rowCount(), antes - 1);
  Tabla& t = DataMod->TablaAsig;
  ASSERT_EQ(t.Campo("GRUP").Texto(), "2C");
  const TLineaAsig* l = ObtenerLinea(t.Campo("ID").Entero());
  ASSERT_TRUE(l);
  EXPECT_EQ(FormPref->LineaActual, l);
  EXPECT_EQ(FormPref->AbrevAsig, LeerCadena(l->ASIG));
  EXPECT_EQ(FormPref->AbrevGrup, "2C");
  EXPECT_EQ(FormPref->AbrevProf, LeerCadena(l->PROF));
  EXPECT_EQ(FormPref->AbrevAula, LeerCadena(l->AULA0));
  EXPECT_TRUE(FormPref->LAsig->text().contains(DesdeCp1252(LeerCadena(l->ASIG))));
  EXPECT_EQ(gruposEnLaLista(), std::vector<QString>{"2C"}) << "the sessions are as the data left them";
  Capturar("linea_fuera_del_filtro");

  RejillaDatos* sin = s->DBGridSinColocar;
  QTest::mouseClick(sin->viewport(), Qt::LeftButton, {}, sin->visualRect(lista->index(0, 2)).center());
  QApplication::processEvents();
  const std::vector<QString> ahora = gruposEnLaLista();
  ASSERT_FALSE(ahora.empty());
  for (const QString& g : ahora) EXPECT_EQ(g, "2B");
}

// The findings of the error list whose text holds `texto`.
static std::vector<QString> Hallazgos(const QString& texto) {
  ModeloTabla* e = Control<RejillaDatos>(MarcoDatos, "gridErrores")->Modelo();
  std::vector<QString> r;
  for (int f = 0; f < e->rowCount(); ++f)
    if (e->index(f, 0).data().toString().contains(texto)) r.push_back(e->index(f, 0).data().toString());
  return r;
}

// The unknown group's finding is listed once and cites `numero`, the row the grid shows for
// the line "RMT 9Z ASF"; a double click on it selects that line.
void TropiezosDatos::ListadoUnaVezYLlegaALaLinea(int numero) {
  ASSERT_EQ(Hallazgos("Grupo desconocido").size(), 1u);
  EXPECT_EQ(NumeroCitado("Grupo desconocido"), numero);
  DobleClicEnHallazgo("Grupo desconocido");
  Tabla& t = DataMod->TablaAsig;
  EXPECT_EQ(t.Campo("GRUP").Texto(), "9Z");
  EXPECT_EQ(t.Campo("ASIG").Texto(), "RMT");
  EXPECT_EQ(t.Campo("N").Entero(), numero);
}

// The example open on "Asignaturas" filtered to group 2C: the line "RMT 2C ASF" given the
// unknown group 9Z leaves the filter.
void TropiezosDatos::SacarLineaDelFiltro() {
  Abrir("MAbrirDatos0");
  Pagina(Control(MarcoDatos, "TabAsig"));
  FiltrarPorGrupo("2C");
  RejillaDatos* r = Control<RejillaDatos>(MarcoDatos, "DBGridAsig");
  ModeloTabla* m = r->Modelo();
  const int fila = FilaDeLinea(m, "RMT", "2C", "ASF");
  ASSERT_GE(fila, 0);
  const int antes = m->rowCount();
  TeclearCelda(r, fila, "GRUP", "9Z");
  ASSERT_EQ(m->rowCount(), antes - 1);
}

// A line that left the filter: "Poner todas" refuses to run and shows every line; the finding
// cites the number the line shows in the grid then, once, and a double click on it lands on
// that line.
TEST_F(TropiezosDatos, UnaLineaQueSaleDelFiltroSeCitaPorElNumeroQueMuestraLaRejilla) {
  ASSERT_NO_FATAL_FAILURE(SacarLineaDelFiltro());
  ModeloTabla* m = Control<RejillaDatos>(MarcoDatos, "DBGridAsig")->Modelo();
  PonerTodasConComprobaciones();
  EXPECT_FALSE(DataMod->TablaAsig.Filtrado());
  const int mostrada = FilaDeLinea(m, "RMT", "9Z", "ASF");
  ASSERT_GE(mostrada, 0);
  ListadoUnaVezYLlegaALaLinea(m->index(mostrada, m->IndiceColumna("N")).data().toInt());
}

// The line filter's commands, the data-entry window's and the main window's "Filtro" and the
// tool button, and the filter bar.
static void FiltroOfrecido(bool ofrecido) {
  EXPECT_EQ(Control<QAction>(MarcoDatos, "MFiltro")->isEnabled(), ofrecido);
  EXPECT_EQ(MainForm->Item("MFiltro")->isEnabled(), ofrecido);
  EXPECT_EQ(Control(MainForm, "SpeedButtonFiltro")->isEnabled(), ofrecido);
  EXPECT_EQ(Control(MarcoDatos, "Draw3D8")->isVisible(), ofrecido);
}

// A line that left the filter, then "M" typed in the subject filter box: the checks lift the
// filter, and no filter can be put back while the finding stands. Once the line is mended, a
// check without findings offers the filter again.
TEST_F(TropiezosDatos, TrasLevantarElFiltroSusOrdenesQuedanApagadas) {
  ASSERT_NO_FATAL_FAILURE(SacarLineaDelFiltro());
  RejillaDatos* r = Control<RejillaDatos>(MarcoDatos, "DBGridAsig");
  ModeloTabla* m = r->Modelo();
  QComboBox* asignatura = Control<QComboBox>(MarcoDatos, "CBAsigFiltro");
  asignatura->setFocus();
  Teclear(asignatura->lineEdit(), "M");
  QApplication::processEvents();
  ASSERT_FALSE(DataMod->TablaAsig.Filtrado());
  ASSERT_EQ(Hallazgos("Grupo desconocido").size(), 1u);
  FiltroOfrecido(false);

  const int mostrada = FilaDeLinea(m, "RMT", "9Z", "ASF");
  ASSERT_GE(mostrada, 0);
  TeclearCelda(r, mostrada, "GRUP", "2C");
  PulsarTitulo(r, "PROF");
  EXPECT_EQ(ErroresEnTablas, 0);
  EXPECT_TRUE(Hallazgos("Grupo desconocido").empty());
  FiltroOfrecido(true);
}

// Line 5 given the group 9Z and put back; then, under the filter of group 2C, the line
// "RMT 2C ASF" given 9Z. A click on the timetable (the checks run, the filter goes) and back on
// the lines grid: the finding is listed once, with the line's number in the grid.
TEST_F(TropiezosDatos, UnHallazgoSeListaUnaVezAlVolverDelHorario) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabAsig"));
  RejillaDatos* r = Control<RejillaDatos>(v, "DBGridAsig");
  ModeloTabla* m = r->Modelo();
  const QString grupo5 = QString::fromStdString(m->Texto(4, m->IndiceColumna("GRUP")));
  TeclearCelda(r, 4, "GRUP", "9Z");
  TeclearCelda(r, 4, "GRUP", grupo5);
  ASSERT_EQ(QString::fromStdString(m->Texto(4, m->IndiceColumna("GRUP"))), grupo5);
  FiltrarPorGrupo("2C");
  const int fila = FilaDeLinea(m, "RMT", "2C", "ASF");
  ASSERT_GE(fila, 0);
  TeclearCelda(r, fila, "GRUP", "9Z");

  QWidget* horario = Control(MarcoSoluc, "DrawGridProf");
  QTest::mouseClick(horario, Qt::LeftButton, {}, horario->rect().center());
  QApplication::processEvents();
  EXPECT_FALSE(DataMod->TablaAsig.Filtrado());
  const int mostrada = FilaDeLinea(m, "RMT", "9Z", "ASF");
  ASSERT_GE(mostrada, 0);
  r->scrollTo(m->index(mostrada, m->IndiceColumna("EDIFICIO")));
  ClicEnCelda(r, m->index(mostrada, m->IndiceColumna("EDIFICIO")));
  QApplication::processEvents();
  ListadoUnaVezYLlegaALaLinea(m->index(FilaDeLinea(m, "RMT", "9Z", "ASF"), m->IndiceColumna("N")).data().toInt());
}
