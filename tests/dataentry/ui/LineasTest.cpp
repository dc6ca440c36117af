// The pages of lines of the data-entry window, driven as a user would: the lines page and
// its filter combos, the lines under a teacher, room and connection, the teacher lines, and
// a school entered from nothing through the real pages, generated, saved and opened again.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "VentanaDatosPrueba.h"
#include "dataentry/ui/ParaGen.h"
#include "model/Claves.h"
#include "platform/ui/RejillaDatos.h"

namespace {

class VentanaLineas : public VentanaDatos {
 protected:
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
  static QString Celda(RejillaDatos* r, int fila, const char* campo) {
    ModeloTabla* m = r->Modelo();
    return m->index(fila, m->IndiceColumna(campo)).data().toString();
  }
  static int LineasEnUso() {
    int n = 0;
    for (int i = 0; i < NumLineasAsig; ++i) n += LineasAsig[i].Numero != NO_USADO;
    return n;
  }
  static int LineasDe(const char* grupo) {
    int n = 0;
    for (int i = 0; i < NumLineasAsig; ++i) n += LineasAsig[i].Numero != NO_USADO && LeerCadena(LineasAsig[i].GRUP) == grupo;
    return n;
  }
};

}  // namespace

TEST_F(VentanaLineas, LaPaginaDeLineasFiltraYLoTecleadoLlegaAlModelo) {
  Abrir("MAbrirDatos0");
  TMarcoDatos* v = MarcoDatos;
  Pagina(v->TabAsig);
  RejillaDatos* r = v->DBGridAsig;
  EXPECT_EQ(r->Modelo()->rowCount(), LineasEnUso());
  EXPECT_GT(v->CBGrupFiltro->count(), NumGrupos);  // an empty item, then every group
  EXPECT_EQ(v->CBConexFiltro->itemText(1).size(), 3);
  Capturar("lineas");

  // A group typed into its combo: only its lines, numbered as shown.
  v->CBGrupFiltro->setFocus();
  Teclear(v->CBGrupFiltro->lineEdit(), "1ESO-A");
  const int delGrupo = LineasDe("1ESO-A");
  ASSERT_GT(delGrupo, 3);
  ASSERT_EQ(r->Modelo()->rowCount(), delGrupo);
  for (int f = 0; f < delGrupo; ++f) {
    EXPECT_EQ(Celda(r, f, "GRUP"), "1ESO-A");
    EXPECT_EQ(Celda(r, f, "N"), QString::number(f + 1));
  }
  Capturar("lineas-filtro");

  // The pupils of the first line typed in: the model has them at once; a letter does not go in.
  const int32_t id = DataMod->TablaAsig.Campo("ID").Entero();
  ModificacionDatos = 0;
  ASSERT_NE(LineasAsig[id].NALUM, 27);
  TeclearCelda(r, 0, "NALUM", "2x7");
  EXPECT_EQ(LineasAsig[id].NALUM, 27);
  EXPECT_EQ(Celda(r, 0, "NALUM"), "27");
  EXPECT_EQ(ModificacionDatos, 1);

  // Back to every line when the combo is emptied; the texts stay when the page is left.
  v->CBGrupFiltro->setEditText("");
  EXPECT_EQ(r->Modelo()->rowCount(), LineasEnUso());
  v->CBGrupFiltro->setEditText("1ESO-B");
  Pagina(v->TabNomAsg);
  Pagina(v->TabAsig);
  EXPECT_EQ(v->CBGrupFiltro->currentText(), "1ESO-B");
  EXPECT_EQ(r->Modelo()->rowCount(), LineasDe("1ESO-B"));
}
