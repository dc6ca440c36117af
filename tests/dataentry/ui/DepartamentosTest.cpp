// The department page over the example school, driven as a user would: a department chosen
// with the navigator, its lines gathered from the timetable's lines, switched on and made
// into lines again, typed into, exchanged with the companion planner and kept on saving.
#include <QLabel>
#include <QLocale>
#include <cstring>

#include "dataentry/ui/VentanaDatosPrueba.h"
#include "dataentry/IntercambioDepart.h"
#include "dataentry/TablasDepart.h"
#include "dataentry/ui/Prefer.h"
#include "platform/ui/DialogoBusqueda.h"
#include "platform/ui/ModeloTabla.h"
#include "shell/Modulo.h"
#include "support/Controles.h"

namespace fs = std::filesystem;

namespace {

class PaginaDepart : public VentanaDatos {
 protected:
  static void Clic(QPushButton* b) {
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
  }
  static void Carpeta(const fs::path& carpeta) {
    RespuestaDialogo r;
    r.boton = BotonOk;
    r.valor = carpeta.string();
    EncolarRespuesta(r);
  }
  static std::string UltimoMensaje() {
    for (auto it = PeticionesHechas().rbegin(); it != PeticionesHechas().rend(); ++it)
      if (it->tipo == TipoDialogo::Mensaje) return it->texto;
    return "";
  }
  // "Depart." on its first department, whose lines are gathered from the timetable's lines;
  // their grid.
  RejillaDatos* LineasReunidas() {
    Pagina(Control(MarcoDatos, "TabDepart"));
    Clic(Control<QPushButton>(MarcoDatos, "BReconstruirDepart"));
    return Control<RejillaDatos>(MarcoDatos, "DBGridAsigDepart");
  }
  static std::string Departamento() { return ACp1252(Control<QLabel>(MarcoDatos, "LDepartDepart2")->text()); }
  // The department lines of department `dep` in the model.
  static int LineasDe(const std::string& dep) {
    int n = 0;
    for (int s = 0; s < MaxLineasAsigDepart; ++s)
      n += LineasAsigDepart[s].Numero != NO_USADO && LeerCadena(LineasAsigDepart[s].DEPART) == dep;
    return n;
  }
  static int TeachersOf(const std::string& dep) {
    int n = 0;
    for (int p = 0; p < NumProfesores; ++p)
      n += Profesores[p].Numero != NO_USADO && LeerCadena(Profesores[p].DEPART) == dep;
    return n;
  }
};

}  // namespace

TEST_F(PaginaDepart, LinesGatheredSwitchedOnMadeIntoLinesTypedIntoAndSaved) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabDepart"));
  // The first real department is shown, with its teachers.
  const std::string primero = Departamento();
  EXPECT_NE(primero, "-");
  EXPECT_EQ(Control<QLabel>(v, "LNumProfDepart2")->text().toInt(), TeachersOf(primero));
  EXPECT_EQ(Control<RejillaDatos>(v, "DBGridProfesDepart")->Modelo()->rowCount(), TeachersOf(primero));
  QTest::mouseClick(Control<NavegadorDatos>(v, "wwDBNavigator4")->Boton(BotonNavegador::Siguiente), Qt::LeftButton);
  const std::string dep = Departamento();
  EXPECT_NE(dep, primero);
  EXPECT_EQ(Control<RejillaDatos>(v, "DBGridProfesDepart")->Modelo()->rowCount(), TeachersOf(dep));
  // The navigator's bookmark brings the department back from the last one.
  NavegadorDatos* nav = Control<NavegadorDatos>(v, "wwDBNavigator4");
  EXPECT_FALSE(nav->Boton(BotonNavegador::IrAMarca)->isEnabled()) << "no bookmark yet";
  QTest::mouseClick(nav->Boton(BotonNavegador::GuardarMarca), Qt::LeftButton);
  QTest::mouseClick(nav->Boton(BotonNavegador::Ultimo), Qt::LeftButton);
  EXPECT_NE(Departamento(), dep);
  QTest::mouseClick(nav->Boton(BotonNavegador::IrAMarca), Qt::LeftButton);
  EXPECT_EQ(Departamento(), dep);
  EXPECT_EQ(Control<RejillaDatos>(v, "DBGridProfesDepart")->Modelo()->rowCount(), TeachersOf(dep));

  // Gathered from the lines of the department's teachers, inactive; then all switched on.
  Clic(Control<QPushButton>(v, "BReconstruirDepart"));
  const int lineas = LineasDe(dep);
  ASSERT_GT(lineas, 0);
  ModeloTabla* m = Control<RejillaDatos>(v, "DBGridAsigDepart")->Modelo();
  EXPECT_EQ(m->rowCount(), lineas);
  EXPECT_EQ(m->Texto(0, m->IndiceColumna("N")), "1");
  EXPECT_GT(QLocale().toDouble(Control<QLabel>(v, "LTotalHorasDepart2")->text()), 0);
  Clic(Control<QPushButton>(v, "BMarcarDepart"));
  for (int s = 0; s < MaxLineasAsigDepart; ++s) {
    if (LineasAsigDepart[s].Numero != NO_USADO && LeerCadena(LineasAsigDepart[s].DEPART) == dep) {
      EXPECT_EQ(LineasAsigDepart[s].MARCA, 1);
    }
  }
  Capturar("departamento");

  // Made into lines again: the lines they came from, unchanged.
  const int32_t antes = NumLineasAsig;
  Clic(Control<QPushButton>(v, "BCrearAsignaturas"));
  EXPECT_EQ(UltimoMensaje(), "Proceso terminado");
  EXPECT_EQ(HayErrores, 0);
  EXPECT_EQ(NumLineasAsig, antes);

  // A value typed into the grid reaches its line at once.
  const int fila = 0;
  const int32_t id = std::atoi(DataMod->TablaAsigDepart.TextoVisible(fila, "ID").c_str());
  ASSERT_TRUE(m->setData(m->index(fila, m->IndiceColumna("SESI")), "21", Qt::EditRole));
  EXPECT_STREQ(LineasAsigDepart[id].SESI, "21");

  // Saved and opened again: the department's lines are there.
  MainForm->Item("MSalvarDatos")->trigger();
  Abrir("MAbrirDatos");
  EXPECT_EQ(LineasDe(dep), lineas);
  EXPECT_STREQ(LineasAsigDepart[id].SESI, "21");

  // A teacher of the line renamed on the teachers' page: the department's grid follows.
  v = MarcoDatos;
  const std::string viejo = LeerCadena(LineasAsigDepart[id].PR[0]);
  Pagina(Control(v, "TabProfes"));
  for (int i = 0; i < 80 && ACp1252(Control<EditorCampo>(v, "wwDBEditAbrevProf")->text()) != viejo; ++i)
    Pulsar(Control<NavegadorDatos>(v, "wwDBNavigator1"), BotonNavegador::Siguiente);
  ASSERT_EQ(ACp1252(Control<EditorCampo>(v, "wwDBEditAbrevProf")->text()), viejo);
  Control<EditorCampo>(v, "wwDBEditAbrevProf")->setFocus();
  Control<EditorCampo>(v, "wwDBEditAbrevProf")->selectAll();
  Teclear(Control<EditorCampo>(v, "wwDBEditAbrevProf"), "Z'Z");
  QTest::keyClick(Control<EditorCampo>(v, "wwDBEditAbrevProf"), Qt::Key_Return);
  ASSERT_TRUE(FormPref && FormPref->isVisible()) << "docked beside the teachers";
  Pagina(Control(v, "TabDepart"));
  EXPECT_TRUE(FormPref->isHidden()) << "the department page has no side window";
  Pulsar(Control<NavegadorDatos>(v, "wwDBNavigator4"), BotonNavegador::Siguiente);
  ASSERT_EQ(Departamento(), dep);
  Tabla& t = DataMod->TablaAsigDepart;
  int donde = -1;
  for (int f = 0; f < Control<RejillaDatos>(v, "DBGridAsigDepart")->Modelo()->rowCount(); ++f)
    if (std::atoi(t.TextoVisible(f, "ID").c_str()) == id) donde = f;
  ASSERT_GE(donde, 0);
  EXPECT_EQ(t.TextoVisible(donde, "PR1"), "Z'Z");
}

TEST_F(PaginaDepart, FoundByTheSearchExportedAndImportedBack) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabDepart"));
  // The navigator's search: typing part of a name chooses the department.
  QString titulo;
  InstalarEjecutorModal([&](QDialog& d) {
    auto* busqueda = qobject_cast<TDialogoBusqueda*>(&d);
    if (!busqueda) return 2;
    titulo = d.windowTitle();
    QTest::keyClicks(busqueda->EdBuscar, "mat");
    busqueda->BOK->click();
    return d.result();
  });
  QTest::mouseClick(Control<NavegadorDatos>(v, "wwDBNavigator4")->Boton(BotonNavegador::Buscar), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(titulo, "Buscar departamento");
  EXPECT_EQ(Departamento(), "Matem\xE1ticas");
  EXPECT_EQ(Control<RejillaDatos>(v, "DBGridProfesDepart")->Modelo()->rowCount(), TeachersOf("Matem\xE1ticas"));
  Clic(Control<QPushButton>(v, "BReconstruirDepart"));
  Clic(Control<QPushButton>(v, "BMarcarDepart"));

  // Out to a folder and back: the department's lines and teachers' grids as they were.
  const fs::path carpeta = carpeta_.ruta() / "planificacion";
  fs::create_directories(carpeta);
  Carpeta(carpeta);
  Clic(Control<QPushButton>(v, "BExportarDepart"));
  EXPECT_EQ(UltimoMensaje(), "Proceso terminado");
  EXPECT_TRUE(fs::exists(carpeta / "asigdeprof.dbf"));
  const std::vector<TLineaAsigDepart> lineas(LineasAsigDepart, LineasAsigDepart + MaxLineasAsigDepart);
  std::vector<std::string> cuadros;
  for (int p = 0; p < NumProfesores; ++p) cuadros.emplace_back(Profesores[p].Cuadro, CASILLAS_SEMANA);
  // A teacher of the department moved to another one meanwhile, its grid changed: the grid
  // the folder holds for it comes back all the same.
  int movido = 0;
  while (movido < NumProfesores && LeerCadena(Profesores[movido].DEPART) != "Matem\xE1ticas") ++movido;
  ASSERT_LT(movido, NumProfesores);
  PonerCadena(Profesores[movido].DEPART, "Lengua");
  Profesores[movido].Cuadro[0] = Profesores[movido].Cuadro[0] == 'x' ? '.' : 'x';
  Carpeta(carpeta);
  Clic(Control<QPushButton>(v, "BImportarDepart"));
  EXPECT_EQ(UltimoMensaje(), "Proceso terminado");
  for (int s = 0; s < MaxLineasAsigDepart; ++s)
    ASSERT_EQ(std::memcmp(&lineas[s], &LineasAsigDepart[s], sizeof lineas[s]), 0) << s;
  for (int p = 0; p < NumProfesores; ++p) EXPECT_EQ(std::string(Profesores[p].Cuadro, CASILLAS_SEMANA), cuadros[p]);
  // The import's dialog cancelled: nothing at all.
  LimpiarDialogos();
  Clic(Control<QPushButton>(v, "BImportarDepart"));
  EXPECT_EQ(UltimoMensaje(), "");
}

TEST_F(PaginaDepart, LinesSelectedOnTheLinesPageAreSentToTheDepartmentChosen) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  QApplication::setActiveWindow(MainForm);
  Pagina(Control(v, "TabAsig"));
  RejillaDatos* r = Control<RejillaDatos>(v, "DBGridAsig");
  ModeloTabla* m = r->Modelo();
  auto clic = [&](int fila, Qt::KeyboardModifiers teclas) {
    const QModelIndex i = m->index(fila, m->IndiceColumna("ASIG"));
    r->scrollTo(i);
    QTest::mouseClick(r->viewport(), Qt::LeftButton, teclas, r->visualRect(i).center());
    QApplication::processEvents();
  };
  clic(3, Qt::ControlModifier);
  clic(1, Qt::ControlModifier);
  ASSERT_EQ(r->Seleccion().size(), 2u);
  QAction* enviar = MainForm->Item("MEnviaraDepart");
  ASSERT_TRUE(enviar->isEnabled());
  std::vector<int32_t> ids;
  for (int fila : {3, 1}) ids.push_back(std::atoi(DataMod->TablaAsig.TextoVisible(fila, "ID").c_str()));
  const std::vector<TLineaAsigDepart> antes(LineasAsigDepart, LineasAsigDepart + MaxLineasAsigDepart);

  // The department search cancelled: nothing is sent.
  InstalarEjecutorModal([](QDialog& d) {
    if (auto* c = d.findChild<QPushButton*>("BCancelar")) c->click();
    return d.result();
  });
  enviar->trigger();
  QApplication::processEvents();
  for (int s = 0; s < MaxLineasAsigDepart; ++s)
    ASSERT_EQ(std::memcmp(&antes[s], &LineasAsigDepart[s], sizeof antes[s]), 0) << s;

  // A department chosen: each line selected is a group of a department line of it, with its
  // teacher, whatever department the teacher belongs to.
  const std::string dep = "Matem\xE1ticas";
  InstalarEjecutorModal([](QDialog& d) {
    auto* busqueda = qobject_cast<TDialogoBusqueda*>(&d);
    if (!busqueda) return 2;
    QTest::keyClicks(busqueda->EdBuscar, "mat");
    busqueda->BOK->click();
    return d.result();
  });
  enviar->trigger();
  QApplication::processEvents();
  for (int32_t id : ids) {
    const TLineaAsig& l = LineasAsig[id];
    SCOPED_TRACE(LeerCadena(l.ASIG) + " " + LeerCadena(l.GRUP));
    const TEntidad& g = Grupos[l.IdxGrupo];
    bool hallada = false;
    for (int s = 0; s < MaxLineasAsigDepart && !hallada; ++s) {
      const TLineaAsigDepart& d = LineasAsigDepart[s];
      hallada = d.Numero != NO_USADO && LeerCadena(d.DEPART) == dep && LeerCadena(d.ASIG) == LeerCadena(l.ASIG) &&
                LeerCadena(d.NIVEL) == LeerCadena(g.NIVEL) && LeerCadena(d.CURSO) == LeerCadena(g.CURSO) &&
                LeerCadena(d.SESI) == LeerCadena(l.SESI) &&
                LeerCadena(d.GRUPOS).find(LeerCadena(g.GRUPO)) != std::string::npos;
      if (hallada) {
        EXPECT_EQ(d.MARCA, 0) << "sent lines start inactive";
        const std::string profes = LeerCadena(d.PR1) + LeerCadena(d.PR2) + LeerCadena(d.PR3);
        EXPECT_NE(profes.find(LeerCadena(l.PROF)), std::string::npos);
      }
    }
    EXPECT_TRUE(hallada);
  }
  // The department page opens on its first department; found again, it shows them.
  Pagina(Control(v, "TabDepart"));
  QTest::mouseClick(Control<NavegadorDatos>(v, "wwDBNavigator4")->Boton(BotonNavegador::Buscar), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(Departamento(), dep);
  EXPECT_EQ(Control<RejillaDatos>(v, "DBGridAsigDepart")->Modelo()->rowCount(), LineasDe(dep));
  Capturar("enviadas");
}

// The type of a department line is chosen from " ", "G" and "B", nothing else; the choice
// reaches the line at once.
TEST_F(PaginaDepart, TypeOfALineIsChosenFromBlankGAndB) {
  Abrir("MAbrirDatos0");
  RejillaDatos* r = LineasReunidas();
  ModeloTabla* m = r->Modelo();
  ASSERT_GT(m->rowCount(), 0);
  const int32_t id = std::atoi(DataMod->TablaAsigDepart.TextoVisible(0, "ID").c_str());
  const QModelIndex celda = m->index(0, m->IndiceColumna("TIPO"));
  auto elegir = [&](Qt::Key tecla) {
    r->setFocus();
    r->setCurrentIndex(celda);
    QTest::keyClick(r, Qt::Key_F2);
    auto* combo = qobject_cast<QComboBox*>(r->indexWidget(celda));
    EXPECT_NE(combo, nullptr);
    if (!combo) return;
    EXPECT_FALSE(combo->isEditable()) << "no other value can be typed";
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), " ");
    EXPECT_EQ(combo->itemText(1), "G");
    EXPECT_EQ(combo->itemText(2), "B");
    QTest::keyClick(combo, tecla);
    QTest::keyClick(combo, Qt::Key_Return);
    QApplication::processEvents();
  };
  elegir(Qt::Key_B);
  EXPECT_EQ(LineasAsigDepart[id].TIPO, 'B');
  EXPECT_EQ(m->Texto(0, m->IndiceColumna("TIPO")), "B");
  elegir(Qt::Key_G);
  EXPECT_EQ(LineasAsigDepart[id].TIPO, 'G');
  elegir(Qt::Key_Home);  // the blank, first in the list
  EXPECT_EQ(LineasAsigDepart[id].TIPO, '\0');
}

// Two departments' lines gathered, the first department shown again: a click on the title
// "Curso" orders its lines by course, numbers them 1, 2, 3 ... and each line takes its new
// number; the other department's lines stay in the data set.
TEST_F(PaginaDepart, ASortByATitleGivesTheLinesTheirNewNumbers) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabDepart"));
  NavegadorDatos* nav = Control<NavegadorDatos>(v, "wwDBNavigator4");
  const std::string primero = Departamento();
  Clic(Control<QPushButton>(v, "BReconstruirDepart"));
  QTest::mouseClick(nav->Boton(BotonNavegador::Siguiente), Qt::LeftButton);
  const std::string segundo = Departamento();
  Clic(Control<QPushButton>(v, "BReconstruirDepart"));
  const int delSegundo = LineasDe(segundo);
  ASSERT_GT(delSegundo, 0);
  int32_t ultimoDelSegundo = -1;
  for (int s = 0; s < MaxLineasAsigDepart; ++s)
    if (LineasAsigDepart[s].Numero != NO_USADO && LeerCadena(LineasAsigDepart[s].DEPART) == segundo) ultimoDelSegundo = s;
  QTest::mouseClick(nav->Boton(BotonNavegador::Anterior), Qt::LeftButton);
  ASSERT_EQ(Departamento(), primero);
  RejillaDatos* r = Control<RejillaDatos>(v, "DBGridAsigDepart");
  ModeloTabla* m = r->Modelo();
  ASSERT_GT(m->rowCount(), 2);
  PulsarTitulo(r, "CURSO");
  EXPECT_EQ(IndiceAsigDepart, "CURSO");
  const int c = m->IndiceColumna("CURSO");
  Tabla& t = DataMod->TablaAsigDepart;
  for (int f = 0; f < m->rowCount(); ++f) {
    if (f > 0) {
      EXPECT_LE(m->Texto(f - 1, c), m->Texto(f, c));
    }
    EXPECT_EQ(m->Texto(f, m->IndiceColumna("N")), std::to_string(f + 1));
    const int32_t id = std::atoi(t.TextoVisible(f, "ID").c_str());
    EXPECT_EQ(NumeroLineaDepart(id), f + 1) << "row " << f;
  }
  EXPECT_EQ(LineasDe(segundo), delSegundo);
  EXPECT_GT(NumLineasAsigDepart, ultimoDelSegundo);
}

// A line inserted among a department's lines takes the number of the row it went in at; the
// page left, the line keeps that number in the data set while the table numbers its rows
// 1, 2, 3 ... again in the order of the subjects.
TEST_F(PaginaDepart, LeavingThePageReadsTheLinesBeforeNumberingThem) {
  Abrir("MAbrirDatos0");
  RejillaDatos* r = LineasReunidas();
  ModeloTabla* m = r->Modelo();
  ASSERT_GT(m->rowCount(), 2);
  ClicEnCelda(r, m->index(2, m->IndiceColumna("NHORAS")));
  QTest::keyClick(r, Qt::Key_Insert);
  QApplication::processEvents();
  ASSERT_TRUE(m->setData(m->index(m->FilaActual(), m->IndiceColumna("ASIG")), "ANA", Qt::EditRole));
  Tabla& t = DataMod->TablaAsigDepart;
  const int32_t id = t.Campo("ID").Entero();
  const int32_t n = t.Campo("N").Entero();
  ASSERT_EQ(t.Campo("ASIG").Texto(), "ANA");
  Pagina(Control(MarcoDatos, "TabGrupos"));
  EXPECT_EQ(NumeroLineaDepart(id), n);
  int32_t numeroEnTabla = 0;
  t.Abrir();
  t.Filtrar(false);
  for (t.Primero(); !t.Eof(); t.Siguiente())
    if (t.Campo("ID").Entero() == id) numeroEnTabla = t.Campo("N").Entero();
  EXPECT_GT(numeroEnTabla, 0);
  EXPECT_NE(numeroEnTabla, n) << "numbered again in the order of the subjects";
}
