#pragma once
// The program over the example school in a fresh program folder, for the tests that drive
// the data-entry window and its side windows as a user would: "Abrir", a click on a page's
// tab, keys typed into a field or a grid's row, a navigator's button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "dataentry/TablasDatos.h"
#include "dataentry/ui/Datos.h"
#include "dataentry/ui/ParaGen.h"
#include "generation/Azar.h"
#include "generation/EstadoGeneracion.h"
#include "generation/ui/generar.h"
#include "model/Busquedas.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "platform/Sonido.h"
#include "platform/ui/Modal.h"
#include "platform/ui/ModeloTabla.h"
#include "platform/ui/RejillaDatos.h"
#include "platform/ui/TextoQt.h"
#include "shell/ArchivoDatos.h"
#include "shell/Configuracion.h"
#include "shell/ui/Main.h"
#include "shell/ui/ProgramaPrueba.h"
#include "support/Controles.h"

class VentanaDatos : public ProgramaPrueba {
 protected:
  void SetUp() override {
    ProgramaPrueba::SetUp();
    for (const char* f : {"nodos1.tvw", "nodos2.tvw"})
      std::filesystem::copy_file(std::string(VANTOREL_SOURCE_DIR) + "/data/" + f, carpeta_.ruta() / f);
    std::filesystem::copy_file(std::string(VANTOREL_SOURCE_DIR) + "/examples/Ejemplo.DAT", Ruta());
    InstalarReproductor([](const std::string&) {});
    // The same run every time.
    InstalarFuenteAzar([azar = std::make_shared<std::mt19937>(1u)] { return static_cast<int32_t>((*azar)() >> 1); });
    CrearFormularios();
    // The panels as an earlier session left them in the program settings: the side panel as
    // wide as the preference window, the timetables half the window.
    AnchoPanelInfo = 520;
    AltoPanelSol = AlturaSolGuardada = 450;
    MainForm->resize(1280, 900);
    MainForm->show();
  }
  void TearDown() override {
    // The pages' sort orders last as long as the program: the next test starts afresh.
    IndiceNomAsg = "ABREV";
    for (std::string* orden : {&IndiceAsig, &IndiceAsigProf, &IndiceLineasProf, &IndiceLineasGrup, &IndiceLineasAula,
                               &IndiceConex, &IndiceAsigDepart})
      *orden = "ASIG";
    InstalarEjecutorModal(nullptr);
    DestruirFormularios();
    InstalarReproductor(nullptr);
    InstalarFuenteAzar(nullptr);
    ModificacionDatos = SolucionModificada = 0;
    DatosAbiertos = SolucionEnMemoria = 0;
    HayErrores = ErroresEnTablas = 0;
    ProgramaPrueba::TearDown();
  }
  std::string Ruta() const { return (carpeta_.ruta() / "Ejemplo.DAT").string(); }

  // "Abrir": the file dialog answers with the example school.
  void Abrir(const char* item) {
    RespuestaDialogo r;
    r.boton = BotonOk;
    r.valor = Ruta();
    EncolarRespuesta(r);
    MainForm->Item(item)->trigger();
    ASSERT_TRUE(MarcoDatos);
    ASSERT_EQ(ArchivoActual, Ruta());
  }
  // A click on a page's tab, as the user changes page.
  void Pagina(QWidget* pagina) {
    QTabBar* barra = Control<QTabWidget>(MarcoDatos, "PageControl")->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(Control<QTabWidget>(MarcoDatos, "PageControl")->indexOf(pagina)).center());
    ASSERT_EQ(Control<QTabWidget>(MarcoDatos, "PageControl")->currentWidget(), pagina);
    QApplication::processEvents();
  }
  // A double click on the first finding of the error list whose text holds `texto`.
  static void DobleClicEnHallazgo(const QString& texto) {
    RejillaDatos* lista = Control<RejillaDatos>(MarcoDatos, "gridErrores");
    ModeloTabla* errores = lista->Modelo();
    int fila = -1;
    for (int r = 0; r < errores->rowCount() && fila < 0; ++r)
      if (errores->index(r, 0).data().toString().contains(texto)) fila = r;
    ASSERT_GE(fila, 0) << texto.toStdString();
    ASSERT_TRUE(lista->isVisible());
    lista->scrollTo(errores->index(fila, 0));
    const QRect celda = lista->visualRect(errores->index(fila, 0));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, celda.center());
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, celda.center());
    QApplication::processEvents();
  }
  // VANTOREL_CAPTURA_DATOS=<prefix> saves the main window as the user sees it.
  static void Capturar(const char* nombre) {
    if (const char* prefijo = std::getenv("VANTOREL_CAPTURA_DATOS")) {
      QApplication::processEvents();
      MainForm->grab().save(QString::fromLocal8Bit(prefijo) + nombre + ".png");
    }
  }
  static void Pulsar(NavegadorDatos* n, BotonNavegador b) { QTest::mouseClick(n->Boton(b), Qt::LeftButton); }
  // Keys with any letter of the language, as a keyboard types them.
  static void Teclear(QWidget* w, const QString& texto) {
    for (QChar c : texto) {
      QKeyEvent pulsada(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QKeyEvent soltada(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(w, &pulsada);
      QApplication::sendEvent(w, &soltada);
    }
  }
  // "Poner todas" from the menu with the checks, whose findings stop it before the run.
  static void PonerTodasConComprobaciones() {
    EncolarBoton(BotonSi);  // "¿ HACER COMPROBACIONES ?"
    InstalarEjecutorModal([](QDialog& d) { return d.result(); });
    MainForm->Item("MPonerTodas")->trigger();
    InstalarEjecutorModal(nullptr);
    QApplication::processEvents();
  }
  // "Poner todas" from the menu, without the checks, at power 3, until the run is over;
  // the run dialog's counts of sessions left unplaced and of all sessions.
  static void GenerarTodas(QString& sinColocar, QString& total) {
    EncolarBoton(BotonNo);  // "¿ HACER COMPROBACIONES ?"
    InstalarEjecutorModal([&](QDialog& d) {
      if (auto* g = qobject_cast<TFormGenerar*>(&d)) {
        d.show();
        g->TrackBarPotencia->setValue(3);
        // A ring that fails pauses the run; Generar resumes it, as the pause's end would.
        for (int intentos = 0; intentos < 60 && !PanelGeneracion.Terminada; ++intentos) g->BGenerar->click();
        EXPECT_TRUE(PanelGeneracion.Terminada);
        sinColocar = g->labSinColSes->text();
        total = g->labTotSes->text();
        g->BSalir->click();
      }
      return d.result();
    });
    MainForm->Item("MPonerTodas")->trigger();
    InstalarEjecutorModal(nullptr);
  }
  // A click on a grid's cell where the user sees it: a cell out of the grid's sight cannot
  // be clicked (the click would land on whatever lies there, not on the grid).
  static void ClicEnCelda(RejillaDatos* r, const QModelIndex& i) {
    const QRect celda = r->visualRect(i);
    ASSERT_TRUE(r->viewport()->rect().contains(celda.center())) << "cell out of sight: row " << i.row();
    QTest::mouseClick(r->viewport(), Qt::LeftButton, {}, celda.center());
    ASSERT_TRUE(r->hasFocus());
  }
  // A click on the title of a grid's column (the grid sorts by it).
  static void PulsarTitulo(RejillaDatos* r, const char* campo) {
    QHeaderView* titulos = r->horizontalHeader();
    const int c = r->Modelo()->IndiceColumna(campo);
    QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                      QPoint(titulos->sectionViewportPosition(c) + 4, titulos->height() / 2));
    QApplication::processEvents();
  }
  // A cell clicked and typed into, ending with Enter: the first key opens its editor.
  static void TeclearCelda(RejillaDatos* r, int fila, const char* campo, const QString& texto) {
    ModeloTabla* m = r->Modelo();
    const QModelIndex i = m->index(fila, m->IndiceColumna(campo));
    ASSERT_TRUE(i.isValid()) << campo;
    r->setFocus();
    r->setCurrentIndex(i);
    QTest::keyClicks(r, texto.left(1));
    QWidget* editor = r->indexWidget(i);
    ASSERT_NE(editor, nullptr) << campo;
    auto* combo = qobject_cast<QComboBox*>(editor);
    QWidget* destino = combo ? static_cast<QWidget*>(combo->lineEdit()) : editor;
    Teclear(destino, texto.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
  }
  // A row of the grid typed cell by cell; the down arrow then posts it and begins the next.
  static void Fila(RejillaDatos* r, const std::vector<std::pair<const char*, QString>>& celdas, bool siguiente) {
    const int fila = r->Modelo()->FilaActual();
    for (const auto& [campo, texto] : celdas) TeclearCelda(r, fila, campo, texto);
    if (siguiente) QTest::keyClick(r, Qt::Key_Down);
  }
  // A teacher, group or room added with its navigator, its fields typed in.
  static void Registro(NavegadorDatos* n, const std::vector<std::pair<EditorCampo*, QString>>& campos) {
    Pulsar(n, BotonNavegador::Insertar);
    for (const auto& [campo, valor] : campos) {
      campo->setFocus();
      campo->selectAll();
      Teclear(campo, valor);
      QTest::keyClick(campo, Qt::Key_Return);
    }
  }
  // A small school typed in as a user types it, each part on its page (the caller shows the
  // page): four subjects, four teachers, two groups, three rooms, and six lines, French and
  // German of group 1A taught at once in connection 1. The general parameters asked for by
  // a new data set: five days of four hours.
  static constexpr int kSesionesEscuelaPequena = 3 + 3 + 2 + 2 + 2 + 2;
  static void ParametrosEscuelaPequena() {
    InstalarEjecutorModal([](QDialog& d) {
      if (auto* p = qobject_cast<TFormParaGen*>(&d)) {
        p->EdDias->setValue(5);
        p->EdHoras->setValue(4);
        p->BOK->click();
      }
      return d.result();
    });
  }
  static void TeclearAsignaturas(TMarcoDatos* v) {
    const std::pair<const char*, const char*> asignaturas[] = {
        {"MAT", "Matemáticas"}, {"LEN", "Lengua"}, {"FRA", "Francés"}, {"ALE", "Alemán"}};
    for (size_t i = 0; i < std::size(asignaturas); ++i)
      Fila(Control<RejillaDatos>(v, "DBGridNomAsg"), {{"ABREV", asignaturas[i].first}, {"NOMBRE", QString::fromUtf8(asignaturas[i].second)}},
           i + 1 < std::size(asignaturas));
  }
  static void TeclearProfesores(TMarcoDatos* v) {
    for (const char* p : {"PMAT", "PLEN", "PFRA", "PALE"})
      Registro(Control<NavegadorDatos>(v, "wwDBNavigator1"), {{Control<EditorCampo>(v, "wwDBEditAbrevProf"), p}, {Control<EditorCampo>(v, "wwDBEditNomProf"), QString(p) + ", Docente"}});
  }
  static void TeclearGrupos(TMarcoDatos* v) {
    for (const char* g : {"A", "B"})
      Registro(Control<NavegadorDatos>(v, "wwDBNavigator2"), {{Control<EditorCampo>(v, "wwDBEditAbrevGrup"), QString("1") + g},
                                   {Control<EditorCampo>(v, "wwDBEditNivelGrup"), "1"},
                                   {Control<EditorCampo>(v, "wwDBEditCursoGrup"), "ESO"},
                                   {Control<EditorCampo>(v, "wwDBEditGrupoGrup"), g}});
  }
  static void TeclearAulas(TMarcoDatos* v) {
    for (const char* a : {"A1", "A2", "A3"})
      Registro(Control<NavegadorDatos>(v, "wwDBNavigator3"), {{Control<EditorCampo>(v, "wwDBEditAbrevAula"), a}, {Control<EditorCampo>(v, "wwDBEditNomAula"), QString("Aula ") + a}});
  }
  static void TeclearLineas(TMarcoDatos* v) {
    struct LineaTecleada {
      const char *asig, *grup, *prof, *aula, *horas, *sesi, *ncon, *sesicon;
    };
    const LineaTecleada lineas[] = {
        {"MAT", "1A", "PMAT", "A1", "3", "111", "", ""},  {"MAT", "1B", "PMAT", "A2", "3", "111", "", ""},
        {"LEN", "1A", "PLEN", "A1", "2", "11", "", ""},   {"LEN", "1B", "PLEN", "A2", "2", "11", "", ""},
        {"FRA", "1A", "PFRA", "A1", "2", "11", "1", "11"}, {"ALE", "1A", "PALE", "A3", "2", "11", "1", "11"},
    };
    for (size_t i = 0; i < std::size(lineas); ++i) {
      const LineaTecleada& l = lineas[i];
      std::vector<std::pair<const char*, QString>> celdas = {{"ASIG", l.asig}, {"GRUP", l.grup}, {"PROF", l.prof},
                                                             {"AULA0", l.aula}, {"NHORAS", l.horas}, {"SESI", l.sesi}};
      if (*l.ncon) {
        celdas.push_back({"NCON", l.ncon});
        celdas.push_back({"SESICON", l.sesicon});
      }
      Fila(Control<RejillaDatos>(v, "DBGridAsig"), celdas, i + 1 < std::size(lineas));
    }
  }
  // The sessions of the lines, and how many of them have a place.
  static std::pair<int, int> SesionesYColocadas() {
    int sesiones = 0, colocadas = 0;
    for (int32_t i = 0; i <= UltimaSesion; ++i) {
      if (!LineaReal(Sesiones[i])) continue;
      ++sesiones;
      colocadas += Sesiones[i].Posicion != -1;
    }
    return {sesiones, colocadas};
  }
  static int32_t Registro(TEntidad* arr, int32_t& cuenta, const QString& abrev) {
    CuentaBusqueda = &cuenta;
    return BuscaEntidad(arr, ACp1252(abrev).c_str(), -1);
  }
};

