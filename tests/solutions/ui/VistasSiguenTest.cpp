// The views follow the model at once: a teacher renamed in the data-entry window shows its
// new name and abbreviation in the solution window and the side panel without moving to
// another teacher and back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "dataentry/ui/Datos.h"
#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "platform/Tabla.h"
#include "platform/ui/ControlesDatos.h"
#include "shell/Modulo.h"
#include "solutions/VistaHorario.h"
#include "solutions/ui/InfoSesion.h"
#include "EjemploEnVentana.h"
#include "support/Controles.h"

namespace {

class VistasSiguen : public EjemploEnVentana {
 protected:
  static void Pagina(const char* nombre) {
    QTabWidget* paginas = Control<QTabWidget>(MarcoDatos, "PageControl");
    QTabBar* barra = paginas->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(paginas->indexOf(Control(MarcoDatos, nombre))).center());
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
  // The data window is driven by clicks: it gets the room its navigator needs.
  MainForm->PonerAltoPanelSol(AltoPanelSol = AlturaSolGuardada = 380);
  QApplication::processEvents();
  Pagina("TabProfes");
  ASSERT_EQ(Control<QTabWidget>(MarcoDatos, "PageControl")->currentWidget(), Control(MarcoDatos, "TabProfes"));
  // The first row may be the open teacher "*": the navigator moves on to a real one.
  for (int i = 0; i < 3 && DataMod->TablaProf.Campo("ID").Entero() >= NumProfesores; ++i)
    QTest::mouseClick(Control<QToolButton>(MarcoDatos, "wwDBNavigator1Next"), Qt::LeftButton);
  const int32_t p = DataMod->TablaProf.Campo("ID").Entero();
  ASSERT_TRUE(p >= 0 && p < NumProfesores) << p;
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

  Teclear(Control(MarcoDatos, "wwDBEditNomProf"), "Nombre Nuevo");
  EXPECT_EQ(LeerCadena(Profesores[p].NOMBRE), "Nombre Nuevo");
  EXPECT_EQ(MarcoSoluc->DBTextNombreProf->text(), "Nombre Nuevo");
  // Typing in the data moved the side panel over to the teacher's preferences.
  QLabel* cabecera = Control<QLabel>(MainForm, "LProf");
  ASSERT_TRUE(cabecera && cabecera->isVisible());
  Teclear(Control(MarcoDatos, "wwDBEditAbrevProf"), "QQZ");
  EXPECT_EQ(MarcoSoluc->DBTextAbrevProf->text(), "QQZ");
  EXPECT_TRUE(cabecera->text().contains("QQZ")) << cabecera->text().toStdString();
  MarcoSoluc->MostrarInfoSesion(s, -1);
  EXPECT_EQ(FormInfoSesion->labProf->text(), "QQZ");
}

}  // namespace
