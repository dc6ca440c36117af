// The comments page of the solution window over the example school, typed into with the keys:
// the texts reach the model when the page is left, the pattern gives the comment to every
// group it names, another group shows its own comment, and a save keeps them.
//
// A picture of the page for a look by eye:
//   VANTOREL_CAPTURAS=<folder> gui_tests --gtest_filter='PaginaComentarios.*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <cstdlib>

#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "platform/ui/MemoTexto.h"
#include "platform/ui/TextoQt.h"
#include "shell/ArchivoDatos.h"
#include "solutions/ComentariosSoluc.h"
#include "solutions/ui/soluc.h"
#include "solutions/ui/EjemploEnVentana.h"

namespace {

class PaginaComentarios : public EjemploEnVentana {
 protected:
  static void Mostrar(TMarcoSoluc* v, QWidget* pagina) {
    v->PageControl->setCurrentWidget(pagina);
    QApplication::processEvents();
  }
};

TEST_F(PaginaComentarios, SeGuardanAlSalirYSeAplicanAlPatron) {
  TMarcoSoluc* v = MarcoSoluc;
  ASSERT_NE(v, nullptr);
  MainForm->activateWindow();
  std::vector<int32_t> primeros;  // the groups the pattern "1*" names
  for (int32_t g = 0; g < NumGrupos; ++g)
    if (LeerCadena(Grupos[g].ABREV).rfind("1", 0) == 0) primeros.push_back(g);
  ASSERT_GE(primeros.size(), 2u);
  Mostrar(v, v->TabGrupo);
  v->IrAEntidad(2, primeros[0]);
  Mostrar(v, v->TabComent);
  EXPECT_EQ(ACp1252(v->EdAplicar->text()), LeerCadena(Grupos[primeros[0]].ABREV));

  SolucionModificada = 0;
  v->MemoComent->setFocus();
  QTest::keyClicks(v->MemoComent, "Revisar martes");
  v->MemoComentIndiv->setFocus();
  QTest::keyClicks(v->MemoComentIndiv, "Tutoria el jueves");
  v->EdAplicar->setFocus();
  v->EdAplicar->selectAll();
  QTest::keyClicks(v->EdAplicar, "1*");
  if (const char* carpeta = std::getenv("VANTOREL_CAPTURAS")) v->grab().save(QString(carpeta) + "/comentarios.png");
  EXPECT_EQ(ComentarioDeSolucion(), "");  // nothing reaches the model while the page is worked on
  EXPECT_EQ(SolucionModificada, 0);

  Mostrar(v, v->TabGrupo);  // leaving the page stores the texts
  EXPECT_EQ(ComentarioDeSolucion(), "Revisar martes");
  for (int32_t g : primeros) EXPECT_EQ(ComentarioDeEntidad(Grupos, g), "Tutoria el jueves") << g;
  int32_t otro = -1;
  for (int32_t g = 0; g < NumGrupos && otro < 0; ++g)
    if (LeerCadena(Grupos[g].ABREV).rfind("1", 0) != 0) otro = g;
  ASSERT_GE(otro, 0);
  EXPECT_EQ(ComentarioDeEntidad(Grupos, otro), "");
  EXPECT_EQ(SolucionModificada, 1);

  // Another group shows its own comment; the first one its own again.
  v->IrAEntidad(2, otro);
  Mostrar(v, v->TabComent);
  EXPECT_EQ(v->MemoComentIndiv->toPlainText(), "");
  EXPECT_EQ(v->MemoComent->toPlainText(), "Revisar martes");
  Mostrar(v, v->TabGrupo);
  v->IrAEntidad(2, primeros[1]);
  Mostrar(v, v->TabComent);
  EXPECT_EQ(v->MemoComentIndiv->toPlainText(), "Tutoria el jueves");

  // A line typed and the data set saved at once, the focus still in the memo: it is kept.
  v->MemoComent->setFocus();
  v->MemoComent->moveCursor(QTextCursor::End);
  QTest::keyClick(v->MemoComent, Qt::Key_Return);
  QTest::keyClicks(v->MemoComent, "y el viernes");
  MainForm->MSalvarDatosClick();
  AbrirEjemplo();
  EXPECT_EQ(ComentarioDeSolucion(), "Revisar martes\r\ny el viernes");
  EXPECT_EQ(ComentarioDeEntidad(Grupos, primeros[1]), "Tutoria el jueves");
}

TEST_F(PaginaComentarios, LasMemoriasNoPasanDeLoQueGuardan) {
  TMarcoSoluc* v = MarcoSoluc;
  Mostrar(v, v->TabComent);
  v->MemoComentIndiv->setFocus();
  QTest::keyClicks(v->MemoComentIndiv, QString(298, 'a'));
  QTest::keyClick(v->MemoComentIndiv, Qt::Key_Return);  // two characters more: 300
  QTest::keyClicks(v->MemoComentIndiv, "bbb");
  EXPECT_EQ(TextoDeMemo(v->MemoComentIndiv->toPlainText()).size(), 300u);
}

}  // namespace
