// Preference codes: text to code and back, expansion into grids, merging and room capacity.
#include "model/CodigosPref.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "model/ModeloPrueba.h"
#include "model/Modelo.h"

namespace {

// The code of a text as a readable string of 4-byte items ("@" is CADA_DIA).
std::string Codigo(const std::string& texto) {
  // TextoACodigo rewrites day letters in the text it is given, so it works on a private copy.
  std::string t = texto;
  TCodigoPref c;
  TextoACodigo(c, t.data());
  // strnlen is bounded by the buffer, so a code filling every byte without a zero still stops at
  // the buffer's end.
  return std::string(c, strnlen(c, sizeof c));
}

// Whatever the code holds, its text ends within its buffer and its expansion into g (a
// blank grid) marks nothing past the week's grid.
void TextoYRejillaAcotados(const TCodigoPref& c, TCuadro& g) {
  char texto[TAM_TEXTO_CODIGO];
  CodigoATexto(c, texto);
  ASSERT_LT(strnlen(texto, sizeof texto), sizeof texto);
  // Blank cells are '.', so any cell the expansion writes shows up in the check below.
  std::memset(g, '.', sizeof g);
  ExpandirCodigo(g, c, 1);
  // Cells from CasillasRejilla() up to CASILLAS_SEMANA lie past the days in use and must stay
  // blank.
  for (int k = CasillasRejilla(); k < CASILLAS_SEMANA; k++) ASSERT_EQ(g[k], '.');
}

std::string Texto(const std::string& codigo) {
  // Zeroed first so a code shorter than the buffer ends with a terminator.
  TCodigoPref c{};
  std::memcpy(c, codigo.data(), codigo.size());
  char t[TAM_TEXTO_CODIGO];
  CodigoATexto(c, t);
  return std::string(t, strnlen(t, sizeof t));
}

std::string Cuadro(const char* c, int desde, int n) { return std::string(c + desde, n); }

class CodigosPref : public ModeloPrueba {};

}  // namespace

// Each case parses the text and prints the code back; a null vuelta means the round trip gives the
// text again. Hours are coded as half-hour counts, so in "Lp(1,3)" 1 becomes '2' and 3 becomes
// '6', and "x(0,2½)" gives 0 and 5.
TEST_F(CodigosPref, TextoACodigoYVuelta) {
  struct Caso {
    const char* texto;
    std::string codigo;
    const char* vuelta;  // null: the same text
  } casos[] = {
      {"Lp(1,3)", "Ap26", nullptr},
      {"x(0,2\xbd)", "@x05", nullptr},
      {"Mz(1\xbd,\xbd)", "Bz13", "Mz(\xbd,1\xbd)"},
      {"2x(1,3)", "2x26", nullptr},
      {"B(9)", "@B7@", "B(7)"},
      {"LB(0)", "AB1@", "LB(1)"},
      {"LI(1,2)M(3,4)", "AI24Bi68", nullptr},
      {"I(1,2)M(3,4)", "@I24@i68", "I(1,2)(3,4)"},
      {"Alt", "T@@@", nullptr},
      {"Lp(1,2),Alt", "Ap24T@@@", nullptr},
      {"Lp(0,9)", "Ap0<", "Lp(0,6)"},  // held to the day's end: '0' + 12
      {"p(3)", "@p06", "p(0,3)"},
      {"lp(1,2)", "Ap24", "Lp(1,2)"},
      {"Lq(1,2),Mp(1,2)", "", ""},  // an unknown kind ends the parse
      {"Mp(1,2),Lq(1,2)", "Bp24", "Mp(1,2)"},
      {"", "", ""},
      {"(", "", ""},
      {"p(", "@p00", "p(0,0)"},
      // A pair followed by more items: the parse goes on after the second window.
      {"LI(1,2)M(3,4),Xx(0,1)", "AI24Bi68Cx02", "LI(1,2)M(3,4),Xx(0,1)"},
  };
  for (const Caso& c : casos) {
    // Codigo stops at the first zero byte, so an empty expected code means the parse wrote nothing
    // before its terminator.
    EXPECT_EQ(Codigo(c.texto), c.codigo) << c.texto;
    EXPECT_EQ(Texto(c.codigo), c.vuelta ? c.vuelta : c.texto) << c.texto;
  }
  // With one day in use the counted form "2x" is coded with '@' in place of the count.
  NumDias = 1;
  EXPECT_EQ(Codigo("2x(1,3)"), "@x26");
}

TEST_F(CodigosPref, TextoPoneLasLetrasDeDiaEnMayuscula) {
  char t[] = "lp(1,2),mI(0,1)j(2,3)";
  TCodigoPref c;
  TextoACodigo(c, t);
  EXPECT_STREQ(t, "Lp(1,2),MI(0,1)J(2,3)");
}

// Ten every-day items print three to a line, joined by commas and broken by CR LF, and the printed
// text parses back to the same ten items.
TEST_F(CodigosPref, SeparadoresDeDiezVentanas) {
  std::string codigo;
  for (int i = 0; i < 10; i++) codigo += "@p02";
  const std::string p = "p(0,1)";
  EXPECT_EQ(Texto(codigo), p + "," + p + "," + p + "\r\n" + p + "," + p + "," + p + "\r\n" + p + "," + p + "," + p +
                               "\r\n" + p);
  EXPECT_EQ(Codigo(Texto(codigo)), codigo);
}

// With 20 hours a day each item prints as ten characters, so ten cannot fit in 79; the text is cut
// after a whole item and reads back as a prefix of the code holding at least four items.
TEST_F(CodigosPref, TextoLargoSeCortaPorItemsEnteros) {
  HorasDia = 20;
  std::string codigo;
  for (int i = 0; i < 10; i++) codigo += "Gz" + std::string(1, char('0' + 2 * i + 1)) + "W";  // "Dz(9½,19½)"
  const std::string t = Texto(codigo);
  EXPECT_LE(t.size(), 79u);
  EXPECT_EQ(t.substr(t.size() - 1), ")");
  const std::string leido = Codigo(t);
  EXPECT_EQ(leido, codigo.substr(0, leido.size()));
  EXPECT_GE(leido.size(), 16u);
}

// A code holds ten 4-byte items at most: nine singles plus a pair make 36 bytes because the pair
// is dropped whole, and twelve items are cut to 40.
TEST_F(CodigosPref, DiezItemsComoMaximoYParesEnteros) {
  std::string t;
  for (int i = 0; i < 9; i++) t += "p(0,1),";
  t += "LI(1,2)M(3,4)";
  EXPECT_EQ(Codigo(t).size(), 36u);  // the pair does not fit as the tenth item: left out
  t = "";
  for (int i = 0; i < 12; i++) t += "x(0,1),";
  EXPECT_EQ(Codigo(t).size(), 40u);
}

// The fixed seed makes the 3000 texts, 0 to 119 characters of symbols the parser knows, the same
// on every run; byte 40 must always end the code.
TEST_F(CodigosPref, TextosCualesquieraNoRompenNada) {
  std::mt19937 azar(7);
  const std::string letras = "LMXJVSDlmxjvsdpxzoadBbIi0123456789(),.\xbd AltT@";
  for (int n = 0; n < 3000; n++) {
    std::string t(azar() % 120, ' ');
    for (char& c : t) c = letras[azar() % letras.size()];
    TCodigoPref c;
    TextoACodigo(c, t.data());
    ASSERT_EQ(c[40], 0);
    TCuadro g;
    ASSERT_NO_FATAL_FAILURE(TextoYRejillaAcotados(c, g));
  }
}

// Three bytes in four come from item-like characters and the rest are any byte; besides the
// bounds, no cell of the week in use may come out as a zero byte.
TEST_F(CodigosPref, CodigosDanadosNoRompenNada) {
  // Codes as a damaged file may carry them: any byte anywhere.
  std::mt19937 azar(11);
  for (int n = 0; n < 3000; n++) {
    TCodigoPref c;
    for (char& b : c) b = static_cast<char>(azar() % 4 ? "@ABCDEFGT19.pxzoadBIi0<W"[azar() % 24] : azar());
    c[40] = 0;
    TCuadro g;
    ASSERT_NO_FATAL_FAILURE(TextoYRejillaAcotados(c, g));
    for (int k = 0; k < CasillasRejilla(); k++) ASSERT_NE(g[k], 0);
  }
}

// The grid has 12 half-hour cells a day, so day B starts at cell 12 and the fifth day covers cells
// 48 to 59; "Aa04" fills cells 0 to 3 only when the third argument is 1.
TEST_F(CodigosPref, ExpandirCodigo) {
  TCuadro g;
  std::memset(g, '.', sizeof g);
  TCodigoPref c{};
  std::memcpy(c, "Aa04", 4);
  ExpandirCodigo(g, c, 0);
  EXPECT_EQ(Cuadro(g, 0, 6), "......");
  ExpandirCodigo(g, c, 1);
  EXPECT_EQ(Cuadro(g, 0, 6), "aaaa..");
  // Every day, later items over earlier ones; days beyond NumDias and counted items skipped.
  std::memcpy(c, "@p02@x12Fz022x02AB2@", 20);
  ExpandirCodigo(g, c, 1);
  EXPECT_EQ(Cuadro(g, 0, 6), "pxaa..");
  EXPECT_EQ(Cuadro(g, 48, 12), "px..........");
  EXPECT_EQ(Cuadro(g, 60, 4), "....");
  // An end beyond the day is held to it.
  std::memset(g, '.', sizeof g);
  std::memset(c, 0, sizeof c);
  std::memcpy(c, "Bz0z", 4);
  ExpandirCodigo(g, c, 0);
  EXPECT_EQ(Cuadro(g, 12, 13), "zzzzzzzzzzzz.");
}

// Each case fills both grids with one character and checks the merged cell for modes 0, 1 and 2:
// 'a' over '.' stays '.' in mode 0 but gives 'a' in modes 1 and 2, and a digit never changes '.'.
// Mode 3 leaves the destination as it was.
TEST_F(CodigosPref, MezclarRejillaPorModo) {
  struct Caso {
    char origen, destino;
    char modo0, modo1, modo2;
  } casos[] = {
      {'p', 'x', 'x', 'x', 'x'}, {'z', 'p', 'z', 'p', 'z'}, {'x', '3', 'x', '3', 'x'}, {'p', 'o', 'p', 'o', 'p'},
      {'a', '.', '.', 'a', 'a'}, {'a', 'd', 'd', 'a', 'a'}, {'d', '.', '.', '.', 'd'}, {'d', 'a', 'a', 'd', 'a'},
      {'o', 'p', 'p', 'o', 'o'}, {'o', 'x', 'x', 'x', 'x'}, {'5', '.', '.', '.', '.'},
  };
  for (const Caso& c : casos) {
    const char esperado[3] = {c.modo0, c.modo1, c.modo2};
    for (int modo = 0; modo < 3; modo++) {
      TCuadro d, o;
      std::memset(d, c.destino, sizeof d);
      std::memset(o, c.origen, sizeof o);
      MezclarRejilla(d, o, modo);
      EXPECT_EQ(d[0], esperado[modo]) << c.origen << " over " << c.destino << " modo " << modo;
      EXPECT_EQ(d[CasillasRejilla()], c.destino);  // beyond the used week: untouched
    }
  }
  TCuadro d, o;
  std::memset(d, '.', sizeof d);
  std::memset(o, 'z', sizeof o);
  MezclarRejilla(d, o, 3);
  EXPECT_EQ(d[0], '.');
}

TEST_F(CodigosPref, RejillaLineaReuneLineaEntidadesYConexion) {
  Profesores[1].Numero = 1;
  Profesores[1].Cuadro[0] = 'x';
  Grupos[2].Numero = 2;
  std::memcpy(Grupos[2].CodigoPref, "Ap12", 4);
  Aulas[3].Numero = 3;
  Aulas[3].Cuadro[5] = 'z';
  for (int i : {0, 1, 2}) {
    TLineaAsig& l = LineasAsig[i];
    l.Numero = i;
    l.IdxProf = i == 0 ? 1 : INDETERMINADO;
    l.IdxGrupo = 2;
    l.IdxAula = 3;
  }
  std::memcpy(LineasAsig[1].CodigoPref, "Ao34", 4);
  LineasAsig[1].Cuadro[7] = 'p';
  NumLineasAsig = 3;
  TCuadro d;
  std::memset(d, '.', sizeof d);
  RejillaLinea(&LineasAsig[0], d, 0);
  EXPECT_EQ(Cuadro(d, 0, 8), "xp...z..");
  LineasAsig[0].NCON = LineasAsig[1].NCON = 5;
  std::memset(d, '.', sizeof d);
  RejillaLinea(&LineasAsig[0], d, 2);
  EXPECT_EQ(Cuadro(d, 0, 8), "xp.o.z.p");
}

// CapacidadCeldas takes the smallest value over the cells: a digit counts as itself, so "82" gives
// 2, while '.' and 'o' count as 1 and 'z' as 0.
TEST(CodigosPrefCapacidad, CapacidadCeldas) {
  struct Caso {
    const char* celdas;
    int capacidad;
  } casos[] = {{"33", 3}, {"3.", 1}, {"4z", 0}, {"99", 9}, {"", 9}, {"82", 2}, {"1", 1}, {"o", 1}};
  for (const Caso& c : casos) {
    TCuadro g;
    std::memset(g, '9', sizeof g);
    std::memcpy(g + 10, c.celdas, std::strlen(c.celdas));
    EXPECT_EQ(CapacidadCeldas(g, 10, static_cast<int>(std::strlen(c.celdas))), c.capacidad) << c.celdas;
  }
  TCuadro g;
  std::memset(g, '3', sizeof g);
  EXPECT_EQ(CapacidadCeldas(g, 279, 2), 3);  // the slot past the week is not read
}
