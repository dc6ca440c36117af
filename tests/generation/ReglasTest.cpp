// The graded rules on hand-made days: ponderation thresholds, contiguity of a teacher's
// day, the half-hour rule and the teachers' daily and weekly limits.
#include "generation/EscuelaPrueba.h"
#include "generation/Reglas.h"
#include "model/CodigosPref.h"
#include "model/Preparacion.h"

namespace {

class Reglas : public EscuelaPrueba {
 protected:
  void SetUp() override {
    EscuelaPrueba::SetUp();
    mat = Asignatura("MAT", 5);
    ef = Asignatura("EF", 1);
    geh = Asignatura("GEH", 3);
    g1 = Grupo("1A");
    p1 = Profesor("P1");
    p2 = Profesor("P2");
    a1 = Aula("A1");
    ASSERT_EQ(ReservarArraysPreparacion(), 1);
  }
  void TearDown() override {
    LiberarArraysPreparacion();
    EscuelaPrueba::TearDown();
  }
  int mat, ef, geh, g1, p1, p2, a1;
};

TEST_F(Reglas, PonderacionAlPrincipioDelDia) {
  PosicionPonderadas = 'P';
  FactorPonderacionGrupo[g1] = 3;  // t = 3 x 12 div 5 = 7
  int pesada = Sesion(Linea(mat, g1, p1, a1));
  int ligera = Sesion(Linea(ef, g1, p1, a1));
  int neutra = Sesion(Linea(geh, g1, p1, a1));
  struct {
    int sesion, h, esperado;
  } casos[] = {{pesada, 0, 1}, {pesada, 6, 1}, {pesada, 7, 1}, {pesada, 8, 0}, {ligera, 6, 0},
               {ligera, 7, 1},  {ligera, 10, 1}, {neutra, 0, 1}, {neutra, 10, 1}};
  for (auto c : casos) EXPECT_EQ(ComprobarPonderacion(c.sesion, c.h, 1), c.esperado) << c.sesion << " at " << c.h;
  EXPECT_EQ(ComprobarPonderacion(pesada, 8, 0), 1);  // level 0: off
  FactorPonderacionGrupo[g1] = 2;
  EXPECT_EQ(ComprobarPonderacion(pesada, 8, 1), 1);
}

TEST_F(Reglas, PonderacionAlternada) {
  PosicionPonderadas = 'A';
  FactorPonderacionGrupo[g1] = 3;
  Poner(Sesion(Linea(ef, g1, p2, a1)), 2);
  int ligera = Sesion(Linea(ef, g1, p1, a1));
  int pesada = Sesion(Linea(mat, g1, p1, a1));
  EXPECT_EQ(ComprobarPonderacion(ligera, 4, 1), 0);  // light beside light
  EXPECT_EQ(ComprobarPonderacion(pesada, 4, 1), 1);
  Poner(Sesion(Linea(mat, g1, p2, a1)), 8);
  EXPECT_EQ(ComprobarPonderacion(pesada, 10, 1), 0);  // heavy beside heavy
}

TEST_F(Reglas, ContiguidadDeLaJornadaDelProfesor) {
  Corte1 = 3;  // stretches [0, 6) and [6, 12)
  NivelContiguidadIni = 1;
  Poner(Sesion(Linea(geh, g1, p1, a1)), 0);
  int s = Sesion(Linea(mat, g1, p1, a1));
  EXPECT_EQ(ComprobarContiguidad(s, 8, 1), 0);   // alone in the afternoon stretch
  EXPECT_EQ(ComprobarContiguidad(s, 2, 1), 1);   // right after the morning session
  EXPECT_EQ(ComprobarContiguidad(s, 4, 1), 0);   // leaves a gap, nothing left to fill it
  EXPECT_EQ(ComprobarContiguidad(s, 14, 1), 1);  // an empty day
  EXPECT_EQ(ComprobarContiguidad(s, 4, 100), 0);
  EXPECT_EQ(ComprobarContiguidad(s, 2, 100), 1);
  DisponibleProf[p1] = 40;  // plenty still to place: the gap can be filled later
  EXPECT_EQ(ComprobarContiguidad(s, 4, 1), 1);
  EXPECT_EQ(ComprobarContiguidad(s, 8, 0), 1);
}

TEST_F(Reglas, UnaMediaHoraSeApoyaEnElGrupo) {
  MediasHoras = 1;
  int s = Sesion(Linea(mat, g1, p1, a1));  // span 1, P1 free all week
  EXPECT_EQ(ComprobarContiguidad(s, 5, 1), 0);
  EXPECT_EQ(ComprobarContiguidad(s, 4, 1), 0);
  int otra = Sesion(Linea(geh, g1, p2, a1));
  Poner(otra, 4);
  EXPECT_EQ(ComprobarContiguidad(s, 5, 1), 1);
  OcupacionGrupo(g1)[4] = -1;
  OcupacionGrupo(g1)[5] = otra;
  EXPECT_EQ(ComprobarContiguidad(s, 4, 1), 1);
}

TEST_F(Reglas, LimitesDiariosDelProfesor) {
  Profesores[p1].MAXHDIA = 2;
  CargaProfesor[p1] = 0;
  Poner(Sesion(Linea(geh, g1, p1, a1)), 0);
  int s = Sesion(Linea(mat, g1, p1, a1));
  EXPECT_EQ(ComprobarLimitesProfesor(-1, s, 2, 1), 1);
  Poner(Sesion(Linea(geh, g1, p1, a1)), 2);
  EXPECT_EQ(ComprobarLimitesProfesor(-1, s, 4, 1), 0);
  EXPECT_EQ(ComprobarLimitesProfesor(-1, s, 12, 1), 1);  // another day
  EXPECT_EQ(ComprobarLimitesProfesor(-1, s, 4, 0), 1);
  EXPECT_EQ(ComprobarLimitesProfesor(p1, -1, -1, 1), 1);  // the day as it stands: 4 half hours
}

TEST_F(Reglas, MinimoSemanalDelProfesor) {
  Profesores[p1].MINHDIA = 3;  // six half hours a day
  Poner(Sesion(Linea(geh, g1, p1, a1)), 0);
  Poner(Sesion(Linea(geh, g1, p1, a1)), 2);
  CargaProfesor[p1] = 20;  // ten hours: below 5 days x 3 hours, not held to the minimum
  EXPECT_EQ(ComprobarLimitesProfesor(p1, -1, -1, 1), 1);
  CargaProfesor[p1] = 30;  // (30 - 4) div 5 days < 6
  EXPECT_EQ(ComprobarLimitesProfesor(p1, -1, -1, 1), 0);
  // Days the teacher's grid leaves too short do not count among those still to fill.
  CargaProfesor[p1] = 30;
  DiasSinMinimoProf[p1] = -1;
  for (int d = 1; d < 5; ++d) Rejilla(Profesores[p1].Cuadro, d * 12, d * 12 + 12, 'x');
  EXPECT_EQ(ComprobarLimitesProfesor(p1, -1, -1, 1), 1);  // (30 - 4) div 1 >= 6
  EXPECT_EQ(DiasSinMinimoProf[p1], 4);
}

TEST(MarcasDeCodigo, PorCasillaComoLaRejillaEntera) {
  ReiniciarModeloPrueba();
  char codigo[41];
  char texto[] = "Lp(1,3),x(0,1),Mo(2,4),Ja(0,2)";
  TextoACodigo(codigo, texto);
  char cuadro[CASILLAS_SEMANA];
  for (int c = 0; c < CASILLAS_SEMANA; ++c) cuadro[c] = "..pzx.da"[c % 8];
  for (int conAD = 0; conAD < 2; ++conAD) {
    char rejilla[CASILLAS_SEMANA];
    std::memcpy(rejilla, cuadro, sizeof rejilla);
    ExpandirCodigo(rejilla, codigo, conAD);
    for (int c = 0; c < NumDias * HorasDia * 2; ++c)
      EXPECT_EQ(MarcaExpandida(cuadro, codigo, c, conAD != 0), rejilla[c]) << c;
  }
  char aplicada[CASILLAS_SEMANA];
  std::memcpy(aplicada, cuadro, sizeof aplicada);
  AplicarCodigo(aplicada, codigo, 0);
  for (int c = 0; c < NumDias * HorasDia * 2; ++c) EXPECT_EQ(MarcaLineaConCodigo(cuadro, codigo, c), aplicada[c]) << c;
}

}  // namespace
