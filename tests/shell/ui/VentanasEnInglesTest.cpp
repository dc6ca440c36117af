// Every window the program can show, in English, over the example school: no text a user
// reads (titles, labels, buttons, check boxes, group titles, tabs, grid titles, tips but those
// of buttons, menu items) may be left as it reads in Spanish, but for names and abbreviations
// that are the same in both languages.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QTableView>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "generation/EstadoGeneracion.h"
#include "model/Busquedas.h"
#include "model/Error.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Palabras.h"
#include "model/Traduccion.h"
#include "model/ui/TraducirForm.h"
#include "platform/Bombeo.h"
#include "platform/Sonido.h"
#include "platform/ui/TextoQt.h"
#include "platform/ui/TraduccionQt.h"
#include "shell/Idiomas.h"
#include "shell/ui/CambioIdiomaPrueba.h"
#include "shell/ui/ProgramaPrueba.h"
#include "shell/ui/TodasLasVentanas.h"
#include "dataentry/ui/ColorNomAsg.h"

namespace fs = std::filesystem;

namespace {

// Where a text stands (window, path of children, what of it) → the text.
using Textos = std::map<std::string, QString>;

// Texts that read the same in English: names of school-management systems and products,
// file names, abbreviations, and words both languages share.
const std::set<QString>& Permitidos() {
  static const std::set<QString> r = {
      // the school-management systems of the exchange wizards
      "Alborán", "Delphos", "DAE", "Educa", "Gescen", "Gescola", "Gestión Aula", "GestIB Web", "IES 2000",
      "Itaca", "Pincel-Ekade", "Racima", "Rayuela", "Saga", "Sauce", "SecreFacil", "Séneca", "SGD", "Sice",
      "SIGAD", "Talvex", "Xade", "Yedra",
      // the program, its edition and the attendance product
      "VANTOREL Selvano 14", "Vantorel Z14", "Asistel:",
      // abbreviations and marks: paper sizes, the panels shown (data, solutions), the grids'
      // day headers, the marks of a preference grid, common and optional subjects
      "A4", "A3", "D+S", "D", "S", "Sa", "'x'", "'p'", "Com Opt",
      // the kinds of hour of the Pr/Gr/As table, the general template, a room offered
      "G", "B", "general", "A1",
      // words English shares
      "OK", "No", "Total", "Total:", "Tutor", "Tutor:",
  };
  return r;
}

bool TieneLetras(const QString& t) {
  return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); });
}

// A widget's text as it reads: rich text without its tags, mnemonics without their '&'.
QString ComoSeLee(QString t) {
  if (Qt::mightBeRichText(t)) t = QTextDocumentFragment::fromHtml(t).toPlainText();
  t.replace("&&", "\x01").remove('&').replace("\x01", "&");
  return t.simplified();
}

// A child of the window named by its objectName, or by its class and its place among the
// siblings of that class.
std::string Tramo(QObject* o) {
  if (!o->objectName().isEmpty()) return o->objectName().toStdString();
  int n = 0;
  if (o->parent())
    for (QObject* h : o->parent()->children()) {
      if (h == o) break;
      n += h->metaObject() == o->metaObject();
    }
  return std::string(o->metaObject()->className()) + "#" + std::to_string(n);
}

// A control of another of our windows hosted inside this one: that window is visited itself.
bool DeOtraVentana(QObject* o, QWidget* ventana) {
  for (QObject* p = o->parent(); p && p != ventana; p = p->parent()) {
    const char* clase = p->metaObject()->className();
    if (qstrncmp(clase, "TMarco", 6) == 0 || qstrncmp(clase, "TForm", 5) == 0) return true;
  }
  return false;
}

void Titulos(QAbstractItemModel* m, Qt::Orientation o, int n, const std::string& donde, Textos& r) {
  for (int i = 0; i < n; ++i)
    r[donde + (o == Qt::Horizontal ? ":column" : ":row") + std::to_string(i)] =
        m->headerData(i, o, Qt::DisplayRole).toString();
}

void Elementos(QTreeWidgetItem* item, const std::string& donde, Textos& r) {
  for (int c = 0; c < item->columnCount(); ++c) r[donde + ":" + std::to_string(c)] = item->text(c);
  for (int i = 0; i < item->childCount(); ++i) Elementos(item->child(i), donde + "/" + std::to_string(i), r);
}

// The texts one control shows, each keyed by where it stands.
void TextosDe(QObject* o, const std::string& donde, bool esVentana, Textos& r) {
  if (auto* w = qobject_cast<QWidget*>(o)) {
    if (esVentana || w->isWindow()) r[donde + ":title"] = w->windowTitle();
    // A button's hint is no caption: the window's translation leaves it as the layout gives it.
    // Nor is that of the tool bar's font boxes.
    const bool deFuente = w->objectName() == "OvcFontComboBox" || w->objectName() == "OvcComboSizeFontBox";
    if (!qobject_cast<QAbstractButton*>(o) && !deFuente) r[donde + ":tip"] = w->toolTip();
  }
  if (auto* l = qobject_cast<QLabel*>(o)) r[donde] = l->text();
  // A tool button that shows only its icon keeps its text for accessibility tools.
  auto* herramienta = qobject_cast<QToolButton*>(o);
  const bool soloIcono = herramienta && !herramienta->icon().isNull() && herramienta->toolButtonStyle() == Qt::ToolButtonIconOnly;
  if (auto* b = qobject_cast<QAbstractButton*>(o); b && !soloIcono) r[donde] = b->text();
  if (auto* g = qobject_cast<QGroupBox*>(o)) r[donde] = g->title();
  if (auto* m = qobject_cast<QMenu*>(o)) r[donde] = m->title();
  if (auto* a = qobject_cast<QAction*>(o)) {
    r[donde] = a->text();
    if (ComoSeLee(a->toolTip()) != ComoSeLee(a->text())) r[donde + ":tip"] = a->toolTip();
  }
  if (auto* t = qobject_cast<QTabBar*>(o))
    for (int i = 0; i < t->count(); ++i) {
      r[donde + ":tab" + std::to_string(i)] = t->tabText(i);
      r[donde + ":tabtip" + std::to_string(i)] = t->tabToolTip(i);
    }
  // The choices of a drop-down list (not those of a box the user types into).
  if (auto* c = qobject_cast<QComboBox*>(o); c && !c->isEditable())
    for (int i = 0; i < c->count(); ++i) r[donde + ":choice" + std::to_string(i)] = c->itemText(i);
  if (auto* arbol = qobject_cast<QTreeWidget*>(o)) {
    for (int i = 0; i < arbol->topLevelItemCount(); ++i) Elementos(arbol->topLevelItem(i), donde + ":item" + std::to_string(i), r);
  }
  if (auto* v = qobject_cast<QAbstractItemView*>(o); v && v->model() && !qobject_cast<QHeaderView*>(o)) {
    Titulos(v->model(), Qt::Horizontal, v->model()->columnCount(), donde, r);
    auto* tabla = qobject_cast<QTableView*>(v);
    if (tabla && !tabla->verticalHeader()->isHidden())
      Titulos(v->model(), Qt::Vertical, std::min(v->model()->rowCount(), 60), donde, r);
  }
}

// Every text of a window and of the controls it owns.
void TextosDeVentana(QWidget* ventana, Textos& r, const std::string& prefijo = "") {
  const std::string raiz = prefijo + ventana->objectName().toStdString();
  TextosDe(ventana, raiz, true, r);
  for (QObject* o : ventana->findChildren<QObject*>()) {
    if (DeOtraVentana(o, ventana)) continue;
    std::string donde;
    for (QObject* p = o; p && p != ventana; p = p->parent()) donde = "/" + Tramo(p) + donde;
    TextosDe(o, raiz + donde, false, r);
  }
}

class VentanasEnIngles : public ProgramaPrueba {
 protected:
  void SetUp() override {
    ProgramaPrueba::SetUp();
    HayErrores = 0;
    ModificacionDatos = 0;
    const fs::path datos = fs::path(VANTOREL_SOURCE_DIR) / "data";
    for (const char* f : {"Castellano.IDI", "Castellano.INI", "Ingles.IDI", "Ingles.INI", "nodos1.tvw", "nodos2.tvw"})
      fs::copy_file(datos / f, carpeta_.ruta() / f);
    ejemplo_ = carpeta_.str() + "/Ejemplo.DAT";
    fs::copy_file(fs::path(VANTOREL_SOURCE_DIR) / "examples" / "Ejemplo.DAT", ejemplo_);
    InstalarReproductor([](const std::string&) {});
    InstalarBombeo([] { QCoreApplication::processEvents(); });
  }
  void TearDown() override {
    InstalarEjecutorModal(nullptr);
    InstalarReproductor(nullptr);
    InstalarBombeo(nullptr);
    CerrarArchivoIdioma();
    Idioma = "Castellano";
    InstalarTraduccionQt(CodigoIdioma(Idioma));
    DatosAbiertos = SolucionEnMemoria = SolucionModificada = 0;
    ModificacionDatos = 0;
    HayErrores = 0;
    ProgramaPrueba::TearDown();
  }

  // Every window in the language chosen, the example school open, a session in the panel.
  Textos TextosEn(const char* idioma) {
    Textos r;
    // The program translates each dialog as it opens it; the windows that stay were
    // translated when made and again at the change of language.
    std::map<std::string, int> vistas;  // a window shown twice (for two views) keeps both
    RecorrerVentanas(
        [&r, &vistas](QWidget* v) {
          if (v != MainForm && v != MarcoDatos && v != MarcoSoluc && v != FormInfoSesion) TraducirForm(v);
          const int vez = vistas[v->objectName().toStdString()]++;
          TextosDeVentana(v, r, vez ? std::to_string(vez) + "-" : "");
        },
        [&] {
          if (idioma) CambiarIdioma(idioma);
          MainForm->resize(1280, 860);
          MainForm->show();
          MainForm->AbrirDatos(ejemplo_, false);
          LimpiarDialogos();
          ASSERT_NE(MarcoDatos, nullptr);
          ASSERT_NE(MarcoSoluc, nullptr);
          // The side windows the data-entry pages dock, as the program makes them.
          auto* paginas = MarcoDatos->findChild<QTabWidget*>("PageControl");
          for (const char* pagina : {"TabNomAsg", "TabProfes", "TabConex"}) {
            Pagina(paginas, pagina);
            for (QWidget* lateral : std::initializer_list<QWidget*>{FormColorNomAsg, FormPref, FormDistriConex})
              if (lateral && lateral->isVisible()) TextosDeVentana(lateral, r, std::string("acoplada-") + pagina + "/");
          }
          // A run to its end: the run dialog as it shows that the run is over.
          InstalarEjecutorModal([&r](QDialog& d) {
            if (auto* g = qobject_cast<TFormGenerar*>(&d)) {
              d.show();
              for (int i = 0; i < 5 && !PanelGeneracion.Terminada; ++i) g->BGenerar->click();
              TextosDeVentana(&d, r, "terminada-");
              g->BSalir->click();
            }
            return d.result();
          });
          MainForm->Item("MPonerNoColocadas")->trigger();
          LimpiarDialogos();
          MarcoSoluc->FormActivate();
          for (int32_t s = 0; s <= UltimaSesion; ++s)
            if (Sesiones[s].Posicion >= 0) {
              MarcoSoluc->MostrarInfoSesion(s, -1);
              break;
            }
          QApplication::processEvents();
          AnotarDatos();
        });
    return r;
  }

  // The program's windows made and shown, English chosen, the example school opened.
  void AbrirEjemploEnIngles() {
    CrearFormularios();
    MainForm->resize(1280, 860);
    MainForm->show();
    CambiarIdioma("ingles");
    MainForm->AbrirDatos(ejemplo_, false);
    LimpiarDialogos();
  }

  // A click on the tab of a page of the data-entry window.
  static void Pagina(QTabWidget* paginas, const char* pagina) {
    QTabBar* barra = paginas->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(paginas->indexOf(paginas->findChild<QWidget*>(pagina))).center());
    QApplication::processEvents();
  }

  // The names and abbreviations of the school open: what the windows show of them is
  // the same in every language.
  void AnotarDatos() {
    auto anotar = [this](const char* t) {
      if (*t) datos_.insert(DesdeCp1252(t).simplified());
    };
    for (int32_t i = 0; i < NumNomAsig; ++i) {
      anotar(NomAsigs[i].NOMBRE);
      anotar(NomAsigs[i].ABREV);
      anotar(NomAsigs[i].ABREV8);
    }
    for (int32_t i = 0; i < NumGrupos; ++i) anotar(Grupos[i].ABREV);
    for (auto [entidades, n] : {std::pair{Profesores, NumProfesores}, {Aulas, NumAulas}})
      for (int32_t i = 0; i < n; ++i) {
        anotar(entidades[i].ABREV);
        anotar(entidades[i].NOMBRE);
      }
  }

  std::string ejemplo_;
  std::set<QString> datos_;
};

}  // namespace

TEST_F(VentanasEnIngles, NoTextOfAnyWindowIsLeftInSpanish) {
  const Textos castellano = TextosEn(nullptr);
  const Textos ingles = TextosEn("ingles");
  ASSERT_GT(ingles.size(), 1000u) << "every window was visited";
  std::vector<std::string> quedan;
  for (const auto& [donde, texto] : ingles) {
    const QString leido = ComoSeLee(texto);
    auto it = castellano.find(donde);
    if (it == castellano.end() || ComoSeLee(it->second) != leido || !TieneLetras(leido)) continue;
    // The school's names, and the data set's path in the titles and the recent files.
    // The language list offers the language files by their names, alike in any language.
    if (donde.find("ComboBoxIdiomas:choice") != std::string::npos) continue;
    // A paper by its name and size ("Folio 220 × 320") is named alike in any language.
    if (leido.contains(QString::fromUtf8(" × "))) continue;
    // The run's end banner is its own text, not translated.
    if (leido == "* * * F I N * * *") continue;
    // The alternation options of the conditions tree keep the tree file's texts.
    static const QRegularExpression opcion("^(.*TreeCondiciones:item[0-9]+)/[0-9]+:0$");
    if (const auto m = opcion.match(QString::fromStdString(donde)); m.hasMatch()) {
      auto grupo = castellano.find(m.captured(1).toStdString() + ":0");
      if (grupo != castellano.end() && grupo->second == "Alternancia") continue;
    }
    // An abbreviation followed by a number ("S 1": Saturday's first hour) stays allowed.
    QString sinNumero = leido;
    sinNumero.remove(QRegularExpression(" [0-9]+$"));
    if (Permitidos().count(leido) || Permitidos().count(sinNumero) || datos_.count(leido) || leido.contains(QString::fromStdString(carpeta_.str())))
      continue;
    quedan.push_back(donde + ": \"" + leido.toStdString() + "\"");
  }
  std::string lista;
  for (const std::string& q : quedan) lista += "\n  " + q;
  EXPECT_TRUE(quedan.empty()) << quedan.size() << " texts stay as in Spanish:" << lista;
}

// The language changed while the preference grids stand beside the teachers' page, as a
// school that works in Spanish and then in English does it: the grids' day letters follow.
TEST_F(VentanasEnIngles, ThePreferenceGridsFollowAChangeOfLanguage) {
  CrearFormularios();
  MainForm->resize(1280, 860);
  MainForm->show();
  MainForm->AbrirDatos(ejemplo_, false);
  LimpiarDialogos();
  auto* paginas = MarcoDatos->findChild<QTabWidget*>("PageControl");
  auto letras = [] {
    QString r;
    auto* rejilla = FormPref->findChild<QTableWidget*>("gridPrefProf");
    for (int c = 0; c < rejilla->columnCount(); ++c)
      if (!rejilla->isColumnHidden(c)) r += rejilla->horizontalHeaderItem(c)->text();
    return r;
  };
  Pagina(paginas, "TabProfes");
  // The first row may be the open teacher "*", which has no preferences: on to a teacher.
  for (int i = 0; i < 3 && !(FormPref && FormPref->isVisible()); ++i)
    QTest::mouseClick(MarcoDatos->findChild<QToolButton*>("wwDBNavigator1Next"), Qt::LeftButton);
  ASSERT_TRUE(FormPref && FormPref->isVisible());
  EXPECT_EQ(letras(), "LuMaXiJuVi");
  CambiarIdioma("ingles");
  Pagina(paginas, "TabGrupos");
  Pagina(paginas, "TabProfes");
  EXPECT_EQ(letras(), "MoTuWeThFr");
  DestruirFormularios();
}

// The example's settings file keeps the day names of a Spanish first run: opened in English,
// its timetables head their columns with the English days all the same.
TEST_F(VentanasEnIngles, TheExampleOpenedInEnglishShowsItsDaysInEnglish) {
  fs::copy_file(fs::path(VANTOREL_SOURCE_DIR) / "examples" / "Ejemplo.CFG", carpeta_.ruta() / "Ejemplo.CFG");
  AbrirEjemploEnIngles();
  ASSERT_NE(MarcoSoluc, nullptr);
  EXPECT_EQ(LeerCadena(NombresDias[0]), "Monday");
  EXPECT_EQ(LeerCadena(NombresDias[4]), "Friday");
  DestruirFormularios();
}

// The windows a school works in most, in English over the example school: the data-entry
// window, the solution window with its session panel, the changes browser, the run dialog
// and the print preview. With VANTOREL_CAPTURAS=<folder> each is kept there as a picture
// "<name>-en.png" to be looked at.
TEST_F(VentanasEnIngles, TheWindowsASchoolWorksInReadInEnglish) {
  const char* carpeta = std::getenv("VANTOREL_CAPTURAS");
  auto capturar = [carpeta](QWidget* w, const char* nombre) {
    QApplication::processEvents();
    if (carpeta) w->grab().save(QString(carpeta) + "/" + nombre + "-en.png");
  };
  AbrirEjemploEnIngles();
  ASSERT_NE(MarcoSoluc, nullptr);
  std::vector<std::string> mostrados;
  auto cuandoSeMuestre = [&mostrados](std::function<void(QDialog&)> hacer) {
    InstalarEjecutorModal([&mostrados, hacer](QDialog& d) {
      mostrados.push_back(d.objectName().toStdString());
      // Laid out at the size the program gives it, not cut to the offscreen screen.
      d.setAttribute(Qt::WA_DontShowOnScreen);
      d.show();
      hacer(d);
      return d.result();
    });
  };

  MainForm->LayoutClick(MainForm->findChild<QObject*>("SBLayout2"));
  ASSERT_NE(FormColorNomAsg, nullptr);  // the subjects' colours beside their page
  EXPECT_EQ(FormColorNomAsg->findChild<QLabel*>("LabelMuestra")->text(), "Text");
  capturar(MainForm, "datos");

  MainForm->LayoutClick(MainForm->findChild<QObject*>("SBLayout3"));
  MarcoSoluc->FormActivate();
  int32_t colocada = 0;
  while (colocada < UltimaSesion && Sesiones[colocada].Posicion < 0) ++colocada;
  MarcoSoluc->MostrarInfoSesion(colocada, -1);
  ASSERT_NE(FormInfoSesion, nullptr);
  EXPECT_EQ(FormInfoSesion->findChild<QPushButton*>("BBuscaSesion")->text(), "&Find");
  capturar(MainForm, "solucion");

  // Five alternatives that each move a placed session to the first slot.
  NumAlternativas = 5;
  for (int i = 0; i < NumAlternativas; ++i) {
    TAlternativa& a = Alternativas[i];
    a.NumMovimientos = 1;
    a.Movimientos[0] = {colocada + i, 0, Sesiones[colocada + i].Posicion};
    a.Movimientos[1].Sesion = -1;
    a.Puntuacion = static_cast<float>(i);
  }
  cuandoSeMuestre([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Changes");
    capturar(&d, "cambios");
    d.findChild<QPushButton*>("BNoPoner")->click();
  });
  {
    TFormVerCambios cambios(MainForm);
    TraducirForm(&cambios);
    MostrarAlternativas(cambios, 2);
  }
  NumAlternativas = 0;

  cuandoSeMuestre([&](QDialog& d) {
    if (d.objectName() != "FormGenerar") return;
    EXPECT_EQ(d.findChild<QPushButton*>("BGenerar")->text(), "&Generate");
    capturar(&d, "generar");
    d.findChild<QPushButton*>("BSalir")->click();
  });
  LanzarGeneracion("PonerTodas");

  MarcoSoluc->PageControl->setCurrentWidget(MarcoSoluc->TabProfe);
  MarcoSoluc->FormActivate();
  cuandoSeMuestre([&](QDialog& d) {
    if (d.objectName() == "FormSelecImprimir") {
      d.findChild<QPushButton*>("BOK")->click();
    } else if (d.objectName() == "FormPrevisualizar") {
      EXPECT_TRUE(d.findChild<QLabel*>("LPagina")->text().startsWith("Page 1 of"));
      capturar(&d, "vista-previa");
      d.findChild<QPushButton*>("BCerrar")->click();
    }
  });
  MainForm->Item("MImprimir")->trigger();
  EXPECT_EQ(mostrados, (std::vector<std::string>{"FormVerCambios", "FormGenerar", "FormSelecImprimir",
                                                 "FormPrevisualizar"}));
  DestruirFormularios();
}
