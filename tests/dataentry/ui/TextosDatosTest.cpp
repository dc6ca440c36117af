// The data-entry window in the language chosen: every page's grids walked in Spanish and in
// English, no column title left in Spanish; and the general switches showing and hiding
// pages and line columns, and the lock on names, as the window is entered.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <map>

#include "dataentry/ui/VentanaDatosPrueba.h"
#include "model/Traduccion.h"
#include "platform/ui/FuenteQt.h"
#include "shell/Configuracion.h"
#include "platform/ui/TextosControles.h"
#include "shell/ui/CambioIdiomaPrueba.h"
#include "support/Controles.h"

namespace fs = std::filesystem;

namespace {

using Titulos = std::map<std::pair<QString, std::string>, std::string>;

class TextosDatos : public VentanaDatos {
 protected:
  void SetUp() override {
    VentanaDatos::SetUp();
    for (const char* f : {"Castellano.IDI", "Castellano.INI", "Ingles.IDI", "Ingles.INI"})
      fs::copy_file(fs::path(VANTOREL_SOURCE_DIR) / "data" / f, carpeta_.ruta() / f);
  }
  void TearDown() override {
    VentanaDatos::TearDown();
    CerrarArchivoIdioma();
    Idioma = "Castellano";
  }

  // Every page shown in turn, with every switch on; the titles of every column of every grid.
  Titulos Recorrer() {
    VistaPrGrAs = ProfIndet = ConexFlex = AulasAlter = 1;
    MarcoDatos->TraducirMarcoDatos();
    Titulos r;
    QTabWidget* paginas = Control<QTabWidget>(MarcoDatos, "PageControl");
    for (int i = 0; i < paginas->count(); ++i) {
      if (!paginas->isTabVisible(i)) continue;
      Pagina(paginas->widget(i));
      for (RejillaDatos* rejilla : MarcoDatos->findChildren<RejillaDatos*>())
        for (const ColumnaRejilla& c : rejilla->Modelo()->Columnas())
          r[{rejilla->objectName(), c.Campo}] = c.Titulo;
    }
    return r;
  }
};

}  // namespace

TEST_F(TextosDatos, InEnglishNoColumnTitleIsLeftInSpanish) {
  Abrir("MAbrirDatos0");
  const Titulos castellano = Recorrer();
  CambiarIdioma("ingles");
  const Titulos ingles = Recorrer();
  ASSERT_EQ(ingles.size(), castellano.size());
  ASSERT_GT(ingles.size(), 150u) << "the grids of every page";
  for (const auto& [columna, titulo] : castellano) {
    const bool letras = std::any_of(titulo.begin(), titulo.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    if (!letras) continue;
    EXPECT_NE(ingles.at(columna), titulo) << columna.first.toStdString() << "." << columna.second << " stays \""
                                          << titulo << "\"";
  }
  // The department page's own texts, the look-up lists' captions and the controls' dialogs.
  TMarcoDatos* v = MarcoDatos;
  Pagina(Control(v, "TabDepart"));
  EXPECT_EQ(Control<QPushButton>(v, "BCrearAsignaturas")->text(), "Make Subjects from here");
  EXPECT_EQ(Control<QLabel>(v, "LNumProfDepart")->text(), "No. of teachers:");
  EXPECT_EQ(ingles.at({"DBGridAsigDepart", "GRUPOS"}), "Groups~(comma separated)");
  EXPECT_EQ(Control<RejillaDatos>(v, "DBGridAsigDepart")->Modelo()->Columna("PR3")->TituloBusqueda, "List of teachers");
  EXPECT_EQ(Control<RejillaDatos>(v, "DBGridNomAsg")->Modelo()->Columna("N")->Ancho, 4);
  EXPECT_EQ(TextosControles.BuscarPor, "Search &by");
  EXPECT_EQ(Control<NavegadorDatos>(v, "wwDBNavigator1")->PreguntaBorrar, "Delete the current record?");
  QTest::mouseClick(Control<QPushButton>(v, "BReconstruirDepart"), Qt::LeftButton);
  Capturar("ingles");
  // The English captions are longer than the Spanish ones they replace: the record panels'
  // labels grow to fit them, and the first labels of the rows keep one width.
  Pagina(Control(v, "TabProfes"));
  auto* abrev = v->findChild<QLabel*>("LAbrevProf");
  auto* maximo = v->findChild<QLabel*>("LMaxHProf");
  ASSERT_TRUE(abrev && maximo);
  EXPECT_EQ(abrev->text(), "Abbreviation");
  for (QLabel* l : {abrev, maximo}) EXPECT_GE(l->width(), l->sizeHint().width()) << l->objectName().toStdString();
  EXPECT_EQ(abrev->width(), v->findChild<QLabel*>("LNomProf")->width());
}

TEST_F(TextosDatos, TheGeneralSwitchesShowAndHidePagesColumnsAndNames) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  QTabWidget* paginas = Control<QTabWidget>(v, "PageControl");
  ModeloTabla* lineas = Control<RejillaDatos>(v, "DBGridAsig")->Modelo();
  auto visible = [&](const char* campo) { return lineas->Columna(campo)->Visible; };
  VistaPrGrAs = ProfIndet = ConexFlex = AulasAlter = NoNuevosNombres = 0;
  v->TraducirMarcoDatos();
  EXPECT_FALSE(paginas->isTabVisible(paginas->indexOf(Control(v, "TabPGA"))));
  EXPECT_FALSE(paginas->isTabVisible(paginas->indexOf(Control(v, "TabAsigProf"))));
  EXPECT_TRUE(Control<QListWidget>(v, "LBAsigProf")->isHidden());
  for (const char* campo : {"NCONFLEX", "NIVELCON", "AULA1", "AULA4"}) EXPECT_FALSE(visible(campo)) << campo;
  EXPECT_EQ(lineas->Columna("AULA0")->Titulo, "Aula1") << "the grids number the first room all the same";
  // Switched on, and the window entered again: all of it back.
  VistaPrGrAs = ProfIndet = ConexFlex = AulasAlter = 1;
  v->TraducirMarcoDatos();
  EXPECT_TRUE(paginas->isTabVisible(paginas->indexOf(Control(v, "TabPGA"))));
  EXPECT_TRUE(paginas->isTabVisible(paginas->indexOf(Control(v, "TabAsigProf"))));
  for (const char* campo : {"NCONFLEX", "NIVELCON", "AULA1", "AULA4"}) EXPECT_TRUE(visible(campo)) << campo;
  EXPECT_EQ(lineas->Columna("NIVELCON")->Titulo, "Nivel~CFlex");

  // The lock on names, and lifted again.
  NoNuevosNombres = 1;
  v->TraducirMarcoDatos();
  EXPECT_TRUE(Control<RejillaDatos>(v, "DBGridNomAsg")->Modelo()->Columna("ABREV")->SoloLectura);
  EXPECT_TRUE(Control<NavegadorDatos>(v, "wwDBNavigator2")->Boton(BotonNavegador::Insertar)->isHidden());
  EXPECT_FALSE(Control<EditorCampo>(v, "wwDBEditAbrevGrup")->isEnabled());
  NoNuevosNombres = 0;
  v->TraducirMarcoDatos();
  EXPECT_FALSE(Control<RejillaDatos>(v, "DBGridNomAsg")->Modelo()->Columna("ABREV")->SoloLectura);
  EXPECT_FALSE(Control<NavegadorDatos>(v, "wwDBNavigator2")->Boton(BotonNavegador::Insertar)->isHidden());
  EXPECT_TRUE(Control<EditorCampo>(v, "wwDBEditAbrevGrup")->isEnabled());
}

// The Pr/Gr/As page: its tab's hint, and the caption of each look-up list of its panel, in
// Spanish and in English.
TEST_F(TextosDatos, ThePrGrAsPageNamesItsTabAndItsLists) {
  Abrir("MAbrirDatos0");
  VistaPrGrAs = 1;
  MarcoDatos->TraducirMarcoDatos();
  auto textos = [] {
    std::vector<QString> r;
    auto* paginas = Control<QTabWidget>(MarcoDatos, "PageControl");
    r.push_back(paginas->tabToolTip(paginas->indexOf(Control(MarcoDatos, "TabPGA"))));
    for (const char* combo : {"wwDBLookupComboDlgAsig2", "wwDBLookupComboDlgProf2", "wwDBLookupComboDlgGrup2",
                              "wwDBLookupComboDlgAulas2", "wwDBLookupComboDlgNomActiv2"})
      r.push_back(Control<QComboBox>(MarcoDatos, combo)->view()->windowTitle());
    return r;
  };
  EXPECT_EQ(textos(), (std::vector<QString>{"Cuadro de Profesores frente a grupos", "Lista de nombres de asignaturas",
                                            "Lista de profesores", "Lista de grupos", "Lista de aulas",
                                            "Lista de actividades"}));
  CambiarIdioma("ingles");
  EXPECT_EQ(textos(), (std::vector<QString>{"Teachers against groups table", "List of subject names", "List of teachers",
                                            "List of groups", "List of rooms", "List of activities"}));
}

// "Resumen de pref." in English, over the teachers: every column shown, the labels' and
// the days', is as wide as "O0000000" in the grid's font, and the headings' cells carry no
// font or colour of their own, the grid draws them as its fixed cells (a longer day's name
// is cut, as the counts would be).
TEST_F(TextosDatos, TheSummaryOfPreferencesHasColumnsOfOneWidth) {
  Abrir("MAbrirDatos0");
  CambiarIdioma("ingles");
  Pagina(Control(MarcoDatos, "TabResPref"));
  QTest::mouseClick(Control<QPushButton>(MarcoDatos, "BPrefProf"), Qt::LeftButton);
  QApplication::processEvents();
  auto* g = Control<QTableWidget>(MarcoDatos, "SGResPref");
  ASSERT_GT(g->columnCount(), 1);
  const int ancho = QFontMetrics(FuenteQt(FuenteRejilla)).horizontalAdvance("O0000000");
  std::vector<QString> dias;
  for (int c = 0; c < g->columnCount(); ++c) {
    if (g->isColumnHidden(c)) continue;
    EXPECT_EQ(g->columnWidth(c), ancho) << "column " << c;
    for (int f = 0; f < std::min(g->rowCount(), 3); ++f) {
      const QTableWidgetItem* i = g->item(f, c);
      if (!i || i->text().isEmpty()) continue;
      if (f == 0) dias.push_back(i->text());
      EXPECT_FALSE(i->font().bold()) << i->text().toStdString();
      EXPECT_EQ(i->background().style(), Qt::NoBrush) << i->text().toStdString();
    }
  }
  EXPECT_NE(std::find(dias.begin(), dias.end(), "Wednesday"), dias.end());
}
