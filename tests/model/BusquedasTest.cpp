// Look-ups by abbreviation and the text and ordering helpers.
#include "model/Busquedas.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/ModeloPrueba.h"
#include "model/Modelo.h"

namespace {

// Gives entry i its own index as number and the given abbreviation; no other field of the entity
// is touched.
void PonerEntidad(TEntidad* arr, int i, const char* abrev) {
  arr[i].Numero = i;
  std::strcpy(arr[i].ABREV, abrev);
}

}  // namespace

// Per the cases, a star works only at an end: 'A*B' fails on 'AXB'. '*AB*' fails on 'XABY' yet
// matches '*ABZ'. plegar folds case, and a lone '*' matches even an empty text.
TEST(Busquedas, CoincideAbreviatura) {
  struct Caso {
    const char* patron;
    const char* nombre;
    bool plegar;
    int esperado;
  } casos[] = {
      {"MAT*", "MATE1", false, 1}, {"*TE1", "MATE1", false, 1}, {"*AT", "MATE1", false, 1},
      {"A*B", "AXB", false, 0},    {"*AB*", "XABY", false, 0},  {"*AB*", "*ABZ", false, 1},
      {"mat*", "MATE", true, 1},   {"mat*", "MATE", false, 0},  {"*", "", false, 1},
      {"MATE", "MATE", false, 1},  {"MAT", "MATE", false, 0},   {"MATE*", "MAT", false, 0},
      {"\xe1*", "\xc1GORA", true, 1},  // accented letters fold too
  };
  for (const Caso& c : casos)
    EXPECT_EQ(CoincideAbreviatura(c.patron, c.nombre, c.plegar), c.esperado) << c.patron << " " << c.nombre;
  // Texts beyond the documented limit are cut there, never read past.
  std::string largo(300, 'A');
  // The two texts agree in their first 300 characters, so once both are cut to the limit they
  // compare equal.
  EXPECT_EQ(CoincideAbreviatura(largo.c_str(), (largo + "B").c_str(), false), 1);
}

TEST_F(ModeloPrueba, BuscaEntidadExactaPatronYSalto) {
  PonerEntidad(Profesores, 3, "AB");
  PonerEntidad(Profesores, 7, "AB");
  PonerEntidad(Profesores, 8, "MATE1");
  NumProfesores = 9;
  // BuscaEntidad reads the entity count through CuentaBusqueda, so it must point at the count of
  // the array searched; the changes to NumProfesores below reach the search this way.
  CuentaBusqueda = &NumProfesores;
  EXPECT_EQ(BuscaEntidad(Profesores, "AB", -1), 3);
  // Passing index 3 as the third argument leaves out the first 'AB', so the duplicate at 7 is
  // returned.
  EXPECT_EQ(BuscaEntidad(Profesores, "AB", 3), 7);
  // Any starred pattern that matches gives INDETERMINADO rather than an index; no match, as with
  // 'XX', gives NO_USADO.
  EXPECT_EQ(BuscaEntidad(Profesores, "MAT*", -1), INDETERMINADO);
  EXPECT_EQ(BuscaEntidad(Profesores, "XX", -1), NO_USADO);
  EXPECT_EQ(BuscaEntidad(Profesores, "", -1), NO_USADO);
  EXPECT_EQ(BuscaEntidad(Profesores, "*", -1), INDETERMINADO);
  NumProfesores = 0;
  // With a count of zero even '*' matches nothing.
  EXPECT_EQ(BuscaEntidad(Profesores, "*", -1), NO_USADO);
  // The only "AB" skipped: the pattern pass still finds equal texts.
  NumGrupos = 2;
  PonerEntidad(Grupos, 1, "AB");
  CuentaBusqueda = &NumGrupos;
  EXPECT_EQ(BuscaEntidad(Grupos, "AB", 1), INDETERMINADO);
  // A count beyond the capacity is held to it.
  NumGrupos = 5000;
  EXPECT_EQ(BuscaEntidad(Grupos, "ZZ", -1), NO_USADO);
}

TEST_F(ModeloPrueba, BuscaAsignaturaYLineas) {
  NomAsigs[2].Numero = 2;
  std::strcpy(NomAsigs[2].ABREV, "MAT");
  NumNomAsig = 3;
  EXPECT_EQ(BuscaAsignatura("MAT", -1), 2);
  // Skipping the only 'MAT' finds nothing, and for subjects a star is not a pattern.
  EXPECT_EQ(BuscaAsignatura("MAT", 2), NO_USADO);
  EXPECT_EQ(BuscaAsignatura("MAT*", -1), NO_USADO);

  PonerEntidad(Grupos, 0, "1A");
  PonerEntidad(Profesores, 0, "PEPE");
  for (int i : {0, 1}) {
    TLineaAsig& l = LineasAsig[i];
    l.Numero = i;
    l.IdxAsig = 2;
    l.IdxGrupo = 0;
    l.IdxProf = i == 0 ? 0 : INDETERMINADO;
  }
  LineasAsig[1].NCON = 12;
  NumLineasAsig = 2;
  EXPECT_EQ(BuscaLinea("MAT", "1A", "PEPE"), 0);
  EXPECT_EQ(BuscaLinea("MAT", "1A", "OTRO"), 1);  // an open teacher matches any text
  EXPECT_EQ(BuscaLinea("MAT", "1B", "PEPE"), NO_USADO);
  EXPECT_EQ(BuscaLineaConexion("MAT", "1A", "PEPE", 12), 1);
  EXPECT_EQ(BuscaLineaConexion("MAT", "1A", "PEPE", 13), 0);
  LineasAsig[2].Numero = 2;  // no subject: matches only an empty text
  NumLineasAsig = 3;
  EXPECT_EQ(BuscaLinea("", "", ""), 2);
}

TEST(Busquedas, HorasAMedias) {
  struct Caso {
    const char* texto;
    int medias;
  } casos[] = {{"2\xbd", 5}, {"\xbd", 1}, {"12", 24}, {"10\xbd", 21}, {"", 0},
               {"1a", 2},    {"\xbd" "2", 0}, {" 3 ", 6}, {"1234", 246}, {"1\xbd" "2", 2}};
  // A whole number doubles ('12' is 24), and the byte 0xBD after it adds one ('10' then 0xBD is
  // 21). A letter ends the reading ('1a' is 2), and only three digits are read ('1234' is 246). A
  // digit after 0xBD drops the half, or everything when 0xBD comes first.
  for (const Caso& c : casos) EXPECT_EQ(HorasAMedias(c.texto), c.medias) << c.texto;
}

TEST(Busquedas, ElementoSesiones) {
  const char* t = "2(1\xbd" "1).";
  const int esperados[] = {4, '(', 3, 2, ')', '.', 0, 0};
  // Numbers come back in halves ('1' then 0xBD is 3), other characters as their own code, and 0
  // past the end.
  for (int n = 0; n < 8; n++) EXPECT_EQ(ElementoSesiones(t, n), esperados[n]) << n;
  EXPECT_EQ(ElementoSesiones("", 0), 0);
  EXPECT_EQ(ElementoSesiones("2\xbd", 0), 5);
  EXPECT_EQ(ElementoSesiones("2\xbd", 1), 0);
}

TEST(Busquedas, RecortarYCopiar) {
  char t[] = "  AB C  ";
  // Each trim returns the trimmed text; the right trim leaves the two leading spaces for the left
  // one.
  EXPECT_STREQ(RecortarDerecha(t), "  AB C");
  EXPECT_STREQ(RecortarIzquierda(t), "AB C");
  char vacio[] = "   ";
  EXPECT_STREQ(RecortarIzquierda(vacio), "");
  char b[8];
  std::memset(b, '-', sizeof b);
  // No terminator is written: the '-' after 'XYZ' stays.
  CopiarTextoEn(b, "XYZ", 2);
  EXPECT_EQ(std::string(b, 8), "--XYZ---");
}

TEST(Busquedas, OrdenarShell) {
  std::vector<int> v = {5, 3, 9, 1, 5, 0, -2, 7};
  int llamadas = 0;
  // The sort sees only indices: the first callback gives the sign of the comparison, and the
  // second exchanges two elements.
  OrdenarShell(
      static_cast<int>(v.size()), [&](int i, int j) { return v[i] - v[j]; }, [&](int i, int j) { std::swap(v[i], v[j]); });
  EXPECT_EQ(v, (std::vector<int>{-2, 0, 1, 3, 5, 5, 7, 9}));
  for (int n : {0, 1})
    OrdenarShell(n, [&](int, int) { return ++llamadas; }, [&](int, int) { ++llamadas; });
  EXPECT_EQ(llamadas, 0);
}

TEST(Busquedas, SiguienteCombinacion) {
  int32_t c[2] = {0, 1};
  const int esperados[][3] = {{0, 2, 2}, {1, 2, 3}, {0, 3, 1}, {1, 3, 3}, {2, 3, 2}, {0, 4, 0}};
  for (const auto& e : esperados) {
    // The pairs of 4 come in the order {0,2}, {1,2}, {0,3}, {1,3}, {2,3}. After the last one,
    // {0,4} is written and 0 is returned.
    int r = SiguienteCombinacion(c, 4, 2);
    EXPECT_EQ(c[0], e[0]);
    EXPECT_EQ(c[1], e[1]);
    EXPECT_EQ(r, e[2]);
  }
  EXPECT_EQ(SiguienteCombinacion(c, 4, 0), 0);  // nothing to step, nothing written
}
