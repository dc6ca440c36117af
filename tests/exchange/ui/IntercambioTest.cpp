// The import and export commands in the real windows: their wizards driven by their buttons,
// the stand-in converters of tests/exchange/convertidores run by the hand-shake, and what
// the user sees when a converter is missing, fails, hangs or has nothing to give.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>

#include "exchange/TablasPrueba.h"
#include "dataentry/ui/Datos.h"
#include "exchange/Transformadores.h"
#include "exchange/ui/AsistenteExportar.h"
#include "exchange/ui/AsistenteImportarDatos.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Palabras.h"
#include "platform/Dialogos.h"
#include "platform/Rutas.h"
#include "platform/ui/Modal.h"
#include "shell/ArchivoDatos.h"
#include "shell/Modulo.h"
#include "shell/ui/Main.h"
#include "solutions/ui/soluc.h"
#include "shell/ui/ProgramaPrueba.h"

namespace fs = std::filesystem;

namespace {

const fs::path kConvertidores = fs::path(VANTOREL_SOURCE_DIR) / "tests" / "exchange" / "convertidores";

class Intercambio : public ProgramaPrueba {
 protected:
  using ProgramaPrueba::ProgramaPrueba;
  void SetUp() override {
    ProgramaPrueba::SetUp();
    ModificacionDatos = 0;
    HayErrores = 0;
    FijarPausaTransformador(std::chrono::milliseconds(5));
    // The general parameters are accepted as they stand; a wizard follows the test's script.
    InstalarEjecutorModal([this](QDialog& d) {
      mostrados_.push_back(d.objectName());
      if (auto* asistente = qobject_cast<TAsistenteTransformador*>(&d)) {
        if (guion_) guion_(*asistente);
      } else if (auto* ok = d.findChild<QPushButton*>("BOK")) {
        ok->click();
      } else if (auto* cancelar = d.findChild<QPushButton*>("BCancelar")) {
        cancelar->click();
      }
      return d.result();
    });
    CrearFormularios();
  }
  void TearDown() override {
    if (MainForm) DestruirFormularios();
    InstalarEjecutorModal(nullptr);
    FijarPausaTransformador(std::chrono::milliseconds(50));
    DatosAbiertos = SolucionEnMemoria = 0;
    ModificacionDatos = 0;
    HayErrores = 0;
    ProgramaPrueba::TearDown();
  }

  fs::path Carpeta() const { return carpeta_.ruta(); }
  std::string VTemp(const std::string& archivo) const { return RutaSinCaso(CarpetaVTemp(), archivo); }

  // The converter of Delphos in the program folder: one of the stand-ins.
  void Convertidor(const char* cual, const char* nombre = "TransVantorDelphos") {
    fs::copy_file(kConvertidores / cual, Carpeta() / nombre, fs::copy_options::overwrite_existing);
    fs::permissions(Carpeta() / nombre, fs::perms::owner_all);
  }

  // The school-management system of the stand-in converter: one group, two teachers, a room,
  // two subjects and two lines.
  void SistemaGestion() {
    fs::path g = Carpeta() / "GestionPrueba";
    fs::create_directories(g);
    EscribirTablaAjena((g / "AsigNomt.DBF").string(), {"NOMBRE:C40", "COD:C10", "CODLARGO:C10"},
                       {{"Matem\xE1ticas", "MAT", "MATEM"}, {"Lengua", "LEN", "LENGUA"}});
    EscribirTablaAjena((g / "GRUPOST.DBF").string(), {"ABREV:C10", "TURNO:C1", "NIVEL:C5", "CURSO:C3", "GRUPO:C1"},
                       {{"1A", "M", "ESO", "1", "A"}});
    EscribirTablaAjena((g / "proft.DBF").string(), {"ABREV:C10", "NOMBRE:C40", "DEPART:C40"},
                       {{"PEPE", "Pepe", "Ciencias"}, {"ANA", "Ana", "Letras"}});
    EscribirTablaAjena((g / "AULAT.DBF").string(), {"ABREV:C10", "NOMBRE:C40", "EDIFICIO:C1"}, {{"A1", "Aula", ""}});
    EscribirTablaAjena((g / "ASIGT.DBF").string(),
                       {"CASIG:C10", "CPROF:C10", "CGRUP:C10", "CAULA:C10", "HORAS:F", "SESIONES:C14"},
                       {{"MAT", "PEPE", "1A", "A1", "4", "1111"}, {"LEN", "ANA", "1A", "A1", "3", "111"}});
  }

  // Step 1: the entry; Siguiente runs step 2.
  static void Elegir(TAsistenteTransformador& a, int entrada) {
    a.Sistemas->button(entrada)->click();
    a.BSiguiente->click();
  }

  void Importar(std::function<void(TAsistenteTransformador&)> guion) {
    guion_ = std::move(guion);
    MainForm->Item("MImportarDatos0")->trigger();
  }

  std::vector<FilaLeida> Trabajo(const std::string& archivo) const {
    return LeerFilas(RutaSinCaso(Carpeta().string(), archivo));
  }

  // What the user was told, one message after the other.
  std::string Mensajes() const {
    std::string r;
    for (const PeticionDialogo& p : PeticionesHechas()) r += p.texto + "\n";
    return r;
  }

  // The command left no data set: the start menu, an empty model and empty working tables.
  void SinDatos() {
    EXPECT_FALSE(MainForm->MenuInicio->isHidden());
    EXPECT_EQ(MarcoDatos, nullptr);
    EXPECT_EQ(DatosAbiertos, 0);
    EXPECT_EQ(NumLineasAsig, 0);
    EXPECT_TRUE(Trabajo("asig.dbf").empty());
    EXPECT_TRUE(Trabajo("prof.dbf").empty());
  }

  std::vector<QString> mostrados_;
  std::function<void(TAsistenteTransformador&)> guion_;
};

}  // namespace

TEST_F(Intercambio, ImportWizardShowsTheSystemsAndCancelsToAnEmptyStart) {
  Importar([](TAsistenteTransformador& a) {
    EXPECT_EQ(a.objectName(), "FormAsistenteImportarDatos");
    EXPECT_EQ(a.Sistemas->buttons().size(), 24);
    EXPECT_EQ(a.Elegido(), 0);
    EXPECT_FALSE(a.RadioButton1->isEnabled());
    EXPECT_EQ(a.RadioButton1->text(), QString::fromUtf8("Albor\xC3\xA1n"));
    EXPECT_TRUE(a.BAnterior->isHidden());
    EXPECT_FALSE(a.BSiguiente->isHidden());
    EXPECT_TRUE(a.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(a.BCerrar->text(), "Cerrar");
    a.grab().save(QString::fromStdString((fs::temp_directory_path() / "vantorel-asistente-importar.png").string()));
    a.BCerrar->click();
  });
  EXPECT_EQ(mostrados_, std::vector<QString>{"FormAsistenteImportarDatos"});
  EXPECT_EQ(LeerTransformado(), 0);  // step 1 wrote the key
  SinDatos();
  EXPECT_EQ(FormAsistenteImportarDatos, nullptr);
}

// The program's own exchange entry imports what lies in "\VTEMP" without running anything. A
// department name longer than its field is cut, and the user is told once, at the end.
TEST_F(Intercambio, ExchangeFilesEntryImportsTheConverterTables) {
  SistemaGestion();
  for (const char* t : {"AsigNomt.DBF", "GRUPOST.DBF", "AULAT.DBF", "ASIGT.DBF"})
    fs::copy_file(Carpeta() / "GestionPrueba" / t, VTemp(t), fs::copy_options::overwrite_existing);
  const std::string departamento = "Departamento de Geograf\xED""a, Historia y Humanidades";
  EscribirTablaAjena(VTemp("proft.DBF"), {"ABREV:C10", "NOMBRE:C40", "DEPART:C60"},
                     {{"PEPE", "Pepe", "Ciencias"}, {"ANA", "Ana", departamento}});
  Importar([](TAsistenteTransformador& a) { Elegir(a, IMPORTAR_INTERCAMBIO); });
  EXPECT_EQ(Mensajes(), "Textos m\xE1s largos que su campo, que se han importado cortados: 1\n"
                        "tabla proft, fila 2, campo DEPART\n");
  EXPECT_EQ(Trabajo("prof.dbf").at(1)["DEPART"], departamento.substr(0, 40));
  EXPECT_EQ(mostrados_, (std::vector<QString>{"FormAsistenteImportarDatos", "FormParaGen"}));
  ASSERT_EQ(Trabajo("asig.dbf").size(), 2u);
  EXPECT_EQ(Trabajo("prof.dbf").size(), 2u);
  ASSERT_NE(MarcoDatos, nullptr);
  EXPECT_FALSE(MainForm->MenuDatos->isHidden());
  EXPECT_EQ(DatosAbiertos, 1);
  EXPECT_EQ(ModificacionDatos, 1);
  EXPECT_EQ(NoNuevosNombres, 1);
  EXPECT_TRUE(MainForm->windowTitle().endsWith("anonimo")) << MainForm->windowTitle().toStdString();
  EXPECT_EQ(NumLineasAsig, 2);  // read into the model
  EXPECT_NE(MarcoSoluc, nullptr);  // and prepared for a first solution
  EXPECT_FALSE(fs::exists(Carpeta() / "ArgumentosConversor.txt"));
}

// The old exchange files of "Import" and the group organiser's tables have routines of their own.
TEST_F(Intercambio, OldExchangeFilesAndGroupOrganiserEntriesTakeTheirOwnTables) {
  // In the layout the program keeps in "Import" (a table without TIPOCON is made anew there).
  EscribirTablaAjena(RutaSinCaso((Carpeta() / "Import").string(), "asig.dbf"),
                     {"ASIG:C10", "GRUP:C10", "PROF:C10", "AULA:C10", "NHORAS:C3", "SESI:C28", "TIPO:C1", "NCON:C3",
                      "SESICON:C28", "TIPOCON:C1", "EDIFICIO:C1", "PREF:C80"},
                     {{"VIEJA", "1A", "PEPE", "", "2", "11", "", "", "", "", "", ""}});
  Importar([](TAsistenteTransformador& a) { Elegir(a, IMPORTAR_INTERCAMBIO_Z10); });
  ASSERT_EQ(Trabajo("asig.dbf").size(), 1u);
  EXPECT_EQ(Trabajo("asig.dbf")[0]["ASIG"], "VIEJA");

  EscribirTablaAjena(VTemp("GRUPOST.DBF"), {"ABREV:C10", "TURNO:C1", "NIVEL:C5", "CURSO:C3", "GRUPO:C1"},
                     {{"1A", "M", "ESO", "1", "A"}});
  std::vector<std::string> campos = {"TNCG:C12", "TNC:C6"};
  std::vector<std::string> fila = {"MESO1A", "T"};
  for (int i = 1; i <= 20; ++i)
    for (const char* c : {"ASIG", "CON", "DIV"}) {
      campos.push_back(c + std::to_string(i) + ":C10");
      fila.push_back(i == 1 && c[0] == 'A' ? "ORG" : "");
    }
  EscribirTablaAjena(VTemp("TIPGRUP.DBF"), campos, {fila});
  EscribirTablaAjena(VTemp("CONEX.DBF"), {"TNCCON:C12", "NCON:C3"}, {});
  EscribirTablaAjena(VTemp("ASIGCURT.DBF"), {"NIVEL:C5", "CURSO:C3", "ASIG:C10", "HORAS:F"}, {});
  EncolarBoton(BotonNo);  // the imported data set is not saved
  Importar([](TAsistenteTransformador& a) { Elegir(a, IMPORTAR_ORGANIZADOR); });
  ASSERT_EQ(Trabajo("asig.dbf").size(), 1u);
  EXPECT_EQ(Trabajo("asig.dbf")[0]["ASIG"], "ORG");
  EXPECT_EQ(Trabajo("asig.dbf")[0]["GRUP"], "1A");
}

// A converter run by the wizard with "exportar" leaves the system's tables in "\VTEMP";
// they are imported once it writes the key.
TEST_F(Intercambio, ConverterOfTheChosenSystemRunsAndItsTablesAreImported) {
  SistemaGestion();
  Convertidor("TransVantorPrueba");
  for (const char* t : {"MATIB.DBF", "MATIB.MDX"}) EscribirTablaAjena(VTemp(t), {"A:C1"}, {});
  Importar([](TAsistenteTransformador& a) { Elegir(a, 4); });  // Delphos
  std::ifstream argumentos(Carpeta() / "ArgumentosConversor.txt");
  std::string palabra, ventana;
  argumentos >> palabra >> ventana;
  EXPECT_EQ(palabra, "exportar");
  EXPECT_FALSE(ventana.empty());
  EXPECT_FALSE(fs::exists(VTemp("MATIB.DBF")));  // the stale catalogue goes
  EXPECT_EQ(LeerTransformado(), 1);
  auto lineas = Trabajo("asig.dbf");
  ASSERT_EQ(lineas.size(), 2u);
  EXPECT_EQ(lineas[1]["PROF"], "ANA");
  EXPECT_EQ(lineas[1]["SESI"], "111");
  ASSERT_NE(MarcoDatos, nullptr);
}

// A converter that is missing, fails, hangs until Cerrar or leaves nothing: nothing is
// imported. A missing or failing one is told; a wait the user closed, or a converter that says
// it has nothing to give, ends without a word.
TEST_F(Intercambio, ConverterThatCannotDeliverImportsNothing) {
  struct Caso {
    const char* convertidor;  // nullptr: none in the program folder
    const char* dicho;        // nullptr: nothing is said
    bool cerrarEsperando;
  };
  const Caso casos[] = {{nullptr, "No se encuentra el programa de conversi\xF3n", false},
                        {"Falla", "ha terminado sin completar su trabajo (c\xF3" "digo 3)", false},
                        {"Cuelga", nullptr, true},
                        {"SinDatos", nullptr, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.convertidor ? c.convertidor : "ninguno");
    fs::remove(Carpeta() / "TransVantorDelphos");
    if (c.convertidor) Convertidor(c.convertidor);
    LimpiarDialogos();
    mostrados_.clear();
    Importar([&](TAsistenteTransformador& a) {
      if (c.cerrarEsperando) {
        QTimer::singleShot(100, &a, [&a] {
          EXPECT_FALSE(a.LEspera->isHidden());
          a.BCerrar->click();
        });
      }
      Elegir(a, 4);
      if (a.Paso == 1) {
        EXPECT_FALSE(a.RadioGroup1->isHidden());
        a.BCerrar->click();
      }
    });
    if (c.dicho) EXPECT_NE(Mensajes().find(c.dicho), std::string::npos) << Mensajes();
    else EXPECT_EQ(Mensajes(), "");
    EXPECT_EQ(mostrados_, std::vector<QString>{"FormAsistenteImportarDatos"});  // no parameters asked
    SinDatos();
  }
  // The missing converter is named by its full path.
  LimpiarDialogos();
  fs::remove(Carpeta() / "TransVantorDelphos");
  Importar([](TAsistenteTransformador& a) {
    Elegir(a, 4);
    a.BCerrar->click();
  });
  EXPECT_NE(Mensajes().find((Carpeta() / "TransVantorDelphos").string()), std::string::npos) << Mensajes();
}

// "IES 2000" runs its program in its own folder and has no hand-shake: the user closes the
// wizard when the program is done, and its tables are imported.
TEST_F(Intercambio, IesWaitClosedByTheUserStillImports) {
  SistemaGestion();
  fs::create_directories(Carpeta() / "ostrelia");
  Convertidor("Cuelga", "ostrelia/Ostrelia");
  for (const char* t : {"proft.DBF", "ASIGT.DBF"})
    fs::copy_file(Carpeta() / "GestionPrueba" / t, VTemp(t), fs::copy_options::overwrite_existing);
  Importar([](TAsistenteTransformador& a) {
    QTimer::singleShot(100, &a, [&a] { a.BCerrar->click(); });
    Elegir(a, IMPORTAR_IES2000);
  });
  EXPECT_TRUE(PeticionesHechas().empty()) << Mensajes();
  EXPECT_EQ(Trabajo("asig.dbf").size(), 2u);
  EXPECT_EQ(Trabajo("prof.dbf").size(), 2u);
  EXPECT_NE(MarcoDatos, nullptr);
}

// Cancelling the save question leaves the open data set and its windows as they were.
TEST_F(Intercambio, CancelledSaveQuestionKeepsTheOpenDataSet) {
  MainForm->FileNew();
  TMarcoDatos* abierta = MarcoDatos;
  ModificacionDatos = 1;
  LimpiarDialogos();
  mostrados_.clear();
  EncolarBoton(BotonCancelar);
  MainForm->Item("MImportarDatos")->trigger();
  EXPECT_EQ(MarcoDatos, abierta);
  EXPECT_TRUE(mostrados_.empty());
  EXPECT_EQ(DatosAbiertos, 1);
}

TEST_F(Intercambio, AnteriorDuringTheWaitEndsTheConverterAndShowsTheChoiceAgain) {
  Convertidor("Cuelga");
  Importar([](TAsistenteTransformador& a) {
    QTimer::singleShot(100, &a, [&a] {
      EXPECT_TRUE(a.Proceso.EnMarcha());
      a.BAnterior->click();
    });
    Elegir(a, 4);
    EXPECT_EQ(a.Paso, 1);
    EXPECT_FALSE(a.Proceso.Conocido());
    EXPECT_FALSE(a.RadioGroup1->isHidden());
    EXPECT_TRUE(a.BAnterior->isHidden());
    a.BCerrar->click();
  });
  EXPECT_TRUE(PeticionesHechas().empty());
  SinDatos();
}

// A table the converter left with a field missing is refused by its name: the parameters
// were asked, but no data set is left.
TEST_F(Intercambio, BadConverterTableIsRefusedByNameAndLeavesNoDataSet) {
  SistemaGestion();
  EscribirTablaAjena((Carpeta() / "GestionPrueba" / "ASIGT.DBF").string(),
                     {"CASIG:C10", "CPROF:C10", "CGRUP:C10", "CAULA:C10", "SESIONES:C14"}, {{"MAT", "", "", "", "1"}});
  Convertidor("TransVantorPrueba");
  Importar([](TAsistenteTransformador& a) { Elegir(a, 4); });
  EXPECT_NE(Mensajes().find("ASIGT"), std::string::npos) << Mensajes();
  EXPECT_NE(Mensajes().find("HORAS"), std::string::npos) << Mensajes();
  SinDatos();
  EXPECT_TRUE(Trabajo("NomAsg.dbf").empty());  // the good lists did not stay either
}

namespace {

class IntercambioEnCarpetaConAcento : public Intercambio {
 protected:
  IntercambioEnCarpetaConAcento() : Intercambio("Año/José") {}  // the system's bytes
};

}  // namespace

// From a program folder whose path has accented letters the export writes the folder
// "Export" beneath it: the five working tables and a row for every session unit.
TEST_F(IntercambioEnCarpetaConAcento, ExportarEscribeSuCarpetaExport) {
  const fs::path ejemplo = Carpeta() / "Ejemplo.DAT";
  fs::copy_file(fs::path(VANTOREL_SOURCE_DIR) / "examples" / "Ejemplo.DAT", ejemplo);
  MainForm->AbrirDatos(ejemplo.string(), false);
  ASSERT_EQ(ArchivoActual, ejemplo.string()) << Mensajes();
  size_t unidades = 0;
  for (int s = 0; s <= UltimaSesion; ++s) unidades += ObtenerSesion(s)->Linea != NO_USADO;
  ASSERT_GT(unidades, 0u);
  LimpiarDialogos();
  guion_ = [](TAsistenteTransformador& a) { Elegir(a, 2); };  // Talvex: no converter to run
  MainForm->Item("MExportar")->trigger();
  ASSERT_EQ(PeticionesHechas().size(), 1u) << Mensajes();
  EXPECT_EQ(PeticionesHechas()[0].texto, "Proceso terminado");
  const std::string exportada = (Carpeta() / "Export").string();
  for (const char* tabla : {"nomasg.dbf", "prof.dbf", "grup.dbf", "aula.dbf", "asig.dbf"})
    EXPECT_TRUE(fs::exists(RutaSinCaso(exportada, tabla))) << tabla;
  EXPECT_EQ(LeerFilas(RutaSinCaso(exportada, "soluc.dbf")).size(), unidades);
  EXPECT_EQ(LeerFilas(VTemp("SOLUC.DBF")).size(), unidades);  // "\VTEMP" lies in the program folder too
}

TEST_F(Intercambio, ExportWritesTheTablesAndItsWizardRunsTheConverter) {
  MainForm->FileNew();
  ASSERT_NE(MarcoDatos, nullptr);
  ASSERT_TRUE(MainForm->Item("MExportar")->isEnabled());
  // Its hint goes to the status line as the item is pointed at in its menu.
  MainForm->Item("MExportar")->showStatusText(MainForm->MenuDatos);
  EXPECT_EQ(MainForm->PanelEstado->text(), "Exporta datos y soluciones a archivos dbase");
  LimpiarDialogos();
  // An entry with nothing to run says the process is over.
  guion_ = [](TAsistenteTransformador& a) {
    EXPECT_EQ(a.objectName(), "FormAsistenteExportar");
    EXPECT_EQ(a.Sistemas->buttons().size(), 25);
    EXPECT_EQ(a.Elegido(), -1);
    EXPECT_FALSE(a.RadioButton1->isEnabled());
    a.grab().save(QString::fromStdString((fs::temp_directory_path() / "vantorel-asistente-exportar.png").string()));
    Elegir(a, 2);  // Talvex
  };
  MainForm->Item("MExportar")->trigger();
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].texto, "Proceso terminado");
  EXPECT_TRUE(fs::exists(RutaSinCaso((Carpeta() / "Export").string(), "Soluc.dbf")));
  EXPECT_TRUE(fs::exists(VTemp("SOLUC.DBF")));
  EXPECT_FALSE(fs::exists(Carpeta() / "ArgumentosConversor.txt"));

  // Delphos: its converter takes the tables with "importar".
  LimpiarDialogos();
  Convertidor("TransVantorPrueba");
  guion_ = [](TAsistenteTransformador& a) { Elegir(a, 3); };
  MainForm->Item("MExportar")->trigger();
  EXPECT_TRUE(PeticionesHechas().empty()) << Mensajes();
  std::ifstream argumentos(Carpeta() / "ArgumentosConversor.txt");
  std::string palabra;
  argumentos >> palabra;
  EXPECT_EQ(palabra, "importar");
  EXPECT_TRUE(fs::exists(Carpeta() / "GestionPrueba" / "ASIGT.DBF"));
  EXPECT_NE(MarcoDatos, nullptr);  // the data set stays open

  // With no entry chosen nothing runs: the wizard waits until Cerrar.
  fs::remove(Carpeta() / "ArgumentosConversor.txt");
  guion_ = [](TAsistenteTransformador& a) {
    QTimer::singleShot(100, &a, [&a] {
      EXPECT_FALSE(a.Proceso.Conocido());
      a.BCerrar->click();
    });
    a.BSiguiente->click();
    EXPECT_EQ(a.result(), QDialog::Rejected);
  };
  MainForm->Item("MExportar")->trigger();
  EXPECT_FALSE(fs::exists(Carpeta() / "ArgumentosConversor.txt"));
}

namespace {

// What the converter tables carry of a data set, read from the model: the week's shape and
// names, and every subject, teacher, group, room and line in use, in record order.
std::vector<std::string> DatosIntercambiados() {
  std::vector<std::string> r;
  auto fila = [&r](std::initializer_list<std::string> campos) {
    std::string t;
    for (const std::string& c : campos) t += c + "|";
    r.push_back(t);
  };
  fila({std::to_string(NumDias), std::to_string(HorasDia)});
  for (int d = 0; d < NumDias; ++d) fila({NombresDias[d]});
  for (int h = 0; h < 2 * HorasDia; h += 2) fila({TablaHoras[h].Texto, TablaHoras[h].Inicio, TablaHoras[h].Duracion});
  for (int i = 0; i < NumNomAsig; ++i) {
    const TNomAsig& a = NomAsigs[i];
    if (a.Numero != NO_USADO) fila({a.ABREV, a.ABREV8, a.NOMBRE, a.DENIVEL, a.DECURSO, std::to_string(a.ACTIV)});
  }
  for (int i = 0; i < NumProfesores; ++i) {
    const TEntidad& e = Profesores[i];
    if (e.Numero != NO_USADO) fila({e.ABREV, e.NOMBRE, e.DEPART});
  }
  for (int i = 0; i < NumGrupos; ++i) {
    const TEntidad& e = Grupos[i];
    if (e.Numero != NO_USADO)
      fila({e.ABREV, e.TURNO, e.NIVEL, e.CURSO, e.GRUPO, std::to_string(e.MAXALUM), e.DESCRIP, e.TUTOR});
  }
  for (int i = 0; i < NumAulas; ++i) {
    const TEntidad& e = Aulas[i];
    if (e.Numero != NO_USADO) fila({e.ABREV, e.NOMBRE, std::string(1, e.EDIFICIO), std::to_string(e.MAXALUM)});
  }
  for (int i = 0; i < NumLineasAsig; ++i) {
    const TLineaAsig& l = LineasAsig[i];
    if (l.Numero != NO_USADO)
      fila({l.ASIG, l.GRUP, l.PROF, l.AULA0, l.ACTIV, l.NHORAS, l.SESI, std::to_string(l.NCON)});
  }
  return r;
}

}  // namespace

// The example school goes to a school-management system through its converter and comes
// back from it: everything the converter tables carry is as it was.
TEST_F(Intercambio, ExampleSchoolExportedAndImportedThroughTheConverterComesBackTheSame) {
  fs::copy_file(fs::path(VANTOREL_SOURCE_DIR) / "examples" / "Ejemplo.DAT", Carpeta() / "Ejemplo.DAT");
  MainForm->AbrirDatos((Carpeta() / "Ejemplo.DAT").string(), false);
  ASSERT_NE(MarcoDatos, nullptr);
  const std::vector<std::string> antes = DatosIntercambiados();
  ASSERT_GT(antes.size(), 100u);
  // The converter left the week's table at an earlier import.
  EscribirTablaAjena(VTemp("DiasHorast.DBF"),
                     {"DIA:C2", "HORA:C2", "DIHO:C4", "TEXTODIA:C20", "TEXTOHOR:C20", "HORADESDE:C5", "HORAHASTA:C5",
                      "MINUTOS:C4"},
                     {});
  Convertidor("TransVantorPrueba");
  LimpiarDialogos();
  guion_ = [](TAsistenteTransformador& a) { Elegir(a, 3); };  // Delphos
  MainForm->Item("MExportar")->trigger();
  EXPECT_TRUE(PeticionesHechas().empty()) << Mensajes();

  EncolarBoton(BotonNo);  // the example school is not saved over
  Importar([](TAsistenteTransformador& a) { Elegir(a, 4); });
  ASSERT_NE(MarcoDatos, nullptr);
  EXPECT_EQ(DatosIntercambiados(), antes);
  // The converter tables carry no teacher lines: the lines whose teacher is left to the
  // generator come back without candidates, and the data checks say so, and only that.
  Tabla& errores = DataMod->TablaErrores;
  ASSERT_TRUE(errores.Activa());
  int deLineas = 0;
  for (errores.Primero(); !errores.Eof(); errores.Siguiente()) {
    if (errores.Campo("LINEA").Entero() < 0) continue;  // a heading
    EXPECT_EQ(errores.Campo("TABLA").Texto(), "ASIGPROF") << errores.Campo("TEXTO").Texto();
    ++deLineas;
  }
  EXPECT_GT(deLineas, 0);
  EXPECT_EQ(ModificacionDatos, 1);
}
