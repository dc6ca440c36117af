// The displacement search on hand-made timetables: what each power allows, a failed branch
// leaving everything as it was, the tree refusing to move a ring twice, the walk of the
// session stack, and the advanced search recording and applying alternatives.
#include "generation/EscuelaPrueba.h"
#include "generation/Azar.h"
#include "generation/Busqueda.h"
#include "generation/CachesBusqueda.h"
#include "generation/Desplazamiento.h"
#include "generation/EstadoGeneracion.h"
#include "generation/Valoracion.h"
#include "model/Ocupacion.h"
#include "model/Preparacion.h"

namespace {

class Desplazamiento : public EscuelaPrueba {
 protected:
  void SetUp() override {
    EscuelaPrueba::SetUp();
    NumDias = 5;
    HorasDia = 6;
    CalcularBloques();
    mat = Asignatura("MAT");
    len = Asignatura("LEN");
    ing = Asignatura("ING");
    g1 = Grupo("1A");
    g2 = Grupo("1B");
    p1 = Profesor("P1");
    p2 = Profesor("P2");
    a1 = Aula("A1");
    a2 = Aula("A2");
    a3 = Aula("A3");
    ASSERT_EQ(ReservarArraysPreparacion(), 1);
    EstadoGeneracion = GEN_EN_MARCHA;
    SesionCursor = -1;
    RecorridoEnCurso = 1;
    ModoGeneracion = TModoGeneracion::PonerTodas;
    EnganchesGeneracion = TEnganchesGeneracion{};
  }
  void TearDown() override {
    LiberarArraysPreparacion();
    EnganchesGeneracion = TEnganchesGeneracion{};
    EscuelaPrueba::TearDown();
  }
  // A one-hour session of a new line that may stand only at the given positions.
  int SoloEn(int asig, int grupo, int prof, int aula, std::initializer_list<int> posiciones) {
    int l = Linea(asig, grupo, prof, aula);
    Rejilla(LineasAsig[l].Cuadro, 0, CASILLAS_SEMANA, 'z');
    Rejilla(LineasAsig[l].Cuadro, 0, NumDias * HorasDia * 2, 'z');
    for (int p : posiciones) Rejilla(LineasAsig[l].Cuadro, p, p + 2, '.');
    return Sesion(l);
  }
  int Libre(int asig, int grupo, int prof, int aula) { return Sesion(Linea(asig, grupo, prof, aula)); }

  int mat, len, ing, g1, g2, p1, p2, a1, a2, a3;
};

}  // namespace

TEST_F(Desplazamiento, LaPotenciaUnoSoloColocaDondeNadaEstorba) {
  int estorbo = Libre(mat, g1, p1, a1);
  Poner(estorbo, 0);
  int s = SoloEn(len, g1, p2, a2, {0});
  Potencia = 1;
  EXPECT_EQ(Coloca(s, -1), 0);
  EXPECT_EQ(Sesiones[s].Posicion, -1);
  EXPECT_EQ(Sesiones[estorbo].Posicion, 0);

  Potencia = 3;
  EXPECT_EQ(Coloca(s, -1), 1);
  EXPECT_EQ(PanelGeneracion.labPot, "2");  // one displacement was needed
  EXPECT_EQ(Sesiones[s].Posicion, 0);
  EXPECT_NE(Sesiones[estorbo].Posicion, -1);
  EXPECT_NE(Sesiones[estorbo].Posicion, 0);  // never put back where it was
  EXPECT_EQ(ComprobarOcupacion(), "");
}

TEST_F(Desplazamiento, UnaRamaFallidaLoDejaTodoComoEstaba) {
  // At 0 stand a ring that could move and one that cannot; the second makes the branch fail.
  int movil = Libre(mat, g1, p2, a1);
  Poner(movil, 0);
  Sesiones[movil].AulaElegida = a3;  // a choice that must survive
  int fijo = SoloEn(ing, g2, p1, a2, {0});
  Poner(fijo, 0);
  int s = SoloEn(len, g1, p1, a3, {0});
  Potencia = 2;
  EXPECT_EQ(Coloca(s, -1), 0);
  EXPECT_EQ(Sesiones[s].Posicion, -1);
  EXPECT_EQ(Sesiones[movil].Posicion, 0);
  EXPECT_EQ(Sesiones[fijo].Posicion, 0);
  EXPECT_EQ(Sesiones[movil].AulaElegida, a3);
  EXPECT_EQ(Sesiones[movil].Marcas & SES_EN_BUSQUEDA, 0);
  EXPECT_EQ(MemoriaBusqueda, 0);
  EXPECT_EQ(ComprobarOcupacion(), "");
}

// The same search under several fixed random sources, so that either candidate comes first.
class DesplazamientoConAzar : public Desplazamiento, public ::testing::WithParamInterface<int32_t> {
 protected:
  void SetUp() override {
    Desplazamiento::SetUp();
    ActivarCachesBusqueda(true);
    InstalarFuenteAzar([v = GetParam()] { return v; });
  }
  void TearDown() override {
    InstalarFuenteAzar({});
    ActivarCachesBusqueda(false);
    InvalidarCachesBusqueda();
    Desplazamiento::TearDown();
  }
};

TEST_P(DesplazamientoConAzar, UnAnilloSoltadoConSuRamaPuedeDesplazarseEnLaSiguiente) {
  // A two-hour ring may start at 0 or at 2. At 2 stands a ring that can move elsewhere; at 0
  // also one that cannot, so the branch at 0 fails with both displaced in it. The branch at 2
  // must find the movable ring out of the tree again.
  int movil = Libre(mat, g1, p2, a1);
  Poner(movil, 2);
  int fijo = SoloEn(ing, g2, p1, a2, {0});
  Poner(fijo, 0);
  int l = Linea(len, g1, p1, a3);
  Rejilla(LineasAsig[l].Cuadro, 0, CASILLAS_SEMANA, 'z');
  Rejilla(LineasAsig[l].Cuadro, 0, 6, '.');
  int s = Sesion(l, 2);
  Potencia = 2;
  EXPECT_EQ(Coloca(s, -1), 1);
  EXPECT_EQ(Sesiones[s].Posicion, 2);
  EXPECT_EQ(Sesiones[fijo].Posicion, 0);
  EXPECT_NE(Sesiones[movil].Posicion, -1);
  EXPECT_NE(Sesiones[movil].Posicion, 2);
  EXPECT_EQ(ComprobarOcupacion(), "");
}

INSTANTIATE_TEST_SUITE_P(Fuentes, DesplazamientoConAzar, ::testing::Values(0, 1, 7, 1000003));

TEST_F(Desplazamiento, UnAnilloDelArbolNoSeDesplazaDosVeces) {
  int a = Libre(mat, g1, p1, a1);
  int b = Libre(len, g2, p2, a2);
  TNodoBusqueda* raiz = NuevaTablaNodos();
  TNodoBusqueda* hijos = NuevaTablaNodos();
  raiz[0].Sesion = a;
  raiz[0].Hijos = hijos;
  hijos[3].Sesion = b;
  EncontradaEnArbol = 0;
  DesplazadaEnArbol(raiz, b);
  EXPECT_EQ(EncontradaEnArbol, 1);
  EncontradaEnArbol = 0;
  DesplazadaEnArbol(raiz, Libre(ing, g1, p2, a3));
  EXPECT_EQ(EncontradaEnArbol, 0);
  LiberarNodos(raiz);
  EXPECT_EQ(MemoriaBusqueda, 0);
}

TEST_F(Desplazamiento, ElUltimoCandidatoTambienSePrueba) {
  const int ultima = NumDias * HorasDia * 2 - 2;
  int s = SoloEn(mat, g1, p1, a1, {ultima});
  Potencia = 1;
  EXPECT_EQ(Coloca(s, -1), 1);
  EXPECT_EQ(Sesiones[s].Posicion, ultima);
}

TEST_F(Desplazamiento, LaPilaSeRecorreDeAnilloEnAnillo) {
  // The stack as the stacking leaves it: a ring's first member links to its last, every other
  // member to the one below it; the walk stops at each ring's top member.
  for (int i = 0; i < 6; ++i) Sesion(Linea(mat, g1, p1, a1));
  Sesiones[1].Siguiente = 3;
  Sesiones[2].Siguiente = 1;
  Sesiones[3].Siguiente = 2;
  EXPECT_EQ(AnilloAnterior(5), 4);
  EXPECT_EQ(AnilloAnterior(4), 3);
  EXPECT_EQ(AnilloAnterior(3), 0);
  EXPECT_EQ(AnilloAnterior(0), -1);
  EXPECT_EQ(AnilloAnterior(-1), -1);
  EXPECT_EQ(AnilloSiguiente(0), 1);
  EXPECT_EQ(AnilloSiguiente(-5), -5);
}

TEST_F(Desplazamiento, LaBusquedaAvanzadaAplicaLaMejorAlternativa) {
  GeneracionAvanzada = 1;
  MostrarCambios = 0;
  int s = SoloEn(mat, g1, p1, a1, {0, 12, 24});
  Potencia = 1;
  EXPECT_EQ(ColocaAvanzada(s, -1), 1);
  EXPECT_EQ(NumAlternativas, 3);
  EXPECT_NE(Sesiones[s].Posicion, -1);
  EXPECT_LE(Alternativas[0].Puntuacion, Alternativas[1].Puntuacion);
  EXPECT_EQ(ComprobarOcupacion(), "");

  // Alto in the browser stops the run and places nothing.
  DescolocarSesiones(s);
  MostrarCambios = 1;
  EnganchesGeneracion.MostrarAlternativas = [](int) { return 3; };
  EXPECT_EQ(ColocaAvanzada(s, -1), 0);
  EXPECT_EQ(EstadoGeneracion, GEN_PARADA);
  EXPECT_EQ(Sesiones[s].Posicion, -1);
  // A chosen alternative is applied.
  EstadoGeneracion = GEN_EN_MARCHA;
  EnganchesGeneracion.MostrarAlternativas = [](int) { return -2; };
  EXPECT_EQ(ColocaAvanzada(s, -1), 1);
  EXPECT_EQ(Sesiones[s].Posicion, Alternativas[2].Movimientos[0].PosicionNueva);
}

TEST_F(Desplazamiento, SinAlternativasQuedanGenerarYSalir) {
  GeneracionAvanzada = 1;
  int estorbo = SoloEn(len, g1, p2, a2, {0});
  Poner(estorbo, 0);
  Sesiones[estorbo].Marcas |= SES_FIJA;
  int s = SoloEn(mat, g1, p1, a1, {0});
  MostrarBotonesEnMarcha();
  EXPECT_EQ(ColocaAvanzada(s, -1), 0);
  EXPECT_TRUE(PanelGeneracion.BGenerar);
  EXPECT_TRUE(PanelGeneracion.BSalir);
  EXPECT_FALSE(PanelGeneracion.BParar);
}
