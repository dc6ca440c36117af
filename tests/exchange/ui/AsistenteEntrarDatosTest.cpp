// The data-entry wizard over the real main window: a school typed in from an empty program
// step by step and generated; the steps, their bounds and their language; the bar dragged
// against the screen's edges.
//
// Pictures of the steps (the wizard and the main window under it):
//   VANTOREL_CAPTURA_DATOS=/tmp/asistente- gui_tests --gtest_filter='AsistenteDatos.*'
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <fstream>

#include "dataentry/ui/VentanaDatosPrueba.h"
#include "exchange/ui/AsistenteEntrarDatos.h"
#include "model/Traduccion.h"
#include "support/Controles.h"

namespace {

class AsistenteDatos : public VentanaDatos {
 protected:
  static TFormAsistenteEntrarDatos& Asistente() { return *FormAsistenteEntrarDatos; }
  static void Pulsar(QPushButton* b) {
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
  }
  // The pages of the data-entry window the user can reach.
  static std::vector<QWidget*> PaginasVisibles() {
    std::vector<QWidget*> r;
    QTabWidget* p = Control<QTabWidget>(MarcoDatos, "PageControl");
    for (int i = 0; i < p->count(); ++i)
      if (p->isTabVisible(i)) r.push_back(p->widget(i));
    return r;
  }
  static bool MenuVisible() { return MainForm->menuWidget() && !MainForm->menuWidget()->isHidden(); }
  // The wizard and the main window under it, as the user sees them.
  static void CapturarPaso(const char* nombre) {
    Capturar(nombre);
    if (const char* prefijo = std::getenv("VANTOREL_CAPTURA_DATOS"))
      Asistente().grab().save(QString::fromLocal8Bit(prefijo) + nombre + "-asistente.png");
  }
};

}  // namespace

// "Entrada de datos" of the start menu on an empty program: each step shows only its page,
// where the school is typed in; after Cerrar the window is whole again and the school
// generates into a complete timetable.
TEST_F(AsistenteDatos, DiezPasosTecleadosYUnHorarioCompleto) {
  ParametrosEscuelaPequena();
  MainForm->Item("MAsistenteEntrarDatos1")->trigger();
  InstalarEjecutorModal(nullptr);
  ASSERT_TRUE(MarcoDatos);
  ASSERT_TRUE(FormAsistenteEntrarDatos);
  ASSERT_EQ(HorasDia, 4);
  TMarcoDatos* v = MarcoDatos;
  TFormAsistenteEntrarDatos& a = Asistente();
  EXPECT_TRUE(a.isVisible());
  EXPECT_FALSE(a.isModal());
  EXPECT_FALSE(MenuVisible());
  EXPECT_TRUE(MainForm->SpeedBarInicio->isHidden());
  EXPECT_EQ(MainForm->PanelSol->height(), 0);  // "Ver solo Datos"

  // 1: the subjects' names.
  EXPECT_EQ(a.Paso, 1);
  EXPECT_EQ(PaginasVisibles(), std::vector<QWidget*>{Control(v, "TabNomAsg")});
  EXPECT_EQ(a.LTexto->text(),
            QString::fromUtf8("Escriba las abreviaturas y los nombres de todas las asignaturas que vaya a usar."));
  TeclearAsignaturas(v);
  CapturarPaso("1");

  // 2 to 4: teachers, groups and rooms, each on the only page shown.
  Pulsar(a.BSiguiente);
  EXPECT_EQ(NumNomAsig, 4) << "the names were committed with their page";
  EXPECT_EQ(PaginasVisibles(), std::vector<QWidget*>{Control(v, "TabProfes")});
  TeclearProfesores(v);
  CapturarPaso("2");
  Pulsar(a.BSiguiente);
  EXPECT_EQ(PaginasVisibles(), std::vector<QWidget*>{Control(v, "TabGrupos")});
  TeclearGrupos(v);
  Pulsar(a.BSiguiente);
  EXPECT_EQ(PaginasVisibles(), std::vector<QWidget*>{Control(v, "TabAulas")});
  TeclearAulas(v);

  // 5: the departments' page, which this school leaves empty.
  Pulsar(a.BSiguiente);
  EXPECT_EQ(PaginasVisibles(), std::vector<QWidget*>{Control(v, "TabDepart")});
  EXPECT_EQ(NumProfesores, 4);
  EXPECT_EQ(NumGrupos, 2);
  EXPECT_EQ(NumAulas, 3);
  CapturarPaso("5");

  // 6: the lines, French and German of group 1A taught at once in connection 1.
  Pulsar(a.BSiguiente);
  EXPECT_EQ(PaginasVisibles(), std::vector<QWidget*>{Control(v, "TabAsig")});
  TeclearLineas(v);
  CapturarPaso("6");

  // 7: the connection just made, with its two lines.
  Pulsar(a.BSiguiente);
  EXPECT_EQ(PaginasVisibles(), std::vector<QWidget*>{Control(v, "TabConex")});
  EXPECT_EQ(a.LTexto->text(), "Revise las conexiones.");
  EXPECT_EQ(Control<EditorCampo>(v, "wwDBEditNumConex")->text(), "001");
  EXPECT_EQ(Control<RejillaDatos>(v, "DBGridConex")->Modelo()->rowCount(), 2);
  CapturarPaso("7");

  // 8 to 10: back on the teachers', groups' and rooms' pages, each record with its lines.
  struct Revision {
    QWidget* pagina;
    EditorCampo* abrev;
    RejillaDatos* lineas;
    std::string (*campo)(const TLineaAsig&);
  };
  const Revision revisiones[] = {
      {Control(v, "TabProfes"), Control<EditorCampo>(v, "wwDBEditAbrevProf"), Control<RejillaDatos>(v, "DBGridAsigProf"), [](const TLineaAsig& l) { return LeerCadena(l.PROF); }},
      {Control(v, "TabGrupos"), Control<EditorCampo>(v, "wwDBEditAbrevGrup"), Control<RejillaDatos>(v, "DBGridAsigGrup"), [](const TLineaAsig& l) { return LeerCadena(l.GRUP); }},
      {Control(v, "TabAulas"), Control<EditorCampo>(v, "wwDBEditAbrevAula"), Control<RejillaDatos>(v, "DBGridAsigAula"), [](const TLineaAsig& l) { return LeerCadena(l.AULA0); }},
  };
  for (const Revision& r : revisiones) {
    Pulsar(a.BSiguiente);
    EXPECT_EQ(PaginasVisibles(), std::vector<QWidget*>{r.pagina}) << a.Paso;
    EXPECT_EQ(Control<QTabWidget>(v, "PageControl")->currentWidget(), r.pagina);
    const std::string abrev = ACp1252(r.abrev->text());
    int suyas = 0;
    for (int i = 0; i < NumLineasAsig; ++i) suyas += LineasAsig[i].Numero != NO_USADO && r.campo(LineasAsig[i]) == abrev;
    EXPECT_GT(suyas, 0) << abrev;
    EXPECT_EQ(r.lineas->Modelo()->rowCount(), suyas) << abrev;
  }
  EXPECT_EQ(a.Paso, 10);
  EXPECT_TRUE(a.LTexto->text().startsWith("Revise las horas de todas las aulas"));
  CapturarPaso("10");
  EXPECT_EQ(HayErrores, 0) << (FilasErrores().empty() ? "" : FilasErrores().back().Texto);

  // Cerrar: the pages the general switches allow, both panels, the tool bar and the data menu.
  Pulsar(a.BCerrar);
  EXPECT_FALSE(a.isVisible());
  std::vector<QWidget*> todas = {Control(v, "TabNomAsg"), Control(v, "TabAsig"),  Control(v, "TabProfes"), Control(v, "TabGrupos"), Control(v, "TabAulas"),
                                 Control(v, "TabDepart"), Control(v, "TabConex"), Control(v, "TabResPref"), Control(v, "TabComent")};
  std::vector<QWidget*> visibles = PaginasVisibles();
  std::sort(todas.begin(), todas.end());
  std::sort(visibles.begin(), visibles.end());
  EXPECT_EQ(visibles, todas) << "without the Pr/Gr/As view and undetermined teachers, their pages stay out";
  EXPECT_TRUE(MenuVisible());
  EXPECT_TRUE(MainForm->MenuDatos->isVisible());
  EXPECT_FALSE(MainForm->MenuInicio->isVisible());
  EXPECT_FALSE(MainForm->SpeedBarInicio->isHidden());
  EXPECT_GT(MainForm->PanelSol->height(), 0);

  // The timetable: every session of every line placed.
  QString sinColocar, total;
  GenerarTodas(sinColocar, total);
  EXPECT_EQ(sinColocar, "0");
  const auto [sesiones, colocadas] = SesionesYColocadas();
  EXPECT_EQ(sesiones, kSesionesEscuelaPequena);
  EXPECT_EQ(colocadas, sesiones);
}

// From the data menu on the school open: the steps never pass their ends, each shows its
// page, instruction and help topic, and the language file gives the instructions it has.
TEST_F(AsistenteDatos, LosPasosSusLimitesYSuIdioma) {
  std::ofstream(carpeta_.str() + "/Castellano.IDI", std::ios::binary)
      << "[AsistenteEntrarDatos]\r\nLTextoConex=Compruebe cada conexi\xF3n.\r\nBSiguiente=&Adelante\r\n";
  AbrirArchivoIdioma();
  Abrir("MAbrirDatos0");
  const int32_t profesores = NumProfesores;
  MainForm->Item("MAsistenteEntrarDatos2")->trigger();
  ASSERT_TRUE(FormAsistenteEntrarDatos);
  TFormAsistenteEntrarDatos& a = Asistente();
  TMarcoDatos* v = MarcoDatos;
  EXPECT_EQ(ArchivoActual, Ruta()) << "the school open stays";
  EXPECT_EQ(NumProfesores, profesores);
  EXPECT_EQ(a.BSiguiente->text(), "&Adelante");

  Pulsar(a.BAnterior);
  EXPECT_EQ(a.Paso, 1);
  struct Paso {
    QWidget* pagina;
    int32_t ayuda;
    const char* comienzo;
  };
  const Paso pasos[] = {
      {Control(v, "TabNomAsg"), 1032, "Escriba las abreviaturas"}, {Control(v, "TabProfes"), 1033, "Complete la ficha de todos los prof"},
      {Control(v, "TabGrupos"), 1034, "Complete la ficha de todos los grupos"}, {Control(v, "TabAulas"), 1035, "Complete la ficha de todas"},
      {Control(v, "TabDepart"), 1036, "Escriba asignaturas de los departamentos"}, {Control(v, "TabAsig"), 1038, "Escriba una l\xC3\xADnea"},
      {Control(v, "TabConex"), 1040, "Compruebe cada conexi\xC3\xB3n."}, {Control(v, "TabProfes"), 1033, "Revise las horas de todos los prof"},
      {Control(v, "TabGrupos"), 1034, "Revise las horas de todos los grupos"}, {Control(v, "TabAulas"), 1035, "Revise las horas de todas"},
  };
  for (int i = 0; i < 10; ++i) {
    if (i > 0) Pulsar(a.BSiguiente);
    EXPECT_EQ(a.Paso, i + 1);
    EXPECT_EQ(PaginasVisibles(), std::vector<QWidget*>{pasos[i].pagina}) << a.Paso;
    EXPECT_EQ(Control<QTabWidget>(v, "PageControl")->currentWidget(), pasos[i].pagina) << a.Paso;
    EXPECT_EQ(a.ContextoAyuda, pasos[i].ayuda) << a.Paso;
    EXPECT_TRUE(a.LTexto->text().startsWith(QString::fromUtf8(pasos[i].comienzo))) << a.LTexto->text().toStdString();
  }
  Pulsar(a.BSiguiente);
  EXPECT_EQ(a.Paso, 10);
  Pulsar(a.BAnterior);
  EXPECT_EQ(a.Paso, 9);
  EXPECT_EQ(Control<QTabWidget>(v, "PageControl")->currentWidget(), Control(v, "TabGrupos"));

  // Closed and opened again: a new wizard at step 1 on the same data set.
  Pulsar(a.BCerrar);
  MainForm->Item("MAsistenteEntrarDatos2")->trigger();
  EXPECT_TRUE(Asistente().isVisible());
  EXPECT_EQ(Asistente().Paso, 1);
  EXPECT_EQ(ArchivoActual, Ruta());
  EXPECT_EQ(PaginasVisibles(), std::vector<QWidget*>{Control(v, "TabNomAsg")});
}

// The bar follows the mouse from its press to its release on its background, its title or
// its instruction, and stays whole on the screen.
TEST_F(AsistenteDatos, ArrastradaPasadoUnBordeQuedaJuntoAEl) {
  Abrir("MAbrirDatos0");
  MainForm->Item("MAsistenteEntrarDatos2")->trigger();
  TFormAsistenteEntrarDatos& a = Asistente();
  const QRect pantalla = a.screen()->geometry();
  // Where it opens: the lower right corner.
  EXPECT_EQ(a.x(), pantalla.width() - a.width() - 10);
  EXPECT_EQ(a.y(), pantalla.height() - 150);
  const QPoint medio((pantalla.width() - a.width()) / 2, (pantalla.height() - a.height()) / 2);
  struct Arrastre {
    QWidget* por;
    QPoint desplazamiento, posicion;
  };
  const int lejos = 5000;
  const Arrastre arrastres[] = {
      {a.Draw3D1, {-lejos, 0}, {0, medio.y()}},
      {a.LTitulo, {0, -lejos}, {medio.x(), 0}},
      {a.LTexto, {lejos, 0}, {pantalla.width() - a.width(), medio.y()}},
      {a.Draw3D1, {0, lejos}, {medio.x(), pantalla.height() - a.height()}},
      {a.Draw3D1, {-lejos, -lejos}, {0, 0}},
      {a.LTitulo, {7, 9}, {medio.x() + 7, medio.y() + 9}},
      {a.LTexto, {-3, 2}, {medio.x() - 3, medio.y() + 2}},
  };
  for (const Arrastre& d : arrastres) {
    a.move(medio);
    const QPoint desde(4, 4);
    QTest::mousePress(d.por, Qt::LeftButton, {}, desde);
    QTest::mouseRelease(d.por, Qt::LeftButton, {}, desde + d.desplazamiento);
    EXPECT_EQ(a.pos(), d.posicion) << d.por->objectName().toStdString() << " " << d.desplazamiento.x() << ","
                                   << d.desplazamiento.y();
  }
}
