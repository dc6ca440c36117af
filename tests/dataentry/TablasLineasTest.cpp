// Lines, teacher lines and connections between their working tables and the model.
#include "dataentry/TablasLineas.h"

#include <gtest/gtest.h>

#include <cstring>

#include "dataentry/LineasPrueba.h"
#include "model/Claves.h"
#include "model/Error.h"

namespace {

// The N values become the number columns of a written line: P3 gives PROFN 30, 1A gives GRUPN 5,
// and A1 gives AULAN 7.
class TablasLineas : public LineasPrueba {
 protected:
  void SetUp() override {
    LineasPrueba::SetUp();
    Asignatura(0, "MAT");
    Asignatura(1, "LEN");
    Entidad(Grupos, NumGrupos, 0, "1A", 5);
    Entidad(Profesores, NumProfesores, 0, "P1", 10);
    Entidad(Profesores, NumProfesores, 1, "P2", 20);
    Entidad(Profesores, NumProfesores, 2, "P3", 30);
    Entidad(Aulas, NumAulas, 0, "A1", 7);
    Entidad(Aulas, NumAulas, 1, "A2", 8);
  }

  Tabla& Lineas() { return DataMod->TablaAsig; }
};

TEST_F(TablasLineas, WrittenAndReadBackWithTheirDisplayNumbers) {
  Tabla& asig = Lineas();
  TLineaAsig& a = Linea(0, "MAT", "1A", "P3", "A1");
  std::strcpy(a.NHORAS, "2\xBD");
  std::strcpy(a.SESI, "11\xBD");
  a.NCON = 5;
  a.NIVELCON = 21;  // out of range: written empty
  a.NALUM = 0;
  a.EDIFICIO = 'B';
  a.TIPO = 'G';
  std::strcpy(a.CodigoPref, "@x04");
  a.Cuadro[3] = 'x';
  TLineaAsig& b = Linea(2, "LEN", "1A", "*", "A1");  // line 1 free: skipped
  std::strcpy(b.AULA1, "A2");
  b.IdxAula = INDETERMINADO;
  b.NCONFLEX = 12;
  b.NIVELCON = 3;
  b.NALUM = 25;

  EscribirTablaAsig();
  ASSERT_EQ(asig.NumeroRegistros(), 2);
  ASSERT_TRUE(IrAId(asig, 0));
  EXPECT_EQ(asig.Campo("N").Entero(), 1);
  EXPECT_EQ(Texto(asig, "NCON"), "005");
  EXPECT_EQ(Texto(asig, "NIVELCON"), "");
  EXPECT_EQ(Texto(asig, "NALUM"), "");
  EXPECT_EQ(Texto(asig, "NHORAS"), "2\xBD");
  EXPECT_EQ(Texto(asig, "EDIFICIO"), "B");
  EXPECT_EQ(asig.Campo("PROFN").Entero(), 30);
  EXPECT_EQ(asig.Campo("GRUPN").Entero(), 5);
  EXPECT_EQ(asig.Campo("AULAN").Entero(), 7);
  EXPECT_EQ(Texto(asig, "CUAD1"), std::string(a.Cuadro, 60));  // 5 days of 6 hours
  EXPECT_EQ(Texto(asig, "CUAD2"), "");
  EXPECT_FALSE(Texto(asig, "PREF").empty());
  ASSERT_TRUE(IrAId(asig, 2));
  EXPECT_EQ(asig.Campo("N").Entero(), 2);
  EXPECT_EQ(Texto(asig, "NCONFLEX"), "012");
  EXPECT_EQ(Texto(asig, "NIVELCON"), "3");
  EXPECT_EQ(Texto(asig, "NALUM"), "25");
  EXPECT_EQ(asig.Campo("PROFN").Entero(), INDETERMINADO);
  EXPECT_EQ(asig.Campo("AULAN").Entero(), INDETERMINADO);  // two rooms

  // Read back: the same lines, each keeping the preferences the table does not carry.
  TLineaAsig antes[3];
  std::memcpy(antes, LineasAsig, sizeof antes);
  LineasAsig[0].CodigoPref[0] = '\0';
  // The table's PREF is not read back, so the preference code set here survives LeerTablaAsig.
  std::strcpy(LineasAsig[0].CodigoPref, "@z02");
  LineasAsig[1].Numero = 1;  // a line the table does not hold is freed
  NumLineasAsig = 7;
  LeerTablaAsig();
  EXPECT_EQ(NumLineasAsig, 3);
  EXPECT_EQ(LineasAsig[1].Numero, NO_USADO);
  EXPECT_STREQ(LineasAsig[0].CodigoPref, "@z02");
  EXPECT_EQ(LineasAsig[0].Cuadro[3], 'x');
  for (int i : {0, 2}) {
    const TLineaAsig& l = LineasAsig[i];
    EXPECT_EQ(l.Numero, i);
    EXPECT_STREQ(l.ASIG, antes[i].ASIG);
    EXPECT_STREQ(l.PROF, antes[i].PROF);
    EXPECT_STREQ(l.AULA0, antes[i].AULA0);
    EXPECT_STREQ(l.AULA1, antes[i].AULA1);
    EXPECT_STREQ(l.NHORAS, antes[i].NHORAS);
    EXPECT_STREQ(l.SESI, antes[i].SESI);
    EXPECT_EQ(l.NCON, antes[i].NCON);
    EXPECT_EQ(l.NCONFLEX, antes[i].NCONFLEX);
    EXPECT_EQ(l.NALUM, antes[i].NALUM);
    EXPECT_EQ(l.EDIFICIO, antes[i].EDIFICIO);
    EXPECT_EQ(l.TIPO, antes[i].TIPO);
    EXPECT_EQ(l.IdxAsig, antes[i].IdxAsig);
    EXPECT_EQ(l.IdxGrupo, 0);
    EXPECT_EQ(l.IdxProf, antes[i].IdxProf);
    EXPECT_EQ(l.IdxAula, antes[i].IdxAula);
  }
  // An empty NIVELCON is read as NO_USADO.
  EXPECT_EQ(LineasAsig[0].NIVELCON, int16_t(NO_USADO));
  EXPECT_EQ(LineasAsig[2].NIVELCON, 3);
  EXPECT_EQ(LineasAsig[0].IdxActiv, NO_USADO);
}

// One typed row as the grid leaves it, read into line 0.
struct FilaTecleada {
  const char* campo;
  const char* valor;
};

// Each case adds row ID 0 with subject MAT while CargandoTablas is raised, then reads it directly
// with LeerRegistroAsig. The row is deleted at the end, so the next case starts from an empty
// table.
TEST_F(TablasLineas, ARowReadIsNormalisedInTheTable) {
  Tabla& asig = Lineas();
  struct Caso {
    const char* nombre;
    std::vector<FilaTecleada> fila;
    int32_t idxAula, idxProf, aulan, profn;
    int16_t ncon;
    std::vector<FilaTecleada> esperado;
  };
  // Room texts are packed left in their order, and two rooms give an open room. A lone "*" is
  // open. A single room anywhere names it, so A2 gives index 1 and AULAN 8. NCON "0" means no
  // connection and keeps its text.
  const Caso casos[] = {
      {"rooms only in AULA1 and AULA3 move left, in order",
       {{"AULA1", "A2"}, {"AULA3", "A1"}},
       INDETERMINADO, NO_USADO, INDETERMINADO, NO_USADO, int16_t(NO_USADO),
       {{"AULA0", "A2"}, {"AULA1", "A1"}, {"AULA2", ""}, {"AULA3", ""}, {"AULA4", ""}}},
      {"a single room given as \"*\" is open", {{"AULA2", "*"}}, INDETERMINADO, NO_USADO, INDETERMINADO, NO_USADO,
       int16_t(NO_USADO), {{"AULA0", "*"}, {"AULA2", ""}}},
      {"one room in AULA4 names it", {{"AULA4", "A2"}, {"PROF", "P2"}}, 1, 1, 8, 20, int16_t(NO_USADO),
       {{"AULA0", "A2"}}},
      {"a typed 5 is connection 5, kept as 005", {{"NCON", "5"}, {"PROF", "*"}}, NO_USADO, INDETERMINADO, NO_USADO,
       INDETERMINADO, 5, {{"NCON", "005"}}},
      {"connection 0 is none, the typed text stays", {{"NCON", "0"}}, NO_USADO, NO_USADO, NO_USADO, NO_USADO,
       int16_t(NO_USADO), {{"NCON", "0"}}},
      {"a teacher pattern names no teacher", {{"PROF", "P*"}}, NO_USADO, NO_USADO, NO_USADO, NO_USADO,
       int16_t(NO_USADO), {}},
  };
  asig.Abrir();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    DataMod->CargandoTablas = 1;
    ASSERT_TRUE(asig.Anadir());
    asig.Campo("ID").PonerEntero(0);
    asig.Campo("ASIG").PonerTexto("MAT");
    for (const FilaTecleada& f : c.fila) asig.Campo(f.campo).PonerTexto(f.valor);
    asig.Grabar();
    DataMod->CargandoTablas = 0;
    LeerRegistroAsig(asig, 0);
    EXPECT_FALSE(asig.EnEdicion());
    const TLineaAsig& l = LineasAsig[0];
    EXPECT_EQ(l.IdxAula, c.idxAula);
    EXPECT_EQ(l.IdxProf, c.idxProf);
    EXPECT_EQ(l.NCON, c.ncon);
    EXPECT_EQ(asig.Campo("AULAN").Entero(), c.aulan);
    EXPECT_EQ(asig.Campo("PROFN").Entero(), c.profn);
    for (const FilaTecleada& f : c.esperado) EXPECT_EQ(Texto(asig, f.campo), f.valor) << f.campo;
    EXPECT_EQ(NumLineasAsig, 1);
    asig.Borrar();
  }
}

TEST_F(TablasLineas, AnEmptyTableLeavesTheModelAndTheFilterIsKept) {
  Tabla& asig = Lineas();
  Linea(0, "MAT", "1A", "P1");
  asig.Abrir();
  LeerTablaAsig();
  EXPECT_EQ(LineasAsig[0].Numero, 0);
  EXPECT_EQ(NumLineasAsig, 1);

  Linea(1, "LEN", "1A", "P2");
  EscribirTablaAsig();
  asig.EstablecerFiltro(Filtro::Igual("ASIG", "LEN"));
  asig.Filtrar(true);
  LeerTablaAsig();  // the hidden line is read too
  EXPECT_EQ(LineasAsig[0].Numero, 0);
  EXPECT_EQ(NumLineasAsig, 2);
  EXPECT_TRUE(asig.Filtrado());
  EXPECT_EQ(asig.NumeroRegistros(), 1);
  EXPECT_EQ(Texto(asig, "ASIG"), "LEN");
}

TEST_F(TablasLineas, TeacherLinesTravelAndRowsWithoutSubjectArePassedOver) {
  TLineaAsigProf& e = LineasAsigProf[3];
  VaciarLineaAsigProf(e);
  e.Numero = 3;
  e.IdxAsig = 0;
  std::strcpy(e.ASIG, "MAT");
  std::strcpy(e.NIVEL, "1");
  std::strcpy(e.CURSO, "ESO");
  std::strcpy(e.PR1, "P2");
  e.IdxProf[0] = 1;
  e.NGR1 = 2;
  std::strcpy(e.PR3, "XX");  // names no teacher
  e.NGR3 = 4;
  NumLineasAsigProf = 4;
  EscribirTablaAsigProf();
  Tabla& t = DataMod->TablaAsigProf;
  ASSERT_EQ(t.NumeroRegistros(), 1);
  EXPECT_EQ(t.Campo("ID").Entero(), 3);
  EXPECT_EQ(t.Campo("N").Entero(), 1);
  EXPECT_EQ(Texto(t, "NGR1"), "2");
  EXPECT_EQ(Texto(t, "NGR2"), "");
  EXPECT_EQ(LineaAsigProf[3], 4);

  // The row whose subject is "." is passed over, so slot 5 stays free and the count stays 4. The
  // "*" typed into PR2 is read as an empty name.
  t.Anadir();  // a row whose subject is still the new row's "."
  t.Campo("ID").PonerEntero(5);
  t.Campo("ASIG").PonerTexto(".");
  t.Grabar();
  t.Primero();
  t.Editar();
  t.Campo("PR2").PonerTexto("*");
  t.Grabar();
  LeerTablaAsigProf();
  EXPECT_EQ(NumLineasAsigProf, 4);
  EXPECT_EQ(LineasAsigProf[5].Numero, NO_USADO);
  const TLineaAsigProf& r = LineasAsigProf[3];
  EXPECT_EQ(r.IdxAsig, 0);
  EXPECT_EQ(r.IdxProf[0], 1);
  EXPECT_EQ(r.NGR1, 2);
  EXPECT_STREQ(r.PR2, "");
  EXPECT_STREQ(r.PR3, "XX");
  EXPECT_EQ(r.IdxProf[2], NO_USADO);
  EXPECT_EQ(r.NGR3, 0);  // read only for a teacher that exists
}

// Only numbers 1 and 12 hold lines, and they are written in that order as three-digit ABREV. White
// background becomes the default colour for 1 in both the table and the model. Style 9 becomes 0,
// and a font colour above 24 bits becomes 0.
TEST_F(TablasLineas, ConnectionsListOnlyTheNumbersInUseWithMendedColours) {
  for (int n : {12, 1}) Conexiones[n].Lineas() = new int32_t[1]{0};
  Conexiones[1].COLORFONDO = 0xFFFFFF;  // unset: the palette's
  Conexiones[1].ESTILOFOND = 9;
  Conexiones[12].COLORFUENT = 0x1000000;
  Conexiones[12].COLORFONDO = 0x123456;
  EscribirTablaConex();
  Tabla& t = DataMod->TablaConex;
  ASSERT_EQ(t.NumeroRegistros(), 2);
  t.Primero();
  EXPECT_EQ(Texto(t, "ABREV"), "001");
  EXPECT_EQ(Texto(t, "COLORFONDO"), std::to_string(ColorPorDefecto(1)));
  EXPECT_EQ(Conexiones[1].COLORFONDO, ColorPorDefecto(1));
  EXPECT_EQ(t.Campo("ESTILOFOND").Entero(), 0);
  t.Siguiente();
  EXPECT_EQ(Texto(t, "ABREV"), "012");
  EXPECT_EQ(Texto(t, "COLORFONDO"), std::to_string(0x123456));
  EXPECT_EQ(Texto(t, "COLORFUENT"), "0");
}

// TeclaLinea returns the key when the column takes it and 0 otherwise. NALUM and NCON take digits.
// NHORAS takes digits but no '.'. SESI adds '.', SESICON adds parentheses, and ASIG takes any key.
// A typed '"' in the hour and session columns becomes the half character.
TEST(TeclasLinea, EachColumnTakesItsKeys) {
  const char media = '\xBD';
  struct Caso {
    const char* campo;
    const char* aceptadas;
    const char* rechazadas;
  };
  const Caso casos[] = {
      {"NALUM", "0123456789\b", " a.\"("},
      {"NCON", "07\b", "x-"},
      {"NHORAS", "09\b", " a.("},
      {"SESI", "19.\b", " a("},
      {"SESICON", "1.()\b", " a"},
      {"ASIG", " a.\"(9", ""},
  };
  for (const Caso& c : casos) {
    for (const char* k = c.aceptadas; *k; ++k) EXPECT_EQ(TeclaLinea(c.campo, *k), *k) << c.campo << " " << *k;
    for (const char* k = c.rechazadas; *k; ++k) EXPECT_EQ(TeclaLinea(c.campo, *k), 0) << c.campo << " " << *k;
  }
  for (const char* campo : {"NHORAS", "SESI", "SESICON"}) EXPECT_EQ(TeclaLinea(campo, '"'), media);
}

}  // namespace
