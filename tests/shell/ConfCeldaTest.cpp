/*
 * Tests the per-view cell layouts end to end. It checks the first-run values of all six views and
 * the widening done by CeldaModeloGrande. It checks the two partial resets of CeldaPorDefecto, and
 * the fixed-size record that SalvarCelda writes and LeerCelda reads back together with its fonts.
 * Before each test the fixture resets the test model, sets HorasDia to 7, empties the cell fonts
 * and rebuilds every layout from its defaults, so the expected hour range ends at 7. HorasDia is
 * put back afterwards.
 */
#include "shell/ConfCelda.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "model/Modelo.h"
#include "model/ModeloPrueba.h"

namespace {

// Joins the first n codes with commas so a whole row can be compared as one string; for example
// {"As4","Pr4","."} with n = 3 gives "As4,Pr4,.".
std::string Codigos(const char (&codigos)[NUM_ELEMENTOS_CELDA][5], int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += std::string(codigos[i]) + (i + 1 < n ? "," : "");
  return r;
}

// Compares the four edges one by one, so an empty {} box matches only a rectangle whose edges are
// all zero.
bool Igual(const TRectCelda& a, const TRectCelda& b) {
  return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

class ConfCeldaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciarModeloPrueba();  // a stored selection is bounded by the model's arrays
    // Saved so that TearDown can restore the value for later tests.
    horas_ = HorasDia;
    // CeldasPorDefecto reads this, which makes every view's default HoraHasta 7.
    HorasDia = 7;
    // The fonts are emptied first, so every font checked below comes from the default layouts.
    VaciarFuentesCeldas();
    CeldasPorDefecto();
  }
  void TearDown() override { HorasDia = horas_; }
  int32_t horas_ = 0;
};

}  // namespace

TEST_F(ConfCeldaTest, FirstRunValuesOfTheSixViews) {
  // One row per view: the codes and boxes of the first three element slots, the cell width, the
  // ten header codes and the header height. An empty {} box marks an unused slot, such as the
  // third slot of VISTA_GRUPO.
  struct Caso {
    int32_t vista;
    const char* elementos;
    TRectCelda cajas[3];
    int32_t ancho;
    const char* cabecera;
    int32_t altoCabecera;
  } casos[] = {
      {VISTA_GRUPO, "As4,Pr4,.", {{4, 4, 44, 20}, {48, 4, 88, 20}, {}}, 92, "VLZ,Cen,Tit,Pag,Num,Abr,.,TNCG,.,Tut", 80},
      {VISTA_GRUPOS, "As4,Pr4,.", {{4, 4, 42, 20}, {48, 4, 88, 20}, {}}, 92, "VLZ,Cen,Tit,Pag,.,.,.,.,.,.", 40},
      {VISTA_PROF, "As4,.,Gr", {{4, 4, 44, 20}, {}, {48, 4, 88, 20}}, 92, "VLZ,Cen,Tit,Pag,Num,Abr,Nom,.,Dep,.", 80},
      {VISTA_PROFES, "As4,.,Gr", {{4, 4, 44, 20}, {}, {48, 4, 88, 20}}, 92, "VLZ,Cen,Tit,Pag,.,.,.,.,.,.", 40},
      {VISTA_AULA, "As4,Pr4,Gr", {{4, 4, 44, 20}, {48, 4, 88, 20}, {92, 4, 132, 20}}, 136,
       "VLZ,Cen,Tit,Pag,Num,Abr,Nom,.,.,.", 60},
      {VISTA_AULAS, "As4,Pr4,Gr", {{4, 4, 44, 20}, {48, 4, 88, 20}, {92, 4, 132, 20}}, 136,
       "VLZ,Cen,Tit,Pag,.,.,.,.,.,.", 40},
  };
  for (auto& k : casos) {
    const TConfCelda& c = ConfCeldaDeVista(k.vista);
    SCOPED_TRACE(k.vista);
    EXPECT_EQ(VistaDeConfCelda(c), k.vista);
    // The fourth element slot is "." in every default, so each case lists only three codes.
    EXPECT_EQ(Codigos(c.CodigoElemento, 4), std::string(k.elementos) + ",.");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Igual(c.RectElemento[i], k.cajas[i])) << i;
    EXPECT_EQ(c.AnchoCelda, k.ancho);
    EXPECT_EQ(Codigos(c.CodigoCabecera, 10), k.cabecera);
    EXPECT_EQ(c.AltoCabecera, k.altoCabecera);
    EXPECT_EQ(c.NumLineas, 2);
    EXPECT_EQ(c.AltoLinea, 24);
    EXPECT_EQ(c.HoraDesde, 1);
    EXPECT_EQ(c.HoraHasta, 7);
    EXPECT_EQ(c.SelSesion, -11);
    EXPECT_EQ(c.DibujarLineas + c.EnColor, 2);
    EXPECT_EQ(c.TamPapel, 7);
    EXPECT_EQ(c.AnchoPapel, 210.0f);
    EXPECT_EQ(c.Margenes[3], 10.0f);
    // Fonts are filled for every slot: here the tenth element font at size 10 and the first header
    // font named Arial.
    EXPECT_EQ(FuentesCelda(c).Elemento[9]->tamano, 10);
    EXPECT_EQ(FuentesCelda(c).Cabecera[0]->nombre, "Arial");
  }
  // Header rectangles past the first row, and the entity array each view reads from.
  EXPECT_TRUE(Igual(ConfCeldaGrupo.RectCabecera[7], TRectCelda{200, 40, 370, 58}));
  EXPECT_TRUE(Igual(ConfCeldaProf.RectCabecera[8], TRectCelda{0, 60, 200, 78}));
  EXPECT_EQ(EntidadesCelda(ConfCeldaAulas), Aulas);
  EXPECT_EQ(EntidadesCelda(ConfCeldaProf), Profesores);
}

TEST_F(ConfCeldaTest, LargeModelAndPartialResetsLeaveTheOtherPartAlone) {
  TConfCelda& c = ConfCeldaProf;
  // The large model widens the teacher cell from 92 to 172 and moves the group box to 88..168. The
  // room cell grows from 136 to 256.
  CeldaModeloGrande(c);
  EXPECT_EQ(c.AnchoCelda, 172);
  EXPECT_TRUE(Igual(c.RectElemento[2], TRectCelda{88, 4, 168, 20}));
  CeldaModeloGrande(ConfCeldaAulas);
  EXPECT_EQ(ConfCeldaAulas.AnchoCelda, 256);
  CeldaModeloGrande(ConfCeldaGrupos);
  EXPECT_EQ(ConfCeldaGrupos.RectElemento[0].Right, 84);

  // One field of each part is moved off its default, so each reset shows which fields it restores.
  c.NumLineas = 5;
  c.Orientacion = 1;
  c.Columnas = 3;
  std::strcpy(c.CodigoCabecera[0], "Tut");
  // Mode 2 puts Columnas back to 1 and the "Tut" header back to "VLZ", while NumLineas stays at 5.
  CeldaPorDefecto(c, 2);
  EXPECT_EQ(c.NumLineas, 5);
  EXPECT_EQ(c.Orientacion, 1);  // kept by the print reset
  EXPECT_EQ(c.Columnas, 1);
  EXPECT_STREQ(c.CodigoCabecera[0], "VLZ");
  c.Columnas = 3;
  c.SelEntidad = 12;
  // Mode 1 restores NumLineas and the element codes but leaves Columnas at 3.
  CeldaPorDefecto(c, 1);
  EXPECT_EQ(c.NumLineas, 2);
  EXPECT_EQ(c.Columnas, 3);
  EXPECT_EQ(c.SelEntidad, 12);  // the selected entity keeps its value
  EXPECT_STREQ(c.CodigoElemento[2], "Gr");
}

TEST_F(ConfCeldaTest, StoredImageRoundTripsByteForByteWithItsFonts) {
  TConfCelda& c = ConfCeldaGrupo;
  std::strcpy(c.CodigoElemento[3], "X");  // kept as stored
  // Reserved bytes are written and read like any other field.
  c.Reservado[5] = 7;
  c.SelEntidad = 3;
  c.AnchoPapel = 215.9f;
  TFuentesCelda& f = FuentesCelda(c);
  f.Elemento[4] = DatosFuente{"Times New Roman", 14, 3, 0};  // black
  // A second font with a non-black colour, in the print group.
  f.Impresion[2] = DatosFuente{"Courier", 9, 4, 0x0000FF};

  std::stringstream archivo;
  ASSERT_TRUE(SalvarCelda(c, archivo));
  std::string primero = archivo.str();
  // The record has the same fixed size whatever it holds.
  ASSERT_EQ(primero.size(), static_cast<size_t>(TAM_CELDA_GUARDADA));
  EXPECT_EQ(primero.substr(580, 4), std::string(4, '\0'));  // pointer slots mean nothing stored
  // A further 104-byte run from offset 600 is also written as zeros.
  EXPECT_EQ(primero.substr(600, 104), std::string(104, '\0'));

  // Rewinds the same stream so the bytes just written are read back.
  archivo.seekg(0);
  TConfCelda& otra = ConfCeldaAulas;
  // With the fonts emptied, every font after the read must come from the record itself.
  VaciarFuentesCeldas();
  // A record saved from the group layout is read into the rooms layout; the record's view decides
  // the result.
  ASSERT_TRUE(LeerCelda(otra, archivo));
  EXPECT_STREQ(otra.CodigoElemento[3], "X");
  EXPECT_EQ(otra.AnchoPapel, 215.9f);
  EXPECT_EQ(EntidadesCelda(otra), Aulas);  // the array follows the record's view
  const TFuentesCelda& g = FuentesCelda(otra);
  ASSERT_TRUE(g.Elemento[4]);
  EXPECT_EQ(g.Elemento[4]->nombre, "Times New Roman");  // a black font comes back too
  EXPECT_EQ(g.Elemento[4]->estilo, 3);
  EXPECT_EQ(g.Impresion[2]->color, 0x0000FFu);
  // Textos, left at its default before saving, reads back at size 10.
  EXPECT_EQ(g.Textos->tamano, 10);

  std::stringstream otraVez;
  SalvarCelda(otra, otraVez);
  // Saving the loaded record gives the same bytes again, so a load neither loses nor changes
  // anything.
  EXPECT_EQ(otraVez.str(), primero);
}

TEST_F(ConfCeldaTest, UnwrittenFontRecordsGiveTheLibraryFontAndAShortFileLeavesTheRecord) {
  std::string bytes(TAM_CELDA_GUARDADA, '\0');
  // The first byte is the low byte of NumLineas, so this record reads as 3 lines. Its font records
  // are all zeros.
  bytes[0] = 3;
  std::stringstream archivo(bytes);
  ASSERT_TRUE(LeerCelda(ConfCeldaProf, archivo));
  EXPECT_EQ(ConfCeldaProf.NumLineas, 3);
  // A font record that holds only zeros gives the library font.
  EXPECT_EQ(FuentesCelda(ConfCeldaProf).Cabecera[9]->nombre, FuenteBibliotecaCelda().nombre);

  // 1000 bytes is shorter than a full record.
  std::stringstream corto(bytes.substr(0, 1000));
  // A marker value: it must survive the failed read untouched.
  ConfCeldaProf.NumLineas = 9;
  EXPECT_FALSE(LeerCelda(ConfCeldaProf, corto));
  EXPECT_EQ(ConfCeldaProf.NumLineas, 9);
}
