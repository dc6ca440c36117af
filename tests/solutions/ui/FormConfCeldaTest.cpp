// The cell layout dialog, driven through its buttons and the mouse on its band: elements
// placed, moved, resized and removed, the two default models, the options offered per page,
// and what OK stores in the view's layout record and the window's grid.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <cstdlib>
#include <functional>

#include "model/Modelo.h"
#include "platform/Dialogos.h"
#include "platform/ui/ControlTamano.h"
#include "platform/ui/Modal.h"
#include "shell/ConfCelda.h"
#include "shell/ui/Main.h"
#include "support/Raton.h"
#include "solutions/ui/FormConfCelda.h"
#include "solutions/ui/soluc.h"
#include "shell/ui/ProgramaPrueba.h"

namespace {

class DialogoCelda : public ProgramaPrueba {
 protected:
  void SetUp() override {
    ProgramaPrueba::SetUp();
    CrearFormularios();
    InstalarEjecutorModal([](QDialog& d) { return d.findChild<QPushButton*>("BCancelar")->click(), d.result(); });
    MainForm->FileNew();  // a new data set, its parameters cancelled: a solution window opens
    InstalarEjecutorModal(nullptr);
    CeldasPorDefecto();
    ASSERT_NE(MarcoSoluc, nullptr);
  }
  void TearDown() override {
    DestruirFormularios();
    InstalarEjecutorModal(nullptr);
    CeldasPorDefecto();
    ProgramaPrueba::TearDown();
  }
  // Shows the dialog of the page; `paso` works it while it is on the screen.
  static int Configurar(QWidget* pagina, std::function<void(TFormConfCelda&)> paso) {
    MarcoSoluc->PageControl->setCurrentWidget(pagina);
    int resultado = -1;
    InstalarEjecutorModal([&](QDialog& d) {
      d.show();
      QApplication::processEvents();
      paso(static_cast<TFormConfCelda&>(d));
      resultado = d.result();
      d.hide();
      return resultado;
    });
    MarcoSoluc->ConfigurarCelda();
    InstalarEjecutorModal(nullptr);
    return resultado;
  }
};

TEST_F(DialogoCelda, UnElementoNuevoSeSituaConUnClicYOkLoGuarda) {
  TConfCelda& c = ConfCeldaGrupo;
  const int r = Configurar(MarcoSoluc->TabGrupo, [](TFormConfCelda& d) {
    EXPECT_EQ(d.windowTitle(), "Configuración de celda de Grupo");
    // The elements of the record carry no hint; the one waiting to be placed, "hintttee".
    EXPECT_TRUE(d.EtiquetasElemento[0]->toolTip().isEmpty());
    d.findChild<QPushButton*>("BPreferencias")->click();
    EXPECT_EQ(d.ElementoAColocar, 2);  // the first free slot: the group view uses 0 and 1
    EXPECT_EQ(d.EtiquetasElemento[2]->toolTip(), "hintttee");
    EXPECT_TRUE(d.BotonesElemento[0]->isChecked());
    QTest::mouseClick(d.PanelCelda, Qt::LeftButton, {}, QPoint(30, 2));
    QLabel* pref = d.EtiquetasElemento[2];
    EXPECT_FALSE(pref->isHidden());
    EXPECT_EQ(pref->text(), "PREF");
    EXPECT_EQ(pref->pos(), QPoint(30, 2));
    EXPECT_EQ(d.ElementoAColocar, -1);
    EXPECT_FALSE(d.BotonesElemento[0]->isChecked());
    // The element's font, chosen in the lists while it is framed.
    d.SizeControl1->Enmarcar(pref);
    EXPECT_TRUE(d.FontSizeCombo->isEnabled());
    d.FontSizeCombo->setCurrentText("14");
    d.SpinNLin->setValue(3);
    d.BOK->click();
  });
  EXPECT_EQ(r, 1);
  EXPECT_STREQ(c.CodigoElemento[2], "Pref");
  EXPECT_EQ(c.RectElemento[2].Left, 30);
  EXPECT_EQ(c.RectElemento[2].Top, 2);
  EXPECT_GT(c.RectElemento[2].Right, 30);
  EXPECT_EQ(FuentesCelda(c).Elemento[2]->tamano, 14);
  EXPECT_EQ(c.NumLineas, 3);
  // The window's grid follows the record: three bands a row.
  EXPECT_EQ(MarcoSoluc->DrawGridGrup->AltoFila(1), 3 * c.AltoLinea);
}

TEST_F(DialogoCelda, MoverRedimensionarYBorrarConElControlDeTamano) {
  TConfCelda& c = ConfCeldaProf;
  Configurar(MarcoSoluc->TabProfe, [](TFormConfCelda& d) {
    QLabel* asig = d.EtiquetasElemento[0];
    ASSERT_EQ(asig->geometry(), QRect(4, 4, 40, 16));
    // A drag of 13 pixels to the right: the element snaps to the grid of 8 pixels.
    ArrastrarRaton(asig, QPoint(5, 5), QPoint(13, 0));
    EXPECT_EQ(d.SizeControl1->Objetivo(), asig);
    EXPECT_EQ(asig->pos(), QPoint(16, 8));  // 4 + 13 and 4, to the nearest multiples
    // The band may be resized but not moved.
    d.SizeControl1->Enmarcar(d.PanelCelda);
    EXPECT_FALSE(d.BBorrar->isEnabled());
    const QPoint banda = d.PanelCelda->pos();
    ArrastrarRaton(d.PanelCelda, QPoint(60, 10), QPoint(30, 30));
    EXPECT_EQ(d.PanelCelda->pos(), banda);
    // Its bottom-right handle makes it wider and taller, to the grid.
    auto* marco = d.PanelCelda->parentWidget()->findChild<QWidget*>("MarcoTamano");
    ASSERT_NE(marco, nullptr);
    ArrastrarRaton(marco, QPoint(marco->width() - 2, marco->height() - 2), QPoint(20, 10));
    EXPECT_EQ(d.PanelCelda->geometry(), QRect(banda, QSize(112, 32)));  // right 120, bottom 40
    if (const char* carpeta = std::getenv("VANTOREL_CAPTURAS")) d.grab().save(QString(carpeta) + "/conf_celda.png");
    d.SizeControl1->Enmarcar(asig);
    d.SizeControl1->SiguienteObjetivo();  // Tab: the group element
    EXPECT_EQ(d.SizeControl1->Objetivo(), d.EtiquetasElemento[2]);
    d.BBorrar->click();
    EXPECT_TRUE(d.EtiquetasElemento[2]->isHidden());
    d.BOK->click();
  });
  EXPECT_EQ(c.RectElemento[0].Left, 16);
  EXPECT_EQ(c.RectElemento[0].Top, 8);
  EXPECT_EQ(c.RectElemento[0].Right, 56);
  EXPECT_STREQ(c.CodigoElemento[2], ".");
  EXPECT_EQ(c.AnchoCelda, 112);
  EXPECT_EQ(c.AltoLinea, 32);
  // A removed element stays removed when the dialog is then cancelled.
  Configurar(MarcoSoluc->TabProfe, [](TFormConfCelda& d) {
    d.SizeControl1->Enmarcar(d.EtiquetasElemento[0]);
    d.BBorrar->click();
    d.BCancelar->click();
  });
  EXPECT_STREQ(c.CodigoElemento[0], ".");
}

TEST_F(DialogoCelda, ElModeloGrandeYLasOpcionesDeCadaPagina) {
  ConfCeldaAula.NumLineas = 4;
  ConfCeldaAula.AnchoCelda = 5;  // too narrow: the band opens 150 pixels wide
  Configurar(MarcoSoluc->TabAula, [](TFormConfCelda& d) {
    EXPECT_EQ(d.PanelCelda->width(), 150);
    d.BDefecto2->click();
    EXPECT_EQ(d.EtiquetasElemento[0]->x(), 4);
    EXPECT_EQ(d.EtiquetasElemento[1]->x(), 88);
    EXPECT_EQ(d.EtiquetasElemento[2]->x(), 172);
    EXPECT_EQ(d.PanelCelda->width(), 256);
    EXPECT_EQ(d.SpinNLin->value(), 4);
    EXPECT_TRUE(d.CBOcultarColumnaHoras->isVisible());
    EXPECT_FALSE(d.CBAcumularGrupos->isVisible());
    d.BOK->click();
  });
  EXPECT_EQ(ConfCeldaAula.AnchoCelda, 256);
  EXPECT_EQ(ConfCeldaAula.NumLineas, 4);
  EXPECT_STREQ(ConfCeldaAula.CodigoElemento[2], "Gr");
  EXPECT_EQ(MarcoSoluc->DrawGridAula->AnchoColumna(1), 276);
  struct Caso {
    QWidget* pagina;
    bool ocultar, acumular;
  };
  for (Caso caso : {Caso{MarcoSoluc->TabProfe, true, true}, Caso{MarcoSoluc->TabProfes, false, true},
                    Caso{MarcoSoluc->TabGrupos, false, false}}) {
    Configurar(caso.pagina, [&](TFormConfCelda& d) {
      EXPECT_EQ(d.CBOcultarColumnaHoras->isVisible(), caso.ocultar);
      EXPECT_EQ(d.CBAcumularGrupos->isVisible(), caso.acumular);
      d.BCancelar->click();
    });
  }
}

}  // namespace
