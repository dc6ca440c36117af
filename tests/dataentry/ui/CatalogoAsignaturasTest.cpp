// The subject catalogue that the converters leave in VTEMP narrows the subject look-ups of
// the lines and of the department lines to the level and course at hand. The catalogue is
// written by the stand-in converter from its system's subjects.
#include <chrono>
#include <thread>

#include "exchange/TablasPrueba.h"
#include "dataentry/ui/VentanaDatosPrueba.h"
#include "support/Controles.h"
#include "platform/Proceso.h"
#include "platform/Rutas.h"
#include "shell/Modulo.h"

namespace fs = std::filesystem;

namespace {

const fs::path kConvertidor =
    fs::path(VANTOREL_SOURCE_DIR) / "tests" / "exchange" / "convertidores" / "TransVantorPrueba";

class CatalogoAsignaturas : public VentanaDatos {
 protected:
  // The system's subjects (name, code, long code, level, course); the converter's export.
  void Exportar(const std::vector<std::vector<std::string>>& asignaturas) {
    const fs::path g = carpeta_.ruta() / "GestionPrueba";
    fs::create_directories(g);
    EscribirTablaAjena((g / "AsigNomt.DBF").string(), {"NOMBRE:C40", "COD:C10", "CODLARGO:C10", "DENIVEL:C5", "DECURSO:C3"},
                       asignaturas);
    ProcesoExterno p;
    ASSERT_TRUE(p.Lanzar(kConvertidor.string(), {"exportar", "0"}, carpeta_.str())) << p.Error();
    for (int i = 0; i < 1000 && p.EnMarcha(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_FALSE(p.EnMarcha());
    ASSERT_EQ(p.CodigoSalida(), 0);
  }
  // The look-up of a cell opened; what its list offers, sorted.
  static QComboBox* Lista(RejillaDatos* r, int fila, const char* campo) {
    const QModelIndex i = r->Modelo()->index(fila, r->Modelo()->IndiceColumna(campo));
    r->setCurrentIndex(i);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the editor closed before
    r->setFocus();
    r->edit(i);
    return r->findChild<QComboBox*>("ComboBusqueda");
  }
  static QStringList Ofrece(QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    r.sort();
    return r;
  }
  static QToolButton* Boton(QComboBox* c, const QString& texto) {
    for (QToolButton* b : c->findChildren<QToolButton*>("BotonBusqueda"))
      if (b->text() == texto) return b;
    return nullptr;
  }
  static void Cerrar(QComboBox* c) {
    QTest::keyClick(c, Qt::Key_Escape);
    QApplication::processEvents();
  }
};

}  // namespace

TEST_F(CatalogoAsignaturas, LevelAndCourseOfTheLineNarrowTheSubjectLookUps) {
  Abrir("MAbrirDatos0");
  // A group with a level and a course, and a line of it.
  Tabla& grupos = DataMod->TablaGrupList;
  std::string grupo, nivel, curso;
  for (int f = 0; f < grupos.NumeroRegistros() && grupo.empty(); ++f)
    if (!grupos.TextoVisible(f, "NIVEL").empty() && !grupos.TextoVisible(f, "CURSO").empty()) {
      grupo = grupos.TextoVisible(f, "ABREV");
      nivel = grupos.TextoVisible(f, "NIVEL");
      curso = grupos.TextoVisible(f, "CURSO");
    }
  ASSERT_FALSE(grupo.empty());
  // Five of the school's subjects: two of that level and course, one of the level and no
  // course, one of another course, one of no level (left out of the catalogue).
  Tabla& nombres = DataMod->TablaNomAsgList;
  ASSERT_GT(nombres.NumeroRegistros(), 5);
  QStringList s;
  std::vector<std::vector<std::string>> sistema;
  const std::pair<std::string, std::string> niveles[] = {{nivel, curso}, {nivel, curso}, {nivel, ""}, {nivel, "9"}, {"", ""}};
  for (int f = 0; f < 5; ++f) {
    const std::string abrev = nombres.TextoVisible(f, "ABREV");
    s << DesdeCp1252(abrev);
    sistema.push_back({nombres.TextoVisible(f, "NOMBRE"), abrev, nombres.TextoVisible(f, "ABREV8"), niveles[f].first,
                       niveles[f].second});
  }
  Exportar(sistema);
  ASSERT_TRUE(fs::exists(RutaSinCaso(CarpetaVTempConfigurada(), "MatIB.dbf")));
  // The window opens the catalogue when it is made (opening a data set empties VTEMP).
  MainForm->CerrarFormularios();
  MainForm->MostrarMarcoDatos(0);
  TMarcoDatos* v = MarcoDatos;
  ASSERT_TRUE(v->TablaMatIB && v->TablaMatIB->Activa());
  EXPECT_EQ(v->TablaMatIB->NumeroRegistros(), 4) << "the subjects of no level are not in it";
  // The sixth subject name becomes an activity.
  Pagina(Control(v, "TabNomAsg"));
  ModeloTabla* mn = Control<RejillaDatos>(v, "DBGridNomAsg")->Modelo();
  const QString actividad = mn->index(5, mn->IndiceColumna("ABREV")).data().toString();
  mn->setData(mn->index(5, mn->IndiceColumna("ACTIV")), Qt::Checked, Qt::CheckStateRole);
  DataMod->TablaNomAsg.Grabar();

  // The lines page: the catalogue's subjects of the group's level and course.
  Pagina(Control(v, "TabAsig"));
  RejillaDatos* r = Control<RejillaDatos>(v, "DBGridAsig");
  int fila = -1;
  for (int f = 0; f < r->Modelo()->rowCount() && fila < 0; ++f)
    if (ACp1252(r->Modelo()->index(f, r->Modelo()->IndiceColumna("GRUP")).data().toString()) == grupo) fila = f;
  ASSERT_GE(fila, 0);
  QComboBox* combo = Lista(r, fila, "ASIG");
  ASSERT_NE(combo, nullptr);
  auto ordenadas = [](QStringList l) {
    l.sort();
    return l;
  };
  EXPECT_EQ(Ofrece(combo), ordenadas({s[0], s[1]}));
  EXPECT_EQ(combo->model()->columnCount(), 3) << "abbreviation, long one and name";
  QToolButton *todo = Boton(combo, "Todo"), *nivCur = Boton(combo, "Niv<-->NivCur");
  ASSERT_TRUE(todo && nivCur);
  QTest::mouseClick(todo, Qt::LeftButton);
  EXPECT_EQ(Ofrece(combo), ordenadas({s[0], s[1], s[2], s[3]}));
  QTest::mouseClick(nivCur, Qt::LeftButton);
  EXPECT_EQ(Ofrece(combo), ordenadas({s[0], s[1], s[2]})) << "the level with its course or none";
  QTest::mouseClick(nivCur, Qt::LeftButton);
  EXPECT_EQ(Ofrece(combo), ordenadas({s[0], s[1]})) << "exactly the level and course";
  Cerrar(combo);
  // A subject chosen from the catalogue goes into the line.
  const int32_t id = std::atoi(DataMod->TablaAsig.TextoVisible(fila, "ID").c_str());
  combo = Lista(r, fila, "ASIG");
  ASSERT_NE(combo, nullptr);
  const int mat = combo->findText(s[1]);
  ASSERT_GE(mat, 0);
  combo->setCurrentIndex(mat);
  emit combo->activated(mat);
  QApplication::processEvents();
  EXPECT_EQ(DesdeCp1252(LeerCadena(LineasAsig[id].ASIG)), s[1]);

  // The department lines: the catalogue's subjects of the line's level and course; a line
  // without them offers the subject names marked as activities.
  Pagina(Control(v, "TabDepart"));
  QTest::mouseClick(Control<QPushButton>(v, "BReconstruirDepart"), Qt::LeftButton);
  QApplication::processEvents();
  RejillaDatos* d = Control<RejillaDatos>(v, "DBGridAsigDepart");
  ModeloTabla* m = d->Modelo();
  ASSERT_GT(m->rowCount(), 0);
  ASSERT_TRUE(m->setData(m->index(0, m->IndiceColumna("NIVEL")), DesdeCp1252(nivel), Qt::EditRole));
  ASSERT_TRUE(m->setData(m->index(0, m->IndiceColumna("CURSO")), DesdeCp1252(curso), Qt::EditRole));
  combo = Lista(d, 0, "ASIG");
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(Ofrece(combo), ordenadas({s[0], s[1]}));
  EXPECT_TRUE(combo->findChildren<QToolButton*>("BotonBusqueda").empty());
  Cerrar(combo);
  ASSERT_TRUE(m->setData(m->index(0, m->IndiceColumna("CURSO")), "", Qt::EditRole));
  combo = Lista(d, 0, "ASIG");
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(Ofrece(combo), QStringList{actividad});
  Cerrar(combo);
}
