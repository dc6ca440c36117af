// The preference window and the other side windows of the data-entry window over the
// example school, driven with the mouse and the keys: availability typed into a teacher's
// week reaches the model, its table and the data set file, and the generator keeps it; a
// preference text keeps what its kind holds; the window's clipboard, its wizard, the subject
// colours and the preference summary.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QWheelEvent>
#include <cstring>

#include "dataentry/Preferencias.h"
#include "dataentry/ui/Color.h"
#include "dataentry/ui/ColorNomAsg.h"
#include "dataentry/ui/Prefer.h"
#include "dataentry/ui/PreferAsist.h"
#include "model/CodigosPref.h"
#include "platform/Tabla.h"
#include "platform/ui/ModeloTabla.h"
#include "platform/ui/RejillaDatos.h"
#include "shell/Modulo.h"
#include "dataentry/ui/VentanaDatosPrueba.h"
#include "support/Controles.h"

namespace {

class VentanaPref : public VentanaDatos {
 protected:
  // A click on the cell of hour `hora` (from 0) and column `columna` of a preference grid.
  static void Clic(QTableWidget* rejilla, int hora, int columna) {
    const QRect r = rejilla->visualItemRect(rejilla->item(hora, columna));
    ASSERT_TRUE(r.isValid());
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, r.center());
  }
  static QString Celda(QTableWidget* rejilla, int hora, int columna) { return rejilla->item(hora, columna)->text(); }
  // The row of the table whose ABREV is `abrev`, found by a cursor of its own.
  static std::string Campo(Tabla& tabla, const std::string& abrev, const char* campo) {
    Tabla t;
    t.NombreBaseDatos = tabla.NombreBaseDatos;
    t.NombreTabla = tabla.NombreTabla;
    t.Abrir();
    for (t.Primero(); !t.Eof(); t.Siguiente())
      if (t.Campo("ABREV").Texto() == abrev) return t.Campo(campo).Texto();
    return "<none>";
  }
  static void CapturarPref(const char* nombre) {
    if (const char* prefijo = std::getenv("VANTOREL_CAPTURA_DATOS")) {
      QApplication::processEvents();
      FormPref->grab().save(QString::fromLocal8Bit(prefijo) + nombre + ".png");
    }
  }
  // The half hours of Monday (day 0).
  static int MediasLunes() { return 2 * HorasDia; }
};

// A teacher's Monday marked prohibited hour by hour with the mouse and the keys: the model,
// the teachers' table, the data set file and the window all hold it, and a generation
// places none of the teacher's sessions on Monday.
TEST_F(VentanaPref, UnLunesProhibidoLlegaAlArchivoYLaGeneracionLoRespeta) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabProfes"));
  // A teacher whose week the example can do without Monday.
  for (int i = 0; i < 10 && Control<EditorCampo>(v, "wwDBEditAbrevProf")->text() != "PMM"; ++i) Pulsar(Control<NavegadorDatos>(v, "wwDBNavigator1"), BotonNavegador::Siguiente);
  const QString abrev = Control<EditorCampo>(v, "wwDBEditAbrevProf")->text();
  ASSERT_EQ(abrev, "PMM");
  const int32_t t = Registro(Profesores, NumProfesores, abrev);
  ASSERT_LT(t, NumProfesores);
  ASSERT_TRUE(FormPref && FormPref->isVisible());
  EXPECT_TRUE(FormPref->Draw3DProf2->isVisible());
  EXPECT_FALSE(FormPref->Draw3DGrup2->isVisible() || FormPref->Draw3DAsig2->isVisible());
  EXPECT_TRUE(FormPref->LProf->text().contains(abrev));
  EXPECT_TRUE(FormPref->stRecuentoProf->text().startsWith("Tot:"));
  int lunes = 0;
  for (int c = 0; c < MediasLunes(); ++c) lunes += Profesores[t].Ocupacion()[c] != VACIO;
  ASSERT_GT(lunes, 0) << "the example places some of the teacher's classes on Monday";
  ModificacionDatos = 0;  // (leaving a page sets it)

  // The week as it will be: Monday prohibited, Tuesday's last hour free.
  const size_t n = static_cast<size_t>(NumDias * HorasDia * 2);
  std::string semana(Profesores[t].Cuadro, n);
  semana.replace(0, static_cast<size_t>(MediasLunes()), std::string(MediasLunes(), 'x'));
  semana[static_cast<size_t>(MediasLunes() + 2 * (HorasDia - 1))] = semana[static_cast<size_t>(MediasLunes() + 2 * HorasDia - 1)] = '.';

  QTableWidget* g = FormPref->gridPrefProf;
  Clic(g, 0, 0);
  EXPECT_TRUE(g->hasFocus());
  QTest::keyClick(g, Qt::Key_X, Qt::ShiftModifier);  // "X" types "x"
  EXPECT_EQ(g->currentColumn(), 2) << "on to Tuesday";
  EXPECT_EQ(Profesores[t].Cuadro[0], 'x');
  EXPECT_EQ(Profesores[t].Cuadro[1], 'x') << "without half hours a cell is the whole hour";
  // Back with the arrows (the hidden half-hour columns are passed over) and down the day.
  for (int h = 1; h < HorasDia; ++h) {
    QTest::keyClick(g, Qt::Key_Left);
    QTest::keyClick(g, Qt::Key_Down);
    ASSERT_EQ(g->currentRow(), h);
    ASSERT_EQ(g->currentColumn(), 0);
    QTest::keyClick(g, Qt::Key_X);
  }
  EXPECT_EQ(ModificacionDatos, 1);
  // The space bar cycles a mark where it stands: "." "p" "x" ... on Tuesday's last hour.
  Clic(g, HorasDia - 1, 2);
  QTest::keyClick(g, Qt::Key_Backspace);  // types "." and moves on
  QTest::keyClick(g, Qt::Key_Left);
  QTest::keyClick(g, Qt::Key_Space);
  QTest::keyClick(g, Qt::Key_Space);
  QTest::keyClick(g, Qt::Key_Space);
  EXPECT_EQ(Celda(g, HorasDia - 1, 2), "z");
  EXPECT_EQ(g->currentColumn(), 2) << "the space bar stays";
  QTest::keyClick(g, Qt::Key_5);  // no mark of a teacher: typed as "."
  EXPECT_EQ(Celda(g, HorasDia - 1, 2), ".");
  EXPECT_EQ(std::string(Profesores[t].Cuadro, n), semana);
  for (int h = 0; h < HorasDia; ++h) EXPECT_EQ(Celda(g, h, 0), "x");
  // The teachers' table holds it too.
  EXPECT_EQ(Campo(DataMod->TablaProf, ACp1252(abrev), "CUAD1").substr(0, semana.size()), semana);
  CapturarPref("pref_profesor");
  Capturar("profes_pref");

  // Saved and opened again: in the model and in the window.
  MainForm->Item("MSalvarDatos")->trigger();
  EXPECT_EQ(ModificacionDatos, 0);
  Abrir("MAbrirDatos");
  v = MarcoDatos;
  const int32_t otra = Registro(Profesores, NumProfesores, abrev);
  EXPECT_EQ(std::string(Profesores[otra].Cuadro, semana.size()), semana);
  Pagina(Control(v, "TabProfes"));
  for (int i = 0; i < 10 && Control<EditorCampo>(v, "wwDBEditAbrevProf")->text() != abrev; ++i) Pulsar(Control<NavegadorDatos>(v, "wwDBNavigator1"), BotonNavegador::Siguiente);
  ASSERT_EQ(Control<EditorCampo>(v, "wwDBEditAbrevProf")->text(), abrev);
  EXPECT_EQ(Celda(FormPref->gridPrefProf, HorasDia - 1, 0), "x");
  EXPECT_EQ(Campo(DataMod->TablaProf, ACp1252(abrev), "CUAD1").substr(0, semana.size()), semana);

  // The generator keeps the teacher's Monday free.
  QString sinColocar, total;
  GenerarTodas(sinColocar, total);
  EXPECT_EQ(sinColocar, "0");
  for (int c = 0; c < MediasLunes(); ++c) EXPECT_EQ(Profesores[otra].Ocupacion()[c], VACIO) << "half hour " << c;
  int semanaEntera = 0;
  for (int c = 0; c < NumDias * HorasDia * 2; ++c) semanaEntera += Profesores[otra].Ocupacion()[c] != VACIO;
  EXPECT_GT(semanaEntera, 0) << "the teacher's classes went to the other days";
}

// A preference text is kept as the code reads it, with no message: what a kind cannot hold
// goes ("Alt" of a group, a room's capacity item), a line keeps both items, and the box shows
// what was kept. A text read whole is stored, shown in its normal form, laid over the grid and
// written into the table.
TEST_F(VentanaPref, UnTextoSeGuardaComoSeLeeYUnoBuenoSeGuarda) {
  Abrir("MAbrirDatos0");
  MacrosPref = 1;  // the preference texts are offered
  TMarcoDatos* v = MarcoDatos;
  auto teclearTexto = [](TextoPref* caja, QTableWidget* salida, const char* texto) {
    QTest::mouseClick(caja->viewport(), Qt::LeftButton);
    ASSERT_TRUE(caja->hasFocus());
    caja->selectAll();
    Teclear(caja, texto);
    LimpiarDialogos();
    Clic(salida, 0, 0);  // leaving the box applies its text
    EXPECT_TRUE(PeticionesHechas().empty()) << texto;
  };
  auto textoDe = [](const char* codigo) {
    char texto[TAM_TEXTO_CODIGO] = {};
    CodigoATexto(codigo, texto);
    return std::string(texto);
  };
  Pagina(Control(v, "TabAulas"));
  Pulsar(Control<NavegadorDatos>(v, "wwDBNavigator3"), BotonNavegador::Siguiente);  // past the open room
  const int32_t aula = Registro(Aulas, NumAulas, Control<EditorCampo>(v, "wwDBEditAbrevAula")->text());
  ASSERT_LT(aula, NumAulas);
  teclearTexto(FormPref->EditPrefAula, FormPref->gridPrefAula, "L3(1,4),Mx(2,3)");
  EXPECT_EQ(textoDe(Aulas[aula].CodigoPref), "Mx(2,3)");
  EXPECT_EQ(FormPref->EditPrefAula->Texto(), "Mx(2,3)");

  Pagina(Control(v, "TabAsig"));
  RejillaDatos* lineas = Control<RejillaDatos>(v, "DBGridAsig");
  ClicEnCelda(lineas, lineas->Modelo()->index(0, lineas->Modelo()->IndiceColumna("ASIG")));
  const int32_t linea = DataMod->TablaAsig.Campo("ID").Entero();
  teclearTexto(FormPref->EditPref, FormPref->gridPref, "Lx(1,4),Alt(1,2)");
  EXPECT_EQ(textoDe(LineasAsig[linea].CodigoPref), "Lx(1,4),Alt");
  EXPECT_EQ(FormPref->EditPref->Texto(), "Lx(1,4),Alt");

  Pagina(Control(v, "TabGrupos"));
  const std::string abrev = ACp1252(Control<EditorCampo>(v, "wwDBEditAbrevGrup")->text());
  const int32_t g = Registro(Grupos, NumGrupos, QString::fromStdString(abrev));
  ASSERT_LT(g, NumGrupos);
  TextoPref* caja = FormPref->EditPrefGrup;
  ASSERT_TRUE(caja->isVisible());
  teclearTexto(caja, FormPref->gridPrefGrup, "Lx(1,4),Alt(1,2)");
  EXPECT_EQ(textoDe(Grupos[g].CodigoPref), "Lx(1,4)");
  EXPECT_EQ(caja->Texto(), "Lx(1,4)");
  EXPECT_EQ(Campo(DataMod->TablaGrup, abrev, "PREF"), "Lx(1,4)");
  ModificacionDatos = 0;

  QTest::mouseClick(caja->viewport(), Qt::LeftButton);
  caja->selectAll();
  Teclear(caja, "lx(1,2\")");  // '"' types the half-hour sign
  LimpiarDialogos();
  Clic(FormPref->gridPrefGrup, 0, 0);
  EXPECT_TRUE(PeticionesHechas().empty());
  EXPECT_EQ(caja->Texto(), "Lx(1,2\xBD)");
  char texto[TAM_TEXTO_CODIGO] = {};
  CodigoATexto(Grupos[g].CodigoPref, texto);
  EXPECT_STREQ(texto, "Lx(1,2\xBD)");
  EXPECT_EQ(ModificacionDatos, 1);
  EXPECT_EQ(Campo(DataMod->TablaGrup, abrev, "PREF"), "Lx(1,2\xBD)");
  // The text's marks lie over the grid: Monday's second and third hours.
  QTableWidget* rejilla = FormPref->gridPrefGrup;
  EXPECT_EQ(Celda(rejilla, 1, 0), "x");
  EXPECT_EQ(Celda(rejilla, 2, 0), "x");
  // A half hour the text rules keeps the text's mark: typing "p" there changes nothing.
  const char marca = Grupos[g].Cuadro[2];
  Clic(rejilla, 1, 0);
  QTest::keyClick(rejilla, Qt::Key_P);
  EXPECT_EQ(Celda(rejilla, 1, 0), "x");
  EXPECT_EQ(Grupos[g].Cuadro[2], marca);
}

// The window's clipboard copies a teacher's week into a group and into rooms chosen from a
// list, cuts a room's, and the wizard composes a room's text; a line under the cursor of a
// group's lines grid joins the window with its teacher and room.
TEST_F(VentanaPref, PortapapelesAsistenteYLineas) {
  Abrir("MAbrirDatos0");
  MacrosPref = 1;
  TMarcoDatos* v = MarcoDatos;
  const size_t n = static_cast<size_t>(NumDias * HorasDia * 2);
  Pagina(Control(v, "TabProfes"));
  Pulsar(Control<NavegadorDatos>(v, "wwDBNavigator1"), BotonNavegador::Siguiente);
  const int32_t t = Registro(Profesores, NumProfesores, Control<EditorCampo>(v, "wwDBEditAbrevProf")->text());
  char texto[TAM_TEXTO_CODIGO] = "Vz(0,2)";
  TextoACodigo(Profesores[t].CodigoPref, texto);
  Profesores[t].Cuadro[1] = 'p';
  Pulsar(Control<NavegadorDatos>(v, "wwDBNavigator1"), BotonNavegador::Anterior);
  Pulsar(Control<NavegadorDatos>(v, "wwDBNavigator1"), BotonNavegador::Siguiente);  // the window reloads the teacher
  Clic(FormPref->gridPrefProf, 0, 0);
  EXPECT_FALSE(FormPref->BPegar->isEnabled());
  QTest::mouseClick(FormPref->BCopiar, Qt::LeftButton);
  EXPECT_TRUE(FormPref->BPegar->isEnabled());
  EXPECT_TRUE(FormPref->BPegarEn->isEnabled());

  Pagina(Control(v, "TabGrupos"));
  const int32_t g = Registro(Grupos, NumGrupos, Control<EditorCampo>(v, "wwDBEditAbrevGrup")->text());
  Clic(FormPref->gridPrefGrup, 0, 0);
  QTest::mouseClick(FormPref->BPegar, Qt::LeftButton);
  EXPECT_EQ(std::string(Grupos[g].Cuadro, n), std::string(Profesores[t].Cuadro, n));
  EXPECT_EQ(std::memcmp(Grupos[g].CodigoPref, Profesores[t].CodigoPref, sizeof(TCodigoPref)), 0);
  EXPECT_EQ(FormPref->EditPrefGrup->Texto(), "Vz(0,2)");

  // "Pegar en" three rooms chosen in the list: they take the grid and text, the window stays.
  Pagina(Control(v, "TabAulas"));
  Pulsar(Control<NavegadorDatos>(v, "wwDBNavigator3"), BotonNavegador::Siguiente);
  const int32_t aula = Registro(Aulas, NumAulas, Control<EditorCampo>(v, "wwDBEditAbrevAula")->text());
  Clic(FormPref->gridPrefAula, 0, 0);
  std::vector<int32_t> elegidas;
  InstalarEjecutorModal([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "wwLookupDialogAulas");
    auto* lista = d.findChild<QTableWidget*>("Lista");
    for (int fila = 1; fila <= 3; ++fila) {
      lista->selectionModel()->select(lista->model()->index(fila, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
      elegidas.push_back(Registro(Aulas, NumAulas, lista->item(fila, 0)->text()));
    }
    return 1;
  });
  const QString antes = Celda(FormPref->gridPrefAula, 0, 0);
  QTest::mouseClick(FormPref->BPegarEn, Qt::LeftButton);
  ASSERT_EQ(elegidas.size(), 3u);
  for (int32_t a : elegidas) {
    ASSERT_LT(a, NumAulas);
    EXPECT_EQ(std::string(Aulas[a].Cuadro, n), std::string(Profesores[t].Cuadro, n));
    EXPECT_EQ(std::memcmp(Aulas[a].CodigoPref, Profesores[t].CodigoPref, sizeof(TCodigoPref)), 0);
  }
  EXPECT_EQ(Celda(FormPref->gridPrefAula, 0, 0), antes) << "the window shows no change";

  // The wizard composes the room's text: Mondays "to avoid" from hour 1 to 3.
  InstalarEjecutorModal([](QDialog& d) {
    auto* a = qobject_cast<TFormPrefAsist*>(&d);
    EXPECT_TRUE(a);
    if (!a) return 2;
    a->show();
    QTest::mouseClick(a->CBDias[0], Qt::LeftButton);
    EXPECT_FALSE(a->CBTodosDias->isChecked());
    QTest::mouseClick(a->RBTipo[2], Qt::LeftButton);
    a->EdDesde->setText("1");
    a->EdHasta->setText("3");
    QTest::mouseClick(a->BAnadir, Qt::LeftButton);
    EXPECT_EQ(a->Texto(), "Lp(1,3)");
    QTest::mouseClick(a->BOK, Qt::LeftButton);
    return a->result();
  });
  Clic(FormPref->gridPrefAula, 0, 0);
  QTest::mouseClick(FormPref->BAsistente, Qt::LeftButton);
  InstalarEjecutorModal(nullptr);
  texto[0] = 0;
  CodigoATexto(Aulas[aula].CodigoPref, texto);
  EXPECT_STREQ(texto, "Lp(1,3)");
  EXPECT_EQ(FormPref->EditPrefAula->Texto(), "Lp(1,3)");
  EXPECT_EQ(Celda(FormPref->gridPrefAula, 1, 0), "p");

  // Cut: the room's grid and text are empty, in the model and the window.
  Clic(FormPref->gridPrefAula, 0, 0);
  QTest::mouseClick(FormPref->BCortar, Qt::LeftButton);
  EXPECT_EQ(std::string(Aulas[aula].Cuadro, n), std::string(n, '.'));
  EXPECT_EQ(Aulas[aula].CodigoPref[0], 0);
  EXPECT_EQ(FormPref->EditPrefAula->Texto(), "");

  // A group's lines grid: the line under the cursor, with its teacher and room.
  Pagina(Control(v, "TabGrupos"));
  RejillaDatos* lineas = Control<RejillaDatos>(v, "DBGridAsigGrup");
  ModeloTabla* m = lineas->Modelo();
  ASSERT_GT(m->rowCount(), 1);
  MainForm->activateWindow();  // the window the click goes to is the active one
  QApplication::processEvents();
  int fila = 1;  // a line with its own teacher, not one left to the generator
  while (fila + 1 < m->rowCount() && m->index(fila, m->IndiceColumna("PROF")).data().toString() == "*") ++fila;
  QTest::mouseClick(lineas->viewport(), Qt::LeftButton, {}, lineas->visualRect(m->index(fila, m->IndiceColumna("EDIFICIO"))).center());
  EXPECT_EQ(v->LineasConFoco, 1);
  ASSERT_TRUE(FormPref->Draw3DAsig2->isVisible());
  const int32_t id = DataMod->TablaAsigEstruct.Campo("ID").Entero();
  const TLineaAsig& linea = *ObtenerLinea(id);
  EXPECT_EQ(FormPref->AbrevAsig, LeerCadena(linea.ASIG));
  EXPECT_EQ(FormPref->AbrevProf, LeerCadena(linea.PROF));
  EXPECT_TRUE(FormPref->LAsig->text().contains(DesdeCp1252(LeerCadena(linea.ASIG))));
  EXPECT_TRUE(FormPref->Draw3DProf2->isVisible());
  EXPECT_TRUE(FormPref->Draw3DGrup2->isVisible());
  CapturarPref("pref_linea");
  // Into the line's own grid: the window keeps the line, the mark reaches the line.
  Clic(FormPref->gridPref, HorasDia - 1, 0);
  EXPECT_EQ(v->LineasConFoco, 0);
  ASSERT_TRUE(FormPref->Draw3DAsig2->isVisible());
  const int pos = 2 * (HorasDia - 1);
  const bool libre = FormPref->CuadroCodigoLinea[pos] == '.';
  QTest::keyClick(FormPref->gridPref, Qt::Key_Z);
  if (libre) {
    EXPECT_EQ(linea.Cuadro[pos], 'z');
  }
  EXPECT_EQ(Celda(FormPref->gridPref, HorasDia - 1, 0), "z");
}

// The subject names have the colour sample beside them; its dialog writes the row and the
// subject; the summary page counts usable and prohibited half hours with no side window.
TEST_F(VentanaPref, ColoresDeAsignaturaYResumen) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  ASSERT_EQ(Control<QTabWidget>(v, "PageControl")->currentWidget(), Control(v, "TabNomAsg"));
  ASSERT_TRUE(FormColorNomAsg);
  EXPECT_TRUE(FormColorNomAsg->isVisible());
  EXPECT_FALSE(FormPref && FormPref->isVisible());
  Tabla& t = DataMod->TablaNomAsg;
  const int32_t id = t.Campo("ID").Entero();
  const std::string fondoAntes = t.Campo("COLORFONDO").Texto();
  EXPECT_EQ(FormColorNomAsg->Muestra->Forma->Color(), static_cast<uint32_t>(std::stoi(fondoAntes)));

  // Cancelled: nothing changes.
  InstalarEjecutorModal([](QDialog& d) {
    auto* c = qobject_cast<TFormColor*>(&d);
    c->show();
    c->fcColorListFondoDblClick(3);
    QTest::mouseClick(c->BCancelar, Qt::LeftButton);
    return c->result();
  });
  QTest::mouseClick(FormColorNomAsg->BColorAsig, Qt::LeftButton);
  EXPECT_EQ(t.Campo("COLORFONDO").Texto(), fondoAntes);

  InstalarEjecutorModal([](QDialog& d) {
    auto* c = qobject_cast<TFormColor*>(&d);
    c->show();
    EXPECT_EQ(c->windowTitle(), QString::fromUtf8("Color de la asignatura en el horario"));
    QApplication::processEvents();
    auto dobleClic = [](QListWidget* lista, int fila) {
      const QPoint p = lista->visualItemRect(lista->item(fila)).center();
      QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, p);
      QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, p);
    };
    dobleClic(c->fcColorListFondo, 10);
    dobleClic(c->fcColorListLetra, 0);
    c->ComboBoxEstilo->setFocus();
    for (int k = 0; k < 4; ++k) QTest::keyClick(c->ComboBoxEstilo, Qt::Key_Down);
    EXPECT_EQ(c->EstiloFondo, c->ComboBoxEstilo->currentIndex());
    QTest::mouseClick(c->BOK, Qt::LeftButton);
    return c->result();
  });
  QTest::mouseClick(FormColorNomAsg->BColorAsig, Qt::LeftButton);
  InstalarEjecutorModal(nullptr);
  EXPECT_EQ(t.Campo("COLORFONDO").Texto(), "2105599");
  EXPECT_EQ(NomAsigs[id].COLORFONDO, 0x2020FF);
  EXPECT_EQ(NomAsigs[id].ESTILOFOND, t.Campo("ESTILOFOND").Entero());
  EXPECT_EQ(FormColorNomAsg->Muestra->Forma->Color(), 0x2020FFu);
  // White letters stay white: the data set reads pure white as "no colour" (black letters).
  EXPECT_EQ(NomAsigs[id].COLORFUENT, 0xFEFEFE);
  Capturar("nombres_color");

  // The teachers' page docks the preference window instead (but on the open teacher's
  // row); the summary page docks none.
  Pagina(Control(v, "TabProfes"));
  EXPECT_FALSE(FormColorNomAsg->isVisible());
  ASSERT_TRUE(FormPref);
  EXPECT_FALSE(FormPref->isVisible()) << "the first row is the open teacher";
  Pulsar(Control<NavegadorDatos>(v, "wwDBNavigator1"), BotonNavegador::Siguiente);
  EXPECT_TRUE(FormPref->isVisible());
  Pagina(Control(v, "TabResPref"));
  EXPECT_FALSE(FormPref->isVisible());
  EXPECT_EQ(Control<QComboBox>(v, "wwDBLookupComboDlgProfes1")->currentText(), "*");
  QTest::mouseClick(Control<QPushButton>(v, "BPrefProf"), Qt::LeftButton);
  QTableWidget* r = Control<QTableWidget>(v, "SGResPref");
  const ResumenPref esperado = CalcularResumenPref(2, "*", "*", "*", "*");
  ASSERT_EQ(r->columnCount(), 2 * NumDias + 1);
  ASSERT_EQ(r->rowCount(), HorasDia + 3);
  for (int f = 0; f < r->rowCount(); ++f)
    for (int c = 0; c < r->columnCount(); ++c) EXPECT_EQ(ACp1252(r->item(f, c)->text()), esperado.Celda(c, f));
  EXPECT_TRUE(r->isColumnHidden(2)) << "whole hours: one column a day";
  // One teacher's week.
  Control<QComboBox>(v, "wwDBLookupComboDlgProfes1")->setCurrentText(DesdeCp1252(LeerCadena(Profesores[0].ABREV)));
  QTest::mouseClick(Control<QPushButton>(v, "BPrefProf"), Qt::LeftButton);
  int suma = 0;
  for (int f = 3; f < r->rowCount(); ++f) suma += r->item(f, 1)->text().section('/', 0, 0).toInt() + r->item(f, 1)->text().section('/', 1).toInt();
  EXPECT_EQ(suma, HorasDia) << "each hour of Monday is usable or prohibited for that teacher alone";
  Capturar("resumen_pref");
}
}  // namespace

// "Resumen de pref." counted over the teachers, in a grid too small for it, scrolled to its
// far corner: the days' names, the half hours' and the marks' rows stay at the top and the
// hours at the left, drawn as headings; a click on them, the cursor keys and "select all"
// leave them out of the selection, and the cursor never stands on them.
TEST_F(VentanaPref, ElResumenDejaFijasSusTresFilasYSuColumna) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabResPref"));
  QTest::mouseClick(Control<QPushButton>(v, "BPrefProf"), Qt::LeftButton);
  auto* g = Control<QTableWidget>(v, "SGResPref");
  ASSERT_EQ(g->rowCount(), HorasDia + 3);
  g->setMaximumSize(260, 170);  // a small window's
  QApplication::processEvents();
  ASSERT_GT(g->horizontalScrollBar()->maximum(), 0);
  ASSERT_GT(g->verticalScrollBar()->maximum(), 0);
  // The wheel scrolls the counts, over them and over the headings alike.
  auto rueda = [](QWidget* w) {
    const QPointF punto(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(punto, w->mapToGlobal(punto), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
  };
  rueda(g->viewport());
  const int bajado = g->verticalScrollBar()->value();
  EXPECT_GT(bajado, 0);
  rueda(Control<QTableView>(g, "FijasIzquierda")->viewport());
  EXPECT_GT(g->verticalScrollBar()->value(), bajado);
  g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->maximum());
  g->verticalScrollBar()->setValue(g->verticalScrollBar()->maximum());
  QApplication::processEvents();

  // What lies at a point of the grid: the widget, and the cell the user sees there,
  // whichever view of the cells shows it.
  auto enPunto = [g](QPoint punto) { return g->childAt(punto); };
  auto celdaEn = [g, enPunto](QPoint punto) {
    QWidget* w = enPunto(punto);
    auto* vista = w ? qobject_cast<QTableView*>(w->parentWidget()) : nullptr;
    return vista ? vista->indexAt(vista->viewport()->mapFrom(g, punto)) : QModelIndex();
  };
  const QRect area = g->viewport()->geometry();
  const int ultimaFila = g->rowCount() - 1;
  int ultimaColumna = g->columnCount() - 1;
  while (g->isColumnHidden(ultimaColumna)) --ultimaColumna;
  const int alto = g->rowHeight(0);
  for (int f = 0; f < 3; ++f)
    EXPECT_EQ(celdaEn(QPoint(area.right() - 4, area.top() + f * alto + alto / 2)), g->model()->index(f, ultimaColumna))
        << "row " << f;
  EXPECT_FALSE(g->item(0, ultimaColumna)->text().isEmpty()) << "the last day's name";
  EXPECT_EQ(celdaEn(QPoint(area.left() + 4, area.bottom() - 4)), g->model()->index(ultimaFila, 0));
  EXPECT_EQ(celdaEn(QPoint(area.left() + 4, area.top() + 3)), g->model()->index(0, 0));
  // Past them, the counts of the last day and hour.
  EXPECT_EQ(celdaEn(QPoint(area.right() - 4, area.bottom() - 4)), g->model()->index(ultimaFila, ultimaColumna));
  // Drawn as headings, not as the white cells of the counts.
  const QImage imagen = g->grab().toImage();
  const QColor blanco = g->palette().color(QPalette::Base);
  EXPECT_NE(imagen.pixelColor(area.left() + 2, area.bottom() - 2), blanco);
  EXPECT_NE(imagen.pixelColor(area.right() - 2, area.top() + 2), blanco);
  EXPECT_EQ(imagen.pixelColor(area.right() - 2, area.bottom() - 2), blanco);

  auto sinFijas = [g](const char* como) {
    for (const QModelIndex& i : g->selectionModel()->selectedIndexes())
      EXPECT_TRUE(i.row() >= 3 && i.column() >= 1) << como << ": " << i.row() << "," << i.column();
    EXPECT_TRUE(g->currentIndex().row() >= 3 && g->currentIndex().column() >= 1) << como;
  };
  for (QPoint punto : {QPoint(area.right() - 4, area.top() + 3), QPoint(area.left() + 4, area.bottom() - 4)}) {
    QWidget* w = enPunto(punto);
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(g, punto));
  }
  QApplication::processEvents();
  EXPECT_TRUE(g->selectionModel()->selectedIndexes().isEmpty()) << "clicked";
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(area.width() - 4, area.height() - 4));
  ASSERT_EQ(g->currentIndex(), g->model()->index(ultimaFila, ultimaColumna));
  for (int i = 0; i < g->rowCount(); ++i) QTest::keyClick(g, Qt::Key_Up);
  for (int i = 0; i < g->columnCount(); ++i) QTest::keyClick(g, Qt::Key_Left);
  QTest::keyClick(g, Qt::Key_Home, Qt::ControlModifier);
  QApplication::processEvents();
  sinFijas("keys");
  EXPECT_EQ(g->currentIndex(), g->model()->index(3, 1));
  const QRect primera = g->visualRect(g->currentIndex());
  EXPECT_GE(primera.top(), 3 * alto) << "the first count is not under the headings";
  EXPECT_GE(primera.left(), g->columnWidth(0));
  g->selectAll();
  sinFijas("all");
  EXPECT_EQ(g->selectionModel()->selectedIndexes().size(), (g->rowCount() - 3) * (g->columnCount() - 1));
  Capturar("resumen_fijas");
}
