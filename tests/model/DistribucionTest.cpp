// Connection distributions: matrices built from the lines' connected sessions, checked
// against matrices worked out by hand. Rows are written one character per column: '.'
// empty, '-' a gap inside a group, the line's letter (a = line 0) for a session's first
// unit and the capital for a unit that continues it.
#include "model/Distribucion.h"

#include <gtest/gtest.h>

#include "model/ClavesPrueba.h"

TEST_F(ClavesPrueba, NormalDosLineasHorasEnteras) {
  const int a = Linea("M", "G", "P", "", "2", "2", 5);
  const int b = Linea("M", "G", "Q", "", "11", "11", 5);
  ASSERT_EQ(AsignaClav(), 1);
  const TConexion& c = Conexiones[5];
  EXPECT_EQ(c.Tipo, CONEX_NORMAL);
  EXPECT_EQ(c.Filas, 2);
  EXPECT_EQ(c.Columnas, 30);  // 5 days x 6 hours
  EXPECT_EQ(Fila(5, 0, 4), "aA..");
  EXPECT_EQ(Fila(5, 1, 4), "bb..");
  EXPECT_EQ(Bloques(5, 4), "11..");
  EXPECT_EQ(CeldaEn(5, 0, 1).NumUnidades, 2);
  EXPECT_EQ(CeldaEn(5, 0, 1).GrupoUnidades, 0);
  EXPECT_EQ(CeldaEn(5, 1, 1).NumUnidades, 1);
  EXPECT_EQ(CeldaEn(5, 1, 1).GrupoUnidades, static_cast<int16_t>(NO_USADO));
  EXPECT_EQ(CeldaEn(5, 1, 1).Desfase, 1);  // second column of the block
  EXPECT_EQ(CeldaEn(5, 0, 0).Conexion, 5);
  EXPECT_EQ(CeldaEn(5, 0, 0).Unidad, 2);
  EXPECT_EQ(ObtenerCeldaDistrib(5, 3, 0), nullptr);
  EXPECT_EQ(ObtenerCeldaDistrib(5, 0, 30), nullptr);
  (void)a;
  (void)b;
}

TEST_F(ClavesPrueba, NormalSieteGruposEntreParentesis) {
  // 14 sessions connected in seven pairs: 28 elements, more than the 14 sessions of a line.
  Linea("M", "G", "P", "", "11111111111111", "(11)(11)(11)(11)(11)(11)(11)", 2);
  ASSERT_EQ(AsignaClav(), 1);
  EXPECT_EQ(LineasAux[0].NumSesionesConex, 14);
  EXPECT_EQ(LineasAux[0].GruposConex, 7);
  EXPECT_EQ(Fila(2, 0, 15), "aAaAaAaAaAaAaA.");
  EXPECT_EQ(Bloques(2, 15), "11223344556677.");
  EXPECT_EQ(CeldaEn(2, 0, 13).GrupoUnidades, 6);
}

TEST_F(ClavesPrueba, NormalPuntoDejaUnaColumnaVacia) {
  Linea("M", "G", "P", "", "1", ".1", 8);
  ASSERT_EQ(AsignaClav(), 1);
  EXPECT_EQ(Fila(8, 0, 4), ".a..");
  EXPECT_EQ(Bloques(8, 4), ".2..");  // the empty column makes a block of its own
}

TEST_F(ClavesPrueba, NormalMediasHorasGruposYHuecos) {
  MediasHoras = 1;
  Linea("M", "G", "P", "", "11", "(1.1)", 3);
  Linea("M", "G", "Q", "", "1\xBD", "1\xBD", 3);
  ASSERT_EQ(AsignaClav(), 1);
  EXPECT_EQ(Conexiones[3].Columnas, 60);
  EXPECT_EQ(Fila(3, 0, 6), "aA-aA.");
  EXPECT_EQ(Fila(3, 1, 6), "bBB...");
  EXPECT_EQ(Bloques(3, 6), "11122.");
  // One group number for the whole parenthesised group, another for the 1½-hour session.
  for (int k : {0, 1, 3, 4}) EXPECT_EQ(CeldaEn(3, 0, k).GrupoUnidades, 0) << k;
  EXPECT_EQ(CeldaEn(3, 1, 2).GrupoUnidades, 1);
  EXPECT_EQ(CeldaEn(3, 1, 2).OrdenUnidad, 2);
  EXPECT_EQ(CeldaEn(3, 1, 2).NumUnidades, 3);
  EXPECT_EQ(CeldaEn(3, 0, 3).Desfase, 0);  // first unit of the second block
  EXPECT_EQ(CeldaEn(3, 0, 4).Desfase, 0);
}

TEST_F(ClavesPrueba, FlexibleSoloNivelesConLineas) {
  Profesor("P");
  Profesor("Q");
  Linea("M", "G", "P", "", "1", "1", NO_USADO, 6, 1);
  Linea("M", "G", "Q", "", "1", "1", NO_USADO, 6, 3);
  ASSERT_EQ(AsignaClav(), 1);
  EXPECT_EQ(Conexiones[6].Tipo, CONEX_FLEXIBLE);
  EXPECT_EQ(Conexiones[6].Filas, 2);
  EXPECT_EQ(Fila(6, 0, 3), "a..");
  EXPECT_EQ(Fila(6, 1, 3), "b..");
  EXPECT_EQ(Bloques(6, 3), "1..");
}

TEST_F(ClavesPrueba, FlexibleNivelFueraDeRangoNoTieneMatriz) {
  Linea("M", "G", "P", "", "1", "1", NO_USADO, 6, 25);
  Linea("M", "G", "P", "", "1", "1", NO_USADO, 7, 0);
  Linea("M", "G", "P", "", "1", "1", NO_USADO, 9, NO_USADO);
  ASSERT_EQ(AsignaClav(), 1);
  for (int n : {6, 7, 9}) {
    EXPECT_EQ(Conexiones[n].Celdas(), nullptr) << n;
    EXPECT_EQ(CrearDistribucion(n), 0) << n;
  }
  // A level below 0 next to good ones takes no part and reads nothing out of its table.
  Linea("M", "G", "P", "", "1", "1", NO_USADO, 11, -4);
  Linea("M", "G", "P", "", "1", "1", NO_USADO, 11, 2);
  ClavesPendientes = 1;
  ASSERT_EQ(AsignaClav(), 1);
  EXPECT_EQ(Conexiones[11].Filas, 1);
}

TEST_F(ClavesPrueba, FlexibleChoqueMueveLaLineaYUsaLaConexionNormal) {
  Profesor("P");
  Profesor("R");
  const int a = Linea("M", "G", "P", "", "1", "1", 5, 30, 1);
  const int a2 = Linea("M", "G", "R", "", "1", "1", 5, 30, 2);
  const int b = Linea("M", "G", "R", "", "1", "1", NO_USADO, 30, 3);
  ASSERT_EQ(AsignaClav(), 1);
  // a2 follows its normal connection into column 0; b clashes there with a2's teacher.
  EXPECT_EQ(Fila(30, 0, 3), "a..");
  EXPECT_EQ(Fila(30, 1, 3), "b..");
  EXPECT_EQ(Fila(30, 2, 3), ".c.");
  EXPECT_EQ(CeldaEn(30, 1, 0).Conexion, 5);  // a flexible cell carries the line's NCON
  EXPECT_EQ(ChocaEnColumna(30, b, 0), 1);
  EXPECT_EQ(ChocaEnColumna(30, b, 1), 0);
  EXPECT_EQ(ChocaEnColumna(30, a2, 0), 0);  // same normal connection as a
  EXPECT_EQ(ChocaEnColumna(30, b, 99), 0);
  (void)a;
}

TEST_F(ClavesPrueba, FlexibleSinSitioAceptaElOrdenCeroEnLaFaseTres) {
  NumDias = 1;
  HorasDia = 3;  // three columns
  Profesor("P");
  Profesor("Q");
  Aula("RA");
  Aula("RB");
  Linea("X1", "G", "P", "RA", "1", "1", NO_USADO, 40, 1);
  Linea("X2", "G", "P", "RB", "1", "1", NO_USADO, 40, 1);
  Linea("X3", "G", "Q", "RA", "1", "1", NO_USADO, 40, 1);
  // Level 2: two lines that clash in every column and one that fits only in column 2.
  Linea("Y1", "G", "P", "RA", "1", "1", NO_USADO, 40, 2);
  Linea("Y2", "G", "P", "RA", "1", "1", NO_USADO, 40, 2);
  Linea("Y3", "G", "P", "RB", "1", "1", NO_USADO, 40, 2);
  ASSERT_EQ(AsignaClav(), 1);
  EXPECT_EQ(Fila(40, 0, 3), "abc");
  // Phase 3 takes permutation 0 (Y3, Y2, Y1): Y3 goes to column 2, Y2 finds no room and
  // Y1 is not tried.
  EXPECT_EQ(Fila(40, 1, 3), "..f");
}

TEST_F(ClavesPrueba, ArregloPrevioSeConservaMientrasLasCeldasSeanLasMismas) {
  Linea("M", "G", "P", "", "11", "11", 12);
  const int b = Linea("M", "G", "Q", "", "11", "11", 12);
  ASSERT_EQ(AsignaClav(), 1);
  ASSERT_EQ(Fila(12, 1, 4), "bb..");
  // The user moves line b's second session two columns to the right.
  TCeldaDistrib* origen = ObtenerCeldaDistrib(12, 1, 1);
  *ObtenerCeldaDistrib(12, 1, 3) = *origen;
  IniciaCelda(origen);

  ClavesPendientes = 1;
  ASSERT_EQ(AsignaClav(), 1);
  EXPECT_EQ(Fila(12, 1, 4), "b..b");

  ConexionRecalculo = 12;  // this preparation must recompute connection 12
  ASSERT_EQ(AsignaClav(), 1);
  EXPECT_EQ(Fila(12, 1, 4), "bb..");

  // Cells that changed (a line's sessions) give a new matrix.
  ConexionRecalculo = NO_USADO;
  *ObtenerCeldaDistrib(12, 1, 3) = *ObtenerCeldaDistrib(12, 1, 1);
  IniciaCelda(ObtenerCeldaDistrib(12, 1, 1));
  Escribir(LineasAsig[b].SESICON, "111");
  ASSERT_EQ(AsignaClav(), 1);
  EXPECT_EQ(Fila(12, 1, 4), "bbb.");

  // A week of another shape is never laid over the new matrix.
  *ObtenerCeldaDistrib(12, 1, 3) = *ObtenerCeldaDistrib(12, 1, 2);
  IniciaCelda(ObtenerCeldaDistrib(12, 1, 2));
  HorasDia = 2;
  ASSERT_EQ(AsignaClav(), 1);
  EXPECT_EQ(Conexiones[12].Columnas, 10);
  EXPECT_EQ(Fila(12, 1, 4), "bbb.");
}

TEST_F(ClavesPrueba, OtraDistribucionRecorreLasRotaciones) {
  Profesor("P");
  Profesor("Q");
  Linea("M", "G", "P", "", "11", "11", NO_USADO, 20, 1);
  Linea("M", "G", "Q", "", "1", "1", NO_USADO, 20, 2);
  Linea("M", "G", "P", "", "1", "1", 21);
  ASSERT_EQ(AsignaClav(), 1);
  ASSERT_EQ(Fila(20, 0, 3), "aa.");
  ASSERT_EQ(Fila(20, 1, 3), "b..");

  EXPECT_EQ(OtraDistribucion(20), 1);
  EXPECT_EQ(Fila(20, 1, 3), ".b.");
  EXPECT_EQ(EstadoCombinacion[1], 1);
  EXPECT_EQ(Bloques(20, 4), "1234");
  EXPECT_EQ(OtraDistribucion(20), 1);
  EXPECT_EQ(Fila(20, 1, 3), "b..");
  EXPECT_EQ(OtraDistribucion(20), 0);  // gone all the way round
  EXPECT_EQ(EstadoCombinacion[1], 0);
  EXPECT_EQ(Fila(20, 0, 3), "aa.");

  // A placed column stays where it is: nothing is left to move.
  ObtenerCeldaDistrib(20, 0, 0)->Posicion = 7;
  EXPECT_EQ(OtraDistribucion(20), 0);
  EXPECT_EQ(ColumnaMovible[0], 0);
  EXPECT_EQ(Fila(20, 1, 3), "b..");

  EXPECT_EQ(OtraDistribucion(21), 0);  // a normal connection has one arrangement
  EXPECT_EQ(RotarFilaDistrib(20, 2), 0);
  EXPECT_EQ(RotarFilaDistrib(999, 0), 0);
}

TEST(Permutaciones, GenerarPermutacionYFactorial) {
  struct Caso {
    int cuenta;
    uint32_t numero;
    std::vector<int> esperada;
  } casos[] = {
      {1, 0, {0}},          {2, 0, {0, 1}},       {2, 1, {1, 0}},       {3, 0, {2, 1, 0}},
      {3, 1, {1, 2, 0}},    {3, 5, {0, 1, 2}},    {4, 0, {3, 2, 1, 0}}, {4, 23, {0, 1, 2, 3}},
      {3, 99, {0, 1, 2}},  // past the last number: never reads outside the values
  };
  for (const Caso& c : casos) {
    uint8_t salida[MAX_LINEAS_NIVEL] = {};
    GenerarPermutacion(c.cuenta, c.numero, salida);
    std::vector<int> r(salida, salida + c.cuenta);
    EXPECT_EQ(r, c.esperada) << c.cuenta << " " << c.numero;
  }
  uint8_t veinte[MAX_LINEAS_NIVEL];
  GenerarPermutacion(MAX_LINEAS_NIVEL, 1000, veinte);
  std::vector<bool> visto(MAX_LINEAS_NIVEL, false);
  for (uint8_t v : veinte) visto.at(v) = true;
  EXPECT_EQ(std::count(visto.begin(), visto.end(), true), MAX_LINEAS_NIVEL);

  EXPECT_EQ(Factorial(0), 1u);
  EXPECT_EQ(Factorial(1), 1u);
  EXPECT_EQ(Factorial(5), 120u);
  EXPECT_EQ(Factorial(12), 479001600u);
  EXPECT_EQ(Factorial(13), 1932053504u);  // 13! wrapped to 32 bits
}
