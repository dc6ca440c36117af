// The print selection without its window: paper sizes, the numbers of its fields and the
// filters of the print job.
#include "printing/SelecImprimir.h"

#include <gtest/gtest.h>

namespace {

// Each index is checked in both orientations: orientation 1 gives the width and height of
// orientation 0 swapped, so 35 reads 28 x 40 one way and 40 x 28 the other.
TEST(TablaTamPapel, SizesFollowTheOrientationAndTheTableEndsAfterTabloid) {
  struct Caso {
    int indice, orientacion;
    float ancho, alto;
  };
  const Caso casos[] = {{35, 0, 28, 40}, {35, 1, 40, 28}, {40, 0, 279, 216}, {40, 1, 216, 279}, {7, 0, 210, 297}};
  for (const Caso& c : casos) {
    float ancho = -1, alto = -1;
    ASSERT_TRUE(MedidasPapel(c.indice, c.orientacion, ancho, alto)) << c.indice;
    EXPECT_EQ(ancho, c.ancho) << c.indice;
    EXPECT_EQ(alto, c.alto) << c.indice;
  }
  EXPECT_STREQ(TablaTamPapel[35].Nombre, "C10 28 \xD7 40");
  EXPECT_STREQ(TablaTamPapel[38].Nombre, "Cuartilla  160 \xD7 220");
  // The entry at NUM_TAM_PAPEL has width 0 and marks the end of the table.
  EXPECT_EQ(TablaTamPapel[NUM_TAM_PAPEL].Ancho, 0);
  // A stored index outside the table reads nothing.
  float ancho = 5, alto = 6;
  EXPECT_FALSE(MedidasPapel(43, 0, ancho, alto));
  EXPECT_FALSE(MedidasPapel(-1, 1, ancho, alto));
  // A failed lookup leaves both outputs as they were, so callers keep their previous sizes.
  EXPECT_EQ(ancho, 5);
  EXPECT_EQ(alto, 6);
}

// NumeroCorto writes the shortest text that reads back as the value, so 0.1f gives "0.1" and not
// the float's longer decimal expansion.
TEST(NumerosDeCampos, ShortestFormsDecimalsAndLeadingIntegers) {
  EXPECT_EQ(NumeroCorto(210), "210");
  EXPECT_EQ(NumeroCorto(12.5), "12.5");
  EXPECT_EQ(NumeroCorto(12.5f), "12.5");
  EXPECT_EQ(NumeroCorto(0.1f), "0.1");
  struct Decimal {
    const char* texto;
    bool valido;
    double valor;
  };
  // LeerDecimal trims spaces and takes a comma as the decimal point; exponents, hex, a second
  // point or a lone point are rejected.
  const Decimal decimales[] = {{"12.5", true, 12.5}, {" 12,5 ", true, 12.5}, {"7", true, 7},  {"-3", true, -3},
                               {"", false, 0},       {"1e3", false, 0},      {"12.5.1", false, 0}, {"abc", false, 0},
                               {".", false, 0},      {"0x10", false, 0}};
  for (const Decimal& d : decimales) {
    double v = -99;
    EXPECT_EQ(LeerDecimal(d.texto, v), d.valido) << d.texto;
    if (d.valido) {
      EXPECT_DOUBLE_EQ(v, d.valor) << d.texto;
    }
  }
  // EnteroInicial skips leading spaces, reads digits until the first other character, and gives 0
  // when there are none.
  EXPECT_EQ(EnteroInicial(" 12abc"), 12);
  EXPECT_EQ(EnteroInicial("-3"), -3);
  EXPECT_EQ(EnteroInicial("abc"), 0);
  EXPECT_EQ(EnteroInicial(""), 0);
}

TEST(PasaFiltros, TheFirstFilterThatAppliesDecides) {
  TTrabajoImpresion nada;
  TTrabajoImpresion actual;
  actual.SoloActual = 1;
  actual.AbrevActual = "B";
  actual.Desde = 1;
  actual.Hasta = 1;
  TTrabajoImpresion rango;
  rango.Desde = 3;
  rango.Hasta = 5;
  rango.ListaAbrev = ListaDeAbreviaturas("A");
  TTrabajoImpresion rangoIncompleto;  // one number 0: the list decides
  rangoIncompleto.Desde = 3;
  rangoIncompleto.ListaAbrev = ListaDeAbreviaturas("A,B  ");
  TTrabajoImpresion departamento;
  departamento.Departamento = "Lengua";
  struct Caso {
    const char* nombre;
    const TTrabajoImpresion& trabajo;
    int numero;
    const char* abrev;
    const char* depart;
    bool conDepartamento, pasa;
  };
  // Row 9 passes the current-only filter because the current abbreviation decides before the
  // range; rango lets "Z" through at number 5 because a full range decides before the list.
  const Caso casos[] = {
      {"no filter", nada, 7, "X", "", false, true},
      {"open-teacher row", nada, 1, "*", "", false, false},
      {"current only, other", actual, 1, "A", "", false, false},
      {"current only, it", actual, 9, "B", "", false, true},
      {"below range", rango, 2, "A", "", false, false},
      {"in range", rango, 5, "Z", "", false, true},
      {"list A,B: B", rangoIncompleto, 1, "B", "", false, true},
      {"list A,B: AB", rangoIncompleto, 1, "AB", "", false, false},
      {"list A,B: a", rangoIncompleto, 1, "a", "", false, false},
      {"department, case ignored", departamento, 1, "X", "LENGUA", true, true},
      {"department, other", departamento, 1, "X", "Ingl\xE9s", true, false},
      {"department off the teacher tabs", departamento, 1, "X", "Ingl\xE9s", false, true},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(PasaFiltros(c.trabajo, c.numero, c.abrev, c.depart, c.conDepartamento), c.pasa) << c.nombre;
  // The list is stored with a comma at each end and its spaces dropped, and its entries match
  // whole and by case, so "AB" and "a" fail.
  EXPECT_EQ(rangoIncompleto.ListaAbrev, ",A,B,");
  EXPECT_EQ(ListaDeAbreviaturas("   "), "");
}

}  // namespace
