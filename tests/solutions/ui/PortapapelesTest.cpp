// The clipboard copy from the main window's tool button over the example school: the dialog
// chooses, the clipboard is read back and holds the timetables' rows, tab-separated.
//
// A picture of the dialog for a look by eye:
//   VANTOREL_CAPTURAS=<folder> gui_tests --gtest_filter='CopiaPortapapeles.*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <cstdlib>

#include "model/Busquedas.h"
#include "model/Palabras.h"
#include "model/Modelo.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextoQt.h"
#include "solutions/ui/SelecClip.h"
#include "solutions/ui/soluc.h"
#include "solutions/ui/EjemploEnVentana.h"

namespace {

class CopiaPortapapeles : public EjemploEnVentana {
 protected:
  // The clipboard button pressed; the dialog answered by `responder`.
  static void Copiar(std::function<void(TFormSelecClip&)> responder) {
    InstalarEjecutorModal([&](QDialog& d) {
      auto* s = qobject_cast<TFormSelecClip*>(&d);
      if (!s) return 2;
      if (const char* carpeta = std::getenv("VANTOREL_CAPTURAS")) d.grab().save(QString(carpeta) + "/portapapeles.png");
      responder(*s);
      return d.result();
    });
    MainForm->findChild<QToolButton*>("SpeedButtonCopiaClip")->click();
    InstalarEjecutorModal(nullptr);
  }
  static QStringList Lineas() { return QGuiApplication::clipboard()->text().split('\n'); }
  // The first unit placed in the teacher's timetable.
  static int32_t SesionDe(int32_t prof) {
    for (int32_t s = 0; s <= UltimaSesion; ++s)
      if (LineaReal(Sesiones[s]) && Sesiones[s].Posicion >= 0 && ProfEfectivo(Sesiones[s]) == prof) return s;
    return -1;
  }
};

TEST_F(CopiaPortapapeles, ElHorarioDelProfesorEnFilasSeparadasPorTabuladores) {
  TMarcoSoluc* v = MarcoSoluc;
  ASSERT_NE(v, nullptr);
  v->PageControl->setCurrentWidget(v->TabProfe);
  QApplication::processEvents();
  const int32_t prof = v->EntidadActual;
  const int32_t s = SesionDe(prof);
  ASSERT_GE(s, 0);
  Copiar([](TFormSelecClip& d) {
    d.CBHorActual->setChecked(true);
    d.CBHoras->setChecked(true);  // with the markers on it is cleared again
    d.CBMarcas->click();
    d.CBMarcas->click();
    EXPECT_FALSE(d.CBHoras->isChecked());
    d.CBDias->setChecked(true);
    d.BOK->click();
  });
  const QStringList l = Lineas();
  const int dias = NumDias, n = v->ConfCelda->NumLineas, horas = HorasDia * n;
  ASSERT_GE(n, 1);
  // VINICIO, the day names, the lines of each hour, VFIN, the closing tabs, the last line feed.
  ASSERT_EQ(l.size(), 1 + 1 + horas + 1 + 1 + 1) << l.join("|").toStdString();
  EXPECT_EQ(l[0], "VINICIO" + QString(dias - 1, '\t'));
  EXPECT_EQ(l[1].split('\t').size(), dias + 1);
  EXPECT_EQ(l[1].split('\t')[1], DesdeCp1252(LeerCadena(NombresDias[0])));
  for (int h = 0; h < horas; ++h) EXPECT_EQ(l[2 + h].split('\t').size(), dias) << h;
  const int32_t dia = Sesiones[s].Posicion / CasillasDia(), hora = Sesiones[s].Posicion % CasillasDia() / 2;
  const QString celda = l[2 + hora * n].split('\t')[dia];
  EXPECT_TRUE(celda.startsWith(DesdeCp1252(LeerCadena(NomAsigs[Sesiones[s].Asig].ABREV)))) << celda.toStdString();
  EXPECT_EQ(l[2 + horas], "VFIN" + QString(dias - 1, '\t'));
  EXPECT_EQ(l[3 + horas], QString(dias - 1, '\t'));
}

TEST_F(CopiaPortapapeles, TodosLosProfesoresEnUnaTabla) {
  TMarcoSoluc* v = MarcoSoluc;
  v->PageControl->setCurrentWidget(v->TabProfes);
  QApplication::processEvents();
  Copiar([](TFormSelecClip& d) {
    EXPECT_TRUE(d.CBMarcas->isHidden());
    EXPECT_TRUE(d.CBIdent->isHidden());
    d.EdDesde->setText("2");
    d.EdHasta->setText("4");
    d.BOK->click();
  });
  const QStringList l = Lineas();
  const int n = v->ConfCelda->NumLineas;
  ASSERT_EQ(l.size(), 3 * n + 1);  // three teachers, the last line feed
  const std::vector<int32_t> orden = v->OrdenEntidades(1);
  const int32_t prof = orden[1];
  const QStringList celdas = l[0].split('\t');
  EXPECT_EQ(celdas[0], DesdeCp1252(LeerCadena(Profesores[prof].NOMBRE)));
  EXPECT_EQ(celdas.size(), 1 + NumDias * HorasDia + 1);  // the name, the cells, the trailing tab
  const int32_t s = SesionDe(prof);
  const int32_t columna = 1 + Sesiones[s].Posicion / CasillasDia() * HorasDia + Sesiones[s].Posicion % CasillasDia() / 2;
  EXPECT_TRUE(celdas[columna].startsWith(DesdeCp1252(LeerCadena(NomAsigs[Sesiones[s].Asig].ABREV))));
}

TEST_F(CopiaPortapapeles, CancelarDejaElPortapapelesComoEstaba) {
  QGuiApplication::clipboard()->setText("antes");
  Copiar([](TFormSelecClip& d) { d.BCancelar->click(); });
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "antes");
}

}  // namespace
