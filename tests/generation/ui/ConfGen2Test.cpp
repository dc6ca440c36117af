// The weights dialog: it opens on the row of the weights in force (else the first), and an
// edit posted with OK is what the run dialog then uses.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include "generation/PesosGeneracion.h"
#include "generation/ui/ConfGen2.h"
#include "platform/Tabla.h"
#include "shell/Configuracion.h"
#include "support/TestSupport.h"

namespace {

TEST(ConfGenAv2, AbreEnLaFilaDeLosPesosYGrabaConOK) {
  const TPesos guardados = PesosActuales();
  CarpetaTemporal dir;
  Tabla t;
  AbrirTablaConfGen(t, dir.str());
  ElegirFilaPesos(t, {1, 2, 3, 4, 5}, "primera");
  ElegirFilaPesos(t, {100, 80, 50, 100, 50}, "segunda");
  PonerPesos({100, 80, 50, 100, 50});
  {
    TFormConfGenAv2 d(nullptr, t);
    EXPECT_EQ(d.EdAlter->value(), 100);
    EXPECT_EQ(d.wwDBEditDescrip->toPlainText(), "segunda");
    d.BPrimero->click();
    EXPECT_EQ(d.EdHuecos->value(), 1);
  }
  PonerPesos({9, 9, 9, 9, 9});  // equal to no row: the first row shows
  {
    TFormConfGenAv2 d(nullptr, t);
    EXPECT_EQ(d.wwDBEditDescrip->toPlainText(), "primera");
    d.EdPonder->setValue(77);
    d.EdHuecos->setValue(150);  // beyond the range: held at 100
    d.BOK->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
  }
  EXPECT_EQ(LeerPesosFila(t), (TPesos{100, 2, 3, 4, 77}));
  {
    TFormConfGenAv2 d(nullptr, t);
    d.BInsertar->click();
    d.wwDBEditDescrip->setPlainText("nueva");
    d.EdHuecos->setValue(10);
    d.BOK->click();
  }
  EXPECT_EQ(t.NumeroRegistros(), 3);
  PonerPesos(guardados);
}

}  // namespace
