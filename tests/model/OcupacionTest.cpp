// Rings placed into and removed from the occupancy of groups, teachers and rooms.
#include "model/Ocupacion.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "model/ModeloPrueba.h"
#include "model/IndiceAnillos.h"
#include "model/Modelo.h"

namespace {

class Anillos : public ModeloPrueba {
 protected:
  void SetUp() override {
    ModeloPrueba::SetUp();
    for (int i = 0; i < 10; i++) {
      Grupos[i].Numero = Profesores[i].Numero = Aulas[i].Numero = i;
      LineasAsig[i].Numero = i;
    }
    NumGrupos = NumProfesores = NumAulas = NumLineasAsig = 10;
    siguiente_ = 0;
  }

  // A new unit of one hour (2 slots) standing alone in its ring.
  int Unidad(int linea, int grupo, int prof, int aula, int orden = 0) {
    const int s = siguiente_++;
    TSesion& u = Sesiones[s];
    u.Linea = linea;
    u.Grupo = grupo;
    u.Prof = prof;
    u.Aula = aula;
    u.OrdenUnidad = static_cast<int16_t>(orden);
    u.Unidad = 2;
    u.Posicion = -1;
    u.Siguiente = s;
    UltimaSesion = s;
    return s;
  }
  static void Enlazar(const std::vector<int>& miembros) {
    for (size_t i = 0; i < miembros.size(); i++) Sesiones[miembros[i]].Siguiente = miembros[(i + 1) % miembros.size()];
  }
  // A session of n one-hour units of one line, linked into a ring.
  int Sesion(int linea, int grupo, int prof, int aula, int n) {
    std::vector<int> m;
    for (int k = 0; k < n; k++) m.push_back(Unidad(linea, grupo, prof, aula, k));
    Enlazar(m);
    return m[0];
  }

  int siguiente_ = 0;
};

}  // namespace

TEST_F(Anillos, SesionDeDosUnidadesOcupaSusCasillas) {
  const int s = Sesion(0, 1, 2, 3, 2);
  ColocarSesiones(s + 1, 4);  // any member places the ring
  EXPECT_EQ(Sesiones[s].Posicion, 4);
  EXPECT_EQ(Sesiones[s + 1].Posicion, 6);
  for (int t : {4, 5}) EXPECT_EQ(OcupacionGrupo(1)[t], s);
  for (int t : {6, 7}) EXPECT_EQ(OcupacionProfesor(2)[t], s + 1);
  EXPECT_EQ(OcupacionAula(3)[7], s + 1);
  EXPECT_EQ(OcupacionGrupo(1)[8], -1);
  EXPECT_EQ(SolucionModificada, 1);
  EXPECT_EQ(ComprobarOcupacion(), "");

  Sesiones[s].Marcas = SES_FIJA;
  Sesiones[s + 1].Marcas = SES_FIJA;
  EXPECT_EQ(DescolocarSesiones(s + 1), 6);  // first placed member met from s + 1
  EXPECT_EQ(Sesiones[s].Posicion, -1);
  EXPECT_EQ(Sesiones[s].Marcas, 0);
  for (int t = 0; t < CASILLAS_SEMANA; t++) ASSERT_EQ(OcupacionGrupo(1)[t], -1);
  EXPECT_EQ(DescolocarSesiones(s), -1);  // nothing placed any more
  EXPECT_EQ(ComprobarOcupacion(), "");
}

TEST_F(Anillos, UnidadQueSaleDelDiaNoSeColoca) {
  const int s = Sesion(0, 1, 2, 3, 2);
  ColocarSesiones(s, 10);  // the second unit would stand on slots 12-13: the next day
  EXPECT_EQ(Sesiones[s].Posicion, -1);
  EXPECT_EQ(Sesiones[s + 1].Posicion, -1);
  EXPECT_EQ(OcupacionGrupo(1)[10], -1);
  EXPECT_EQ(OcupacionGrupo(1)[12], -1);
  EXPECT_EQ(ComprobarOcupacion(), "");
  // Outside the used week, at either end.
  const int t = Sesion(1, 4, 5, 6, 1);
  for (int posicion : {-1, 60, 279, 5000}) {
    ColocarSesiones(t, posicion);
    EXPECT_EQ(Sesiones[t].Posicion, -1) << posicion;
  }
  ColocarSesiones(t, 58);  // the last hour of the week fits
  EXPECT_EQ(Sesiones[t].Posicion, 58);
  EXPECT_EQ(ComprobarOcupacion(), "");
}

TEST_F(Anillos, ChoqueDelPrimeroODeOtroMiembroNoDejaNadaColocado) {
  const int otra = Sesion(5, 5, 2, NO_USADO, 1);
  ColocarSesiones(otra, 6);
  ASSERT_EQ(Sesiones[otra].Posicion, 6);

  const int s = Sesion(0, 1, 2, 3, 2);  // the teacher is taken at 6: the first member collides
  ColocarSesiones(s, 6);
  EXPECT_EQ(Sesiones[s].Posicion, -1);
  EXPECT_EQ(Sesiones[s + 1].Posicion, -1);
  EXPECT_EQ(OcupacionProfesor(2)[6], otra);
  EXPECT_EQ(ComprobarOcupacion(), "");

  ColocarSesiones(s, 4);  // only the second member collides (slots 6-7)
  EXPECT_EQ(Sesiones[s].Posicion, -1);
  EXPECT_EQ(Sesiones[s + 1].Posicion, -1);
  EXPECT_EQ(OcupacionGrupo(1)[4], -1);
  EXPECT_EQ(OcupacionProfesor(2)[4], -1);
  EXPECT_EQ(OcupacionProfesor(2)[6], otra);
  EXPECT_EQ(ComprobarOcupacion(), "");
}

TEST_F(Anillos, CapasDeAula) {
  std::memset(Aulas[3].Cuadro, '3', CASILLAS_SEMANA);
  int r[4];
  for (int i = 0; i < 4; i++) r[i] = Sesion(i, i, i, 3, 1);
  for (int i = 0; i < 4; i++) ColocarSesiones(r[i], 2);
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(Sesiones[r[i]].Posicion, 2);
    EXPECT_EQ(OcupacionAula(3)[i * CASILLAS_SEMANA + 2], r[i]);
  }
  EXPECT_EQ(Sesiones[r[3]].Posicion, -1);  // a fourth ring does not fit
  EXPECT_EQ(ComprobarOcupacion(), "");

  DescolocarSesiones(r[0]);  // the higher layers move down
  EXPECT_EQ(OcupacionAula(3)[2], r[1]);
  EXPECT_EQ(OcupacionAula(3)[CASILLAS_SEMANA + 2], r[2]);
  EXPECT_EQ(OcupacionAula(3)[2 * CASILLAS_SEMANA + 2], -1);
  EXPECT_EQ(ComprobarOcupacion(), "");

  std::memset(Aulas[4].Cuadro + 20, 'z', 2);  // 'z': capacity 0
  const int z = Sesion(5, 5, 5, 4, 1);
  ColocarSesiones(z, 20);
  EXPECT_EQ(Sesiones[z].Posicion, -1);
}

TEST_F(Anillos, ConexionDeVariasLineasYMiembroVacio) {
  // Two lines at the same time (one column block) with an empty column cell in the ring.
  const int a = Unidad(0, 1, 1, 1), b = Unidad(1, 2, 2, 2), vacio = Unidad(NO_USADO, 0, 0, 0);
  Sesiones[b].Desfase = 1;  // the second block stands one unit later
  Enlazar({vacio, b, a});
  EXPECT_EQ(SesionInicialAnillo(vacio), a);
  ColocarSesiones(b, 14);
  EXPECT_EQ(Sesiones[a].Posicion, 14);
  EXPECT_EQ(Sesiones[b].Posicion, 16);
  EXPECT_EQ(Sesiones[vacio].Posicion, -1);
  EXPECT_EQ(OcupacionGrupo(0)[14], -1);  // the empty member takes no cell
  EXPECT_EQ(ComprobarOcupacion(), "");
  EXPECT_EQ(MismoAnillo(a, b), 1);
  EXPECT_EQ(MismoAnillo(a, vacio), 1);
}

TEST_F(Anillos, PreguntasDeAnillo) {
  const int uno = Unidad(0, 1, 1, 1);
  const int s = Sesion(1, 2, 2, 2, 3);
  EXPECT_EQ(MismoAnillo(uno, uno), 1);
  EXPECT_EQ(MismoAnillo(uno, s), 0);
  EXPECT_EQ(MismoAnillo(s, s + 2), 1);
  EXPECT_EQ(MismoAnillo(-1, s), 0);
  EXPECT_EQ(SesionInicialAnillo(s + 2), s);
  EXPECT_EQ(SesionRealAnillo(s), s + 2);
  const int v = Unidad(NO_USADO, 0, 0, 0), w = Unidad(NO_USADO, 0, 0, 0);
  Enlazar({v, w});
  EXPECT_EQ(SesionInicialAnillo(w), w);
  EXPECT_EQ(SesionRealAnillo(w), w);
}

TEST_F(Anillos, MismasLineasYMismasSesionesCelda) {
  const int a = Sesion(0, 1, 2, 3, 1), b = Sesion(0, 1, 2, 3, 1), c = Sesion(1, 1, 2, 3, 1);
  ColocarSesiones(a, 0);
  ColocarSesiones(b, 2);
  ColocarSesiones(c, 4);
  EXPECT_EQ(MismasLineas(a, b, 0, 2), 1);
  EXPECT_EQ(MismasLineas(a, c, 0, 4), 0);
  EXPECT_EQ(MismasLineas(a, b, 30, 32), 1);  // nothing at p nor at q
  EXPECT_EQ(MismasLineas(a, b, 0, 32), 0);
  EXPECT_EQ(MismasSesionesCelda(a, b, 0, 2, Profesores, 2), 1);
  Sesiones[b].AulaReal = 4;
  EXPECT_EQ(MismasSesionesCelda(a, b, 0, 2, Profesores, 2), 0);
  EXPECT_EQ(MismasSesionesCeldaSinAula(a, b, 0, 2, Profesores, 2), 1);
  EXPECT_EQ(MismasSesionesCelda(a, b, 0, 2, Profesores, 7), 1);  // neither involves teacher 7
  EXPECT_EQ(MismasSesionesCelda(a, b, -1, 2, Profesores, 2), 0);
}

TEST_F(Anillos, IndiceFueraDeRangoSeRechazaSinCambios) {
  const int s = Sesion(0, 1, 2, 3, 1);
  TSesion copia = Sesiones[s];
  EXPECT_EQ(ColocarSesion(&copia, UltimaSesion + 1, 0, true), 0);
  EXPECT_EQ(copia.Posicion, -1);
  ColocarSesiones(-1, 0);
  ColocarSesiones(MaxSesiones, 0);
  EXPECT_EQ(DescolocarSesiones(MaxSesiones), -1);
  EXPECT_EQ(ComprobarOcupacion(), "");
}

TEST_F(Anillos, AnilloRotoNoCuelga) {
  const int a = Unidad(0, 1, 1, 1), b = Unidad(1, 2, 2, 2), c = Unidad(2, 3, 3, 3);
  Sesiones[a].Siguiente = b;
  Sesiones[b].Siguiente = c;
  Sesiones[c].Siguiente = b;  // never back at a
  ColocarSesiones(a, 0);
  DescolocarSesiones(a);
  Sesiones[c].Siguiente = 50000;  // outside the array
  ColocarSesiones(a, 0);
  EXPECT_EQ(Sesiones[c].Posicion, 0);
  DescolocarSesiones(a);
  EXPECT_EQ(ComprobarOcupacion(), "");
}

TEST_F(Anillos, ColocarDeNuevoDejaElSitioAnterior) {
  const int s = Sesion(0, 1, 2, 3, 2);
  ColocarSesiones(s, 0);
  Sesiones[s].Marcas = Sesiones[s + 1].Marcas = SES_FIJA;
  ColocarSesiones(s, 24);
  EXPECT_EQ(Sesiones[s].Posicion, 24);
  EXPECT_EQ(OcupacionGrupo(1)[0], -1);
  EXPECT_EQ(Sesiones[s].Marcas, SES_FIJA);
  EXPECT_EQ(ComprobarOcupacion(), "");
}

TEST_F(Anillos, QuitarLimpiaAunqueSeHayaReasignado) {
  const int s = Sesion(0, 1, 2, 3, 1);
  ColocarSesiones(s, 0);
  Sesiones[s].GrupoReal = 4;  // reassigned by hand after the placing
  Sesiones[s].AulaReal = 5;
  DescolocarSesiones(s);
  EXPECT_EQ(OcupacionGrupo(1)[0], -1);
  EXPECT_EQ(OcupacionAula(3)[0], -1);
  EXPECT_EQ(ComprobarOcupacion(), "");
}

TEST_F(Anillos, AplicarAlternativa) {
  const int a = Sesion(0, 1, 1, 1, 1), b = Sesion(1, 2, 2, 2, 1);
  ColocarSesiones(a, 0);
  TAlternativa& alt = Alternativas[3];
  alt = TAlternativa{};
  alt.Movimientos[0] = {a, 8, 0};
  alt.Movimientos[1] = {b, 0, -1};
  alt.Movimientos[2] = {SESION_TEXTO_LIBRE, -1, 4};  // a free text: passed over
  alt.NumMovimientos = 3;
  AplicarAlternativa(3);
  EXPECT_EQ(Sesiones[a].Posicion, 8);
  EXPECT_EQ(Sesiones[b].Posicion, 0);
  EXPECT_EQ(ComprobarOcupacion(), "");
  AplicarAlternativa(-1);
  AplicarAlternativa(MAX_ALTERNATIVAS + 2);
}

TEST_F(Anillos, ComprobarOcupacionVeLasDiferencias) {
  const int s = Sesion(0, 1, 2, 3, 1);
  ColocarSesiones(s, 0);
  OcupacionProfesor(2)[0] = -1;
  EXPECT_NE(ComprobarOcupacion().find("profesor 2"), std::string::npos);
  OcupacionProfesor(2)[0] = s;
  OcupacionGrupo(7)[3] = s;
  EXPECT_NE(ComprobarOcupacion().find("grupo 7"), std::string::npos);
  OcupacionGrupo(7)[3] = -1;
  OcupacionAula(3)[CASILLAS_SEMANA * 2 + 9] = s;  // a layer over a free one
  EXPECT_NE(ComprobarOcupacion().find("aula 3"), std::string::npos);
  OcupacionAula(3)[CASILLAS_SEMANA * 2 + 9] = -1;
  EXPECT_EQ(ComprobarOcupacion(), "");
}

// Any order of placing and removing keeps the grids equal to the positions.
TEST_F(Anillos, CualquierOrdenDejaLaOcupacionCoherente) {
  MediasHoras = 1;  // units of one slot, so that odd positions occur too
  std::mt19937 azar(12345);
  for (int i = 0; i < 10; i++) std::memset(Aulas[i].Cuadro, static_cast<char>('1' + i % 3), CASILLAS_SEMANA);
  Aulas[9].Cuadro[7] = 'z';
  std::vector<int> anillos;
  for (int r = 0; r < 40; r++) {
    const int n = 1 + static_cast<int>(azar() % 3);
    std::vector<int> m;
    for (int k = 0; k < n; k++) {
      const int u = Unidad(r % 10, static_cast<int>(azar() % 6), static_cast<int>(azar() % 6),
                           azar() % 4 == 0 ? NO_USADO : static_cast<int>(azar() % 10), k);
      Sesiones[u].Unidad = static_cast<uint8_t>(1 + azar() % 2);
      if (azar() % 5 == 0) Sesiones[u].Prof = INDETERMINADO, Sesiones[u].ProfElegido = static_cast<int>(azar() % 6);
      m.push_back(u);
    }
    Enlazar(m);
    anillos.push_back(m[0]);
  }
  int colocados = 0, rechazados = 0;
  for (int paso = 0; paso < 400; paso++) {
    const int r = anillos[azar() % anillos.size()];
    if (azar() % 3 == 0) {
      DescolocarSesiones(r);
    } else {
      ColocarSesiones(r, static_cast<int>(azar() % 64) - 2);
      (Sesiones[SesionInicialAnillo(r)].Posicion >= 0 ? colocados : rechazados)++;
    }
    if (paso % 20 == 0) {
      ASSERT_EQ(ComprobarOcupacion(), "") << "paso " << paso;
    }
  }
  ASSERT_EQ(ComprobarOcupacion(), "");
  EXPECT_GT(colocados, 50);
  EXPECT_GT(rechazados, 50);
  for (int r : anillos) DescolocarSesiones(r);
  for (int e = 0; e < 10; e++)
    for (int t = 0; t < CASILLAS_SEMANA * CAPAS_AULA; t++) ASSERT_EQ(OcupacionAula(e)[t], -1);
}

// While a run keeps the rings, every question gets the answer of the walk: rings of one, a
// session of units, connection blocks whose members tie for the initial member (the answer
// then depends on where the walk starts), empty cells, and damaged links; and a ring removed
// member by member leaves the grids as the whole-week scan does.
TEST_F(Anillos, LoQueGuardaLaEjecucionRespondeComoLosRecorridos) {
  std::mt19937 azar(777);
  for (int i = 0; i < 10; i++) std::memset(Aulas[i].Cuadro, static_cast<char>('1' + i % 3), CASILLAS_SEMANA);
  std::vector<int> anillos;
  for (int r = 0; r < 30; r++) {
    const int n = 1 + static_cast<int>(azar() % 5);
    std::vector<int> m;
    for (int k = 0; k < n; k++) {
      const bool vacio = r % 4 == 3 && k == n - 1;
      const int u = Unidad(vacio ? NO_USADO : r % 10, static_cast<int>(azar() % 6), static_cast<int>(azar() % 6),
                           static_cast<int>(azar() % 10), r % 2 == 0 ? 0 : k);  // even rings: a block, all tied
      m.push_back(u);
    }
    Enlazar(m);
    anillos.push_back(m[azar() % m.size()]);
  }
  const int a = Unidad(0, 1, 1, 1), b = Unidad(1, 2, 2, 2), c = Unidad(2, 3, 3, 3);
  Sesiones[a].Siguiente = b;  // a walk that never comes back to a
  Sesiones[b].Siguiente = c;
  Sesiones[c].Siguiente = b;

  auto respuestas = [] {
    std::vector<int> r;
    for (int x = -1; x <= UltimaSesion + 1; x++) {
      r.push_back(SesionInicialAnillo(x < 0 ? 0 : x));
      for (int y = -1; y <= UltimaSesion + 1; y++) r.push_back(MismoAnillo(x, y));
    }
    return r;
  };
  const std::vector<int> recorridos = respuestas();
  ActivarIndiceAnillos(true);
  EXPECT_EQ(respuestas(), recorridos);
  // A relinked stack is answered anew once it is said to have changed.
  Enlazar({anillos[0], anillos[1]});
  InvalidarIndiceAnillos();
  const std::vector<int> nuevas = respuestas();
  ActivarIndiceAnillos(false);
  EXPECT_EQ(nuevas, respuestas());
  EXPECT_NE(nuevas, recorridos);

  // The same placings and removals with and without the index leave the same grids.
  auto estado = [] {
    std::vector<int32_t> e;
    for (int i = 0; i < 10; i++) {
      e.insert(e.end(), OcupacionGrupo(i), OcupacionGrupo(i) + CASILLAS_SEMANA);
      e.insert(e.end(), OcupacionProfesor(i), OcupacionProfesor(i) + CASILLAS_SEMANA);
      e.insert(e.end(), OcupacionAula(i), OcupacionAula(i) + CASILLAS_SEMANA * CAPAS_AULA);
    }
    for (int s = 0; s <= UltimaSesion; s++) e.push_back(Sesiones[s].Posicion);
    return e;
  };
  auto recorrer = [&](bool conIndice) {
    ActivarIndiceAnillos(conIndice);
    std::mt19937 pasos(99);
    std::vector<std::vector<int32_t>> estados;
    for (int paso = 0; paso < 300; paso++) {
      const int r = anillos[pasos() % anillos.size()];
      if (pasos() % 3 == 0) DescolocarSesiones(r);
      else ColocarSesiones(r, static_cast<int>(pasos() % 60));
      estados.push_back(estado());
      // The kept count of unplaced sessions from any session on, across words of 64.
      for (int desde : {0, 1, 63, 64, 65, UltimaSesion / 2, UltimaSesion, UltimaSesion + 1}) {
        int recorrido = 0;
        for (int x = desde; x <= UltimaSesion; x++) recorrido += LineaReal(Sesiones[x]) && Sesiones[x].Posicion == -1;
        EXPECT_EQ(NoColocadasDesde(desde), conIndice ? recorrido : -1) << "paso " << paso << " desde " << desde;
      }
    }
    EXPECT_EQ(ComprobarOcupacion(), "");
    for (int r : anillos) DescolocarSesiones(r);
    estados.push_back(estado());
    ActivarIndiceAnillos(false);
    return estados;
  };
  EXPECT_TRUE(recorrer(false) == recorrer(true));
}
