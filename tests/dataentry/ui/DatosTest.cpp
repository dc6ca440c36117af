// The data-entry window over the example school, driven as a user would: opened through
// "Abrir", read page by page, edited by typing into the real fields and grids, saved,
// opened again and generated from the menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>

#include "dataentry/ui/Datos.h"
#include "dataentry/ui/Prefer.h"
#include "generation/Azar.h"
#include "generation/EstadoGeneracion.h"
#include "generation/ui/generar.h"
#include "model/Busquedas.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "platform/Bombeo.h"
#include "platform/Sonido.h"
#include "platform/Tabla.h"
#include "platform/ui/Modal.h"
#include "platform/ui/ModeloTabla.h"
#include "platform/ui/TextoQt.h"
#include "shell/ArchivoDatos.h"
#include "shell/Modulo.h"
#include "shell/ui/Main.h"
#include "dataentry/ui/VentanaDatosPrueba.h"
#include "support/Controles.h"

namespace fs = std::filesystem;

TEST_F(VentanaDatos, AbrirVerCambiarGuardarReabrirYGenerar) {
  // The steps depend on one another. The edits are made on the example opened here through
  // "MAbrirDatos0", then saved, reopened through "MAbrirDatos" and generated, so reordering steps
  // changes what later checks see.
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;

  Capturar("nombres");
  // Every entity page shows its rows.
  ModeloTabla* nombres = Control<RejillaDatos>(v, "DBGridNomAsg")->Modelo();
  // The subject grid has exactly one row per subject name; unlike the teacher and room tables, it
  // has no extra open row.
  EXPECT_EQ(nombres->rowCount(), NumNomAsig);
  EXPECT_EQ(nombres->index(0, nombres->IndiceColumna("ABREV")).data().toString(), "ANA");
  EXPECT_EQ(nombres->index(0, nombres->IndiceColumna("NOMBRE")).data().toString(), QString::fromUtf8("Anatomía Aplicada"));
  Pagina(Control(v, "TabProfes"));
  // TablaProf counts one more than NumProfesores because the open teacher sits first at N 0. With
  // 40 teachers, for example, the table holds 41 records.
  EXPECT_EQ(DataMod->TablaProf.NumeroRegistros(), NumProfesores + 1) << "the teachers and the open teacher";
  EXPECT_EQ(Control<EditorCampo>(v, "wwDBEditAbrevProf")->text(), "*") << "the open teacher's row comes first (N 0)";
  EXPECT_FALSE(Control<EditorCampo>(v, "wwDBEditNomProf")->isEnabled());
  // Starting on the open row, one Siguiente reaches Profesores[0] and a second reaches
  // Profesores[1], so table row k+1 shows model teacher k.
  Pulsar(Control<NavegadorDatos>(v, "wwDBNavigator1"), BotonNavegador::Siguiente);
  EXPECT_EQ(Control<EditorCampo>(v, "wwDBEditNomProf")->text(), DesdeCp1252(Profesores[0].NOMBRE));
  EXPECT_TRUE(Control<EditorCampo>(v, "wwDBEditNomProf")->isEnabled());
  Pulsar(Control<NavegadorDatos>(v, "wwDBNavigator1"), BotonNavegador::Siguiente);
  EXPECT_EQ(Control<EditorCampo>(v, "wwDBEditAbrevProf")->text(), DesdeCp1252(Profesores[1].ABREV));
  EXPECT_GT(Control<RejillaDatos>(v, "DBGridAsigProf")->Modelo()->rowCount(), 0) << "the teacher's lines";
  // The first column of the teacher's lines holds a display number counted from 1, not the line's
  // index in LineasAsig.
  EXPECT_EQ(Control<RejillaDatos>(v, "DBGridAsigProf")->Modelo()->index(0, 0).data().toString(), "1") << "numbered as shown";
  Capturar("profes");
  Pagina(Control(v, "TabGrupos"));
  EXPECT_EQ(Control<EditorCampo>(v, "wwDBEditAbrevGrup")->text(), "1A");
  Pulsar(Control<NavegadorDatos>(v, "wwDBNavigator2"), BotonNavegador::Ultimo);
  EXPECT_EQ(Control<EditorCampo>(v, "wwDBEditAbrevGrup")->text(), "2BH");
  EXPECT_EQ(Control<EditorCampo>(v, "wwDBEditDescripGrup")->text(), QString::fromUtf8("2º de Bachillerato, Humanidades y Ciencias Sociales"));
  Pagina(Control(v, "TabAulas"));
  EXPECT_EQ(DataMod->TablaAula.NumeroRegistros(), NumAulas + 1);
  EXPECT_EQ(Control<EditorCampo>(v, "wwDBEditAbrevAula")->text(), "*") << "the open room's row comes first (N 0)";
  EXPECT_FALSE(Control<EditorCampo>(v, "wwDBEditNomAula")->isEnabled());
  Pulsar(Control<NavegadorDatos>(v, "wwDBNavigator3"), BotonNavegador::Siguiente);
  EXPECT_EQ(Control<EditorCampo>(v, "wwDBEditAbrevAula")->text(), "A1");
  EXPECT_EQ(MainForm->width(), 1280) << "the focus leaves a page for its tabs, not for the solution window";
  EXPECT_TRUE(Control<EditorCampo>(v, "wwDBEditNomAula")->isEnabled());

  // A teacher's name typed into its field.
  Pagina(Control(v, "TabProfes"));
  // Primero then Siguiente always lands on the first real teacher, whatever row the navigator was
  // left on before.
  Pulsar(Control<NavegadorDatos>(v, "wwDBNavigator1"), BotonNavegador::Primero);
  Pulsar(Control<NavegadorDatos>(v, "wwDBNavigator1"), BotonNavegador::Siguiente);
  const QString abrevProf = Control<EditorCampo>(v, "wwDBEditAbrevProf")->text();
  const QString nombre = QString::fromUtf8("Peña Ibáñez, Begoña");
  // Focus and select-all make the typed text replace the old name instead of being appended to it.
  Control<EditorCampo>(v, "wwDBEditNomProf")->setFocus();
  Control<EditorCampo>(v, "wwDBEditNomProf")->selectAll();
  Teclear(Control<EditorCampo>(v, "wwDBEditNomProf"), nombre);
  // The model is read right after Return, so the name must reach Profesores on confirmation, not
  // only when the page is left.
  QTest::keyClick(Control<EditorCampo>(v, "wwDBEditNomProf"), Qt::Key_Return);
  // The assert keeps the index inside Profesores before the record is read.
  const int32_t prof = Registro(Profesores, NumProfesores, abrevProf);
  ASSERT_LT(prof, NumProfesores);
  // NOMBRE holds Cp1252 bytes, so it is converted before being compared with the UTF-8 text that
  // was typed.
  EXPECT_EQ(DesdeCp1252(Profesores[prof].NOMBRE), nombre);

  // A group's availability typed into its grid: Monday, first hour, "to avoid".
  Pagina(Control(v, "TabGrupos"));
  Pulsar(Control<NavegadorDatos>(v, "wwDBNavigator2"), BotonNavegador::Primero);
  // The groups page shows the preference window with its group grid; the teacher grid stays
  // hidden.
  ASSERT_TRUE(FormPref);
  EXPECT_TRUE(FormPref->isVisible());
  EXPECT_TRUE(FormPref->Draw3DGrup2->isVisible());
  EXPECT_FALSE(FormPref->Draw3DProf2->isVisible());
  const int32_t grupo = Registro(Grupos, NumGrupos, "1A");
  // Cuadro holds one character per slot. '.' is the starting value that the keystroke has to
  // change, so the check cannot pass on stale data.
  ASSERT_EQ(Grupos[grupo].Cuadro[0], '.');
  FormPref->gridPrefGrup->setFocus();
  FormPref->gridPrefGrup->setCurrentCell(0, 0);
  // Shift+P is typed, yet the model and the cell both end up with lowercase 'p'.
  QTest::keyClick(FormPref->gridPrefGrup, Qt::Key_P, Qt::ShiftModifier);
  EXPECT_EQ(Grupos[grupo].Cuadro[0], 'p');
  EXPECT_EQ(Grupos[grupo].Cuadro[1], 'p') << "without half hours a cell is the whole hour";
  EXPECT_EQ(FormPref->gridPrefGrup->currentColumn(), 2) << "on to Tuesday";
  EXPECT_EQ(FormPref->gridPrefGrup->item(0, 0)->text(), "p");
  Capturar("grupos");

  // Saved, opened again: both changes are there, in the model and in the window.
  MainForm->Item("MSalvarDatos")->trigger();
  // Saving clears ModificacionDatos to 0.
  EXPECT_EQ(ModificacionDatos, 0);
  Abrir("MAbrirDatos");
  // The frame is fetched again after reopening instead of keeping the pointer taken before it.
  v = MarcoDatos;
  // The teacher and the group are looked up again in the reloaded arrays instead of reusing prof
  // and grupo.
  EXPECT_EQ(DesdeCp1252(Profesores[Registro(Profesores, NumProfesores, abrevProf)].NOMBRE), nombre);
  EXPECT_EQ(Grupos[Registro(Grupos, NumGrupos, "1A")].Cuadro[0], 'p');
  Pagina(Control(v, "TabProfes"));
  Pulsar(Control<NavegadorDatos>(v, "wwDBNavigator1"), BotonNavegador::Siguiente);
  EXPECT_EQ(Control<EditorCampo>(v, "wwDBEditNomProf")->text(), nombre);

  // Generated from the menu: the run dialog counts what the model holds.
  QString sinColocar, total;
  GenerarTodas(sinColocar, total);
  int32_t sesiones = 0, colocadas = 0;
  // UltimaSesion is inclusive, hence <=. Entries that LineaReal rejects are not counted, and
  // Posicion -1 marks an unplaced session. For example, 600 sessions with 598 placed would make
  // sinColocar "2".
  for (int32_t i = 0; i <= UltimaSesion; ++i) {
    if (!LineaReal(Sesiones[i])) continue;
    ++sesiones;
    colocadas += Sesiones[i].Posicion != -1;
  }
  // A floor on the session count keeps an empty model from passing the equality checks that
  // follow.
  EXPECT_GE(sesiones, 600);
  EXPECT_EQ(sinColocar, QString::number(sesiones - colocadas));
  EXPECT_EQ(colocadas, sesiones);
}

// Rows added from the window reach the model once each, through the data module's events,
// while the window's own row copies keep out of the way; a new subject name given up
// before it is posted leaves no record behind.
TEST_F(VentanaDatos, LasAltasLleganAlModeloUnaSolaVez) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabProfes"));
  const int32_t antes = NumProfesores;
  // Insertar adds the teacher to the model at once. The new record takes the last index, and the
  // table's ID field holds that same index.
  Pulsar(Control<NavegadorDatos>(v, "wwDBNavigator1"), BotonNavegador::Insertar);
  EXPECT_EQ(NumProfesores, antes + 1);
  const int32_t nuevo = NumProfesores - 1;
  EXPECT_EQ(DataMod->TablaProf.Campo("ID").Entero(), nuevo);
  EXPECT_EQ(Control<EditorCampo>(v, "wwDBEditAbrevProf")->text(), DesdeCp1252(Profesores[nuevo].ABREV));
  Control<EditorCampo>(v, "wwDBEditNomProf")->setFocus();
  Teclear(Control<EditorCampo>(v, "wwDBEditNomProf"), QString::fromUtf8("Nuevo Docente, Íñigo"));
  QTest::keyClick(Control<EditorCampo>(v, "wwDBEditNomProf"), Qt::Key_Return);
  EXPECT_EQ(DesdeCp1252(Profesores[nuevo].NOMBRE), QString::fromUtf8("Nuevo Docente, Íñigo"));
  // Confirming the name writes into the record that was inserted rather than adding a second one.
  EXPECT_EQ(NumProfesores, antes + 1);

  Pagina(Control(v, "TabNomAsg"));
  const int32_t asignaturas = NumNomAsig;
  ModeloTabla* m = Control<RejillaDatos>(v, "DBGridNomAsg")->Modelo();
  const std::string primera = NomAsigs[0].ABREV;
  // Anadir works on the table directly, with no navigator involved.
  DataMod->TablaNomAsg.Anadir();
  EXPECT_EQ(NumNomAsig, asignaturas) << "an untouched new row is no subject yet";
  EXPECT_EQ(NomAsigs[0].ABREV, primera) << "the new row's defaults are written while the event runs";
  // Setting ABREV through the grid's model is what turns the row into a subject, stored at the old
  // count as its index.
  EXPECT_TRUE(m->setData(m->index(m->FilaActual(), m->IndiceColumna("ABREV")), "QUI", Qt::EditRole));
  EXPECT_EQ(NumNomAsig, asignaturas + 1);
  EXPECT_STREQ(NomAsigs[asignaturas].ABREV, "QUI");
  // Escape before the row is posted drops it. The count returns to its old value, the slot is
  // marked NO_USADO, and the grid's rows match the count again.
  QTest::keyClick(Control<RejillaDatos>(v, "DBGridNomAsg"), Qt::Key_Escape);
  EXPECT_EQ(NumNomAsig, asignaturas);
  EXPECT_EQ(NomAsigs[asignaturas].Numero, NO_USADO);
  EXPECT_EQ(m->rowCount(), asignaturas);
}

// The comment page holds what the data set's comment keeps: 1190 characters come back
// whole, one more is not taken.
TEST_F(VentanaDatos, ElComentarioGuardaSusMilCientoNoventaCaracteres) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabComent"));
  EXPECT_TRUE(Control<QPlainTextEdit>(v, "MemoComent")->toPlainText().startsWith("IES de ejemplo"));
  Control<QPlainTextEdit>(v, "MemoComent")->selectAll();
  // Typing 1190 'a' over the selected text fills the memo to its limit, so the following "b" must
  // be refused.
  Teclear(Control<QPlainTextEdit>(v, "MemoComent"), QString(1190, 'a'));
  Teclear(Control<QPlainTextEdit>(v, "MemoComent"), "b");
  EXPECT_EQ(Control<QPlainTextEdit>(v, "MemoComent")->toPlainText(), QString(1190, 'a'));
  // Leaving the page writes the memo into ComentarioDatos, and coming back reads it from there.
  Pagina(Control(v, "TabNomAsg"));
  EXPECT_EQ(std::string(ComentarioDatos), std::string(1190, 'a'));
  Pagina(Control(v, "TabComent"));
  EXPECT_EQ(Control<QPlainTextEdit>(v, "MemoComent")->toPlainText(), QString(1190, 'a'));
}

// A teacher's new abbreviation, typed and confirmed, reaches every line that named it, in
// the model and in the lines shown under the teacher.
TEST_F(VentanaDatos, UnaAbreviaturaNuevaLlegaALasLineas) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabProfes"));
  Pulsar(Control<NavegadorDatos>(v, "wwDBNavigator1"), BotonNavegador::Siguiente);
  // ACp1252 turns the shown abbreviation back into bytes so it can be compared with the PROF char
  // arrays.
  const std::string antes = ACp1252(Control<EditorCampo>(v, "wwDBEditAbrevProf")->text());
  int lineas = 0;
  for (int32_t i = 0; i < NumLineasAsig; ++i) lineas += antes == LineasAsig[i].PROF;
  // At least one line has to name the teacher, otherwise the rename would have nothing to change.
  ASSERT_GT(lineas, 0);
  Control<EditorCampo>(v, "wwDBEditAbrevProf")->selectAll();
  Teclear(Control<EditorCampo>(v, "wwDBEditAbrevProf"), "ZZZ");
  QTest::keyClick(Control<EditorCampo>(v, "wwDBEditAbrevProf"), Qt::Key_Return);
  int nuevas = 0, viejas = 0;
  for (int32_t i = 0; i < NumLineasAsig; ++i) {
    nuevas += std::string("ZZZ") == LineasAsig[i].PROF;
    viejas += antes == LineasAsig[i].PROF;
  }
  // Every line that named the old abbreviation now reads "ZZZ" and none keeps the old one, so the
  // rename reached all of them and no others.
  EXPECT_EQ(nuevas, lineas);
  EXPECT_EQ(viejas, 0);
  ModeloTabla* m = Control<RejillaDatos>(v, "DBGridAsigProf")->Modelo();
  // The teacher's grid still shows the same lines, now under the new abbreviation.
  EXPECT_EQ(m->rowCount(), lineas);
  EXPECT_EQ(m->index(0, m->IndiceColumna("PROF")).data().toString(), "ZZZ");
}
