// Finding and replacing in a field of a working table.
#include "dataentry/BuscarReemplazar.h"

#include <gtest/gtest.h>

#include "dataentry/LineasPrueba.h"
#include "dataentry/TablasLineas.h"

namespace {

// Checks Coincide alone. SinMayusculas ignores case, including the code page's accented capitals,
// and PalabraCompleta needs the whole text to match. Wildcards and query-like text match only
// literally. An empty search matches only an empty text.
TEST(Coincide, ComparesTheTextsAsData) {
  struct Caso {
    const char* texto;
    const char* buscado;
    bool palabra, sinMayusculas, coincide;
  } casos[] = {
      {"MAT1", "mat", false, true, true},
      {"MAT1", "mat", false, false, false},
      {"MAT1", "MAT", true, true, false},
      {"MAT", "mat", true, true, true},
      {"M\xFAsica", "M\xDAS", false, true, true},  // accented capitals of the code page
      {"", "", true, true, true},
      {"MAT", "", false, true, false},
      {"A'B", "'", false, true, true},
      {"MAT", "%", false, true, false},  // no wildcards
      {"MAT", "M*", false, true, false},
      {"MAT", "ASIG='MAT' OR 1=1", false, true, false},
  };
  for (const Caso& c : casos) {
    OpcionesBusqueda o;
    o.PalabraCompleta = c.palabra;
    o.SinMayusculas = c.sinMayusculas;
    EXPECT_EQ(Coincide(c.texto, c.buscado, o), c.coincide) << c.texto << " / " << c.buscado;
  }
}

class BuscarReemplazar : public LineasPrueba {
 protected:
  // Five lines of group 1A, numbered N 1 to 5 in the N index, with MAT at 1 and 5 and MAT1 at 3.
  // The cursor starts on row 1.
  void SetUp() override {
    LineasPrueba::SetUp();
    Asignatura(0, "MAT");
    Entidad(Grupos, NumGrupos, 0, "1A", 1);
    const char* asignaturas[] = {"MAT", "LEN", "MAT1", "FIS", "MAT"};
    for (int i = 0; i < 5; ++i) Linea(i, asignaturas[i], "1A", "P" + std::to_string(i));
    EscribirTablaAsig();
    t().EstablecerIndice("N");
    t().Primero();
  }
  static Tabla& t() { return DataMod->TablaAsig; }
  static std::string Asig() { return t().Campo("ASIG").Texto(); }
  static int N() { return t().Campo("N").Entero(); }
};

// The search starts after the current row and does not wrap, so a failed search leaves the cursor
// where it was. The partial, case-blind search for mat goes 1 to 3 to 5. Backwards, whole-word MAT
// passes over MAT1 to reach row 1.
TEST_F(BuscarReemplazar, SearchesFromTheRowAfterTheCurrentOneInEitherDirection) {
  OpcionesBusqueda o;
  ASSERT_TRUE(BuscarSiguiente(t(), "ASIG", "mat", o));
  EXPECT_EQ(N(), 3) << "the first row is never tested";
  ASSERT_TRUE(BuscarSiguiente(t(), "ASIG", "mat", o));
  EXPECT_EQ(N(), 5);
  EXPECT_FALSE(BuscarSiguiente(t(), "ASIG", "mat", o)) << "from the last row: the end of the list at once";
  EXPECT_EQ(N(), 5);
  o.Atras = true;
  o.PalabraCompleta = true;
  ASSERT_TRUE(BuscarSiguiente(t(), "ASIG", "MAT", o));
  EXPECT_EQ(N(), 1) << "MAT1 is no whole match";
  EXPECT_FALSE(BuscarSiguiente(t(), "ASIG", "MAT", o));
  EXPECT_EQ(N(), 1);
  // A number column is searched as shown.
  o = {};
  ASSERT_TRUE(BuscarSiguiente(t(), "N", "4", o));
  EXPECT_EQ(Asig(), "FIS");
}

// Only matches after the current row are replaced, each in its whole field: MAT1 becomes QUI, not
// QUI1. The count is 2 and the cursor ends on row 5.
TEST_F(BuscarReemplazar, ReplaceAllChangesTheLaterMatchesWholeAndLeavesTheCurrentRow) {
  OpcionesBusqueda o;
  EXPECT_EQ(ReemplazarTodo(t(), "ASIG", "MAT", "QUI", o), 2);
  EXPECT_EQ(N(), 5) << "on the last row changed";
  std::vector<std::string> asignaturas;
  for (t().Primero(); !t().Eof(); t().Siguiente()) asignaturas.push_back(Asig());
  EXPECT_EQ(asignaturas, (std::vector<std::string>{"MAT", "LEN", "QUI", "FIS", "QUI"})) << "the first row, current, stays";

  // A replacement longer than the field is cut to its width; a number field refuses letters.
  t().Primero();
  // The replacement is cut to the field's ten characters. The letters refused by the number field
  // NALUM leave it empty and add one entry to PeticionesHechas.
  ASSERT_TRUE(ReemplazarFila(t(), "ASIG", "ABCDEFGHIJKL"));
  EXPECT_EQ(Asig(), "ABCDEFGHIJ");
  EXPECT_FALSE(ReemplazarFila(t(), "NALUM", "doce"));
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(t().Campo("NALUM").Texto(), "");
}

}  // namespace
