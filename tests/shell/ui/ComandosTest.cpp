// Every command of the main window's two menus reached by name, the about box, and the
// language dialog switching languages and editing the language file.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "dataentry/ui/Datos.h"
#include "model/Busquedas.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Palabras.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "platform/Ini.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextoQt.h"
#include "shell/ArchivoDatos.h"
#include "shell/Modulo.h"
#include "shell/ui/Idioma2.h"
#include "shell/ui/Main.h"
#include "shell/ui/ProgramaPrueba.h"
#include "shell/ui/acercade.h"
#include "solutions/ui/soluc.h"
#include "support/TestSupport.h"
#include "support/Controles.h"

namespace fs = std::filesystem;

namespace {

// Writes `texto` byte for byte over any file at `ruta`. Binary mode keeps the "\r\n" pairs as
// given. The temporary stream closes at the end of the statement, so the file is complete before
// the next line reads it.
void Escribir(const fs::path& ruta, const std::string& texto) { std::ofstream(ruta, std::ios::binary) << texto; }

// Every named command of a menu bar, submenus included, in menu order.
void Acciones(QMenu* menu, std::vector<QAction*>& r) {
  // Separators and unnamed actions are skipped before the submenu check, so a submenu whose own
  // entry has no object name is not walked either.
  for (QAction* a : menu->actions()) {
    if (a->isSeparator() || a->objectName().isEmpty()) continue;
    // The recursion puts a submenu's commands in place of its entry. As a result, `r` holds only
    // actions that trigger a command, depth first, in the order the menus list them.
    if (a->menu()) Acciones(a->menu(), r);
    else r.push_back(a);
  }
}

// Only the actions on the bar that open a menu are walked. An action placed directly on the bar is
// left out.
std::vector<QAction*> Acciones(QMenuBar* barra) {
  std::vector<QAction*> r;
  for (QAction* a : barra->actions())
    if (a->menu()) Acciones(a->menu(), r);
  return r;
}

// Fixture for the main window's commands. Each test creates the forms itself. Every modal dialog
// either goes through the recording executor installed in SetUp or is closed by the timer, so no
// test can end up waiting on input.
class Comandos : public ProgramaPrueba {
 protected:
  void SetUp() override {
    ProgramaPrueba::SetUp();
    ModificacionDatos = 0;
    HayErrores = 0;
    // Our own dialogs are recorded and answered Cancel; any other modal window that comes
    // up is closed by the watchdog, so that nothing waits on the user.
    InstalarEjecutorModal([this](QDialog& d) {
      mostrados_.push_back(d.objectName());
      if (alMostrar_) alMostrar_(d);
      if (auto* b = d.findChild<QPushButton*>("BCancelar")) b->click();
      return d.result();
    });
    // Every 20 ms the timer rejects the active modal dialog, or closes the active modal widget if
    // it is not a QDialog. It fires only from a running event loop.
    vigilante_.setInterval(20);
    QObject::connect(&vigilante_, &QTimer::timeout, [] {
      if (QWidget* w = QApplication::activeModalWidget()) {
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        else w->close();
      }
    });
    vigilante_.start();
  }
  void TearDown() override {
    // The timer is stopped before the forms are destroyed, so it cannot act on a window while the
    // windows are being freed.
    vigilante_.stop();
    if (MainForm) DestruirFormularios();
    InstalarEjecutorModal(nullptr);
    // Resets the globals the tests change: language, open data and errors. The next test then
    // starts in Castellano with nothing open. The language file is closed after Idioma is reset.
    Idioma = "Castellano";
    DatosAbiertos = SolucionEnMemoria = 0;
    HayErrores = 0;
    CerrarArchivoIdioma();
    ProgramaPrueba::TearDown();
  }

  void NuevoHorario() {
    MainForm->FileNew();
    // An ASSERT inside this helper leaves only the helper on failure, not the calling test.
    ASSERT_TRUE(MarcoDatos);
  }

  // The shipped language files, as the program folder holds them.
  void CopiarIdiomas() {
    // copy_file fails if a file of that name already exists in the folder. So this runs once per
    // test, and a test that needs its own file of one of these names does not call it.
    for (const char* n : {"Castellano.IDI", "Castellano.INI", "Ingles.IDI", "Ingles.INI"})
      fs::copy_file(fs::path(VANTOREL_SOURCE_DIR) / "data" / n, carpeta_.ruta() / n);
  }

  // Watchdog for modal windows that do not go through the executor; it is started in SetUp and
  // stopped first in TearDown.
  QTimer vigilante_;
  // Object names of the dialogs in the order the executor saw them. Tests clear it before the step
  // they check.
  std::vector<QString> mostrados_;
  // Optional per-test hook run on each dialog before the Cancel click. When it is empty, dialogs
  // are only recorded and cancelled.
  std::function<void(QDialog&)> alMostrar_;
};

// Walks the start menu before any data set is open, then the data menu after a new one is created.
// Each action is enabled first, so disabled items are triggered too. The values 15 and 45 are
// lower bounds on how many commands each menu reaches.
TEST_F(Comandos, EveryItemOfBothMenusReachesItsCommandWithoutBlocking) {
  CrearFormularios();
  // Commands with a window or a message of their own: what each must show.
  const std::map<QString, QString> dialogos = {
      {"MAcercaDe0", "FormAcercade"}, {"MAcercaDe", "FormAcercade"},
      {"MCambioIdioma0", "FormCambioIdioma2"}, {"MCambioIdioma", "FormCambioIdioma2"},
      {"MCambioTextosImpHorarios0", "FormCambioIdioma"}, {"MCambioTextosImpHorarios", "FormCambioIdioma"},
      {"MAsistenteGenerar", "FormAsistenteGenerar"}, {"MParametrosGenerales", "FormParaGen"},
  };
  auto recorrer = [&](QMenuBar* barra, int& probados) {
    for (QAction* a : Acciones(barra)) {
      QString nombre = a->objectName();
      // Exit and new data set would close or replace the windows the walk still uses, so they run
      // after it, each with a No answer queued.
      if (nombre.startsWith("MSalir") || nombre.startsWith("MNuevos")) continue;  // walked last
      mostrados_.clear();
      LimpiarDialogos();
      a->setEnabled(true);
      a->trigger();
      QApplication::processEvents();
      // Once the event queue is drained, no modal widget may remain: between them, the executor
      // and the watchdog must have closed anything the command opened.
      EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << nombre.toStdString();
      ASSERT_TRUE(MainForm) << nombre.toStdString();
      // Commands missing from the map may show any dialogs. A command in the map must show exactly
      // one dialog, the named form; for example, "MAcercaDe" must yield {"FormAcercade"}.
      if (dialogos.count(nombre)) {
        EXPECT_EQ(mostrados_, std::vector<QString>{dialogos.at(nombre)}) << nombre.toStdString();
      }
      ++probados;
    }
  };
  int probados = 0;
  recorrer(MainForm->MenuInicio, probados);
  EXPECT_GE(probados, 15);
  NuevoHorario();
  int antes = probados;
  recorrer(MainForm->MenuDatos, probados);
  EXPECT_GE(probados - antes, 45);
  // New data set and exit, from either menu.
  for (const char* n : {"MNuevosdatos0", "MNuevosDatos"}) {
    EncolarBoton(BotonNo);  // do not save the current one
    MainForm->Item(n)->trigger();
    EXPECT_TRUE(MarcoDatos) << n;
  }
  EncolarBoton(BotonNo);
  MainForm->Item("MSalir1")->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(MainForm->isVisible());
}

// Only checks that the single message shown contains the name of the file sought, not the rest of
// its wording.
TEST_F(Comandos, HelpWithoutItsFileSaysWhereItShouldBe) {
  CrearFormularios();
  NuevoHorario();
  LimpiarDialogos();
  MainForm->Item("MContenidos")->trigger();
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_NE(PeticionesHechas()[0].texto.find("rozuzided14.ozi"), std::string::npos);
}

TEST_F(Comandos, AboutBoxShowsTheSchoolOfTheInstallation) {
  Escribir(carpeta_.ruta() / "Instalacion.ini",
           "[Centro]\r\nNombreCentro=IES Ribera del Ebro\r\n[SOFTWARE]\r\nIdCentroFH=4711\r\n");
  // A language file that names the labels the box fills itself changes nothing of them.
  Escribir(carpeta_.ruta() / "Castellano.IDI",
           "[Acercade]\r\nOvcLabelIdAsistel=Asistel:\r\nOvcLabelNombre=x\r\nLGenerador=Generador\r\n");
  CrearFormularios();
  // The hook copies the texts while the dialog still exists, because FormAcercade is freed once
  // HelpAbout returns.
  QString nombre, id, generador, titulo;
  alMostrar_ = [&](QDialog& d) {
    titulo = d.windowTitle();
    nombre = d.findChild<QLabel*>("OvcLabelNombre")->text();
    id = d.findChild<QLabel*>("OvcLabelIdAsistel")->text();
    generador = d.findChild<QLabel*>("LGenerador")->text();
  };
  MainForm->HelpAbout();
  EXPECT_EQ(titulo, "Acerca de Vantorel Z-13");
  // The language file gives OvcLabelNombre the text "x", yet the label shows the school read from
  // Instalacion.ini.
  EXPECT_EQ(nombre, "IES Ribera del Ebro");
  EXPECT_EQ(id, "Asistel: 4711");
  EXPECT_EQ(generador, "Generador");
  EXPECT_EQ(FormAcercade, nullptr);  // freed
}

TEST_F(Comandos, SwitchingLanguagesRetranslatesTheOpenWindowsAndBack) {
  CopiarIdiomas();
  CrearFormularios();
  NuevoHorario();
  MainForm->FormActivate();
  QMenu* archivos = MainForm->findChild<QMenu*>("MArchivos");
  ASSERT_TRUE(archivos);
  EXPECT_EQ(archivos->title(), "&Archivos");
  // Each switch drives the language dialog through the hook. It picks the language by its
  // lower-case name and calls the combo's change handler explicitly after setting the index, then
  // leaves with BSalir. `idioma` is captured by value, so the hook keeps its own copy of the
  // pointer.
  auto cambiarA = [&](const char* idioma) {
    alMostrar_ = [&, idioma](QDialog& d) {
      auto* combo = d.findChild<QComboBox*>("ComboBoxIdiomas");
      combo->setCurrentIndex(combo->findText(idioma));
      static_cast<TFormCambioIdioma2&>(d).ComboBoxIdiomasChange();
      d.findChild<QPushButton*>("BSalir")->click();
    };
    MainForm->MCambioIdiomaClick();
  };
  cambiarA("ingles");
  // After the switch, the menus, message titles, day names and the tab captions of the data window
  // opened before it all read from Ingles. Switching back restores the Spanish texts.
  EXPECT_EQ(Idioma, "ingles");
  EXPECT_EQ(archivos->title(), "&Files");
  EXPECT_EQ(TituloAtencion, "Attention");
  EXPECT_STREQ(NombresDias[0], "Monday");
  EXPECT_EQ(Control<QTabWidget>(MarcoDatos, "PageControl")->tabText(Control<QTabWidget>(MarcoDatos, "PageControl")->indexOf(Control(MarcoDatos, "TabProfes"))), "Teachers");
  cambiarA("castellano");
  EXPECT_EQ(archivos->title(), "&Archivos");
  EXPECT_EQ(TituloAtencion, "Atenci\xF3n");
  EXPECT_STREQ(NombresDias[0], "Lunes");
  EXPECT_EQ(Control<QTabWidget>(MarcoDatos, "PageControl")->tabText(Control<QTabWidget>(MarcoDatos, "PageControl")->indexOf(Control(MarcoDatos, "TabProfes"))),
            QString::fromUtf8("Profes."));
}

TEST_F(Comandos, MissingKeysFallBackToSpanishAndAMalformedLineIsSkipped) {
  CopiarIdiomas();
  // A small language: one key lacking, one line broken in the middle of the section.
  Escribir(carpeta_.ruta() / "Prueba.IDI",
           "[Menu]\r\nMArchivos=&Files\r\nesta linea no vale\r\nMEditar=&Edit\r\n[Otros]\r\nSAtencion=Attention\r\n");
  CrearFormularios();
  NuevoHorario();
  MainForm->FormActivate();
  // The language is set and its file opened directly, without the dialog. Every open window is
  // then retranslated from it.
  Idioma = "Prueba";
  AbrirArchivoIdioma();
  RetraducirVentanas();
  EXPECT_EQ(MainForm->findChild<QMenu*>("MArchivos")->title(), "&Files");
  EXPECT_EQ(MainForm->findChild<QMenu*>("MEditar")->title(), "&Edit");  // read past the broken line
  EXPECT_EQ(MainForm->findChild<QMenu*>("MDatos")->title(), "&Datos");  // Spanish
  EXPECT_EQ(TituloAtencion, "Attention");
  // TituloAdvertencia has no key under [Otros], so it keeps its Spanish text. For a key absent
  // everywhere, Traduce returns the default it was given.
  EXPECT_EQ(TituloAdvertencia, "Advertencia");
  EXPECT_EQ(Traduce("SNoExiste", "Por defecto"), "Por defecto");
}

// Castellano.INI serves as the copy that a line is restored from, and it holds only MArchivos0.
// Castellano.IDI has two sections: Menu with two keys, and Otros with one.
TEST_F(Comandos, EditorWritesTheShownSectionBeforeAnotherAndRestoresALineFromTheCopy) {
  Escribir(carpeta_.ruta() / "Castellano.IDI", "[Menu]\r\nMArchivos0=&Archivos\r\nMAyuda0=A&yuda\r\n[Otros]\r\nSAula=Aula\r\n");
  Escribir(carpeta_.ruta() / "Castellano.INI", "[Menu]\r\nMArchivos0=&Archivos\r\n");
  Escribir(carpeta_.ruta() / "Ingles.IDI", "[Menu]\r\nMArchivos0=&Files\r\n");
  CrearFormularios();
  // Inside the dialog, both Menu rows are edited and the second is restored from the copy.
  // Selecting Otros afterwards must write Menu back to Castellano.IDI before the single Otros row
  // is loaded.
  alMostrar_ = [&](QDialog& dialogo) {
    auto& d = static_cast<TFormCambioIdioma2&>(dialogo);
    QStringList idiomas;
    for (int i = 0; i < d.ComboBoxIdiomas->count(); ++i) idiomas << d.ComboBoxIdiomas->itemText(i);
    idiomas.sort();
    // The files' names, in lower case; the current language "Castellano" is the one selected.
    EXPECT_EQ(idiomas, (QStringList{"castellano", "ingles"}));
    EXPECT_EQ(d.ComboBoxIdiomas->currentText(), "castellano");
    EXPECT_EQ(d.ComboBoxSecciones->count(), 2);
    d.ComboBoxSecciones->setCurrentText("Menu");
    d.ComboBoxSeccionesChange();
    ASSERT_EQ(d.ValueListEditor1->rowCount(), 2);
    // The key column is read-only; only the values in column 1 can be edited.
    EXPECT_FALSE(d.ValueListEditor1->item(0, 0)->flags() & Qt::ItemIsEditable);
    d.ValueListEditor1->item(0, 1)->setText("&Ficheros");
    d.ValueListEditor1->item(1, 1)->setText("Ayuda!");
    d.ValueListEditor1->setCurrentCell(1, 1);
    d.BRecuperarClick();  // the copy lacks MAyuda0: the text empties
    EXPECT_EQ(d.ValueListEditor1->item(1, 1)->text(), "");
    d.ComboBoxSecciones->setCurrentText("Otros");
    d.ComboBoxSeccionesChange();
    EXPECT_EQ(d.ValueListEditor1->rowCount(), 1);
    d.BSalir->click();
  };
  MainForm->MCambioIdiomaClick();
  // Afterwards, Castellano.IDI holds the edited value and the emptied one, Ingles.IDI is
  // untouched, and the menu captions already show the new texts.
  TIniFile archivo((carpeta_.ruta() / "Castellano.IDI").string());
  EXPECT_EQ(archivo.ReadString("Menu", "MArchivos0", "?"), "&Ficheros");
  EXPECT_EQ(archivo.ReadString("Menu", "MAyuda0", "?"), "");
  EXPECT_EQ(TIniFile((carpeta_.ruta() / "Ingles.IDI").string()).ReadString("Menu", "MArchivos0", ""), "&Files");
  EXPECT_EQ(MainForm->findChild<QMenu*>("MArchivos0")->title(), "&Ficheros");  // at once
  EXPECT_EQ(MainForm->findChild<QMenu*>("MAyuda0")->title(), "");  // written empty: the caption too
  EXPECT_EQ(SeccionActual, "Otros");
}

}  // namespace

namespace {

// FilePrint chooses what to print from the tool panel that is shown and from the data page in
// front.
TEST_F(Comandos, PrintFollowsTheCurrentWindowAndPage) {
  CrearFormularios();
  NuevoHorario();
  MainForm->MostrarHerramientasDatos();
  auto imprimir = [&](QWidget* pagina) {
    Control<QTabWidget>(MarcoDatos, "PageControl")->setCurrentWidget(pagina);
    LimpiarDialogos();
    MainForm->FilePrint();
    std::vector<std::string> textos;
    for (const PeticionDialogo& p : PeticionesHechas()) textos.push_back(p.texto);
    return textos;
  };
  EXPECT_TRUE(imprimir(Control(MarcoDatos, "TabDepart")).empty());  // no report for this page
  // The teachers page asks first; the report then asks for its paper.
  mostrados_.clear();
  std::vector<std::string> textos = imprimir(Control(MarcoDatos, "TabProfes"));
  ASSERT_EQ(textos.size(), 1u);
  EXPECT_EQ(textos[0], "\xBFIncluir lista de asignaturas?");
  EXPECT_EQ(mostrados_, std::vector<QString>{"FormConfImp"});
  // Neither tool panel shown: nothing.
  MainForm->PanelSBDatos->hide();
  MainForm->PanelSBSoluc->hide();
  LimpiarDialogos();
  MainForm->FilePrint();
  EXPECT_TRUE(PeticionesHechas().empty());
}

// Reorganising a new, empty data set leaves ReorganizacionHecha at 0. It brings the subject-names
// page to the front and leaves no modal window open.
TEST_F(Comandos, ReorganisationReadsAndChecksTheDataAndShowsTheSubjectNames) {
  CrearFormularios();
  NuevoHorario();
  Control<QTabWidget>(MarcoDatos, "PageControl")->setCurrentWidget(Control(MarcoDatos, "TabAulas"));
  LimpiarDialogos();
  MainForm->MReorganizarSistemaClick();
  EXPECT_EQ(ReorganizacionHecha, 0);
  EXPECT_EQ(Control<QTabWidget>(MarcoDatos, "PageControl")->currentWidget(), Control(MarcoDatos, "TabNomAsg"));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Comandos, SynchronisationDoesNothingUnlessTickedWithoutErrorsOnMatchingPages) {
  CrearFormularios();
  NuevoHorario();
  ASSERT_TRUE(MarcoSoluc);
  Control<QTabWidget>(MarcoDatos, "PageControl")->setCurrentWidget(Control(MarcoDatos, "TabProfes"));
  MarcoSoluc->PageControl->setCurrentWidget(MarcoSoluc->TabGrupo);
  // 7 is only a marker: the checks look at whether EntidadActual moved away from it.
  MarcoSoluc->EntidadActual = 7;
  MainForm->CBSincro->setChecked(true);
  MainForm->SincronizarSeleccion();  // teachers against groups: nothing
  EXPECT_EQ(MarcoSoluc->EntidadActual, 7);
  MarcoSoluc->PageControl->setCurrentWidget(MarcoSoluc->TabProfe);
  MarcoSoluc->EntidadActual = 7;
  MainForm->SincronizarSeleccion();  // no teacher row to follow: stays
  EXPECT_EQ(MarcoSoluc->EntidadActual, 7);
  EXPECT_EQ(DataMod->Reposicionando, 0);
}

// The data row's teacher is looked up among the teachers, whatever kind was searched last.
TEST_F(Comandos, SynchronisationFindsTheTeacherOfTheDataRow) {
  CrearFormularios();
  NuevoHorario();
  ASSERT_TRUE(MarcoSoluc);
  // Two teachers, numbered 0 and 1, with abbreviations P1 and P2. The data row added below names
  // P2, so following that row must set EntidadActual to 1.
  for (int i : {0, 1}) {
    Profesores[i].Numero = i;
    std::strcpy(Profesores[i].ABREV, i == 0 ? "P1" : "P2");
  }
  NumProfesores = 2;
  // NumAulas is 0 and CuentaBusqueda points at it. A lookup bounded by that count would find no
  // row; finding P2 needs the count of teachers, which is 2.
  NumAulas = 0;
  CuentaBusqueda = &NumAulas;  // a room was searched last
  Tabla& profesores = DataMod->TablaProf;
  profesores.Abrir();
  ASSERT_TRUE(profesores.Activa());
  DataMod->CargandoTablas = 1;  // a row of the data set as read, not one the user adds
  ASSERT_TRUE(profesores.Anadir());
  profesores.Campo("ABREV").PonerTexto("P2");
  // The row has to be written to the table before SincronizarSeleccion can read it from the
  // teachers page.
  ASSERT_TRUE(profesores.Grabar());
  DataMod->CargandoTablas = 0;
  Control<QTabWidget>(MarcoDatos, "PageControl")->setCurrentWidget(Control(MarcoDatos, "TabProfes"));
  MarcoSoluc->PageControl->setCurrentWidget(MarcoSoluc->TabProfe);
  MainForm->CBSincro->setChecked(true);
  MarcoSoluc->EntidadActual = 7;
  MainForm->SincronizarSeleccion();
  EXPECT_EQ(MarcoSoluc->EntidadActual, 1);
}

}  // namespace
