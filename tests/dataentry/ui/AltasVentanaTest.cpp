// The add dialogs, the templates window and the jump from a finding, driven in the real
// windows over the example school: a block of teachers, a group from the shipped template
// with a deliberate fault in one of its lines, and a double click on that fault's finding.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "dataentry/ui/VentanaDatosPrueba.h"
#include "dataentry/TablasDatos.h"
#include "dataentry/ui/AnadirAulas.h"
#include "dataentry/ui/AnadirGrupo.h"
#include "dataentry/ui/AnadirProfes.h"
#include "dataentry/ui/Color.h"
#include "dataentry/ui/Datos.h"
#include "dataentry/ui/Planti.h"
#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "platform/Dialogos.h"
#include "platform/Tabla.h"
#include "platform/ui/ControlesDatos.h"
#include "platform/ui/DialogoBusqueda.h"
#include "platform/ui/ModeloTabla.h"
#include "platform/ui/RejillaDatos.h"
#include "platform/ui/TextoQt.h"
#include "shell/Configuracion.h"
#include "shell/Modulo.h"
#include "support/Controles.h"

namespace fs = std::filesystem;

namespace {

class AltasVentana : public VentanaDatos {
 protected:
  void SetUp() override {
    VentanaDatos::SetUp();
    // The templates that come with the program, where the build puts them.
    fs::copy(fs::path(VANTOREL_SOURCE_DIR) / "data" / "plantillas", carpeta_.ruta() / "plantillas",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    Abrir("MAbrirDatos0");
  }
  void TearDown() override {
    PlantillaActual.clear();
    VentanaDatos::TearDown();
  }
  // A click on `boton` whose modal dialog `usar` fills and closes; VANTOREL_CAPTURA_DATOS=<prefix>
  // keeps a picture of it as <prefix><captura>.png.
  static void Dialogo(QAbstractButton* boton, const std::function<void(QDialog&)>& usar, const char* captura) {
    Dialogo([boton] { QTest::mouseClick(boton, Qt::LeftButton); }, usar, captura);
  }
  static void Dialogo(const std::function<void()>& abrir, const std::function<void(QDialog&)>& usar,
                      const char* captura) {
    bool mostrado = false;
    InstalarEjecutorModal([&](QDialog& d) {
      if (mostrado) return Anidado ? Anidado(d) : 2;  // a dialog the first one opens
      mostrado = true;
      d.show();
      usar(d);
      Capturar(&d, captura);
      if (d.isVisible()) d.done(2);
      return d.result();
    });
    abrir();
    InstalarEjecutorModal(nullptr);
    Anidado = nullptr;
    EXPECT_TRUE(mostrado);
  }
  // What a dialog opened from the dialog of Dialogo does, and its result.
  static inline std::function<int(QDialog&)> Anidado;
  using VentanaDatos::Capturar;
  static void Capturar(QWidget* w, const char* nombre) {
    if (const char* prefijo = std::getenv("VANTOREL_CAPTURA_DATOS")) {
      QApplication::processEvents();
      w->grab().save(QString::fromLocal8Bit(prefijo) + nombre + ".png");
    }
  }
  // The lines page on the line of the unknown teacher XX99, in its building column.
  static void EnLaLineaDelFallo() {
    TMarcoDatos* v = MarcoDatos;
    EXPECT_EQ(Control<QTabWidget>(v, "PageControl")->currentWidget(), Control(v, "TabAsig"));
    EXPECT_EQ(Control<RejillaDatos>(v, "DBGridAsig")->CampoActual(), "EDIFICIO");
    Tabla& t = DataMod->TablaAsig;
    EXPECT_EQ(t.Campo("PROF").Texto(), "XX99");
    EXPECT_EQ(t.Campo("GRUP").Texto(), "E3F");
    EXPECT_EQ(Control<RejillaDatos>(v, "DBGridAsig")->currentIndex().row(), Control<RejillaDatos>(v, "DBGridAsig")->Modelo()->FilaActual());
  }
  // A cell of a data grid typed into: the cell chosen with the mouse, the text typed, Enter.
  static void TeclearCelda(RejillaDatos* r, int fila, const char* campo, const QString& texto) {
    const QModelIndex celda = r->Modelo()->index(fila, r->Modelo()->IndiceColumna(campo));
    r->scrollTo(celda);
    QTest::mouseClick(r->viewport(), Qt::LeftButton, {}, r->visualRect(celda).center());
    Teclear(r, texto.left(1));
    // The first key opens the cell's editor (a look-up combo where the column has a list).
    QWidget* editor = nullptr;
    for (QLineEdit* e : r->viewport()->findChildren<QLineEdit*>())
      if (e->isVisible()) editor = e;  // editors closed before wait hidden for their deletion
    ASSERT_TRUE(editor);
    Teclear(editor, texto.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the delegate stores the value and closes the editor queued
  }
};

}  // namespace

TEST_F(AltasVentana, BloqueDeProfesoresGrupoDePlantillaYSaltoAlFallo) {
  TMarcoDatos* v = MarcoDatos;

  // Twenty teachers of Mathematics in one block.
  Pagina(Control(v, "TabProfes"));
  const int filasProf = DataMod->TablaProf.NumeroRegistros();
  Dialogo(
      Control<QPushButton>(v, "BAnadirProfes"),
      [filasProf](QDialog& d) {
        auto& f = dynamic_cast<TFormAnadirProfes&>(d);
        EXPECT_EQ(f.EdAbrevEmpieza->text(), "Pr");
        EXPECT_EQ(Control<RejillaDatos>(&d, "DBGridProfes")->Modelo()->Columna("ABREV")->Titulo, "Abrev.");
        f.wwDBLookupDepartProf->setFocus();
        Teclear(f.wwDBLookupDepartProf->lineEdit(), QString::fromUtf8("Matemáticas"));
        EXPECT_EQ(f.EdAbrevEmpieza->text(), "Ma");
        EXPECT_EQ(f.EdNombreEmpieza->text(), QString::fromUtf8("Profesor Matemáticas"));
        f.EdNumProf->selectAll();
        QTest::keyClicks(f.EdNumProf, "20");
        QTest::mouseClick(f.BAnadirBloque, Qt::LeftButton);
        EXPECT_EQ(DataMod->TablaProfTemp.NumeroRegistros(), filasProf + 20);
        Capturar(&d, "anadir-profes");
        QTest::mouseClick(f.BOK, Qt::LeftButton);
      },
      "anadir-profes-fin");
  int nuevos = 0;
  for (int32_t i = 0; i < NumProfesores; ++i) {
    const TEntidad& p = Profesores[i];
    if (p.Numero == NO_USADO || std::string(p.NOMBRE).rfind("Profesor Matem\xE1ticas ", 0) != 0) continue;
    ++nuevos;
    EXPECT_STREQ(p.DEPART, "Matem\xE1ticas");
    EXPECT_EQ(std::string(p.ABREV).substr(0, 2), "Ma");
    EXPECT_EQ(p.MAXHDIA, MaxHorasProfDia);
  }
  EXPECT_EQ(nuevos, 20);
  EXPECT_EQ(Registro(Profesores, NumProfesores, "Ma20") < NumProfesores, true) << "numbers from 01";
  EXPECT_EQ(DataMod->TablaProf.NumeroRegistros(), filasProf + 20);
  EXPECT_EQ(ModificacionDatos, 1);

  // A group of 3rd of ESO from the shipped template, with French and Religion, and a teacher
  // typed that the school does not have.
  Pagina(Control(v, "TabGrupos"));
  const int32_t lineas = NumLineasAsig;
  Dialogo(
      Control<QPushButton>(v, "BAnadirGrupo"),
      [](QDialog& d) {
        auto& f = dynamic_cast<TFormAnadirGrupo&>(d);
        EXPECT_EQ(f.cbPlantillas->currentText(), "ESO y Bachillerato");
        QComboBox* nivel = f.wwDBLookupComboNivCur;
        nivel->setFocus();
        const int eso3 = nivel->findText("ESO3");
        ASSERT_GE(eso3, 0);
        while (nivel->currentIndex() < eso3) QTest::keyClick(nivel, Qt::Key_Down);
        EXPECT_EQ(f.lnivelcur->text(), "ESO 3");
        f.EdGrupo->setFocus();
        QTest::keyClicks(f.EdGrupo, "F");
        EXPECT_EQ(f.EdAbrev->text(), "E3F");
        EXPECT_EQ(DataMod->TablaAsigTemp.NumeroRegistros(), 11) << "the common subjects of 3rd of ESO";
        for (const char* optativa : {"FRA", "REL"}) {
          const QList<QTableWidgetItem*> filas = f.SGOptativas->findItems(optativa, Qt::MatchExactly);
          ASSERT_EQ(filas.size(), 1);
          QTest::mouseClick(f.SGOptativas->viewport(), Qt::LeftButton, {},
                            f.SGOptativas->visualItemRect(filas[0]).center());
          QTest::mouseClick(f.SBDer, Qt::LeftButton);
        }
        EXPECT_EQ(f.SGOptativas->rowCount(), 5);
        EXPECT_EQ(DataMod->TablaAsigTemp.NumeroRegistros(), 13);
        TeclearCelda(f.DBGridAsigGrup, 0, "PROF", "XX99");
        Capturar(&d, "anadir-grupo");
        QTest::mouseClick(f.BCrearGrupo, Qt::LeftButton);
        EXPECT_EQ(f.wwDBGridGrupos->Modelo()->rowCount(), NumGrupos + 1) << "the new group listed";
        QTest::mouseClick(f.BSalir, Qt::LeftButton);
      },
      "anadir-grupo-fin");
  const int32_t grupo = Registro(Grupos, NumGrupos, "E3F");
  ASSERT_LT(grupo, NumGrupos);
  EXPECT_STREQ(Grupos[grupo].NIVEL, "ESO");
  EXPECT_STREQ(Grupos[grupo].CURSO, "3");
  int delGrupo = 0;
  for (int32_t i = 0; i < NumLineasAsig; ++i) delGrupo += LineasAsig[i].Numero != NO_USADO && std::string(LineasAsig[i].GRUP) == "E3F";
  EXPECT_EQ(delGrupo, 13);
  EXPECT_GE(NumLineasAsig, lineas + 13);
  const int32_t evc = BuscaAsignatura("EVC", -1);
  ASSERT_NE(evc, NO_USADO) << "the subject name the school lacked comes from the template";
  EXPECT_STREQ(NomAsigs[evc].NOMBRE, "Educaci\xF3n en Valores C\xEDvicos y \xC9ticos");

  // Leaving the page checks it: the unknown teacher is listed; a double click on the finding
  // shows the lines page on that line.
  Pagina(Control(v, "TabAsig"));
  Pagina(Control(v, "TabProfes"));  // the jump comes from any page
  DobleClicEnHallazgo("Profesor desconocido");
  EnLaLineaDelFallo();
  Capturar("salto-al-fallo");

  // The teachers' page lists lines by group after a click on that title, and leaving it
  // checks the lines counted in that order: the jump still lands on the faulty line.
  Pagina(Control(v, "TabProfes"));
  PulsarTitulo(Control<RejillaDatos>(v, "DBGridAsigProf"), "GRUP");
  EXPECT_EQ(IndiceLineasProf, "GRUP");
  Pagina(Control(v, "TabGrupos"));
  DobleClicEnHallazgo("Profesor desconocido");
  EnLaLineaDelFallo();
}


// A template made in the templates window (a name that is a path is refused) with one
// subject and one level that takes it; it becomes the current template, and the add-group
// dialog builds a group's lines from it.
TEST_F(AltasVentana, PlantillaNuevaYGrupoDesdeElla) {
  Dialogo([] { MainForm->Item("MConfigurarPlantillas")->trigger(); },
          [this](QDialog& d) {
            auto& w = dynamic_cast<TMarcoPlanti&>(d);
            EXPECT_EQ(w.cbPlantillas->currentText(), "ESO y Bachillerato");
            EXPECT_EQ(w.DBGridNomAsgPl->Modelo()->rowCount(), 45);
            RespuestaDialogo nombre;
            nombre.boton = BotonOk;
            nombre.valor = "../fuera";
            EncolarRespuesta(nombre);
            EncolarBoton(BotonOk);  // the message that refuses it
            QTest::mouseClick(w.BCrearPlantilla, Qt::LeftButton);
            EXPECT_FALSE(fs::exists(carpeta_.ruta() / "fuera"));
            EXPECT_EQ(w.cbPlantillas->currentText(), "ESO y Bachillerato");
            nombre.valor = "Mi plantilla";
            EncolarRespuesta(nombre);
            QTest::mouseClick(w.BCrearPlantilla, Qt::LeftButton);
            EXPECT_EQ(w.cbPlantillas->currentText(), "Mi plantilla");
            EXPECT_EQ(w.DBGridNomAsgPl->Modelo()->rowCount(), 0);

            // A subject name, then a level and course with that subject.
            w.PopupMenu->findChild<QAction*>("MInsertar")->trigger();
            TeclearCelda(w.DBGridNomAsgPl, 0, "ABREV", "QUI");
            TeclearCelda(w.DBGridNomAsgPl, 0, "NOMBRE", QString::fromUtf8("Química"));
            // Its colours: the colour dialog's fourth background colour, diagonal brush.
            int32_t elegido = -1;
            Anidado = [&elegido](QDialog& c) {
              auto& color = dynamic_cast<TFormColor&>(c);
              c.show();
              color.fcColorListFondoDblClick(3);
              elegido = color.ColorFondo;
              color.ComboBoxEstilo->setCurrentIndex(4);
              QTest::mouseClick(color.BOK, Qt::LeftButton);
              return c.result();
            };
            QTest::mouseClick(w.BColorAsig, Qt::LeftButton);
            ASSERT_GE(elegido, 0);
            EXPECT_EQ(DataMod->TablaNomAsgPl.Campo("COLORFONDO").Texto(), std::to_string(elegido));
            EXPECT_EQ(DataMod->TablaNomAsgPl.Campo("ESTILOFOND").Entero(), 4);
            EXPECT_EQ(w.Muestra->Forma->Color(), static_cast<uint32_t>(elegido));
            QTabBar* pestanas = w.PageControl->tabBar();
            QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(1).center());
            QTest::mouseClick(w.wwDBNavigatorNivCur->Boton(BotonNavegador::Insertar), Qt::LeftButton);
            for (auto [campo, texto] : {std::pair{w.EditNivel, "ESO"}, {w.EditCurso, "1"}}) {
              campo->setFocus();
              QTest::keyClicks(campo, texto);
              QTest::keyClick(campo, Qt::Key_Return);
            }
            w.DBGridAsigCurPl->setFocus();  // entering the grid posts the level and course
            EXPECT_EQ(DataMod->TablaNivCurPl.Campo("NIVCUR").Texto(), "ESO1");
            w.PopupMenu->findChild<QAction*>("MInsertar")->trigger();
            TeclearCelda(w.DBGridAsigCurPl, 0, "ABREV", "QUI");
            TeclearCelda(w.DBGridAsigCurPl, 0, "BLOQUE", "C");
            TeclearCelda(w.DBGridAsigCurPl, 0, "NHORAS", "2\"");
            TeclearCelda(w.DBGridAsigCurPl, 0, "SESIONES", "11\"x");  // '"' is the half hour, letters go nowhere
            EXPECT_EQ(w.DBGridAsigCurPl->Modelo()->index(0, 2).data().toString(), QString::fromUtf8("Química"))
                << "the name looked up from the subject names";
            Capturar(&d, "plantillas");
            QTest::mouseClick(w.BSalir, Qt::LeftButton);
          },
          "plantillas-fin");
  EXPECT_EQ(PlantillaActual, "Mi plantilla");
  EXPECT_TRUE(fs::exists(carpeta_.ruta() / "plantillas" / "Mi plantilla" / "AsigCurPl.DBF"));

  Pagina(Control(MarcoDatos, "TabGrupos"));
  Dialogo(
      Control<QPushButton>(MarcoDatos, "BAnadirGrupo"),
      [](QDialog& d) {
        auto& f = dynamic_cast<TFormAnadirGrupo&>(d);
        EXPECT_EQ(f.cbPlantillas->currentText(), "Mi plantilla");
        EXPECT_EQ(f.wwDBLookupComboNivCur->currentText(), "ESO1");
        QTest::keyClicks(f.EdGrupo, "G");
        EXPECT_EQ(f.EdAbrev->text(), "E1G");
        ModeloTabla* m = f.DBGridAsigGrup->Modelo();
        ASSERT_EQ(m->rowCount(), 1);
        EXPECT_EQ(m->index(0, m->IndiceColumna("ASIG")).data().toString(), "QUI");
        EXPECT_EQ(m->index(0, m->IndiceColumna("NHORAS")).data().toString(), QString::fromUtf8("2½"));
        EXPECT_EQ(m->index(0, m->IndiceColumna("SESI")).data().toString(), QString::fromUtf8("11½"));
      },
      "grupo-mi-plantilla");
}

// Three rooms of building B in one block; the rooms' "Nombre" button orders the rooms page,
// the rooms' look-up list and the add dialog's list by name.
TEST_F(AltasVentana, AulasEnBloqueYOrdenPorNombre) {
  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabAulas"));
  const int32_t aulas = NumAulas;
  Dialogo(
      Control<QPushButton>(v, "BAnadirAulas"),
      [](QDialog& d) {
        auto& f = dynamic_cast<TFormAnadirAulas&>(d);
        EXPECT_EQ(f.EdAbrevEmpieza->text(), "Au");
        // A prefix that leaves no room for a number in the abbreviation adds nothing, and says so.
        const int filas = DataMod->TablaAulaTemp.NumeroRegistros();
        f.EdAbrevEmpieza->setText("LABORATOR");
        LimpiarDialogos();
        EncolarBoton(BotonOk);
        QTest::mouseClick(f.BAnadirBloque, Qt::LeftButton);
        ASSERT_EQ(PeticionesHechas().size(), 1u);
        EXPECT_NE(PeticionesHechas()[0].texto.find("No quedan abreviaturas libres"), std::string::npos);
        EXPECT_EQ(DataMod->TablaAulaTemp.NumeroRegistros(), filas);
        f.EdAbrevEmpieza->setText("Au");
        QTest::keyClicks(f.EdEdificio, "B");
        f.EdMaxAlumAula->selectAll();
        QTest::keyClicks(f.EdMaxAlumAula, "25");
        f.EdNumProf->selectAll();
        QTest::keyClicks(f.EdNumProf, "3");
        QTest::mouseClick(f.BAnadirBloque, Qt::LeftButton);
        QTest::mouseClick(f.BOK, Qt::LeftButton);
      },
      "anadir-aulas");
  EXPECT_EQ(NumAulas, aulas + 3);
  const int32_t au03 = Registro(Aulas, NumAulas, "Au03");
  ASSERT_LT(au03, NumAulas);
  EXPECT_STREQ(Aulas[au03].NOMBRE, "Aula 3");
  EXPECT_EQ(Aulas[au03].EDIFICIO, 'B');
  EXPECT_EQ(Aulas[au03].MAXALUM, 25);

  QTest::mouseClick(Control<QPushButton>(v, "BNomAula"), Qt::LeftButton);
  for (Tabla* t : {&DataMod->TablaAula, &DataMod->TablaAulaList, &DataMod->TablaAulaTemp})
    EXPECT_EQ(t->IndiceActivo(), "NOMBRE") << t->Nombre;
  Tabla& t = DataMod->TablaAula;
  std::vector<std::string> nombres;
  for (t.Primero(); !t.Eof(); t.Siguiente()) nombres.push_back(t.Campo("NOMBRE").Texto());
  EXPECT_TRUE(std::is_sorted(nombres.begin(), nombres.end()));
  QTest::mouseClick(Control<QPushButton>(v, "BNumAula"), Qt::LeftButton);
  EXPECT_EQ(t.IndiceActivo(), "N");
}

// The levels and courses of a template: a mark kept and gone back to, and the list searched
// by level and course; the grid follows the one shown.
TEST_F(AltasVentana, NivelesDePlantillaConMarcaYBusqueda) {
  Dialogo([] { MainForm->Item("MConfigurarPlantillas")->trigger(); },
          [](QDialog& d) {
            auto& w = dynamic_cast<TMarcoPlanti&>(d);
            QTabBar* pestanas = w.PageControl->tabBar();
            QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(1).center());
            Tabla& t = DataMod->TablaNivCurPl;
            NavegadorDatos* nav = w.wwDBNavigatorNivCur;
            auto nivcur = [&t] { return t.Campo("NIVCUR").Texto(); };
            QTest::mouseClick(nav->Boton(BotonNavegador::Ultimo), Qt::LeftButton);
            const std::string ultimo = nivcur();
            QTest::mouseClick(nav->Boton(BotonNavegador::Primero), Qt::LeftButton);
            const std::string primero = nivcur();
            ASSERT_NE(primero, ultimo);
            ASSERT_TRUE(nav->Boton(BotonNavegador::GuardarMarca));
            EXPECT_FALSE(nav->Boton(BotonNavegador::IrAMarca)->isEnabled()) << "no mark yet";
            QTest::mouseClick(nav->Boton(BotonNavegador::Siguiente), Qt::LeftButton);
            const std::string marcado = nivcur();
            QTest::mouseClick(nav->Boton(BotonNavegador::GuardarMarca), Qt::LeftButton);
            QTest::mouseClick(nav->Boton(BotonNavegador::Ultimo), Qt::LeftButton);
            QTest::mouseClick(nav->Boton(BotonNavegador::IrAMarca), Qt::LeftButton);
            EXPECT_EQ(nivcur(), marcado);

            // The search lists NIVCUR, NIVEL and CURSO; the last level and course typed.
            QStringList campos;
            QString titulo;
            Anidado = [&](QDialog& b) {
              auto* busqueda = qobject_cast<TDialogoBusqueda*>(&b);
              if (!busqueda) return 2;
              EXPECT_EQ(b.objectName(), "wwSearchDialogNivCur");
              titulo = b.windowTitle();
              for (int i = 0; i < busqueda->CBCampo->count(); ++i) campos << busqueda->CBCampo->itemText(i);
              EXPECT_EQ(busqueda->GridLista->rowCount(), t.NumeroRegistros());
              QTest::keyClicks(busqueda->EdBuscar, DesdeCp1252(ultimo));
              busqueda->BOK->click();
              return b.result();
            };
            QTest::mouseClick(nav->Boton(BotonNavegador::Buscar), Qt::LeftButton);
            EXPECT_EQ(titulo, "Ccurso");  // the list's caption as its key's default gives it
            EXPECT_EQ(campos, (QStringList{"NIVCUR", "Nivel", "Curso"}));
            EXPECT_EQ(nivcur(), ultimo);
            EXPECT_EQ(ACp1252(w.EditNivel->text()) + ACp1252(w.EditCurso->text()), ultimo);
            Tabla& asignaturas = DataMod->TablaAsigCurPl;
            ASSERT_GT(asignaturas.NumeroRegistros(), 0);
            for (int f = 0; f < asignaturas.NumeroRegistros(); ++f) {
              EXPECT_EQ(asignaturas.TextoVisible(f, "NIVCUR"), ultimo);
              EXPECT_EQ(asignaturas.TextoVisible(f, "N"), std::to_string(f + 1));
            }
            QTest::mouseClick(w.BSalir, Qt::LeftButton);
          },
          "plantillas_cursos");
}
