// The pages of lines of the data-entry window, driven as a user would: the lines page and
// its filter combos, the lines under a teacher, room and connection, the teacher lines, and
// a school entered from nothing through the real pages, generated, saved and opened again.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>

#include "dataentry/ui/VentanaDatosPrueba.h"

#include "dataentry/ui/ParaGen.h"
#include "model/Busquedas.h"
#include "model/Claves.h"
#include "platform/Tabla.h"
#include "platform/ui/ModeloTabla.h"
#include "platform/ui/RejillaDatos.h"
#include "shell/Modulo.h"
#include "solutions/ui/soluc.h"
#include "support/Controles.h"
#include "support/GenerarDesdeMenu.h"

namespace {

class VentanaLineas : public VentanaDatos {
 protected:
  static QString Celda(RejillaDatos* r, int fila, const char* campo) {
    ModeloTabla* m = r->Modelo();
    return m->index(fila, m->IndiceColumna(campo)).data().toString();
  }
  static int LineasEnUso() {
    int n = 0;
    for (int i = 0; i < NumLineasAsig; ++i) n += LineasAsig[i].Numero != NO_USADO;
    return n;
  }
  static int LineasDe(const char* grupo) {
    int n = 0;
    for (int i = 0; i < NumLineasAsig; ++i) n += LineasAsig[i].Numero != NO_USADO && LeerCadena(LineasAsig[i].GRUP) == grupo;
    return n;
  }
};

}  // namespace

TEST_F(VentanaLineas, LaPaginaDeLineasFiltraYLoTecleadoLlegaAlModelo) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabAsig"));
  RejillaDatos* r = Control<RejillaDatos>(v, "DBGridAsig");
  EXPECT_EQ(r->Modelo()->rowCount(), LineasEnUso());
  EXPECT_GT(Control<QComboBox>(v, "CBGrupFiltro")->count(), NumGrupos);  // an empty item, then every group
  EXPECT_EQ(Control<QComboBox>(v, "CBConexFiltro")->itemText(1).size(), 3);
  Capturar("lineas");

  // A group typed into its combo: only its lines, numbered as shown.
  Control<QComboBox>(v, "CBGrupFiltro")->setFocus();
  Teclear(Control<QComboBox>(v, "CBGrupFiltro")->lineEdit(), "1A");
  const int delGrupo = LineasDe("1A");
  ASSERT_GT(delGrupo, 3);
  ASSERT_EQ(r->Modelo()->rowCount(), delGrupo);
  for (int f = 0; f < delGrupo; ++f) {
    EXPECT_EQ(Celda(r, f, "GRUP"), "1A");
    EXPECT_EQ(Celda(r, f, "N"), QString::number(f + 1));
  }
  Capturar("lineas-filtro");

  // The pupils of the first line typed in: the model has them at once; a letter does not go in.
  const int32_t id = DataMod->TablaAsig.Campo("ID").Entero();
  ModificacionDatos = 0;
  ASSERT_NE(LineasAsig[id].NALUM, 27);
  TeclearCelda(r, 0, "NALUM", "2x7");
  EXPECT_EQ(LineasAsig[id].NALUM, 27);
  EXPECT_EQ(Celda(r, 0, "NALUM"), "27");
  EXPECT_EQ(ModificacionDatos, 1);

  // Back to every line when the combo is emptied; the texts stay when the page is left.
  Control<QComboBox>(v, "CBGrupFiltro")->setEditText("");
  EXPECT_EQ(r->Modelo()->rowCount(), LineasEnUso());
  Control<QComboBox>(v, "CBGrupFiltro")->setEditText("1B");
  Pagina(Control(v, "TabNomAsg"));
  Pagina(Control(v, "TabAsig"));
  EXPECT_EQ(Control<QComboBox>(v, "CBGrupFiltro")->currentText(), "1B");
  EXPECT_EQ(r->Modelo()->rowCount(), LineasDe("1B"));
}

// A teacher renamed in its record panel: every line, teacher line and the lines view follow
// the new abbreviation, quote and all.
TEST_F(VentanaLineas, UnProfesorRenombradoLlegaASusLineasYASuVista) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabProfes"));
  for (int i = 0; i < 80 && Control<EditorCampo>(v, "wwDBEditAbrevProf")->text() != "LGR"; ++i) Pulsar(Control<NavegadorDatos>(v, "wwDBNavigator1"), BotonNavegador::Siguiente);
  ASSERT_EQ(Control<EditorCampo>(v, "wwDBEditAbrevProf")->text(), "LGR");
  const int32_t prof = Registro(Profesores, NumProfesores, "LGR");
  int suyas = 0, ranuras = 0;
  for (int i = 0; i < NumLineasAsig; ++i) suyas += LineasAsig[i].Numero != NO_USADO && LineasAsig[i].IdxProf == prof;
  for (int i = 0; i < NumLineasAsigProf; ++i)
    for (int k = 0; k < MAX_PROF_LINEA; ++k) ranuras += LineasAsigProf[i].Numero != NO_USADO && LeerCadena(LineasAsigProf[i].PR[k]) == "LGR";
  ASSERT_GT(suyas, 2);
  EXPECT_EQ(Control<RejillaDatos>(v, "DBGridAsigProf")->Modelo()->rowCount(), suyas);
  EXPECT_EQ(Control<QListWidget>(v, "LBAsigProf")->count(), ranuras);

  Control<EditorCampo>(v, "wwDBEditAbrevProf")->setFocus();
  Control<EditorCampo>(v, "wwDBEditAbrevProf")->selectAll();
  Teclear(Control<EditorCampo>(v, "wwDBEditAbrevProf"), "O'J");
  QTest::keyClick(Control<EditorCampo>(v, "wwDBEditAbrevProf"), Qt::Key_Return);
  EXPECT_STREQ(Profesores[prof].ABREV, "O'J");
  int ahora = 0, viejas = 0;
  for (int i = 0; i < NumLineasAsig; ++i) {
    if (LineasAsig[i].Numero == NO_USADO) continue;
    ahora += LeerCadena(LineasAsig[i].PROF) == "O'J";
    viejas += LeerCadena(LineasAsig[i].PROF) == "LGR";
  }
  EXPECT_EQ(ahora, suyas);
  EXPECT_EQ(viejas, 0);
  RejillaDatos* r = Control<RejillaDatos>(v, "DBGridAsigProf");
  ASSERT_EQ(r->Modelo()->rowCount(), suyas);
  for (int f = 0; f < suyas; ++f) EXPECT_EQ(Celda(r, f, "PROF"), "O'J");
  EXPECT_EQ(Control<QListWidget>(v, "LBAsigProf")->count(), ranuras);
  Capturar("profes-renombrado");

  // On the lines page the filter by that teacher finds them too.
  Pagina(Control(v, "TabAsig"));
  Control<QComboBox>(v, "CBProfFiltro")->setEditText("O'J");
  EXPECT_EQ(Control<RejillaDatos>(v, "DBGridAsig")->Modelo()->rowCount(), suyas);
}

// The connections page shows the lines of the connection its navigator stands on.
TEST_F(VentanaLineas, LaPaginaDeConexionesMuestraLasLineasDeCadaConexion) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabConex"));
  auto deConexion = [](int n) {
    int r = 0;
    for (int i = 0; i < NumLineasAsig; ++i) r += LineasAsig[i].Numero != NO_USADO && LineasAsig[i].NCON == n;
    return r;
  };
  ASSERT_EQ(Control<EditorCampo>(v, "wwDBEditNumConex")->text(), "001");
  RejillaDatos* r = Control<RejillaDatos>(v, "DBGridConex");
  EXPECT_EQ(r->Modelo()->rowCount(), deConexion(1));
  for (int f = 0; f < r->Modelo()->rowCount(); ++f) EXPECT_EQ(Celda(r, f, "NCON"), "001");
  Pulsar(Control<NavegadorDatos>(v, "wwDBNavigatorConex"), BotonNavegador::Siguiente);
  EXPECT_EQ(Control<EditorCampo>(v, "wwDBEditNumConex")->text(), "002");
  EXPECT_EQ(r->Modelo()->rowCount(), deConexion(2));
  Capturar("conex");
  // Its lines are of several groups: the subject look-up lists every subject name and offers
  // no narrowing to a group's level.
  const QModelIndex asig = r->Modelo()->index(0, r->Modelo()->IndiceColumna("ASIG"));
  r->setCurrentIndex(asig);
  r->setFocus();
  r->edit(asig);
  auto* combo = r->findChild<QComboBox*>("ComboBusqueda");
  ASSERT_TRUE(combo);
  combo->showPopup();
  EXPECT_TRUE(combo->findChildren<QToolButton*>("BotonBusqueda").empty());
  EXPECT_EQ(combo->count(), DataMod->TablaNomAsgList.NumeroRegistros());
  QTest::keyClick(combo, Qt::Key_Escape);
}

// A line typed into the lines page and left on its row: a layout button posts it, and the
// model has it at once.
TEST_F(VentanaLineas, UnBotonDeDisenoGuardaLaLineaTecleada) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabAsig"));
  RejillaDatos* r = Control<RejillaDatos>(v, "DBGridAsig");
  const int antes = LineasEnUso();
  ASSERT_EQ(r->Modelo()->rowCount(), antes);
  const std::string asig = LeerCadena(LineasAsig[0].ASIG), prof = LeerCadena(LineasAsig[0].PROF);
  auto tecleadas = [&] {
    int n = 0;
    for (int i = 0; i < NumLineasAsig; ++i) {
      const TLineaAsig& l = LineasAsig[i];
      n += l.Numero != NO_USADO && LeerCadena(l.ASIG) == asig && LeerCadena(l.GRUP) == "1A" &&
           LeerCadena(l.PROF) == prof && LeerCadena(l.SESI) == "1";
    }
    return n;
  };
  const int iguales = tecleadas();
  r->setFocus();
  QTest::keyClick(r, Qt::Key_Insert);
  Fila(r, {{"ASIG", asig.c_str()}, {"GRUP", "1A"}, {"PROF", prof.c_str()}, {"NHORAS", "1"}, {"SESI", "1"}}, false);
  ASSERT_EQ(DataMod->TablaAsig.Estado(), EstadoTabla::Insertando);
  QTest::mouseClick(MainForm->findChild<QToolButton*>("SBLayout2"), Qt::LeftButton);
  EXPECT_EQ(DataMod->TablaAsig.Estado(), EstadoTabla::Navegando);
  EXPECT_EQ(LineasEnUso(), antes + 1);
  EXPECT_EQ(tecleadas(), iguales + 1);
  EXPECT_EQ(r->Modelo()->rowCount(), antes + 1);
}

namespace {

// A school typed in from nothing.
class EscuelaNueva : public VentanaLineas {
 protected:
  // The texts of every line in use, in line order, as a file keeps them.
  static std::vector<std::string> Lineas() {
    std::vector<std::string> r;
    for (int i = 0; i < NumLineasAsig; ++i) {
      const TLineaAsig& l = LineasAsig[i];
      if (l.Numero == NO_USADO) continue;
      r.push_back(LeerCadena(l.ASIG) + "|" + LeerCadena(l.GRUP) + "|" + LeerCadena(l.PROF) + "|" + LeerCadena(l.AULA0) +
                  "|" + LeerCadena(l.NHORAS) + "|" + LeerCadena(l.SESI) + "|" + std::to_string(l.NCON) + "|" +
                  LeerCadena(l.SESICON));
    }
    return r;
  }
  static std::vector<int32_t> Posiciones() {
    std::vector<int32_t> r;
    for (int i = 0; i <= UltimaSesion; ++i) r.push_back(Sesiones[i].Posicion);
    return r;
  }
};

}  // namespace

// Subjects, teachers, groups, rooms and lines (two optional subjects taught at once in a
// connection) entered through the real pages; checked, generated into a complete timetable,
// saved under a name and opened again unchanged.
TEST_F(EscuelaNueva, SeTecleaSeGeneraSeGuardaYSeReabreIgual) {
  ParametrosEscuelaPequena();
  MainForm->FileNew();
  InstalarEjecutorModal(nullptr);
  ASSERT_TRUE(MarcoDatos);
  TMarcoDatos* v = MarcoDatos;
  ASSERT_EQ(HorasDia, 4);

  // Subject names: the page starts on a new row.
  ASSERT_EQ(Control<RejillaDatos>(v, "DBGridNomAsg")->Modelo()->rowCount(), 1);
  TeclearAsignaturas(v);
  EXPECT_EQ(NumNomAsig, 4);
  // Each row shows once, the one still being typed last, below the row the cursor left.
  ASSERT_EQ(DataMod->TablaNomAsg.Estado(), EstadoTabla::Insertando);
  ASSERT_EQ(Control<RejillaDatos>(v, "DBGridNomAsg")->Modelo()->rowCount(), 4);
  const char* abreviaturas[] = {"MAT", "LEN", "FRA", "ALE"};
  for (int f = 0; f < 4; ++f) {
    EXPECT_EQ(Celda(Control<RejillaDatos>(v, "DBGridNomAsg"), f, "ABREV"), abreviaturas[f]) << f;
    EXPECT_EQ(Celda(Control<RejillaDatos>(v, "DBGridNomAsg"), f, "N"), QString::number(f + 1)) << f;
  }
  EXPECT_EQ(DesdeCp1252(NomAsigs[2].NOMBRE), QString::fromUtf8("Francés"));

  Pagina(Control(v, "TabProfes"));
  TeclearProfesores(v);
  Pagina(Control(v, "TabGrupos"));
  TeclearGrupos(v);
  Pagina(Control(v, "TabAulas"));
  TeclearAulas(v);
  Pagina(Control(v, "TabNomAsg"));
  EXPECT_EQ(HayErrores, 0) << (FilasErrores().empty() ? "" : FilasErrores().back().Texto);
  EXPECT_EQ(NumProfesores, 4);
  EXPECT_EQ(NumGrupos, 2);
  EXPECT_EQ(NumAulas, 3);
  EXPECT_STREQ(Aulas[2].ABREV, "A3");

  // The lines: French and German of group 1A in connection 1, at the same time.
  Pagina(Control(v, "TabAsig"));
  ASSERT_EQ(Control<RejillaDatos>(v, "DBGridAsig")->Modelo()->rowCount(), 1) << "the page starts on a new line";
  TeclearLineas(v);
  Capturar("escuela-lineas");
  // Leaving the page commits it: no finding, and the connection's number kept as three digits.
  Pagina(Control(v, "TabNomAsg"));
  EXPECT_EQ(HayErrores, 0) << (FilasErrores().empty() ? "" : FilasErrores().back().Texto);
  const std::vector<std::string> tecleadas = Lineas();
  ASSERT_EQ(tecleadas.size(), 6u);
  EXPECT_EQ(tecleadas[4], "FRA|1A|PFRA|A1|2|11|1|11");
  EXPECT_EQ(tecleadas[5], "ALE|1A|PALE|A3|2|11|1|11");
  Pagina(Control(v, "TabConex"));
  EXPECT_EQ(Control<EditorCampo>(v, "wwDBEditNumConex")->text(), "001");
  EXPECT_EQ(Control<RejillaDatos>(v, "DBGridConex")->Modelo()->rowCount(), 2);

  // The checks and the generation from the menu: every session placed.
  EncolarBoton(BotonSi);  // "¿ HACER COMPROBACIONES ?"
  GenerarDesdeMenu(MainForm->Item("MPonerTodas"));
  const auto [sesiones, colocadas] = SesionesYColocadas();
  EXPECT_EQ(sesiones, kSesionesEscuelaPequena);
  EXPECT_EQ(colocadas, sesiones);
  // The two optional subjects share their hours.
  std::vector<int32_t> fra, ale;
  for (int32_t i = 0; i <= UltimaSesion; ++i) {
    if (!LineaReal(Sesiones[i])) continue;
    if (LeerCadena(LineasAsig[Sesiones[i].Linea].ASIG) == "FRA") fra.push_back(Sesiones[i].Posicion);
    if (LeerCadena(LineasAsig[Sesiones[i].Linea].ASIG) == "ALE") ale.push_back(Sesiones[i].Posicion);
  }
  std::sort(fra.begin(), fra.end());
  std::sort(ale.begin(), ale.end());
  EXPECT_EQ(fra, ale);
  const std::vector<int32_t> posiciones = Posiciones();

  // Saved under a name, opened again: the same lines and the same timetable.
  const std::string centro = carpeta_.str() + "/nueva.dat";
  RespuestaDialogo guardar;
  guardar.boton = BotonOk;
  guardar.valor = centro;
  LimpiarDialogos();
  EncolarRespuesta(guardar);
  MainForm->Item("MSalvarDatos")->trigger();
  ASSERT_TRUE(std::filesystem::exists(carpeta_.str() + "/nueva.DAT"));
  EXPECT_EQ(ModificacionDatos, 0);
  RespuestaDialogo abrir;
  abrir.boton = BotonOk;
  abrir.valor = carpeta_.str() + "/nueva.DAT";
  EncolarRespuesta(abrir);
  MainForm->Item("MAbrirDatos")->trigger();
  EXPECT_EQ(Lineas(), tecleadas);
  EXPECT_EQ(Posiciones(), posiciones);
  EXPECT_EQ(NumNomAsig, 4);
  EXPECT_STREQ(Profesores[3].ABREV, "PALE");
  ASSERT_TRUE(MarcoDatos);
  Pagina(Control(MarcoDatos, "TabAsig"));
  EXPECT_EQ(Control<RejillaDatos>(MarcoDatos, "DBGridAsig")->Modelo()->rowCount(), 6);
}

// The new row a new data set starts on stays through every layout button, to be typed in.
TEST_F(EscuelaNueva, LaFilaNuevaSigueTrasLosBotonesDeDiseno) {
  ParametrosEscuelaPequena();
  MainForm->FileNew();
  InstalarEjecutorModal(nullptr);
  ASSERT_TRUE(MarcoDatos);
  RejillaDatos* r = Control<RejillaDatos>(MarcoDatos, "DBGridNomAsg");
  for (const char* boton : {"SBLayout2", "SBLayout3", "SBLayout1"}) {
    auto* b = MainForm->findChild<QToolButton*>(boton);
    ASSERT_TRUE(b && b->isEnabled()) << boton;
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(r->Modelo()->rowCount(), 1) << boton;
    EXPECT_EQ(DataMod->TablaNomAsg.Estado(), EstadoTabla::Insertando) << boton;
  }
  TeclearCelda(r, 0, "ABREV", "MAT");
  EXPECT_EQ(NumNomAsig, 1);
  EXPECT_STREQ(NomAsigs[0].ABREV, "MAT");
}

// With "Sincro" ticked, stepping through the teachers shows each one's timetable below.
TEST_F(VentanaLineas, ConSincroElHorarioSigueAlProfesor) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  ASSERT_TRUE(MarcoSoluc);
  MarcoSoluc->PageControl->setCurrentWidget(MarcoSoluc->TabProfe);
  MainForm->CBSincro->setChecked(true);
  Pagina(Control(v, "TabProfes"));
  Pulsar(Control<NavegadorDatos>(v, "wwDBNavigator1"), BotonNavegador::Siguiente);
  Pulsar(Control<NavegadorDatos>(v, "wwDBNavigator1"), BotonNavegador::Siguiente);
  EXPECT_EQ(MarcoSoluc->EntidadActual, Registro(Profesores, NumProfesores, Control<EditorCampo>(v, "wwDBEditAbrevProf")->text()));
  MainForm->CBSincro->setChecked(false);
  Pulsar(Control<NavegadorDatos>(v, "wwDBNavigator1"), BotonNavegador::Siguiente);
  EXPECT_NE(MarcoSoluc->EntidadActual, Registro(Profesores, NumProfesores, Control<EditorCampo>(v, "wwDBEditAbrevProf")->text()));
}

// "Asig. de prof.": a teacher given groups of a shared subject there reaches the model at
// once, and its page lists the share under its lines.
TEST_F(VentanaLineas, LasAsignaturasDeProfesorSeTecleanYSeResumen) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  ASSERT_TRUE(ProfIndet) << "the example school leaves teachers open";
  Pagina(Control(v, "TabAsigProf"));
  RejillaDatos* r = Control<RejillaDatos>(v, "DBGridAsigDeProf");
  int enUso = 0;
  for (int i = 0; i < NumLineasAsigProf; ++i) enUso += LineasAsigProf[i].Numero != NO_USADO;
  ASSERT_GT(enUso, 0);
  EXPECT_EQ(r->Modelo()->rowCount(), enUso);
  const int32_t id = DataMod->TablaAsigProf.Campo("ID").Entero();
  TeclearCelda(r, 0, "PR1", "RMM");
  TeclearCelda(r, 0, "NGR1", "2");
  const TLineaAsigProf& e = LineasAsigProf[id];
  EXPECT_STREQ(e.PR1, "RMM");
  EXPECT_EQ(e.IdxProf[0], Registro(Profesores, NumProfesores, "RMM"));
  EXPECT_EQ(e.NGR1, 2);
  Capturar("asigprof");

  Pagina(Control(v, "TabProfes"));
  for (int i = 0; i < 80 && Control<EditorCampo>(v, "wwDBEditAbrevProf")->text() != "RMM"; ++i) Pulsar(Control<NavegadorDatos>(v, "wwDBNavigator1"), BotonNavegador::Siguiente);
  ASSERT_EQ(Control<EditorCampo>(v, "wwDBEditAbrevProf")->text(), "RMM");
  ASSERT_GE(Control<QListWidget>(v, "LBAsigProf")->count(), 1);
  EXPECT_TRUE(Control<QListWidget>(v, "LBAsigProf")->item(0)->text().startsWith(QString("2 grups de ") + DesdeCp1252(e.ASIG)));
}
