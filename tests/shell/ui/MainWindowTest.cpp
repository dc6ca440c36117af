/*
 * Drives the main window of the timetable program through its process-wide globals. Each test
 * starts from CrearFormularios in a fresh program folder and answers modal dialogs with
 * InstalarEjecutorModal hooks or queued buttons and replies (EncolarBoton, EncolarRespuesta). It
 * then checks globals, menu actions, tool panels and the messages recorded by PeticionesHechas.
 * The tests cover start-up, translation, new, open and save of data sets, the parameters and
 * backup dialogs, solution-window slots, focus-driven tools, closing and shutdown order, panel
 * layout and grid fonts. Because state lives in globals, tests that change settings put them back
 * before they end.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSpinBox>
#include <QSplitter>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include <QPlainTextEdit>

#include "dataentry/ui/Datos.h"
#include "dataentry/ui/ParaGen.h"
#include "model/Busquedas.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Palabras.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "platform/Estado.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextoQt.h"
#include "platform/ui/TraduccionQt.h"
#include "shell/Idiomas.h"
#include "shell/ArchivoDatos.h"
#include "shell/ConfCelda.h"
#include "shell/Configuracion.h"
#include "shell/Modulo.h"
#include "shell/Respaldo.h"
#include "shell/ui/CambioIdiomaPrueba.h"
#include "shell/ui/Main.h"
#include "shell/ui/ProgramaPrueba.h"
#include "platform/Rutas.h"
#include "shell/ui/Respaldo.h"
#include "platform/ui/RejillaDatos.h"
#include "solutions/ui/soluc.h"
#include "support/TestSupport.h"
#include "support/Controles.h"

namespace {

// The program started in a fresh program folder, and shut down at the end of the test.
class VentanaPrincipal : public ProgramaPrueba {
 protected:
  void SetUp() override {
    ProgramaPrueba::SetUp();
    // Both flags are globals left by earlier tests. A set ModificacionDatos makes closing ask to
    // save, and a set HayErrores collapses the solution panel, so both start cleared.
    ModificacionDatos = 0;
    HayErrores = 0;
    CrearFormularios();
  }
  void TearDown() override {
    DestruirFormularios();
    // Removing the hook after the forms are gone keeps any dialog shown during shutdown under the
    // test's hook, and leaves later tests with no hook installed.
    InstalarEjecutorModal(nullptr);
    ProgramaPrueba::TearDown();
  }

  // The general parameters dialog answered with `boton` each time it is shown.
  static void ParametrosResponden(const char* boton) {
    // Every modal dialog shown until the hook is replaced gets the named button clicked. The
    // dialog's result after that click stands in for what exec would return.
    InstalarEjecutorModal([boton](QDialog& d) {
      d.findChild<QPushButton*>(boton)->click();
      return d.result();
    });
  }

  // A new data set, its general parameters dialog cancelled.
  void NuevoHorario() {
    // FileNew shows the general parameters dialog first. Cancelling it still opens a data set,
    // with the default 5-day, 6-hour week.
    ParametrosResponden("BCancelar");
    MainForm->FileNew();
  }

  static std::vector<std::string> Textos() {
    // The texts of the recorded message requests, in the order they were made.
    std::vector<std::string> r;
    for (const PeticionDialogo& p : PeticionesHechas()) r.push_back(p.texto);
    return r;
  }

};

TEST_F(VentanaPrincipal, StartsWithItsTitleStartMenuModelAndHiddenDataWindow) {
  EXPECT_EQ(QApplication::applicationName(), "Vantorel. Generador de horarios ");
  ASSERT_NE(MainForm, nullptr);
  EXPECT_EQ(MainForm->objectName(), "MainForm");
  EXPECT_EQ(MainForm->Menu(), MainForm->MenuInicio);
  EXPECT_EQ(MainForm->Menu()->objectName(), "MenuInicio");
  EXPECT_TRUE(MainForm->MenuDatos->isHidden());
  // The program folder at start is the working directory, converted by ARuta to the system's path
  // bytes.
  EXPECT_EQ(DirPrograma, ARuta(QDir::currentPath()));  // a path: the system's bytes
  EXPECT_EQ(Idioma, "Castellano");
  EXPECT_NE(ArchivoIdioma, nullptr);

  // The model is allocated with a week of 5 days of 6 hours, and no data set is open.
  EXPECT_TRUE(MainForm->ModeloReservado);
  EXPECT_NE(NomAsigs, nullptr);
  EXPECT_EQ(NumDias, 5);
  EXPECT_EQ(HorasDia, 6);
  EXPECT_EQ(DatosAbiertos, 0);
  EXPECT_EQ(ValidacionActiva, 1);
  EXPECT_EQ(ClavesPendientes, 1);
  EXPECT_EQ(SesionEditada, -1);
  ASSERT_NE(MainForm->RelojRespaldo, nullptr);  // the autosave clock runs on idle time
  ASSERT_NE(MainForm->findChild<QTimer*>("RelojInactivo"), nullptr);
  // The idle timer is already running before any data set is opened.
  EXPECT_TRUE(MainForm->findChild<QTimer*>("RelojInactivo")->isActive());

  // The data module came first: the working tables stand empty in the program folder.
  ASSERT_NE(DataMod, nullptr);
  // Either spelling is accepted, since the table file may be created with either case of its name.
  EXPECT_TRUE(std::filesystem::exists(carpeta_.ruta() / "NomAsg.dbf") ||
              std::filesystem::exists(carpeta_.ruta() / "nomasg.dbf"));

  // The start-up data-entry window exists, hidden, outside the data panel.
  ASSERT_NE(MarcoDatos, nullptr);
  EXPECT_TRUE(MarcoDatos->isHidden());
  EXPECT_EQ(MainForm->findChild<TMarcoDatos*>("MarcoDatos"), MarcoDatos);
  EXPECT_EQ(MarcoDatos->parentWidget(), MainForm);

  // Only the open/new tools show; no solution window.
  EXPECT_FALSE(MainForm->PanelSBAbrir->isHidden());
  EXPECT_TRUE(MainForm->PanelSBDatos->isHidden());
  EXPECT_TRUE(MainForm->PanelSBGuardar->isHidden());
  EXPECT_TRUE(MainForm->PanelSBSoluc->isHidden());
  // No solution slot is open at start, and MarcoSoluc stays null until a data set is made.
  for (int32_t abierta : MainForm->VentanaSolucAbierta) EXPECT_EQ(abierta, 0);
  EXPECT_EQ(MarcoSoluc, nullptr);

  MainForm->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
  // With no data set the caption is the program name followed by two spaces and nothing more.
  EXPECT_EQ(MainForm->windowTitle(), "Vantorel  ");
  EXPECT_EQ(MainForm->AltoPanelSolActual(), 5);
  EXPECT_EQ(MainForm->AnchoPanelInfoActual(), 5);
  // The titles are held as Windows-1252 bytes, so they are compared after conversion with
  // DesdeCp1252.
  EXPECT_EQ(DesdeCp1252(TituloAtencion), QString::fromUtf8("Atención"));
  EXPECT_EQ(DesdeCp1252(TituloInformacion), QString::fromUtf8("Información"));
}

TEST_F(VentanaPrincipal, ActivationTranslatesMenusCaptionsAndDayNames) {
  DestruirFormularios();
  // The file is written before the forms are recreated, so it is the one opened at start. Its
  // lines end in CRLF, and SAtencion holds a single-byte accented letter.
  std::ofstream(carpeta_.str() + "/Castellano.IDI")
      << "[Menu]\r\nMSalir=Sortir\r\nMArchivos0=Fitxers\r\n[Otros]\r\nSAtencion=Atenci\xF3\r\nSLunes=Dilluns\r\n";
  CrearFormularios();
  MainForm->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
  EXPECT_EQ(MainForm->Item("MSalir")->text(), "Sortir");
  EXPECT_EQ(MainForm->Item("MArchivos0")->text(), "Fitxers");
  EXPECT_EQ(MainForm->Item("MSalir1")->text(), "Sal&ir");  // no key: the built-in text stays
  EXPECT_EQ(TituloAtencion, "Atenci\xF3");
  EXPECT_STREQ(NombresDias[0], "Dilluns");
  // Only keys present in the file replace built-in words; Tuesday keeps its Spanish name.
  EXPECT_STREQ(NombresDias[1], "Martes");
  EXPECT_EQ(MainForm->windowTitle(), "Vantorel  ");  // the caption is set after the translation
}

// English chosen, the program closed and started again: the window is shown but never
// activated, as on a display without a window manager; its menus and tool buttons are in
// English all the same, as the data-entry window's pages are.
TEST_F(VentanaPrincipal, AfterARestartInEnglishMenusAndToolButtonsAreEnglishWithoutActivation) {
  // The real Spanish and English language and settings files are copied from the source tree, so
  // the English texts checked below come from them.
  for (const char* f : {"Castellano.IDI", "Castellano.INI", "Ingles.IDI", "Ingles.INI"})
    std::filesystem::copy_file(std::filesystem::path(VANTOREL_SOURCE_DIR) / "data" / f, carpeta_.ruta() / f);
  CambiarIdioma("ingles");
  DestruirFormularios();  // the program settings keep the language
  // With Idioma cleared, the English language can only come from the program settings written at
  // shutdown.
  Idioma.clear();
  CrearFormularios();
  // Shown without activation, FormActivate never runs, so the English texts must already be
  // applied when the forms are created.
  MainForm->setAttribute(Qt::WA_ShowWithoutActivating);
  MainForm->show();
  ASSERT_FALSE(MainForm->isActiveWindow());
  EXPECT_EQ(Idioma, "ingles");
  EXPECT_EQ(MainForm->Item("MArchivos0")->text(), "&Files");
  EXPECT_EQ(MainForm->Item("MGenerar")->text(), "&Generate");
  EXPECT_EQ(MainForm->Item("MPoner")->text(), "&Place");
  EXPECT_EQ(MainForm->Item("MPonerTodas")->text(), "&All sessions");
  EXPECT_EQ(MainForm->PanelSBDatos->findChild<QToolButton*>("SpeedButtonCorta")->text(), "Cut");
  EXPECT_EQ(MainForm->PanelSBDatos->findChild<QCheckBox*>("CBSincro")->text(), "Sync");
  EXPECT_EQ(TituloAtencion, "Attention");
  // Spanish again for the tests that follow.
  CerrarArchivoIdioma();
  Idioma = "Castellano";
  // The language, Qt translator and translated globals outlive the forms, so each is set back to
  // Spanish here.
  InstalarTraduccionQt(CodigoIdioma(Idioma));
  TraducirTitulos();
  TraducirNombresDias();
  TraducirPalabras();
}

TEST_F(VentanaPrincipal, TheWeekInTheProgramSettingsNeverReachesTheModel) {
  DestruirFormularios();  // writes the program settings
  NumDias = 7;
  HorasDia = 12;
  // A week of 7 days and 12 hours is written into the program settings. The recreated window still
  // reports 5 and 6, so the week comes from the defaults and not from the settings.
  ASSERT_TRUE(SalvarConfiguracion(CONFIG_PROGRAMA));
  CrearFormularios();
  EXPECT_EQ(NumDias, 5);
  EXPECT_EQ(HorasDia, 6);
}

TEST_F(VentanaPrincipal, WithoutAModelTheWindowStartsButMakesNoDataSet) {
  DestruirFormularios();
  // Allocation of the model is made to fail during creation only, and reset right after so that
  // later allocations are not affected.
  SimularFalloReserva(3);
  CrearFormularios();
  SimularFalloReserva(0);
  EXPECT_FALSE(MainForm->ModeloReservado);
  EXPECT_EQ(NomAsigs, nullptr);
  EXPECT_TRUE(PeticionesHechas().empty());  // nothing is said at start-up
  // The memory message waits until a data set is asked for: it appears once, under TituloAtencion,
  // and the start menu stays.
  MainForm->Item("MNuevosdatos0")->trigger();
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].texto, "MEMORIA INSUFICIENTE ");
  EXPECT_EQ(PeticionesHechas()[0].titulo, TituloAtencion);
  EXPECT_EQ(DatosAbiertos, 0);
  EXPECT_EQ(MainForm->Menu(), MainForm->MenuInicio);
}

// A working table that cannot be made (here a folder stands where its file goes) is said,
// with its path, and the program starts all the same.
TEST_F(VentanaPrincipal, ATableThatCannotBeMadeDoesNotStopTheStart) {
  DestruirFormularios();
  // The table path as it exists in the folder, which may be spelled in either case.
  const std::string tabla = RutaSinCaso(carpeta_.str(), "NomAsg.dbf");
  std::filesystem::remove(tabla);
  // A non-empty folder takes the table's name, so the table file cannot be created there.
  std::filesystem::create_directories(tabla + "/dentro");
  LimpiarDialogos();
  ASSERT_NO_THROW(CrearFormularios());
  ASSERT_NE(MainForm, nullptr);
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_NE(PeticionesHechas()[0].texto.find(tabla), std::string::npos) << PeticionesHechas()[0].texto;
  EXPECT_EQ(PeticionesHechas()[0].titulo, TituloAtencion);
  EXPECT_EQ(MainForm->Menu(), MainForm->MenuInicio);
  EXPECT_NE(MainForm->RelojRespaldo, nullptr);
  // remove_all is needed because the folder holds a subfolder.
  std::filesystem::remove_all(tabla);
}

TEST_F(VentanaPrincipal, BothMenusCarryEveryItemByName) {
  struct Esperado {
    QMenuBar* menu;
    const char* nombre;
    const char* texto;
  };
  QMenuBar* inicio = MainForm->MenuInicio;
  QMenuBar* datos = MainForm->MenuDatos;
  // History slots with no file yet have empty texts. Start-menu names end in 0 or 1, and data-menu
  // names have no suffix or end in 2, so the two bars never share a name.
  const Esperado items[] = {
      {inicio, "MNuevosdatos0", "&Nuevo horario"}, {inicio, "MAbrirDatos0", "&Abrir horario..."},
      {inicio, "MAbrirhorariodesdelanube0", "Abrir horario desde la nube..."}, {inicio, "MHistoria0", "Historia"},
      {inicio, "MHist01", ""}, {inicio, "MHist05", ""}, {inicio, "MAsistentes1", "Asistentes"},
      {inicio, "MAsistenteEntrarDatos1", "Entrada de datos"}, {inicio, "MAsistenteCombinarHorarios1", "Combinar horarios"},
      {inicio, "MImprimir0", "&Imprimir"}, {inicio, "MImportarDatos0", "Importar horarios"}, {inicio, "MSalir", "Sal&ir"},
      {inicio, "MUtilidades0", "&Utilidades"}, {inicio, "MFuente0", "&Fuente"},
      {inicio, "MCopiaSeguridad0", "Copia de &Seguridad"}, {inicio, "MCambioIdioma0", "Cambio de &idioma"},
      {inicio, "MCambioTextosImpHorarios0", "Cambio de textos en impresión de &horarios"},
      {inicio, "MConfigurarplantillas0", "&Configurar plantillas"}, {inicio, "MAyuda0", "A&yuda"},
      {inicio, "MContenidos0", "&Contenidos"}, {inicio, "MComoUsarAyuda0", "Como usar la ayuda"},
      {inicio, "MAcercaDe0", "&Acerca de..."},
      {datos, "MArchivos", "&Archivos"}, {datos, "MNuevosDatos", "&Nuevo horario"}, {datos, "MAbrirDatos", "&Abrir horario..."},
      {datos, "MAbrirhorariodesdelanube", "Abrir horario desde la nube..."}, {datos, "MHistoria", "Historia"},
      {datos, "MHist1", ""}, {datos, "MHist5", ""}, {datos, "MSalvarDatos", "&Salvar horario"},
      {datos, "MSalvarDatosComo", "Salvar horario &como..."}, {datos, "MSalvarhorarioenlanube", "Salvar horario en la nube..."},
      {datos, "MAsistentes2", "Asistentes"}, {datos, "MAsistenteEntrarDatos2", "Entrada de datos"},
      {datos, "MAsistenteCombinarHorarios2", "Combinar horarios"}, {datos, "MNuevaSol", "N&ueva Solución"},
      {datos, "MSalvarestadoactual", "Salvar &estado actual"},
      {datos, "MRecuperarEstadosAnteriores", "Recuperar es&tados anteriores"}, {datos, "MImprimir", "&Imprimir"},
      {datos, "MImportarDatos", "Importar horarios"}, {datos, "MSalir1", "Sal&ir"}, {datos, "MEditar", "&Editar"},
      {datos, "MCortar", "Cor&tar"}, {datos, "MCopiar", "&Copiar"}, {datos, "MPegar", "&Pegar"}, {datos, "MBorrar", "&Borrar"},
      {datos, "MInsertar", "&Inserta línea"}, {datos, "MSuprimirLinea", "&Suprimir línea"},
      {datos, "MRecuperarLinea", "&Recuperar línea"}, {datos, "MDuplicarLinea", "Duplicar línea"},
      {datos, "MFiltro", "&Filtro"}, {datos, "MBuscar", "B&uscar"},
      {datos, "MEnviaraDepart", "&Enviar selección a Departamentos"}, {datos, "MDatos", "&Datos"},
      {datos, "MParametrosGenerales", "&Parámetros generales"}, {datos, "MMarcoDatos", "&Datos"},
      {datos, "MGenerar", "&Generar"}, {datos, "MAsistenteGenerar", "Asistente"}, {datos, "MPoner", "&Poner"},
      {datos, "MPonerTodas", "&Todas las sesiones"}, {datos, "MPonerNoColocadas", "Sesiones &no colocadas"},
      {datos, "MPonerEditada", "Sesión &editada"}, {datos, "MPonerActual", "Sesión &actual (de lista de no colocadas)"},
      {datos, "MMover", "&Mover"}, {datos, "MMoverNoCondic", "Sesiones que no cumplen las &condiciones"},
      {datos, "MMoverMarcadas", "Sesiones &marcadas"}, {datos, "MMoverEditada", "Sesión &editada"},
      {datos, "MMoverActual", "Sesión &actual"}, {datos, "MReorganizarSistema", "&Reorganizar sistema"},
      {datos, "MReorganizarAutomat", "&Reorganizar automáticamente"}, {datos, "MSoluciones", "&Soluciones"},
      {datos, "MMarcoSoluciones", "Nuevo marco de &Soluciones"}, {datos, "MExportar", "&Exportar"},
      {datos, "MHorarioAsignat", "Horario por asignatura"}, {datos, "MExportaraAsistel", "Exportar a &Asistel"},
      {datos, "MUtilidades", "&Utilidades"}, {datos, "MFuente", "&Fuente"}, {datos, "MCopiaSeguridad", "&Copia de Seguridad"},
      {datos, "MCambioIdioma", "Cambio de &idioma"},
      {datos, "MCambioTextosImpHorarios", "Cambio de textos en impresión de &horarios"},
      {datos, "MConfigurarPlantillas", "Configurar &plantillas"}, {datos, "MAyuda", "A&yuda"},
      {datos, "MContenidos", "&Contenidos"}, {datos, "MComoUsar", "&Como usar la ayuda"}, {datos, "MAcercaDe", "&Acerca de..."},
  };
  for (const Esperado& e : items) {
    QAction* item = e.menu->findChild<QAction*>(e.nombre);
    ASSERT_NE(item, nullptr) << e.nombre;
    EXPECT_EQ(item->text(), QString::fromUtf8(e.texto)) << e.nombre;
    // Item finds an action by name across both menu bars and must return the same action findChild
    // finds in its own bar.
    EXPECT_EQ(MainForm->Item(e.nombre), item) << e.nombre;
  }
  // Short-cuts of the edit commands; the solution items wait for the first solution window.
  EXPECT_EQ(MainForm->Item("MSuprimirLinea")->shortcut(), QKeySequence("Ctrl+S"));
  EXPECT_EQ(MainForm->Item("MInsertar")->shortcut(), QKeySequence("Ins"));
  // The solution commands stay disabled until the first solution window exists.
  EXPECT_FALSE(MainForm->Item("MMarcoSoluciones")->isEnabled());
  EXPECT_FALSE(MainForm->Item("MExportar")->isEnabled());
  EXPECT_FALSE(MainForm->Item("MDuplicarLinea")->isEnabled());
}

TEST_F(VentanaPrincipal, ToolBarPanelsHoldTheirButtonsWithHints) {
  const std::pair<QFrame*, std::vector<std::pair<const char*, const char*>>> paneles[] = {
      {MainForm->PanelSBAbrir, {{"SpeedButton4", "Nuevo horario"}, {"SpeedButton8", "Abrir horario"}}},
      {MainForm->PanelSBDatos,
       {{"SpeedButtonCorta", "Cortar"}, {"SpeedButtonCopia", "Copiar"}, {"SpeedButtonPega", "Pegar"},
        {"SpeedButtonBusca", "Buscar"}, {"SpeedButtonFiltro", "Filtrar"}}},
      {MainForm->PanelSBGuardar,
       {{"SpeedButton3", "Salvar horario"}, {"SpeedButton5", "Solución nueva"}, {"SpeedButton9", "Imprimir"},
        {"SBLayout1", "Ver Datos y Solución"}, {"SBLayout2", "Ver solo Datos"}, {"SBLayout3", "Ver solo Solución"}}},
      {MainForm->PanelSBSoluc,
       {{"SpeedButtonEditar", "Editar sesión"}, {"SpeedButtonQuitar", "Quitar sesión (cortar)"},
        {"SpeedButtonPoner", "Poner sesión(Pegar)"}, {"SpeedButtonFijar", "Fijar sesión"},
        {"SpeedButtonfijartodo", "Fijar todo"}, {"SpeedButtonFijarhorario", "Fijar horario completo"},
        {"SpeedButtonMarcar", "Marcar sesión"}, {"SpeedButtonMarcartodo", "Marcar todo"},
        {"SpeedButtonPermutar", "Permutar"}, {"SpeedButtonIntercambiar", "Intercambiar"},
        {"SpeedButtonConfCelda", "Configurar celda"}, {"SpeedButtonCopiaClip", "Copiar"},
        {"SpeedButtonCopiar", "Copiar sesión"}}},
  };
  for (const auto& [panel, botones] : paneles) {
    for (auto [nombre, pista] : botones) {
      QWidget* boton = panel->findChild<QWidget*>(nombre);
      ASSERT_NE(boton, nullptr) << nombre;
      // Each tool button's hint is its tooltip.
      EXPECT_EQ(boton->toolTip(), QString::fromUtf8(pista)) << nombre;
    }
  }
  for (const char* nombre : {"OvcFontComboBox", "OvcComboSizeFontBox", "CBSincro"})
    EXPECT_NE(MainForm->PanelSBDatos->findChild<QWidget*>(nombre), nullptr) << nombre;
  // These are named parts of the main window itself, outside the four tool panels.
  for (const char* nombre : {"StatusLine", "OvcMeter1", "PanelDat", "PanelSol", "PanelInfo", "SplitHor", "SplitVert", "SpeedBarInicio"})
    EXPECT_NE(MainForm->findChild<QWidget*>(nombre), nullptr) << nombre;
}

TEST_F(VentanaPrincipal, StartMenuTemplatesAndDataCommandsOutOfPlace) {
  // The start menu's templates command shows the templates window, modal.
  QString mostrada;
  // The hook records which dialog was shown and returns 2 without clicking anything, so the
  // templates window does nothing more.
  InstalarEjecutorModal([&](QDialog& d) {
    mostrada = d.objectName();
    return 2;
  });
  MainForm->Item("MConfigurarplantillas0")->trigger();
  InstalarEjecutorModal(nullptr);
  EXPECT_EQ(mostrada, "MarcoPlanti");
  // A data-entry command without the data-entry window current does nothing at all.
  LimpiarDialogos();
  // With the start-up data window hidden and not current, the cut command produces no message or
  // dialog.
  MainForm->Item("MCortar")->trigger();
  EXPECT_TRUE(PeticionesHechas().empty());
}

TEST_F(VentanaPrincipal, NewDataSetOpensTheWindowsEvenWhenParametersAreCancelled) {
  // These values are set beforehand to show that a new data set resets the week to 5 by 6 even
  // when the parameters are cancelled.
  NumDias = 7;
  HorasDia = 9;
  MainForm->resize(1024, 700);  // the program shows it maximised
  MainForm->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
  TMarcoDatos* deArranque = MarcoDatos;
  // QPointer turns null when its widget is deleted, which shows that the start-up data window is
  // replaced by a new one.
  QPointer<TMarcoDatos> vigilado(deArranque);
  NuevoHorario();

  EXPECT_TRUE(vigilado.isNull());  // the start-up window served only until now
  // A new data set is named anonimo.dat in the program folder until it is saved under another
  // name.
  EXPECT_EQ(ArchivoActual, ConstruirRuta(DirPrograma, "anonimo.dat"));
  EXPECT_EQ(NumDias, 5);
  EXPECT_EQ(HorasDia, 6);
  EXPECT_EQ(DatosAbiertos, 1);
  EXPECT_EQ(SolucionEnMemoria, 1);
  EXPECT_EQ(ModificacionDatos, 0);
  ASSERT_EQ(Textos().size(), 1u);
  // The information message names the file in upper case.
  EXPECT_NE(Textos()[0].find("ANONIMO.DAT"), std::string::npos);
  EXPECT_EQ(PeticionesHechas()[0].titulo, TituloInformacion);

  EXPECT_EQ(MainForm->Menu(), MainForm->MenuDatos);
  ASSERT_NE(MarcoDatos, nullptr);
  EXPECT_EQ(MarcoDatos->parentWidget(), MainForm->PanelDat);
  EXPECT_FALSE(MarcoDatos->isHidden());
  ASSERT_NE(MarcoSoluc, nullptr);
  // The first solution window takes slot 0 and is docked in PanelSol.
  EXPECT_EQ(MarcoSoluc, MarcosSoluc[0]);
  EXPECT_EQ(MarcoSoluc->parentWidget(), MainForm->PanelSol);
  EXPECT_EQ(MainForm->VentanaSolucAbierta[0], 1);
  EXPECT_TRUE(MainForm->Item("MMarcoSoluciones")->isEnabled());
  EXPECT_FALSE(MainForm->PanelSBGuardar->isHidden());
  // The caption is the program name, two spaces and the file path in lower case without its
  // extension.
  EXPECT_EQ(MainForm->windowTitle(),
            DesdeCp1252("Vantorel  " + Minusculas(ConstruirRuta(DirPrograma, "anonimo"))));
  // The info panel is sized from the window width by AnchoPanelInfoInicial, which is why the
  // window was resized to 1024 first.
  EXPECT_EQ(MainForm->AnchoPanelInfoActual(), AnchoPanelInfoInicial(MainForm->width()));
}

// A new data set has no timetable yet: its days and hours are typed in the parameters, also
// when another data set (with its solution) was open before.
TEST_F(VentanaPrincipal, ANewDataSetAfterAnotherStillChoosesItsWeek) {
  NuevoHorario();
  // The first data set leaves a solution in memory. The second FileNew must still let days and
  // hours be edited.
  ASSERT_EQ(SolucionEnMemoria, 1);
  InstalarEjecutorModal([](QDialog& d) {
    // The cast holds because the only modal dialog FileNew shows here is the parameters dialog.
    auto* dialogo = static_cast<TFormParaGen*>(&d);
    EXPECT_TRUE(dialogo->EdDias->isEnabled());
    EXPECT_TRUE(dialogo->EdHoras->isEnabled());
    dialogo->EdDias->setValue(6);
    dialogo->EdHoras->setValue(8);
    d.findChild<QPushButton*>("BOK")->click();
    return d.result();
  });
  MainForm->FileNew();
  EXPECT_EQ(NumDias, 6);
  EXPECT_EQ(HorasDia, 8);
  EXPECT_EQ(SolucionEnMemoria, 1);
}

TEST_F(VentanaPrincipal, NewDataSetTakesItsFolderFromTheIniFile) {
  // A [Path] key in Vantorel.ini within the program folder sets the folder where new data sets go.
  std::ofstream(carpeta_.str() + "/Vantorel.ini") << "[Path]\r\nPath=/horarios/Centro\r\n";
  NuevoHorario();
  EXPECT_EQ(CarpetaDatos, "/horarios/Centro");
  EXPECT_EQ(ArchivoActual, "/horarios/Centro/anonimo.dat");
  // The whole path is lowercased in the caption, the folder name included.
  EXPECT_EQ(MainForm->windowTitle(), "Vantorel  /horarios/centro/anonimo");
}

TEST_F(VentanaPrincipal, BreaksNotToTheLeftShowTheParametersAgain) {
  int veces = 0;
  InstalarEjecutorModal([&veces](QDialog& d) {
    auto* dialogo = static_cast<TFormParaGen*>(&d);
    EXPECT_EQ(FormParaGen, dialogo);
    // The first answer sets breaks 0 and 2 but leaves break 1 empty, so the breaks are not packed
    // to the left. The dialog warns and is shown again with the typed values kept.
    if (++veces == 1) {
      dialogo->EdCorte[0]->setValue(2);
      dialogo->EdCorte[2]->setValue(3);
    } else {
      EXPECT_EQ(dialogo->EdCorte[2]->value(), 3);  // what the user typed is still there
      dialogo->EdCorte[1]->setValue(2);
      dialogo->EdHoras->setValue(8);
    }
    dialogo->BOK->click();
    return d.result();
  });
  MainForm->FileNew();
  EXPECT_EQ(veces, 2);
  // FormParaGen points at the dialog only while it is open.
  EXPECT_EQ(FormParaGen, nullptr);
  EXPECT_EQ(Corte2, 2);
  EXPECT_EQ(Corte3, 3);
  EXPECT_EQ(HorasDia, 8);
  EXPECT_EQ(NumBloques, 4);
  ASSERT_GE(Textos().size(), 1u);
  EXPECT_EQ(Textos()[0], "Los cortes deben estar acumulados a la izquierda");
  EXPECT_EQ(PeticionesHechas()[0].titulo, TituloAtencion);
}

TEST_F(VentanaPrincipal, AcceptedParametersReopenTheWindows) {
  NuevoHorario();
  SolucionEnMemoria = 0;  // the week can be changed only while no solution exists
  QPointer<TMarcoSoluc> primera(MarcoSoluc);
  InstalarEjecutorModal([](QDialog& d) {
    auto* dialogo = static_cast<TFormParaGen*>(&d);
    dialogo->EdDias->setValue(6);
    dialogo->BOK->click();
    return d.result();
  });
  // Set below the week's hour count so the reset to HorasDia after the change can be seen.
  ConfCeldaProf.HoraHasta = 3;
  MainForm->Item("MParametrosGenerales")->trigger();
  EXPECT_EQ(NumDias, 6);
  EXPECT_EQ(ConfCeldaProf.HoraHasta, HorasDia);  // a new week shows every hour again
  EXPECT_EQ(ModificacionDatos, 1);
  // The old solution window was deleted and a new one opened in slot 0.
  EXPECT_TRUE(primera.isNull());
  ASSERT_NE(MarcoSoluc, nullptr);
  EXPECT_EQ(MainForm->VentanaSolucAbierta[0], 1);
  EXPECT_NE(MarcoDatos, nullptr);

  // Cancelled: nothing is reopened.
  QPointer<TMarcoSoluc> segunda(MarcoSoluc);
  ParametrosResponden("BCancelar");
  // The click handler is called directly; it runs the same code as the menu action.
  MainForm->MParametrosGeneralesClick();
  EXPECT_FALSE(segunda.isNull());
}

TEST_F(VentanaPrincipal, ASmallerWeekThatWouldDropSessionsAsksFirst) {
  NuevoHorario();
  SolucionEnMemoria = 0;
  UltimaSesion = 0;
  Sesiones[0].Posicion = 10;  // the sixth hour of the first day
  InstalarEjecutorModal([](QDialog& d) {
    auto* dialogo = static_cast<TFormParaGen*>(&d);
    dialogo->EdHoras->setValue(5);
    dialogo->BOK->click();
    return d.result();
  });
  LimpiarDialogos();
  // The queued Cancel answers the confirmation that some sessions would be dropped.
  EncolarBoton(BotonCancelar);
  MainForm->MParametrosGeneralesClick();
  ASSERT_EQ(Textos().size(), 1u);
  EXPECT_EQ(Textos()[0], "Se han quitar\xE1n algunas sesiones.");
  // The question offers OK and Cancel; only OK lets the smaller week through.
  EXPECT_EQ(PeticionesHechas()[0].botones, BotonOk | BotonCancelar);
  EXPECT_EQ(HorasDia, 6);  // refused: the week stays
  // Sesiones is a global array, so the placed session is cleared for later tests.
  Sesiones[0].Posicion = -1;
}

TEST_F(VentanaPrincipal, ANewDataSetIsSavedUnderANameAndOpenedAgain) {
  NuevoHorario();
  NumDias = 6;
  ModificacionDatos = 1;
  const std::string centro = carpeta_.str() + "/centro.dat";
  RespuestaDialogo guardar;
  guardar.boton = BotonOk;
  guardar.valor = centro;
  LimpiarDialogos();
  EncolarRespuesta(guardar);  // "anonimo" is saved under a name of its own
  // The save button on an unnamed data set asks for a name; the queued reply gives centro.dat.
  MainForm->findChild<QToolButton*>("SpeedButton3")->click();
  // The file is written with its extension in upper case.
  ASSERT_TRUE(std::filesystem::exists(carpeta_.str() + "/centro.DAT"));
  EXPECT_EQ(ModificacionDatos, 0);
  EXPECT_EQ(MainForm->windowTitle(), DesdeCp1252("Vantorel  " + Minusculas(carpeta_.str()) + "/centro"));

  // A fresh data set resets the week to 5 days, so reading 6 after the open shows the file's own
  // week was loaded.
  NuevoHorario();
  EXPECT_EQ(NumDias, 5);
  RespuestaDialogo abrir;
  abrir.boton = BotonOk;
  abrir.valor = carpeta_.str() + "/centro.DAT";
  LimpiarDialogos();
  EncolarRespuesta(abrir);
  MainForm->Item("MAbrirDatos")->trigger();
  EXPECT_EQ(NumDias, 6);
  EXPECT_EQ(DatosAbiertos, 1);
  EXPECT_EQ(NombreArchivo, "centro");
  ASSERT_NE(MarcoDatos, nullptr);
  ASSERT_NE(MarcoSoluc, nullptr);
  EXPECT_EQ(MainForm->Menu(), MainForm->MenuDatos);
  EXPECT_EQ(MainForm->windowTitle(), DesdeCp1252("Vantorel  " + Minusculas(carpeta_.str()) + "/centro"));

  // The recent-files list offers it in both menus; choosing it opens it again.
  MainForm->ActualizarMenusHistoria();
  QAction* reciente = MainForm->Item("MHist1");
  ASSERT_TRUE(reciente->isVisible());
  EXPECT_TRUE(MainForm->Item("MHist01")->isVisible());
  EXPECT_FALSE(MainForm->Item("MHist2")->isVisible());
  EXPECT_EQ(reciente->data().toString().toLower(), QString::fromStdString(carpeta_.str() + "/centro.dat").toLower());
  NuevoHorario();
  EXPECT_EQ(NumDias, 5);
  LimpiarDialogos();
  // Choosing a history entry opens the file directly, with no dialog to answer.
  reciente->trigger();
  EXPECT_EQ(NumDias, 6);
  EXPECT_EQ(NombreArchivo, "centro");
  EXPECT_NE(MarcoSoluc, nullptr);

  // A cancelled open leaves the data set and its windows as they were.
  LimpiarDialogos();
  // No reply is queued, so the open dialog counts as cancelled.
  MainForm->FileOpen();
  EXPECT_NE(MarcoDatos, nullptr);
  EXPECT_EQ(NumDias, 6);
}

// A name that leads out of the folder, or holds a letter the settings cannot store (they keep
// it in Windows-1252: "Győr" would be written "Gy?r"), is refused with the box's message; an
// accented name they can store is kept as typed, and the backup goes by it.
TEST_F(VentanaPrincipal, BackupDialogEditsNameAndIntervalAndRefusesAPath) {
  NombreRespaldo = "RESPALDO";
  MinutosRespaldo = 500;  // from a settings file: the dialog's own limit is 100
  int vez = 0;
  // The refused names are a relative path leading out of the folder, a letter outside
  // Windows-1252, and two Chinese characters.
  const QString rechazados[] = {"../fuera", QString::fromUtf16(u"Gy\u0151r"), QString::fromUtf16(u"\u5317\u4eac")};
  InstalarEjecutorModal([&](QDialog& d) {
    auto* dialogo = static_cast<TFormRespaldo*>(&d);
    EXPECT_EQ(FormRespaldo, dialogo);
    if (vez++ == 0) {
      EXPECT_EQ(dialogo->EdArchivo->text(), "RESPALDO");
      // The stored 500 minutes shows as 100, the spin box's upper limit.
      EXPECT_EQ(dialogo->SpinIntervalo->value(), 100);
      for (const QString& nombre : rechazados) {
        dialogo->EdArchivo->setText(nombre);
        dialogo->BOK->click();  // refused: the dialog stays
        EXPECT_EQ(d.result(), 0) << nombre.toStdString();
      }
      dialogo->EdArchivo->setText(QString::fromUtf16(u"Copia A\u00f1o"));
      dialogo->SpinIntervalo->setValue(3);
      dialogo->BOK->click();
    } else {
      dialogo->SpinIntervalo->setValue(50);
      dialogo->BCancelar->click();
    }
    return d.result();
  });
  MainForm->Item("MCopiaSeguridad0")->trigger();
  // The name is stored in Windows-1252 bytes.
  EXPECT_EQ(NombreRespaldo, "Copia A\xF1o");
  EXPECT_EQ(MinutosRespaldo, 3.0);
  // The backup path from RutaRespaldo carries the same name in the system's UTF-8 bytes, with .DAT
  // appended.
  EXPECT_EQ(NombreDeRuta(RutaRespaldo()), "Copia A\xC3\xB1o.DAT");
  // One message is shown for each refused name, and none for the accepted one.
  ASSERT_EQ(Textos().size(), std::size(rechazados));
  for (const PeticionDialogo& p : PeticionesHechas()) {
    EXPECT_EQ(p.texto, "El nombre del archivo de la copia de seguridad no es v\xE1lido.");
    EXPECT_EQ(p.titulo, TituloAtencion);
  }
  MainForm->MCopiaSeguridadClick();  // cancelled: nothing changes
  EXPECT_EQ(MinutosRespaldo, 3.0);
  EXPECT_EQ(FormRespaldo, nullptr);
  // The backup name and interval are globals, so they are set back for later tests.
  NombreRespaldo = "RESPALDO";
  MinutosRespaldo = 10;
}

TEST_F(VentanaPrincipal, TenSolutionWindowsAtMostAndAFreedSlotIsReused) {
  NuevoHorario();
  // Slot 0 was opened by NuevoHorario, so this loop fills the other nine.
  for (int i = 1; i < MAX_VENTANAS_SOLUC; ++i) MainForm->NuevaVentanaSoluc();
  for (int i = 0; i < MAX_VENTANAS_SOLUC; ++i) {
    ASSERT_NE(MarcosSoluc[i], nullptr);
    EXPECT_EQ(MarcosSoluc[i]->Tag, i);
  }
  // Slots other than 0 open as top-level windows kept on top, while slot 0 stays docked.
  EXPECT_TRUE(MarcosSoluc[3]->isWindow());
  EXPECT_TRUE(MarcosSoluc[3]->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(MarcosSoluc[0]->isWindow());
  // MarcoSoluc follows the most recently opened window.
  EXPECT_EQ(MarcoSoluc, MarcosSoluc[9]);

  // An eleventh is silently not opened.
  LimpiarDialogos();
  MainForm->NuevaVentanaSoluc();
  EXPECT_EQ(MarcoSoluc, MarcosSoluc[9]);
  EXPECT_TRUE(PeticionesHechas().empty());

  // Closing window 3 frees its slot and makes slot 0's window the active one.
  MarcosSoluc[3]->close();
  // Closing a window clears its slot flag and pointer, and MarcoSoluc falls back to the window in
  // slot 0.
  EXPECT_EQ(MainForm->VentanaSolucAbierta[3], 0);
  EXPECT_EQ(MarcosSoluc[3], nullptr);
  EXPECT_EQ(MarcoSoluc, MarcosSoluc[0]);
  MainForm->NuevaVentanaSoluc();
  ASSERT_NE(MarcosSoluc[3], nullptr);
  // The only free slot, 3, is reused, and its object name carries the slot number.
  EXPECT_EQ(MarcoSoluc, MarcosSoluc[3]);
  EXPECT_EQ(MarcosSoluc[3]->objectName(), "MarcoSoluc_3");

  // CerrarFormularios closes every solution window and the data window, leaving all slots and both
  // pointers empty.
  MainForm->CerrarFormularios();
  for (int i = 0; i < MAX_VENTANAS_SOLUC; ++i) {
    EXPECT_EQ(MainForm->VentanaSolucAbierta[i], 0);
    EXPECT_EQ(MarcosSoluc[i], nullptr);
  }
  EXPECT_EQ(MarcoSoluc, nullptr);
  EXPECT_EQ(MarcoDatos, nullptr);
}

TEST_F(VentanaPrincipal, FocusDecidesWhichToolsShow) {
  MainForm->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
  NuevoHorario();
  Control<RejillaDatos>(MarcoDatos, "DBGridNomAsg")->setFocus();
  // Tool panels switch on focus change events, which only arrive once events are processed.
  QApplication::processEvents();
  EXPECT_FALSE(MainForm->PanelSBDatos->isHidden());
  EXPECT_TRUE(MainForm->PanelSBSoluc->isHidden());
  EXPECT_TRUE(MainForm->Item("MEditar")->isVisible());
  EXPECT_TRUE(MainForm->Item("MPonerTodas")->isEnabled());
  EXPECT_TRUE(MainForm->Item("MMoverMarcadas")->isEnabled());  // a new data set has an (empty) solution

  MarcoSoluc->DrawGridProf->setFocus();
  QApplication::processEvents();
  EXPECT_TRUE(MainForm->PanelSBDatos->isHidden());
  EXPECT_FALSE(MainForm->PanelSBSoluc->isHidden());
  EXPECT_FALSE(MainForm->PanelSBGuardar->isHidden());
  // The Edit menu belongs to data entry and is hidden while a solution window has focus.
  EXPECT_FALSE(MainForm->Item("MEditar")->isVisible());

  // While the data have errors (a line naming no subject) the solution window sends the
  // focus back to the data.
  Control<RejillaDatos>(MarcoDatos, "DBGridNomAsg")->setFocus();
  QApplication::processEvents();
  // One subject line that names no known subject is written straight into the global arrays. The
  // line count and ClavesPendientes are set by hand to match.
  LineasAsig[0].Numero = 0;
  PonerCadena(LineasAsig[0].ASIG, "NINGUNA");
  NumLineasAsig = 1;
  ClavesPendientes = 1;
  MarcoSoluc->DrawGridProf->setFocus();
  QApplication::processEvents();
  // Because of the error, focus is sent back into the data window, and the data tools show again.
  EXPECT_TRUE(MarcoDatos->isAncestorOf(QApplication::focusWidget()));
  EXPECT_FALSE(MainForm->PanelSBDatos->isHidden());
  // The line, counters and error flag are cleared so the solution window can keep focus.
  VaciarLineaAsig(LineasAsig[0]);
  NumLineasAsig = 0;
  ClavesPendientes = 1;
  HayErrores = 0;
  MarcoSoluc->DrawGridProf->setFocus();
  QApplication::processEvents();

  // Now a data-entry command does nothing: the solution window is the current one.
  LimpiarDialogos();
  // The data-entry command does nothing while the solution window holds focus.
  MainForm->EditCut();
  EXPECT_TRUE(PeticionesHechas().empty());
}

// The tool bar with every panel shown is wider than a small screen: switching between the
// data and solution tools must never push the window past the width it was given.
TEST_F(VentanaPrincipal, SwitchingToolPanelsNeverWidensTheWindow) {
  MainForm->resize(1024, 700);
  MainForm->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
  NuevoHorario();
  // Switching twice checks that the width also holds once the window has already shown both
  // panels.
  for (int i = 0; i < 2; ++i) {
    MarcoSoluc->DrawGridProf->setFocus();
    QApplication::processEvents();
    ASSERT_FALSE(MainForm->PanelSBSoluc->isHidden());
    EXPECT_EQ(MainForm->width(), 1024);
    Control<RejillaDatos>(MarcoDatos, "DBGridNomAsg")->setFocus();
    QApplication::processEvents();
    ASSERT_FALSE(MainForm->PanelSBDatos->isHidden());
    EXPECT_EQ(MainForm->width(), 1024);
  }
}

TEST_F(VentanaPrincipal, ClosingRightAfterStartAsksNothing) {
  MainForm->show();
  // With no data set open, closing succeeds and asks nothing.
  EXPECT_TRUE(MainForm->close());
  EXPECT_TRUE(PeticionesHechas().empty());
}

TEST_F(VentanaPrincipal, ClosingAModifiedDataSetAsksAndCancelKeepsTheWindow) {
  NuevoHorario();
  MainForm->show();
  LimpiarDialogos();
  EXPECT_TRUE(MainForm->close());  // not modified: nothing asked
  EXPECT_TRUE(PeticionesHechas().empty());

  MainForm->show();
  ModificacionDatos = 1;
  // The queued Cancel answers the save question, so the close is refused and the window stays
  // shown.
  EncolarBoton(BotonCancelar);
  EXPECT_FALSE(MainForm->close());
  EXPECT_TRUE(MainForm->isVisible());
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].texto, "Archivo actual (anonimo) ha sido modificado. \xBFSalvar?");
  EXPECT_EQ(PeticionesHechas()[0].titulo, TituloAdvertencia);
  // The question offers Yes, No and Cancel and uses TituloAdvertencia.
  EXPECT_EQ(PeticionesHechas()[0].botones, BotonSi | BotonNo | BotonCancelar);

  EncolarBoton(BotonNo);
  // No closes without saving, so anonimo.dat is never written.
  EXPECT_TRUE(MainForm->close());
  EXPECT_FALSE(std::filesystem::exists(ArchivoActual));
}

TEST_F(VentanaPrincipal, ClosingWithYesSavesAndAFailedSaveKeepsTheWindow) {
  NuevoHorario();
  MainForm->show();
  SolucionModificada = 1;  // a hand edit of the timetable alone is not lost either
  // The folders in this path do not exist, so the save cannot succeed.
  ArchivoActual = carpeta_.str() + "/no/existe/centro.dat";
  LimpiarDialogos();
  EncolarBoton(BotonSi);
  // Yes with a failed save refuses the close, so the unsaved work is kept.
  EXPECT_FALSE(MainForm->close());
  EXPECT_TRUE(MainForm->isVisible());

  ArchivoActual = carpeta_.str() + "/centro.dat";
  EncolarBoton(BotonSi);
  EXPECT_TRUE(MainForm->close());
  EXPECT_TRUE(std::filesystem::exists(ArchivoActual));
  // A successful save clears the solution's modified flag as well.
  EXPECT_EQ(SolucionModificada, 0);
}

TEST_F(VentanaPrincipal, ShutdownFreesTheModelAndLanguageFileBeforeTheChildWindows) {
  NuevoHorario();
  bool modeloLibreAntes = false, idiomaCerradoAntes = false, datosVivos = false, moduloVivo = false;
  // The destroyed signals record the state at each window's deletion. The data window must go
  // after the model is freed and the language file closed, and the main window while the data
  // module still exists.
  QObject::connect(MainForm, &QObject::destroyed, [&] { moduloVivo = DataMod != nullptr; });
  QObject::connect(MarcoDatos, &QObject::destroyed, [&] {
    modeloLibreAntes = NomAsigs == nullptr;
    idiomaCerradoAntes = ArchivoIdioma == nullptr;
    datosVivos = true;
  });
  DestruirFormularios();
  EXPECT_TRUE(datosVivos);
  EXPECT_TRUE(modeloLibreAntes);
  EXPECT_TRUE(idiomaCerradoAntes);
  EXPECT_TRUE(moduloVivo);  // the data module goes last
  EXPECT_EQ(DataMod, nullptr);
  EXPECT_EQ(MainForm, nullptr);
  EXPECT_EQ(MarcoDatos, nullptr);
  EXPECT_EQ(MarcoSoluc, nullptr);
  CrearFormularios();  // for the fixture's own shutdown
}

TEST_F(VentanaPrincipal, DataSetWindowsCarryTheirPagesAndGrids) {
  NuevoHorario();
  const std::pair<const char*, const char*> paginasDatos[] = {
      {"TabNomAsg", "Nombres de asig"}, {"TabProfes", "Profes."}, {"TabGrupos", "Grupos"}, {"TabAulas", "Aulas"},
      {"TabDepart", "Depart."}, {"TabPGA", "Pr/Gr/As"}, {"TabAsig", "Asignaturas"}, {"TabAsigProf", "Asig. de prof."},
      {"TabConex", "Conex."}, {"TabResPref", "Resumen de pref."}, {"TabComent", "Coment."}};
  QTabWidget* control = MarcoDatos->findChild<QTabWidget*>("PageControl");
  ASSERT_NE(control, nullptr);
  ASSERT_EQ(control->count(), 11);
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(control->widget(i)->objectName(), paginasDatos[i].first);
    EXPECT_EQ(control->tabText(i), QString::fromUtf8(paginasDatos[i].second));
  }
  EXPECT_EQ(control->currentWidget()->objectName(), "TabNomAsg");
  for (const char* nombre : {"DBGridNomAsg", "DBGridAsigProf", "DBGridAsigGrup", "DBGridAsigAula", "DBGridAsig",
                             "DBGridAsigDeProf", "DBGridConex", "DBGridAsigDepart", "DBGridProfesDepart", "gridErrores",
                             "MemoComent", "SplitErrores", "Draw3D8", "CBAsigFiltro", "CBConexFiltro"})
    EXPECT_NE(MarcoDatos->findChild<QWidget*>(nombre), nullptr) << nombre;

  const std::pair<const char*, const char*> paginasSoluc[] = {
      {"TabProfe", "Prof."}, {"TabGrupo", "Grupo"}, {"TabAula", "Aula"}, {"TabProfes", "Profes."},
      {"TabGrupos", "Grupos"}, {"TabAulas", "Aulas"}, {"TabSinColocar", "Sin colocar"}, {"TabColocadas", "Colocadas"},
      {"TabOtros", "Otros informes"}, {"TabComent", "Comentarios"}};
  ASSERT_EQ(MarcoSoluc->PageControl->count(), 10);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(MarcoSoluc->PageControl->widget(i)->objectName(), paginasSoluc[i].first);
    EXPECT_EQ(MarcoSoluc->PageControl->tabText(i), QString::fromUtf8(paginasSoluc[i].second));
  }
  const char* otros[] = {"TabFijas", "TabMarcadas", "TabLibres", "TabNoProhib", "TabNoPrefer",
                         "TabNoAlter", "TabInfHorProf", "TabProfDisp", "TabAulasDisp"};
  ASSERT_EQ(MarcoSoluc->PageControlOtros->count(), 9);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(MarcoSoluc->PageControlOtros->widget(i)->objectName(), otros[i]);
  // The third page of the other reports is named TabLibres, but its tab reads "Reasignadas".
  EXPECT_EQ(MarcoSoluc->PageControlOtros->tabText(2), "Reasignadas");
  for (const char* nombre : {"DBGridSinColocar", "DBGridColocadas", "DBGridFijas", "DBGridMarcadas", "DBGridReasig",
                             "DBGridNoProhib", "DBGridNoPref", "DBGridNoAlter", "DBGridInfoProf", "DBGridProfDisp",
                             "DBGridAulasDisp"})
    EXPECT_NE(MarcoSoluc->findChild<QTableView*>(nombre), nullptr) << nombre;
  EXPECT_EQ(MarcoSoluc->TipoVista, 1);
}

TEST_F(VentanaPrincipal, LayoutButtonsSizeTheSolutionPanel) {
  MainForm->resize(1000, 700);
  MainForm->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
  NuevoHorario();
  // The tool bar height is taken from the open panel and subtracted from the 700-pixel window
  // height.
  int b = MainForm->PanelSBAbrir->height();
  MainForm->findChild<QToolButton*>("SBLayout2")->click();
  EXPECT_EQ(MainForm->AltoPanelSolActual(), 0);
  MainForm->findChild<QToolButton*>("SBLayout1")->click();
  // Data and solution split the rest evenly: with a 40-pixel bar, (700 - 40) / 2 = 330. The live
  // height, AltoPanelSol and the saved height all take this value.
  EXPECT_EQ(MainForm->AltoPanelSolActual(), (700 - b) / 2);
  EXPECT_EQ(AltoPanelSol, (700 - b) / 2);
  EXPECT_EQ(AlturaSolGuardada, (700 - b) / 2);
  HayErrores = 1;  // with errors listed "solution only" changes nothing
  MainForm->findChild<QToolButton*>("SBLayout3")->click();
  // While errors are listed, "solution only" is ignored and the split stays at half.
  EXPECT_EQ(MainForm->AltoPanelSolActual(), (700 - b) / 2);
  HayErrores = 0;
}

TEST_F(VentanaPrincipal, LongWorkReachesTheStatusLineAndCursor) {
  PonerTextoEstado(" - Trabajando . . .");
  EXPECT_EQ(MainForm->PanelEstado->text(), " - Trabajando . . .");
  PonerCursorEspera(true);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // Nested requests for the wait cursor do not stack, so a single release removes the override.
  PonerCursorEspera(true);  // asked twice, restored once
  PonerCursorEspera(false);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(VentanaPrincipal, ErrorsCollapseTheSolutionPanelUntilTheyAreGone) {
  MainForm->resize(1000, 700);
  MainForm->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
  NuevoHorario();
  int guardada = AlturaSolGuardada;
  ASSERT_GT(guardada, 0);
  int alto = MarcoDatos->height();
  // Without errors the error-list splitter sits within 50 pixels of the data window's bottom.
  EXPECT_GE(MarcoDatos->PosicionSplitErrores(), alto - 50);  // no error list shown

  HayErrores = 1;
  MainForm->AjustarPaneles();
  EXPECT_EQ(MainForm->AltoPanelSolActual(), 0);
  // Errors collapse the live solution panel, but AlturaSolGuardada keeps the old height so it can
  // come back.
  EXPECT_EQ(AltoPanelSol, 0);
  EXPECT_EQ(AlturaSolGuardada, guardada);
  alto = MarcoDatos->height();
  // The error list opens 150 pixels high at the bottom of the data window.
  EXPECT_EQ(MarcoDatos->PosicionSplitErrores(), alto - 150);
  MarcoDatos->PonerPosicionSplitErrores(250);  // a list already higher stays where it is
  MainForm->AjustarPaneles();
  EXPECT_EQ(MarcoDatos->PosicionSplitErrores(), 250);

  HayErrores = 0;
  MainForm->AjustarPaneles();
  // Once the errors are gone, the saved height is restored.
  EXPECT_EQ(MainForm->AltoPanelSolActual(), guardada);

  // With a second solution window open nothing changes, errors or not.
  MainForm->NuevaVentanaSoluc();
  HayErrores = 1;
  MainForm->AjustarPaneles();
  // With more than one solution window open, AjustarPaneles leaves the panel height alone.
  EXPECT_EQ(MainForm->AltoPanelSolActual(), guardada);
  HayErrores = 0;
}

TEST_F(VentanaPrincipal, GridFontFollowsTheCombosAndTheFontDialog) {
  NuevoHorario();
  FuenteRejilla.tamano = 9;
  // The leading digits of "14abc" give 14. Texts with no digits, such as "abc" or an empty one,
  // keep the size already set, 14. "22" sets 22.
  const std::pair<const char*, int> tamanos[] = {{"14abc", 14}, {"abc", 14}, {"", 14}, {"22", 22}};
  for (auto [texto, esperado] : tamanos) {
    MainForm->OvcComboSizeFontBox->setCurrentText(texto);
    EXPECT_EQ(FuenteRejilla.tamano, esperado) << texto;
  }
  EXPECT_EQ(Control<RejillaDatos>(MarcoDatos, "DBGridAsig")->font().pointSize(), 22);
  EXPECT_EQ(Control<RejillaDatos>(MarcoDatos, "DBGridAsig")->horizontalHeader()->font().pointSize(), 22);
  // A new size reaches the data grids and their headers and the solution grids alike.
  EXPECT_EQ(MarcoSoluc->DBGridFijas->font().pointSize(), 22);

  RespuestaDialogo fuente;
  fuente.boton = BotonOk;
  fuente.fuente.nombre = "Courier";
  fuente.fuente.tamano = 12;
  fuente.fuente.estilo = 1;
  EncolarRespuesta(fuente);
  MainForm->Item("MFuente")->trigger();
  EXPECT_EQ(FuenteRejilla.nombre, "Courier");
  EXPECT_EQ(MainForm->OvcComboSizeFontBox->currentText(), "12");
  // The queued font reply sets the name and size and syncs the size combo; estilo 1 comes out bold
  // on the comment memo.
  EXPECT_TRUE(Control<QPlainTextEdit>(MarcoDatos, "MemoComent")->font().bold());

  EncolarBoton(BotonCancelar);  // cancelled: nothing changes
  MainForm->MFuenteClick();
  EXPECT_EQ(FuenteRejilla.tamano, 12);
}

TEST_F(VentanaPrincipal, AutomaticReorganisationFollowsItsMenuMark) {
  ReorganizacionAutomatica = 1;
  MainForm->Item("MReorganizarAutomat")->setChecked(true);
  // The action is checkable, so triggering it flips its mark, and the global follows the new mark.
  MainForm->Item("MReorganizarAutomat")->trigger();
  EXPECT_EQ(ReorganizacionAutomatica, 0);
  EXPECT_FALSE(MainForm->Item("MReorganizarAutomat")->isChecked());
  MainForm->Item("MReorganizarAutomat")->trigger();
  EXPECT_EQ(ReorganizacionAutomatica, 1);
}

TEST_F(VentanaPrincipal, CaptionShowsTheDataSetWithoutExtensionInLowerCase) {
  ArchivoActual = "/Horarios/CENTRO \xC3\x81GIL.DAT";  // a path: the system's bytes
  MainForm->PonerTitulo();
  // The caption lowercases the accented letter too, after the path bytes are read as UTF-8.
  EXPECT_EQ(MainForm->windowTitle(), QString::fromUtf8("Vantorel  /horarios/centro ágil"));
  // NombreArchivo keeps the original case and bytes and drops only the extension.
  EXPECT_EQ(NombreArchivo, "CENTRO \xC3\x81GIL");
}

}  // namespace
