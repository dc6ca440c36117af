// "Selección": the print selection of a timetable, opened on the record of its tab, storing
// options, paper and header layout on OK, with the header items added, placed, removed and
// reset with the mouse.
#include "printing/ui/SelecImprimir.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <cstring>

#include "model/Busquedas.h"
#include "platform/Dialogos.h"
#include "shell/ConfCelda.h"
#include "model/Palabras.h"
#include "support/Raton.h"

namespace {

// Each test starts from default words and default cell records (ConfCeldaProf, ConfCeldaGrupos,
// ConfCeldaAula and so on), so the values a test changes in those records never carry over into
// the next test.
class Seleccion : public ::testing::Test {
 protected:
  void SetUp() override {
    LimpiarDialogos();
    PalabrasPorDefecto();
    CeldasPorDefecto();
  }
  // Clearing the dialogs again here means requests a test made and answers it queued but never
  // used do not reach the next test's checks of PeticionesHechas.
  void TearDown() override { LimpiarDialogos(); }

  // Looks a child widget up by its object name. When none is found, the check fails with that name
  // in the message, and the null pointer is still returned to the caller.
  template <class T>
  static T* Hijo(QWidget& w, const char* nombre) {
    T* h = w.findChild<T*>(nombre);
    EXPECT_NE(h, nullptr) << nombre;
    return h;
  }
  static void Escribir(QWidget& w, const char* campo, const char* texto) { Hijo<QLineEdit>(w, campo)->setText(texto); }
  static std::string Texto(QWidget& w, const char* campo) { return Hijo<QLineEdit>(w, campo)->text().toStdString(); }
  // Counts the header slots whose code is exactly ".", the code the Remove button writes into a
  // slot. Removing one more item from the teacher's header gives 3; pressing the defaults button
  // gives 2 again.
  static int Libres(const TConfCelda& c) {
    int n = 0;
    for (auto& codigo : c.CodigoCabecera) n += std::strcmp(codigo, ".") == 0;
    return n;
  }
};

TEST_F(Seleccion, OpensOnTheRecordOfItsTabShowingWhatThatTabPrints) {
  ConfCeldaProf.AnchoPapel = 200;  // typed for "Definido por el usuario": shown as typed, not 210
  ConfCeldaProf.TamPapel = 0;
  ConfCeldaProf.Margenes[1] = 12.5f;
  // The dialog is built on the record of its tab. The values typed into that record above (width
  // 200, paper 0, left margin 12.5) are what the edits must show.
  TFormSelecImprimir prof(nullptr, VISTA_PROF, ConfCeldaProf);
  EXPECT_EQ(prof.windowTitle(), QString::fromUtf8("Selección de profesores"));
  EXPECT_EQ(Texto(prof, "EditAncho"), "200");
  EXPECT_EQ(Texto(prof, "EditAlto"), "297");
  EXPECT_EQ(Texto(prof, "EditMargenIzq"), "12.5");
  EXPECT_EQ(Texto(prof, "EditColumnas"), "1");
  EXPECT_FALSE(Hijo<QCheckBox>(prof, "CBHorActual")->isChecked());
  EXPECT_TRUE(Hijo<QCheckBox>(prof, "CBColor")->isChecked());
  EXPECT_FALSE(Hijo<QWidget>(prof, "EdDepart")->isHidden());
  EXPECT_TRUE(Hijo<QWidget>(prof, "BTNCG")->isHidden());
  EXPECT_FALSE(Hijo<QWidget>(prof, "BDepartamento")->isHidden());
  // The stored header of a teacher's timetable: its items with their sample texts.
  EXPECT_EQ(Hijo<QLabel>(prof, "EtiquetaCabecera2")->text().toStdString(), "HORARIO - PROFESOR");
  EXPECT_EQ(Hijo<QLabel>(prof, "EtiquetaCabecera8")->text().toStdString(), "Departamento:");
  EXPECT_TRUE(Hijo<QLabel>(prof, "EtiquetaCabecera7")->isHidden());
  // The panel that shows the header takes its size from the record: 700 x 80 for the default
  // teacher's header.
  EXPECT_EQ(Hijo<QWidget>(prof, "PanelCelda")->size(), QSize(700, 80));

  ConfCeldaGrupos.AnchoCabecera = 5;  // a header band below 10 pixels is shown 650 x 80
  TFormSelecImprimir grupos(nullptr, VISTA_GRUPOS, ConfCeldaGrupos);
  EXPECT_EQ(grupos.windowTitle(), QString::fromUtf8("Selección de horarios de grupos"));
  // In the groups' view, the teacher-only checkboxes and item buttons are hidden. The title, page,
  // abbreviation and lines controls stay visible.
  for (const char* oculto : {"CBHorActual", "CBComentarios", "CBListaProf", "CBUnoSolo", "CBAjustarCeldas", "EdDepart",
                             "BNumero", "BNombre", "BTNCG", "BAbrev", "BDepartamento", "BTutor", "BFuenteListados"})
    EXPECT_TRUE(Hijo<QWidget>(grupos, oculto)->isHidden()) << oculto;
  for (const char* visible : {"BTitulo", "BPagina", "EdAbrevHorarios", "CBLineas"})
    EXPECT_FALSE(Hijo<QWidget>(grupos, visible)->isHidden()) << visible;
  EXPECT_EQ(Hijo<QLabel>(grupos, "EtiquetaCabecera2")->text().toStdString(), "HORARIO x GRUPO");
  EXPECT_EQ(Hijo<QWidget>(grupos, "PanelCelda")->size(), QSize(650, 40));
}

TEST_F(Seleccion, PaperSizesFillWidthAndHeightByOrientation) {
  TFormSelecImprimir d(nullptr, VISTA_GRUPO, ConfCeldaGrupo);
  auto* papel = Hijo<QComboBox>(d, "CBTamPapel");
  // The combo box holds exactly NUM_TAM_PAPEL sizes, so the indices 35 and 40 used below must fall
  // within it.
  ASSERT_EQ(papel->count(), NUM_TAM_PAPEL);
  struct Caso {
    int indice;
    const char* radio;
    const char* ancho;
    const char* alto;
  };
  // The orientation swaps the two sides, but not in the same direction for every size. Index 35
  // gives 28 x 40 with RGOrienta0 and 40 x 28 with RGOrienta1. Index 40 gives 216 x 279 with
  // RGOrienta1 and 279 x 216 with RGOrienta0.
  const Caso casos[] = {{35, "RGOrienta0", "28", "40"},
                        {35, "RGOrienta1", "40", "28"},
                        {40, "RGOrienta1", "216", "279"},
                        {40, "RGOrienta0", "279", "216"}};
  for (const Caso& c : casos) {
    papel->setCurrentIndex(c.indice);
    Hijo<QRadioButton>(d, c.radio)->click();
    EXPECT_EQ(Texto(d, "EditAncho"), c.ancho) << c.indice << c.radio;
    EXPECT_EQ(Texto(d, "EditAlto"), c.alto) << c.indice << c.radio;
  }
}

TEST_F(Seleccion, OkStoresOptionsPaperAndMarginsAsTypedAndRefusesWhatIsNoNumber) {
  TFormSelecImprimir d(nullptr, VISTA_AULA, ConfCeldaAula);
  Hijo<QCheckBox>(d, "CBBorrador")->setChecked(true);
  Hijo<QCheckBox>(d, "CBColor")->setChecked(true);
  Hijo<QCheckBox>(d, "CBUnoSolo")->setChecked(true);
  Hijo<QComboBox>(d, "CBTamPapel")->setCurrentIndex(6);  // A3
  Hijo<QRadioButton>(d, "RGOrienta1")->click();
  Escribir(d, "EditColumnas", "2");
  Escribir(d, "EditMargenIzq", "abc");
  // The first OK fails on the margin "abc", before anything is copied into ConfCeldaAula.
  Hijo<QPushButton>(d, "BOK")->click();
  // A margin that is no number: said, and nothing stored; the dialog stays open.
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_NE(PeticionesHechas()[0].texto.find("abc"), std::string::npos);
  EXPECT_EQ(d.result(), 0);
  EXPECT_EQ(ConfCeldaAula.Borrador, 0);
  // The paper size stays 7, the record's earlier value, even though the combo box already shows 6.
  // This proves that a refused OK stores no field at all.
  EXPECT_EQ(ConfCeldaAula.TamPapel, 7);

  Escribir(d, "EditMargenIzq", "12.5");
  // A decimal comma is accepted: "7,25" is stored as 7.25.
  Escribir(d, "EditMargenInf", "7,25");
  Hijo<QPushButton>(d, "BOK")->click();
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(ConfCeldaAula.Borrador, 1);
  EXPECT_EQ(ConfCeldaAula.EnColor, 0);  // a draft prints without colour, whatever the box says
  EXPECT_EQ(ConfCeldaAula.UnoPorHoja, 1);
  EXPECT_EQ(ConfCeldaAula.TamPapel, 6);
  EXPECT_EQ(ConfCeldaAula.Orientacion, 1);
  // A3 with RGOrienta1 is stored as 420 x 297 mm.
  EXPECT_EQ(ConfCeldaAula.AnchoPapel, 420.0f);
  EXPECT_EQ(ConfCeldaAula.AltoPapel, 297.0f);
  EXPECT_EQ(ConfCeldaAula.Columnas, 2);
  EXPECT_EQ(ConfCeldaAula.Margenes[1], 12.5f);
  EXPECT_EQ(ConfCeldaAula.Margenes[2], 7.25f);
  TTrabajoImpresion t;
  // LeerTrabajo reads the range from the leading digits of each field: "3x" gives 3 and "no" gives
  // 0. It strips the trailing blanks from the abbreviation list and wraps the list in commas, so
  // "A1,B2  " becomes ",A1,B2,".
  Escribir(d, "EdDesde", "3x");
  Escribir(d, "EdHasta", "no");
  Escribir(d, "EdAbrevHorarios", "A1,B2  ");
  ASSERT_TRUE(d.LeerTrabajo(t));
  EXPECT_EQ(t.Desde, 3);
  EXPECT_EQ(t.Hasta, 0);
  EXPECT_EQ(t.ListaAbrev, ",A1,B2,");
  EXPECT_EQ(t.MargenIzq, 12.5f);
  EXPECT_EQ(t.Ancho, 420.0f);
}

TEST_F(Seleccion, HeaderItemsArePlacedByAClickRemovedAtOnceAndReset) {
  TFormSelecImprimir d(nullptr, VISTA_PROF, ConfCeldaProf);
  auto* panel = Hijo<QWidget>(d, "PanelCelda");
  // The teacher's header uses 8 slots. A title added and placed takes the first free one.
  Hijo<QPushButton>(d, "BTitulo")->click();
  // Pressing an item button reserves the first free slot for that item and keeps the button
  // pressed until the item is placed.
  EXPECT_EQ(d.ElementoAColocar, 7);
  EXPECT_TRUE(Hijo<QPushButton>(d, "BTitulo")->isChecked());
  // A click on the panel puts the item's top-left corner at the point clicked, (300, 50), which
  // the stored rectangle confirms after OK. The placing then ends.
  QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(300, 50));
  EXPECT_EQ(d.ElementoAColocar, -1);
  EXPECT_FALSE(Hijo<QPushButton>(d, "BTitulo")->isChecked());
  // Removing the department item writes the record at once.
  auto* dep = Hijo<QLabel>(d, "EtiquetaCabecera8");
  // Clicking an item's label selects it, and the Remove button is enabled only for an item that
  // can be removed.
  QTest::mouseClick(dep, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(d.ElementoSeleccionado(), dep);
  EXPECT_TRUE(Hijo<QPushButton>(d, "BBorrar")->isEnabled());
  // Remove writes "." into the slot of the record straight away, without waiting for OK.
  Hijo<QPushButton>(d, "BBorrar")->click();
  EXPECT_STREQ(ConfCeldaProf.CodigoCabecera[8], ".");
  EXPECT_TRUE(dep->isHidden());
  // The program's name cannot be selected; the school's name cannot be removed.
  QTest::mouseClick(Hijo<QLabel>(d, "EtiquetaCabecera0"), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(d.ElementoSeleccionado(), nullptr);
  QTest::mouseClick(Hijo<QLabel>(d, "EtiquetaCabecera1"), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_FALSE(Hijo<QPushButton>(d, "BBorrar")->isEnabled());
  // A page number added but never placed is not stored.
  Hijo<QPushButton>(d, "BPagina")->click();
  // The page number takes slot 8, freed just before. Since it is never placed, OK leaves that slot
  // as ".".
  EXPECT_EQ(d.ElementoAColocar, 8);

  Hijo<QPushButton>(d, "BOK")->click();
  EXPECT_STREQ(ConfCeldaProf.CodigoCabecera[7], "Tit");
  EXPECT_EQ(ConfCeldaProf.RectCabecera[7].Left, 300);
  EXPECT_EQ(ConfCeldaProf.RectCabecera[7].Top, 50);
  EXPECT_GT(ConfCeldaProf.RectCabecera[7].Right, 300);
  EXPECT_STREQ(ConfCeldaProf.CodigoCabecera[8], ".");
  // Adding a second title does not move the stored one: slot 2 keeps its rectangle from 0 to 150.
  EXPECT_STREQ(ConfCeldaProf.CodigoCabecera[2], "Tit");  // the stored title stays where it was
  EXPECT_EQ(ConfCeldaProf.RectCabecera[2].Left, 0);
  EXPECT_EQ(ConfCeldaProf.RectCabecera[2].Right, 150);

  // Removing, then cancelling, still removes; the defaults come back at once.
  TFormSelecImprimir otra(nullptr, VISTA_PROF, ConfCeldaProf);
  QTest::mouseClick(Hijo<QLabel>(otra, "EtiquetaCabecera7"), Qt::LeftButton, {}, QPoint(2, 2));
  Hijo<QPushButton>(otra, "BBorrar")->click();
  Hijo<QPushButton>(otra, "BCancelar")->click();
  EXPECT_STREQ(ConfCeldaProf.CodigoCabecera[7], ".");
  // Cancel does not undo a removal, because Remove had already written slot 7. That leaves three
  // free slots.
  EXPECT_EQ(Libres(ConfCeldaProf), 3);
  TFormSelecImprimir tercera(nullptr, VISTA_PROF, ConfCeldaProf);
  // The defaults button restores the default header in the record at once, without OK. Only two
  // slots are then free, and the department label shows again.
  Hijo<QPushButton>(tercera, "BDefecto")->click();
  EXPECT_EQ(Libres(ConfCeldaProf), 2);
  EXPECT_FALSE(Hijo<QLabel>(tercera, "EtiquetaCabecera8")->isHidden());
}

TEST_F(Seleccion, ItemsAndTheHeaderBandAreMovedAndResizedWithTheMouse) {
  TFormSelecImprimir d(nullptr, VISTA_PROF, ConfCeldaProf);
  auto* titulo = Hijo<QLabel>(d, "EtiquetaCabecera2");   // "Tit" at (0, 20, 150, 38)
  auto* centro = Hijo<QLabel>(d, "EtiquetaCabecera1");   // "Cen" at (120, 0, 420, 18)
  auto* programa = Hijo<QLabel>(d, "EtiquetaCabecera0"); // "VLZ"
  auto* panel = Hijo<QWidget>(d, "PanelCelda");
  // The second point passed to ArrastrarRaton is the movement. The title starts at (0, 20), so a
  // drag of (40, 30) leaves it at (40, 50), which is stored after OK as Left 40, Top 50, Right
  // 190.
  ArrastrarRaton(titulo, QPoint(5, 5), QPoint(40, 30));
  EXPECT_EQ(d.ElementoSeleccionado(), titulo);
  EXPECT_EQ(titulo->pos(), QPoint(40, 50));
  // The school's name is resized by a handle of the frame, but does not move.
  ArrastrarRaton(centro, QPoint(5, 5), QPoint(30, 0));
  EXPECT_EQ(centro->pos(), QPoint(120, 0));
  QWidget* marco = d.findChild<QWidget*>("MarcoTamano");
  ASSERT_NE(marco, nullptr);
  // Dragging the right handle of the size frame by -250 would shrink the school's name from 300
  // (120 to 420) to 50, so its width is held at the minimum of 100.
  ArrastrarRaton(marco, QPoint(marco->width() - 2, marco->height() / 2), QPoint(-250, 0));
  EXPECT_EQ(centro->width(), 100);  // not below 100 x 18
  EXPECT_FALSE(Hijo<QPushButton>(d, "BBorrar")->isEnabled());
  // The program's name is neither framed nor moved.
  ArrastrarRaton(programa, QPoint(5, 5), QPoint(40, 40));
  EXPECT_EQ(programa->pos(), QPoint(0, 0));
  EXPECT_EQ(d.ElementoSeleccionado(), nullptr);
  // The header band is resized, never below 400 x 40.
  QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(650, 70));
  marco = d.findChild<QWidget*>("MarcoTamano");
  ASSERT_NE(marco, nullptr);
  // The drag moves the corner by (-500, 30). The width, 700 - 500 = 200, is held at 400, and the
  // height grows from 80 to 110. Both values are stored on OK as AnchoCabecera and AltoCabecera.
  ArrastrarRaton(marco, QPoint(marco->width() - 2, marco->height() - 2), QPoint(-500, 30));
  EXPECT_EQ(panel->size(), QSize(400, 110));
  Hijo<QPushButton>(d, "BOK")->click();
  EXPECT_EQ(ConfCeldaProf.RectCabecera[2].Left, 40);
  EXPECT_EQ(ConfCeldaProf.RectCabecera[2].Top, 50);
  EXPECT_EQ(ConfCeldaProf.RectCabecera[2].Right, 190);
  EXPECT_EQ(ConfCeldaProf.RectCabecera[1].Right - ConfCeldaProf.RectCabecera[1].Left, 100);
  EXPECT_EQ(ConfCeldaProf.AnchoCabecera, 400);
  EXPECT_EQ(ConfCeldaProf.AltoCabecera, 110);
}

TEST_F(Seleccion, WithEveryHeaderSlotInUseAnItemButtonOnlyEndsThePlacing) {
  // Every one of the NUM_ELEMENTOS_CELDA slots gets a title, so no slot holds ".". Pressing an
  // item button then finds no free slot: nothing is reserved, and the button does not stay
  // pressed.
  for (int i = 0; i < NUM_ELEMENTOS_CELDA; ++i) {
    PonerCadena(ConfCeldaAula.CodigoCabecera[i], "Tit");
    ConfCeldaAula.RectCabecera[i] = {i * 10, 0, i * 10 + 50, 18};
  }
  TFormSelecImprimir d(nullptr, VISTA_AULA, ConfCeldaAula);
  Hijo<QPushButton>(d, "BPagina")->click();
  EXPECT_EQ(d.ElementoAColocar, -1);
  EXPECT_FALSE(Hijo<QPushButton>(d, "BPagina")->isChecked());
}

}  // namespace
