// The views follow the model at once: a teacher renamed in the data-entry window shows its
// new name and abbreviation in the solution window and the session panel without moving to
// another teacher and back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTest>

#include "dataentry/ui/Datos.h"
#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "platform/Tabla.h"
#include "platform/ui/ControlesDatos.h"
#include "shell/Modulo.h"
#include "solutions/VistaHorario.h"
#include "solutions/ui/InfoSesion.h"
#include "EjemploEnVentana.h"

namespace {

class VistasSiguen : public EjemploEnVentana {
 protected:
  static void Pagina(QWidget* pagina) {
    QTabBar* barra = MarcoDatos->PageControl->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(MarcoDatos->PageControl->indexOf(pagina)).center());
    QApplication::processEvents();
  }
  // A field of the current row typed anew and posted with Enter.
  static void Teclear(QWidget* campo, const QString& texto) {
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(campo, Qt::Key_Delete);
    QTest::keyClicks(campo, texto);
    QTest::keyClick(campo, Qt::Key_Return);
    QApplication::processEvents();
  }
};

TEST_F(VistasSiguen, UnProfesorRenombradoSeVeAlMomentoEnLaSolucionYEnElPanel) {
  ASSERT_NE(MarcoDatos, nullptr);
  ASSERT_NE(MarcoSoluc, nullptr);
  Pagina(MarcoDatos->TabProfes);
  ASSERT_EQ(MarcoDatos->PageControl->currentWidget(), MarcoDatos->TabProfes);
  const int32_t p = DataMod->TablaProf.Campo("ID").Entero();
  ASSERT_TRUE(p >= 0 && p < NumProfesores);
  // The solution window shows that teacher, and the session panel one of its sessions.
  MarcoSoluc->PageControl->setCurrentWidget(MarcoSoluc->TabProfe);
  MarcoSoluc->IrAEntidad(VISTA_PROF, p);
  int32_t s = -1;
  for (int32_t i = 0; i <= UltimaSesion && s < 0; ++i)
    if (LineaReal(Sesiones[i]) && Sesiones[i].Prof == p) s = i;
  ASSERT_GE(s, 0);
  MarcoSoluc->MostrarInfoSesion(s, -1);
  QApplication::processEvents();
  ASSERT_TRUE(FormInfoSesion && FormInfoSesion->isVisible());
  EXPECT_EQ(FormInfoSesion->labProf->text(), QString::fromLatin1(Profesores[p].ABREV));

  Teclear(MarcoDatos->wwDBEditNomProf, "Nombre Nuevo");
  EXPECT_EQ(LeerCadena(Profesores[p].NOMBRE), "Nombre Nuevo");
  EXPECT_EQ(MarcoSoluc->DBTextNombreProf->text(), "Nombre Nuevo");
  Teclear(MarcoDatos->wwDBEditAbrevProf, "QQZ");
  EXPECT_EQ(MarcoSoluc->DBTextAbrevProf->text(), "QQZ");
  EXPECT_EQ(FormInfoSesion->labProf->text(), "QQZ");
}

}  // namespace
