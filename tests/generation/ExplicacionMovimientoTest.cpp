/*
 * Checks the explanation built when a session or a free text is to be put at a position.
 * ExplicarMovimiento fills a TExplicacion with lines, raises the impossible and warning counters,
 * and records the planned moves in ListaCambios, while the session itself stays where it was.
 * Before each test the fixture sets both counters to zero and every displaced-list entry to -1.
 * The limits on line count and line length, and the placeholder filling of RellenarFormato, are
 * checked on their own.
 */
#include "generation/ExplicacionMovimiento.h"

#include "generation/ColegioPrueba.h"
#include "generation/Modos.h"
#include "generation/Valoracion.h"

namespace {

class Explicacion : public ColegioPrueba {
 protected:
  TExplicacion e;
  int32_t imposible = 0, avisos = 0;
  int32_t desplazadas[20];
  void SetUp() override {
    ColegioPrueba::SetUp();
    std::fill(std::begin(desplazadas), std::end(desplazadas), -1);
    LimpiarCambios(1);
  }
};

TEST_F(Explicacion, LineasLimitadasYFormatoSeguro) {
  TExplicacion x;
  // 101 lines of 150 characters each: only 100 lines are kept, and each is cut to 99 characters.
  for (int i = 0; i < 101; ++i) AnadirLineaExplicacion(x, std::string(150, 'a'));
  EXPECT_EQ(x.Lineas.size(), 100u);
  EXPECT_EQ(x.Lineas[0].size(), 99u);
  // Each %s, %d and %1.1f takes the next argument in order; %x is left as written, and the last
  // %s, with no argument left, becomes empty.
  EXPECT_EQ(RellenarFormato("a %s b %d c %1.1f %x %s", {"1", "2", "3.5"}), "a 1 b 2 c 3.5 %x ");
}

TEST_F(Explicacion, SinNadaQuePonerOSesionYaColocada) {
  // Session -1 and no free text: nothing to place, so a single line, and the impossible flag is
  // set both in the counter and in the explanation.
  ExplicarMovimiento(e, -1, nullptr, 0, imposible, avisos, desplazadas);
  EXPECT_EQ(e.Lineas, std::vector<std::string>{"Sesi\xF3n desconocida."});
  EXPECT_EQ(imposible, 1);
  EXPECT_EQ(e.MovimientoImposible, 1);

  Colegio();
  GenerarSinDialogo("PonerTodas", 0);
  TExplicacion otra;
  int32_t imp = 0, av = 0;
  // After a full run, session 0 already has a position, so the move is refused and no change is
  // recorded.
  ExplicarMovimiento(otra, 0, nullptr, 0, imp, av, desplazadas);
  EXPECT_EQ(otra.Lineas, std::vector<std::string>{"Sesi\xF3n ya colocada."});
  EXPECT_EQ(imp, 1);
  EXPECT_EQ(ListaCambios().NumMovimientos, 0);
}

TEST_F(Explicacion, PonerEncimaDeOtraSesionLaDesplaza) {
  Colegio();
  GenerarSinDialogo("PonerTodas", 0);
  // A one-hour ring of group 1A taken out, to be put where another ring of 1A stands.
  int32_t s = -1, otra = -1;
  // s is a one-session ring (Siguiente is itself) of group 0, with no connection and of the unit
  // UnidadSesion returns.
  for (int32_t i = 0; i <= UltimaSesion && s < 0; ++i)
    if (Sesiones[i].Grupo == 0 && Sesiones[i].Unidad == UnidadSesion() && Sesiones[i].Conexion == NO_USADO &&
        Sesiones[i].Siguiente == i)
      s = i;
  ASSERT_GE(s, 0);
  // otra is a placed ring of the same group from another line; its position becomes the target.
  for (int32_t i = 0; i <= UltimaSesion && otra < 0; ++i)
    if (i != s && Sesiones[i].Grupo == 0 && Sesiones[i].Posicion >= 0 && Sesiones[i].Siguiente == i &&
        Sesiones[i].Conexion == NO_USADO && Sesiones[i].Linea != Sesiones[s].Linea)
      otra = i;
  ASSERT_GE(otra, 0);
  const int32_t destino = Sesiones[otra].Posicion;
  // s is taken out first, so the first recorded move goes from -1 to destino.
  DescolocarSesiones(s);
  ExplicarMovimiento(e, s, nullptr, destino, imposible, avisos, desplazadas);
  ASSERT_GE(e.Lineas.size(), 3u);
  EXPECT_EQ(e.Lineas[0].rfind("Para poner ", 0), 0u);
  EXPECT_NE(e.Lineas[0].find(" -> "), std::string::npos);
  EXPECT_EQ(imposible, 0);
  EXPECT_EQ(avisos, 1);
  bool necesario = false, listada = false;
  for (const std::string& l : e.Lineas) {
    necesario = necesario || l == "Es necesario desplazar: ";
    listada = listada || l.rfind(" - ", 0) == 0;
  }
  EXPECT_TRUE(necesario);
  EXPECT_TRUE(listada);
  const TAlternativa& c = ListaCambios();
  // The move itself, then every ring in the way (the group's, and maybe the teacher's or
  // the room's) taken out from where it stands.
  ASSERT_GE(c.NumMovimientos, 2);
  EXPECT_EQ(c.Movimientos[0].PosicionNueva, destino);
  EXPECT_EQ(c.Movimientos[0].PosicionAnterior, -1);
  bool laOtra = false;
  for (int i = 1; i < c.NumMovimientos; ++i) {
    EXPECT_EQ(c.Movimientos[i].PosicionNueva, -1);
    EXPECT_EQ(c.Movimientos[i].PosicionAnterior, destino);
    laOtra = laOtra || c.Movimientos[i].Sesion == otra;
  }
  EXPECT_TRUE(laOtra);
  EXPECT_EQ(Sesiones[s].Posicion, -1);  // nothing was moved
}

TEST_F(Explicacion, UnTextoLibreEncimaDeOtroDelMismoGrupoSeAnuncia) {
  Colegio();
  TextosLibres[0].Casilla = 14;  // Tuesday, hour 3
  TextosLibres[0].Grupo = 1;
  TextosLibres[0].Prof = TextosLibres[0].Aula = NO_USADO;
  TTextoLibre nuevo = TextosLibres[0];
  nuevo.Casilla = 0;
  // The new text goes to casilla 14, where a text of the same group stands, so that text is
  // announced for removal as a warning, not as an impossibility.
  ExplicarMovimiento(e, -1, &nuevo, 14, imposible, avisos, desplazadas);
  ASSERT_EQ(e.Lineas.size(), 1u);
  EXPECT_EQ(e.Lineas[0], "Se eliminar\xE1 un texto del prof:  grupo: 1B y aula: . dia: 2 hora: 2.0");
  EXPECT_EQ(avisos, 1);
  EXPECT_EQ(imposible, 0);
  ASSERT_EQ(ListaCambios().NumMovimientos, 1);
  EXPECT_EQ(ListaCambios().Movimientos[0].Sesion, SESION_TEXTO_LIBRE);
  EXPECT_EQ(ListaCambios().Movimientos[0].PosicionAnterior, 14);
}

}  // namespace
