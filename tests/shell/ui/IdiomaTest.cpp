/*
 * Checks the language-change dialog against the global word tables it edits. The fixture points
 * the program folder at a temporary directory and opens the Spanish language file around each
 * test, then restores the folder, the half-hour setting and the default words. Edits made in the
 * dialog's cells reach the globals at once and update the matching labels and mirror tables.
 * Pressing OK cuts each word to 20 characters, stores it and writes it to the language file.
 */
#include "shell/ui/Idioma.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <fstream>

#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Palabras.h"
#include "model/Traduccion.h"
#include "support/TestSupport.h"

namespace {

class FormCambioIdiomaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program folder and half-hour flag are process globals, so their previous values are kept
    // here for TearDown to put back.
    anterior_ = DirPrograma;
    DirPrograma = dir_.str();
    medias_ = MediasHoras;
    PalabrasPorDefecto();
    Idioma = "Castellano";
    AbrirArchivoIdioma();
  }
  void TearDown() override {
    CerrarArchivoIdioma();
    DirPrograma = anterior_;
    MediasHoras = medias_;
    PalabrasPorDefecto();
  }
  int VisibleRows(QTableWidget* t) {
    int n = 0;
    // A row counts as shown when it is not hidden; the hour tables keep every row and only hide
    // the half-hour ones.
    for (int r = 0; r < t->rowCount(); ++r) n += t->isRowHidden(r) ? 0 : 1;
    return n;
  }
  CarpetaTemporal dir_;
  std::string anterior_;
  int32_t medias_ = 0;
};

}  // namespace

TEST_F(FormCambioIdiomaTest, HalfHourRowsShowOnlyWithHalfHours) {
  MediasHoras = 0;
  TFormCambioIdioma sin;
  auto* horas = sin.findChild<QTableWidget*>("OvcTableHoras");
  ASSERT_TRUE(horas);
  // The hour table has 40 rows, row 2k for hour k+1 and the next row for its half. Without half
  // hours the 20 odd rows are hidden, so row 38 still reads "20".
  EXPECT_EQ(VisibleRows(horas), 20);
  EXPECT_EQ(VisibleRows(sin.findChild<QTableWidget*>("OvcTableDiasHoras")), 20);
  EXPECT_EQ(horas->item(38, 0)->text(), "20");

  MediasHoras = 1;
  TFormCambioIdioma con;
  horas = con.findChild<QTableWidget*>("OvcTableHoras");
  EXPECT_EQ(VisibleRows(horas), 40);
  // With half hours, row 1 is the half after hour 1.
  EXPECT_EQ(horas->item(1, 0)->text(), QString::fromUtf8("1½"));
}

TEST_F(FormCambioIdiomaTest, CellEditsGoStraightIntoTheTables) {
  TFormCambioIdioma f;
  auto* dias = f.findChild<QTableWidget*>("OvcTableDias");
  // Editing a day cell writes straight into NombresDias and relabels that day's caption in the
  // dialog.
  dias->item(1, 1)->setText("Dimarts");
  EXPECT_STREQ(NombresDias[1], "Dimarts");
  EXPECT_EQ(f.findChild<QLabel*>("LMartes")->text(), "Dimarts");

  auto* horas = f.findChild<QTableWidget*>("OvcTableHoras");
  horas->item(2, 3)->setText("4");
  EXPECT_STREQ(TablaHoras[2].Duracion, "4");
  // The stored duration "4" is one character long, and LargoDuracion records that length.
  EXPECT_EQ(TablaHoras[2].LargoDuracion, 1);
  horas->item(2, 2)->setText("08:15 tarde");
  // The start text keeps only its first 5 characters, and the cell is rewritten to the stored
  // value.
  EXPECT_STREQ(TablaHoras[2].Inicio, "08:15");
  EXPECT_EQ(horas->item(2, 2)->text(), "08:15");
  horas->item(0, 0)->setText("I");
  // The day-and-hour table mirrors the hour names, so renaming hour 0 shows there too.
  EXPECT_EQ(f.findChild<QTableWidget*>("OvcTableDiasHoras")->item(0, 0)->text(), "I");

  auto* diasHoras = f.findChild<QTableWidget*>("OvcTableDiasHoras");
  diasHoras->item(5, 3)->setText(QString::fromUtf8("Mié tercera ½ larguísima"));
  // Column 3 of the day-and-hour table lands in TextosDiaHora[2], row 5 in entry 5. The text is
  // stored one byte per character and cut to its first 15 characters.
  EXPECT_EQ(std::string(TextosDiaHora[2][5]), std::string("Mi\xE9 tercera \xBD l"));
}

TEST_F(FormCambioIdiomaTest, OkStoresTheWordsCutTo20AndWritesThemToTheLanguageFile) {
  // A language file with only SGrupo shows that the dialog loads words from the file and keeps
  // defaults for missing keys.
  std::ofstream(dir_.str() + "/Castellano.IDI") << "[Otros]\nSGrupo=Curs\n";
  TFormCambioIdioma f;
  EXPECT_EQ(f.findChild<QLineEdit*>("EdGrup")->text(), "Curs");
  EXPECT_EQ(f.findChild<QLabel*>("LLunes")->text(), "Lunes");
  f.findChild<QLineEdit*>("EdHorario")->setText(QString(25, 'h'));
  f.findChild<QPushButton*>("BOK")->click();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_EQ(std::string(PalabraHorario), std::string(20, 'h'));
  TIniFile idioma(dir_.str() + "/Castellano.IDI");
  // The 25 characters typed are stored and written as 20. Words that were never edited, such as
  // SDomingo, are written to the file as well.
  EXPECT_EQ(idioma.ReadString("Otros", "SHorario", ""), std::string(20, 'h'));
  EXPECT_EQ(idioma.ReadString("Otros", "SDomingo", ""), "Domingo");
}
