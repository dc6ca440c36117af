#include "model/ui/TraducirForm.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <fstream>

#include "model/Globales.h"
#include "model/Traduccion.h"
#include "support/TestSupport.h"

namespace {

// A small window like the program's dialogs: named controls of the kinds translated and not.
struct Ventana {
  QWidget form;
  QLabel* etiqueta;
  QPushButton* boton;
  QCheckBox* casilla;
  QRadioButton* opcion;
  QGroupBox* grupo;
  QLineEdit* edicion;
  QToolButton* herramienta;
  QToolButton* icono;
  QTabWidget* pestanas;
  QWidget* pagina;
  QMenu* menu;
  QAction* accion;
  QLabel* sinNombre;

  explicit Ventana(const QString& nombre) {
    form.setObjectName(nombre);
    form.setWindowTitle("Generar");
    auto* capa = new QVBoxLayout(&form);
    auto hacer = [&](auto* w, const char* n) {
      w->setObjectName(n);
      capa->addWidget(w);
      return w;
    };
    etiqueta = hacer(new QLabel("Sesiones"), "LSesiones");
    boton = hacer(new QPushButton("&Generar"), "BGenerar");
    casilla = hacer(new QCheckBox("Mixto"), "CBMixto");
    opcion = hacer(new QRadioButton(QString::fromUtf8("R\xC3\xA1pido")), "RBRapido");
    grupo = hacer(new QGroupBox("Modo"), "GBModo");
    edicion = hacer(new QLineEdit("texto"), "EdTexto");
    herramienta = hacer(new QToolButton(), "TBNuevo");
    herramienta->setText("Nuevo");
    herramienta->setToolTip("Horario nuevo");
    herramienta->setStatusTip("Horario nuevo");
    icono = hacer(new QToolButton(), "TBAbrir");
    icono->setIcon(icono->style()->standardIcon(QStyle::SP_DialogOpenButton));
    icono->setText("Abrir");
    icono->setToolTip("Abrir horario");
    icono->setStatusTip("Abre un horario guardado");
    boton->setToolTip("Generar el horario");
    pestanas = hacer(new QTabWidget(), "PageControl");
    pagina = new QWidget();
    pagina->setObjectName("TabAulas");
    pestanas->addTab(pagina, "Aulas");
    menu = new QMenu("&Archivo", &form);
    menu->setObjectName("MArchivo");
    accion = menu->addAction("&Abrir");
    accion->setObjectName("MAbrir");
    sinNombre = hacer(new QLabel("igual"), "");
  }
};

class TraducirFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    anterior_ = DirPrograma;
    DirPrograma = dir_.str();
    Idioma = "Ingles";
  }
  void TearDown() override {
    DirPrograma = anterior_;
    Idioma = "Castellano";
  }
  CarpetaTemporal dir_;
  std::string anterior_;
};

}  // namespace

TEST_F(TraducirFormTest, TranslatesNamedControlsOfTheListedKindsFromTheWindowsSection) {
  std::ofstream(dir_.str() + "/ingles.idi", std::ios::binary)
      << "[Otros]\nBGenerar=wrong section\n"
         "[Generar]\nFormGenerar_2=Generate\nLSesiones=Sessions\nbgenerar=&Run\nCBMixto=Mixed\n"
         "RBRapido=Fast\nGBModo=Mode\nEdTexto=no\nTBNuevo=New\nTBNuevo.Hint=New timetable\nTBAbrir=no\n"
         "TBAbrir.Hint=Open timetable\nBGenerar.Hint=no\nTabAulas=Rooms\nMArchivo=&File\nMAbrir=&Open\n";
  Ventana v("FormGenerar_2");
  TraducirForm(&v.form);
  EXPECT_EQ(v.form.windowTitle(), "Generate");
  EXPECT_EQ(v.etiqueta->text(), "Sessions");
  EXPECT_EQ(v.boton->text(), "&Run");
  EXPECT_EQ(v.casilla->text(), "Mixed");
  EXPECT_EQ(v.opcion->text(), "Fast");
  EXPECT_EQ(v.grupo->title(), "Mode");
  EXPECT_EQ(v.pestanas->tabText(0), "Rooms");
  EXPECT_EQ(v.menu->title(), "&File");
  EXPECT_EQ(v.accion->text(), "&Open");
  EXPECT_EQ(v.edicion->text(), "texto");        // not a kind that is translated
  // A tool button's text where it shows one; tips are no captions and keep their texts.
  EXPECT_EQ(v.herramienta->text(), "New");
  EXPECT_EQ(v.herramienta->toolTip(), "Horario nuevo");
  EXPECT_EQ(v.herramienta->statusTip(), "Horario nuevo");
  EXPECT_EQ(v.icono->text(), "Abrir");
  EXPECT_EQ(v.icono->toolTip(), "Abrir horario");
  EXPECT_EQ(v.boton->toolTip(), "Generar el horario");
  EXPECT_EQ(v.sinNombre->text(), "igual");
}

// Only a key the language's file lacks keeps the built-in text: another language's file is
// not read for it, and a key written with an empty value empties the text. A value between
// double quotes keeps the blanks around it.
TEST_F(TraducirFormTest, OnlyAMissingKeyKeepsTheTextAndQuotesKeepBlanks) {
  std::ofstream(dir_.str() + "/Castellano.IDI", std::ios::binary)
      << "[Generar]\nBGenerar=&Generar ya\nCBMixto=Mixto\n";
  std::ofstream(dir_.str() + "/Ingles.IDI", std::ios::binary)
      << "[Generar]\nCBMixto=\nLSesiones=\" Sessions: \"\nGBModo=\"Mode\n";
  Ventana v("FormGenerar");
  TraducirForm(&v.form);
  EXPECT_EQ(v.boton->text(), "&Generar");   // missing in English: kept, not taken from Spanish
  EXPECT_EQ(v.casilla->text(), "");          // written empty
  EXPECT_EQ(v.etiqueta->text(), " Sessions: ");
  EXPECT_EQ(v.grupo->title(), "\"Mode");     // one quote alone is part of the text
}

TEST_F(TraducirFormTest, Windows1252TextsAndMissingFiles) {
  Ventana v("MarcoSoluc_3");
  TraducirForm(&v.form);  // no language file: nothing changes
  EXPECT_EQ(v.opcion->text(), QString::fromUtf8("R\xC3\xA1pido"));
  EXPECT_EQ(v.boton->text(), "&Generar");

  std::ofstream(dir_.str() + "/Ingles.IDI", std::ios::binary) << "[Soluciones]\nRBRapido=R\xE0pid \x80\n";
  TraducirForm(&v.form);
  EXPECT_EQ(v.opcion->text(), QString::fromUtf8("R\xC3\xA0pid \xE2\x82\xAC"));

  Ventana sinNombre("");
  TraducirForm(&sinNombre.form);
  EXPECT_EQ(sinNombre.opcion->text(), QString::fromUtf8("R\xC3\xA1pido"));
}
