// Whole runs of every mode on a small school: a full timetable placed and written to the
// backup, the same seed giving the same timetable, stop and skip ending a run with the
// grids in step, a per-ring time limit with a clock driven by hand, and the drivers that
// work on an existing timetable.
#include <vector>

#include "generation/ColegioPrueba.h"
#include "generation/Busqueda.h"
#include "generation/ComprobacionAula.h"
#include "generation/Desplazamiento.h"
#include "generation/Modos.h"
#include "model/Regenerar.h"
#include "shell/ArchivoDatos.h"
#include <algorithm>

namespace {

std::vector<int32_t> Posiciones() {
  std::vector<int32_t> p;
  for (int32_t i = 0; i <= UltimaSesion; ++i) p.push_back(Sesiones[i].Posicion);
  return p;
}

}  // namespace

class Modos : public ColegioPrueba {
 protected:
  // A ring that has nowhere to go: its teacher comes only on Monday at the first hour, when
  // its group is away.
  void Imposible() {
    Asignatura("FIS");
    int t = Profesor("P6");
    for (int c = 2; c < CASILLAS_SEMANA; ++c) Profesores[t].Cuadro[c] = 'z';
    Grupos[2].Cuadro[0] = Grupos[2].Cuadro[1] = 'z';
    Linea("FIS", "2A", "P6", "A3", "1");
  }
  // A ring every position of which is refused only once it is evaluated: its teacher may
  // not teach a single hour a day.
  void Lento() {
    Asignatura("FIS");
    int t = Profesor("P6");
    Profesores[t].MAXHDIA = 0;
    Linea("FIS", "2A", "P6", "A3", "1");
  }
};

TEST_F(Modos, PonerTodasColocaElHorarioEnteroYEscribeElRespaldo) {
  Colegio();
  GenerarSinDialogo("PonerTodas", 0);
  EXPECT_GT(Reales(), 30);
  EXPECT_EQ(NoColocadas(), 0);
  EXPECT_EQ(ComprobarOcupacion(), "");
  EXPECT_TRUE(PanelGeneracion.Terminada);
  EXPECT_EQ(PanelGeneracion.labSinColSes, "0");
  EXPECT_TRUE(PanelGeneracion.BSalir);
  EXPECT_FALSE(PanelGeneracion.BGenerar);
  EXPECT_NE(respaldo.find("RESPALDO.DAT"), std::string::npos);
  EXPECT_EQ(SolucionEnMemoria, 1);
  // The connected optional subjects stand at the same times.
  for (int32_t i = 0; i <= UltimaSesion; ++i) {
    const TSesion& s = Sesiones[i];
    if (s.Conexion != 1 || s.Linea == NO_USADO) continue;
    int32_t p = s.Siguiente;
    while (p != i) {
      if (Sesiones[p].Linea != NO_USADO) {
        EXPECT_EQ(Sesiones[p].Posicion, s.Posicion);
      }
      p = Sesiones[p].Siguiente;
    }
  }
}

TEST_F(Modos, LaMismaSemillaDaElMismoHorario) {
  Colegio();
  SembrarAzarCon(11);
  GenerarSinDialogo("PonerTodas", 0);
  const std::vector<int32_t> primera = Posiciones();
  const std::vector<uint8_t> archivo = RecontarTextosYVolcarModelo();
  SembrarAzarCon(11);
  GenerarSinDialogo("PonerTodas", 0);
  EXPECT_EQ(Posiciones(), primera);
  EXPECT_TRUE(RecontarTextosYVolcarModelo() == archivo);  // the data set file, byte for byte
  SembrarAzarCon(12);
  GenerarSinDialogo("PonerTodas", 0);
  EXPECT_EQ(NoColocadas(), 0);
}

TEST_F(Modos, PararTerminaElRecorridoConLasRejillasAlDiaYGenerarLoReanuda) {
  Colegio();
  int bombeos = 0;
  InstalarBombeo([&] {
    if (++bombeos == 40) BPararClick();
  });
  IniciarModo("PonerTodas");
  CrearEjecucion();
  BGenerarClick();
  EXPECT_EQ(EstadoGeneracion, GEN_PARADA);
  EXPECT_EQ(ParadaUsuario, 1);
  EXPECT_FALSE(PanelGeneracion.Terminada);
  EXPECT_TRUE(PanelGeneracion.BGenerar);
  EXPECT_GT(NoColocadas(), 0);
  EXPECT_EQ(ComprobarOcupacion(), "");
  Timer1Timer();  // no automatic restart after Parar
  EXPECT_FALSE(PanelGeneracion.Terminada);

  BGenerarClick();  // the run goes on where it stopped
  EXPECT_TRUE(PanelGeneracion.Terminada);
  EXPECT_EQ(NoColocadas(), 0);
  EXPECT_EQ(ComprobarOcupacion(), "");
}

// A stop seen while a position is evaluated places nothing more: the ring in hand stays
// unplaced, as the panel counted it, whatever moment of the walk Parar falls on.
TEST_F(Modos, PararNoColocaElAnilloEnCursoYElPanelCuentaLoQueQueda) {
  Colegio();
  for (int parada : {1, 2, 3, 5, 8, 13, 21, 40}) {
    SolucionModificada = 0;  // the last stop's timetable is not to be saved
    IniciarModo("PonerTodas");
    CrearEjecucion();
    int bombeos = 0;
    InstalarBombeo([&] {
      if (++bombeos == parada) BPararClick();
    });
    BGenerarClick();
    ASSERT_EQ(EstadoGeneracion, GEN_PARADA) << parada;
    EXPECT_EQ(Sesiones[UltimaSesionTratada].Posicion, -1) << parada;
    EXPECT_EQ(PanelGeneracion.labSinColSes, std::to_string(NoColocadas())) << parada;
    EXPECT_EQ(ComprobarOcupacion(), "") << parada;
    InstalarBombeo(nullptr);
  }
}

TEST_F(Modos, ElLimiteDeTiempoPorSesionSaltaLaSesionYSigue) {
  Colegio();
  Lento();
  double ahora = 0;
  InstalarFuenteTiempo([&] { return ahora; });
  InstalarBombeo([&] { ahora += 1.0; });  // every evaluated position takes a second
  TiempoMaxSesion = 1;
  Potencia = 3;
  IniciarModo("PonerTodas");
  CrearEjecucion();
  BGenerarClick();
  EXPECT_TRUE(PanelGeneracion.Terminada);  // skipped, not stopped
  EXPECT_EQ(NoColocadas(), 1);
  EXPECT_EQ(ComprobarOcupacion(), "");
}

// After a ring fails, every restart of the timer tries that ring again, however often it
// fails, until Saltar Sesión or the time limit per ring gives it up; the walk then goes on.
TEST_F(Modos, UnFalloSeReintentaTrasCadaPausaHastaQueSeSalta) {
  for (const bool porTiempo : {false, true}) {
    SCOPED_TRACE(porTiempo ? "time limit" : "Saltar Sesion");
    ColegioPrueba::SetUp();
    Colegio();
    Lento();
    double ahora = 0;
    bool saltar = false;
    InstalarFuenteTiempo([&] { return ahora; });
    InstalarBombeo([&] {
      if (!saltar) return;
      if (porTiempo) ahora += 61;  // this position takes longer than the minute allowed
      else BSigSesClick();
    });
    int fallos = 0;
    EnganchesGeneracion.Sonido = [&](const std::string& f) { fallos += f == "nopuedo.wav"; };
    TiempoParada = 10;
    TiempoMaxSesion = 1;
    IniciarModo("PonerTodas");
    CrearEjecucion();
    ahora = 100;
    BGenerarClick();
    ASSERT_EQ(EstadoGeneracion, GEN_PARADA);
    EXPECT_NE(InstanteFallo, 0);
    EXPECT_NE(PanelGeneracion.labTextoGen.find("NO PUEDO COLOCAR"), std::string::npos);
    const int32_t fallida = SesionGuardada;
    ahora += 5;
    Timer1Timer();  // the pause has not passed
    EXPECT_EQ(fallos, 1);
    for (int i = 1; i <= REINTENTOS_ANILLO + 3; ++i) {
      ahora += 11;
      Timer1Timer();
      EXPECT_EQ(fallos, 1 + i);
      EXPECT_EQ(SesionGuardada, fallida);
      EXPECT_FALSE(PanelGeneracion.Terminada);
    }
    saltar = true;
    ahora += 11;
    Timer1Timer();
    EXPECT_EQ(fallos, 1 + REINTENTOS_ANILLO + 3);  // given up, not failed again
    EXPECT_TRUE(PanelGeneracion.Terminada);
    EXPECT_EQ(NoColocadas(), 1);
    EXPECT_EQ(PanelGeneracion.labSinColSes, "1");
    EXPECT_EQ(ComprobarOcupacion(), "");
    ColegioPrueba::TearDown();
  }
}

// Without a dialog (tests, the benchmark) a ring is given up after the restarts allowed.
TEST_F(Modos, SinDialogoUnAnilloSeDejaTrasLosReintentosDados) {
  Colegio();
  Imposible();
  int fallos = 0;
  EnganchesGeneracion.Sonido = [&](const std::string& f) { fallos += f == "nopuedo.wav"; };
  GenerarSinDialogo("PonerTodas", 3);
  EXPECT_EQ(fallos, 4);  // the first attempt and three restarts
  EXPECT_TRUE(PanelGeneracion.Terminada);
  EXPECT_EQ(NoColocadas(), 1);
  EXPECT_EQ(ComprobarOcupacion(), "");
}

// The counters of the run dialog: the whole stack, and the sessions truly left unplaced when
// a ring fails in the walk and when the review walks a timetable that is almost whole.
TEST_F(Modos, LosContadoresDelPanelCuentanLasSesionesDeVerdad) {
  Colegio();
  Imposible();
  double ahora = 0;
  InstalarFuenteTiempo([&] { return ahora; });
  IniciarModo("PonerTodas");
  CrearEjecucion();
  ahora = 100;
  BGenerarClick();
  ASSERT_EQ(EstadoGeneracion, GEN_PARADA);
  const int32_t fallida = UltimaSesionTratada;
  EXPECT_EQ(PanelGeneracion.labTotSes, std::to_string(Reales()));
  EXPECT_EQ(PanelGeneracion.labSinColSes, std::to_string(NoColocadas()));
  GenerarSinDialogo("PonerTodas", 0);
  ASSERT_EQ(NoColocadas(), 1);
  FaseRepaso = 1;
  MostrarProgreso(fallida);
  FaseRepaso = 0;
  EXPECT_EQ(PanelGeneracion.labSinColSes, "1");
}

TEST_F(Modos, PonerNoColocadasColocaLoQueSeQuitoYRespetaLasFijas) {
  Colegio();
  GenerarSinDialogo("PonerTodas", 0);
  ASSERT_EQ(NoColocadas(), 0);
  // Take out two rings; fix the second.
  int32_t a = -1, b = -1;
  for (int32_t i = UltimaSesion; i >= 0 && b < 0; --i)
    if (Sesiones[i].Linea != NO_USADO && Sesiones[i].Conexion == NO_USADO && Sesiones[i].Siguiente == i) {
      if (a < 0) a = i;
      else b = i;
    }
  ASSERT_GE(b, 0);
  DescolocarSesiones(a);
  DescolocarSesiones(b);
  Sesiones[b].Marcas |= SES_FIJA;
  // The driver itself (a fresh start would first regenerate the sessions).
  IniciarModo("PonerNoColocadas");
  CrearEjecucion();
  MostrarBotonesEnMarcha();
  SesionCursor = UltimaSesion;
  EjecutarPonerNoColocadas();
  EXPECT_NE(Sesiones[a].Posicion, -1);
  EXPECT_EQ(Sesiones[b].Posicion, -1);
  EXPECT_EQ(NoColocadas(), 1);
  EXPECT_EQ(ComprobarOcupacion(), "");
  EXPECT_NE(PanelGeneracion.labTextoGen.find("F I N"), std::string::npos);
}

TEST_F(Modos, LasSesionesEditadasYDesplazadas) {
  Colegio();
  GenerarSinDialogo("PonerTodas", 0);
  // No session edited.
  SesionCopiada = -1;
  GenerarSinDialogo("PonerEditada", 0);
  ASSERT_FALSE(PeticionesHechas().empty());
  EXPECT_NE(PeticionesHechas().back().texto.find("No hay sesi"), std::string::npos);
  // Every session of the line placed: it says so.
  int32_t s = -1;
  for (int32_t i = 0; i <= UltimaSesion && s < 0; ++i)
    if (Sesiones[i].Linea != NO_USADO && Sesiones[i].Conexion == NO_USADO && Sesiones[i].Siguiente == i) s = i;
  SesionCopiada = s;
  GenerarSinDialogo("PonerEditada", 0);
  EXPECT_NE(PeticionesHechas().back().texto.find("ya est"), std::string::npos);
  // Taken out, it is placed again.
  DescolocarSesiones(s);
  GenerarSinDialogo("PonerEditada", 0);
  EXPECT_NE(Sesiones[s].Posicion, -1);
  // "PonerDesplazadas": an empty list does nothing; a listed session is placed.
  DescolocarSesiones(s);
  SesionesDesplazadas[0] = -1;
  GenerarSinDialogo("PonerDesplazadas", 0);
  EXPECT_EQ(Sesiones[s].Posicion, -1);
  EXPECT_FALSE(PanelGeneracion.Terminada);
  SesionesDesplazadas[0] = s;
  SesionesDesplazadas[1] = -1;
  GenerarSinDialogo("PonerDesplazadas", 0);
  EXPECT_NE(Sesiones[s].Posicion, -1);
  EXPECT_EQ(ComprobarOcupacion(), "");
}

TEST_F(Modos, MoverUnaSesionLaLlevaAOtroSitioOLaDejaDondeEstaba) {
  Colegio();
  GenerarSinDialogo("PonerTodas", 0);
  int32_t s = -1;
  for (int32_t i = 0; i <= UltimaSesion && s < 0; ++i)
    if (Sesiones[i].Linea != NO_USADO && Sesiones[i].Conexion == NO_USADO && Sesiones[i].Siguiente == i) s = i;
  // The session asked for is moved, fixed as it is: the run's own search never moves a fixed
  // session, but this mode names it.
  const int32_t antes = Sesiones[s].Posicion;
  Sesiones[s].Marcas |= SES_FIJA;
  SesionCopiada = s;
  LimpiarDialogos();
  GenerarSinDialogo("MoverEditada", 0);
  EXPECT_TRUE(PeticionesHechas().empty());
  EXPECT_TRUE(PanelGeneracion.Terminada);
  EXPECT_NE(Sesiones[s].Posicion, -1);
  EXPECT_NE(Sesiones[s].Posicion, antes);
  EXPECT_EQ(ComprobarOcupacion(), "");

  // Nowhere else to go: every other hour of its group is prohibited.
  const int32_t aqui = Sesiones[s].Posicion;
  const int32_t g = Sesiones[s].Grupo;
  const int32_t linea = Sesiones[s].Linea;
  for (int c = 0; c < CASILLAS_SEMANA; ++c)
    if (c != aqui && c != aqui + 1) Grupos[g].Cuadro[c] = 'z';
  // The grids changed: the stack is rebuilt (as entering the solution window would) and the
  // session found again.
  ASSERT_EQ(Regenerar(), 1);
  s = -1;
  for (int32_t i = 0; i <= UltimaSesion && s < 0; ++i)
    if (Sesiones[i].Linea == linea && Sesiones[i].Posicion == aqui) s = i;
  ASSERT_GE(s, 0);
  SesionCopiada = s;
  const int32_t aula = Sesiones[s].AulaElegida;
  GenerarSinDialogo("MoverEditada", 0);
  EXPECT_EQ(Sesiones[s].Posicion, aqui);
  EXPECT_EQ(Sesiones[s].AulaElegida, aula);
  EXPECT_EQ(ParadaUsuario, 1);  // a one-session mode never restarts by itself
  EXPECT_NE(PanelGeneracion.labTextoGen.find("NO PUEDO MOVER"), std::string::npos);
  EXPECT_EQ(ComprobarOcupacion(), "");
}

TEST_F(Modos, MoverMarcadasMueveSoloLasMarcadas) {
  Colegio();
  GenerarSinDialogo("PonerTodas", 0);
  std::vector<int32_t> antes = Posiciones();
  int32_t s = -1;
  for (int32_t i = 0; i <= UltimaSesion && s < 0; ++i)
    if (Sesiones[i].Linea != NO_USADO && Sesiones[i].Conexion == NO_USADO && Sesiones[i].Siguiente == i) s = i;
  Sesiones[s].Marcas |= SES_MARCADA;
  Potencia = 1;
  GenerarSinDialogo("MoverMarcadas", 0);
  std::vector<int32_t> despues = Posiciones();
  EXPECT_NE(despues[s], antes[s]);
  int cambiadas = 0;
  for (size_t i = 0; i < antes.size(); ++i) cambiadas += antes[i] != despues[i];
  EXPECT_EQ(cambiadas, 1);
  EXPECT_EQ(ComprobarOcupacion(), "");
}

// A ring is moved exactly when it is marked: one the timetable holds unplaced, marked (a
// regeneration keeps the marks of the sessions it puts back unplaced), is placed, maybe where
// an equal ring of its line stood, which then makes way for it; one marked and fixed is
// moved too. The grids stay in step.
TEST_F(Modos, MoverMarcadasMueveTodaSesionMarcadaAunqueNoEsteColocada) {
  Colegio();
  GenerarSinDialogo("PonerTodas", 0);
  std::vector<int32_t> sueltas;
  for (int32_t i = 0; i <= UltimaSesion && sueltas.size() < 2; ++i)
    if (Sesiones[i].Linea != NO_USADO && Sesiones[i].Conexion == NO_USADO && Sesiones[i].Siguiente == i)
      sueltas.push_back(i);
  ASSERT_EQ(sueltas.size(), 2u);
  const int32_t fuera = sueltas[0], fija = sueltas[1];
  DescolocarSesiones(fuera);
  Sesiones[fuera].Marcas = SES_MARCADA;
  const int32_t antes = Sesiones[fija].Posicion;
  Sesiones[fija].Marcas = SES_MARCADA | SES_FIJA;
  Potencia = 1;
  GenerarSinDialogo("MoverMarcadas", 0);
  EXPECT_TRUE(PanelGeneracion.Terminada);
  EXPECT_EQ(UltimaSesionTratada, fuera);  // the last ring of the walk down
  EXPECT_NE(Sesiones[fuera].Posicion, -1);
  EXPECT_NE(Sesiones[fija].Posicion, antes);
  EXPECT_LE(NoColocadas(), 1);
  EXPECT_EQ(ComprobarOcupacion(), "");
}

TEST_F(Modos, UnProfesorAbiertoSeEligeDeSuLineaDeProfesoresYSirveParaTodasSusSesiones) {
  Colegio();
  const int rel = Asignatura("REL");
  Linea("REL", "2A", "*", "A3", "1111");
  TLineaAsigProf& lp = LineasAsigProf[0];
  lp.Numero = 0;
  lp.IdxAsig = rel;
  PonerCadena(lp.ASIG, "REL");
  PonerCadena(lp.NIVEL, "ESO");
  PonerCadena(lp.CURSO, "2");
  for (int j = 0; j < MAX_PROF_LINEA; ++j) lp.IdxProf[j] = NO_USADO;
  PonerCadena(lp.PR1, "P4");
  PonerCadena(lp.PR2, "P5");
  lp.IdxProf[0] = 3;
  lp.IdxProf[1] = 4;
  lp.NGR1 = 1;  // the line's one group goes to P4; P5 has none to spare
  lp.NGR2 = 0;
  NumLineasAsigProf = 1;
  GenerarSinDialogo("PonerTodas", 0);
  EXPECT_EQ(NoColocadas(), 0);
  EXPECT_EQ(ComprobarOcupacion(), "");
  int32_t elegido = -1, sesiones = 0;
  for (int32_t i = 0; i <= UltimaSesion; ++i) {
    const TSesion& s = Sesiones[i];
    if (s.Asig != rel) continue;
    ++sesiones;
    EXPECT_EQ(s.Prof, INDETERMINADO);
    if (elegido < 0) elegido = s.ProfElegido;
    EXPECT_EQ(s.ProfElegido, elegido);
    EXPECT_EQ(OcupacionProfesor(elegido)[s.Posicion], i);
  }
  EXPECT_EQ(sesiones, 4);
  EXPECT_EQ(elegido, 3);  // the first teacher of the line with a group to spare
}

TEST_F(Modos, LosRepasosSoloSiQuedaSinColocarComoMuchoUnaDecimaParte) {
  Colegio();
  GenerarSinDialogo("PonerTodas", 0);
  ASSERT_EQ(NoColocadas(), 0);
  const int32_t limite = UltimaSesion / 10;
  // Fixed rings taken out stay out during the reviews; count them up to the limit and past it.
  auto quitarFijas = [&](int32_t cuantas) {
    for (int32_t i = UltimaSesion; i >= 0 && NoColocadas() < cuantas; --i) {
      const TSesion& s = Sesiones[i];
      if (s.Linea == NO_USADO || s.Conexion != NO_USADO || s.Posicion == -1 || s.Siguiente != i) continue;
      DescolocarSesiones(i);
      Sesiones[i].Marcas |= SES_FIJA;
    }
    ASSERT_EQ(NoColocadas(), cuantas);
  };
  CrearEjecucion();
  quitarFijas(limite);
  MostrarBotonesEnEspera();
  RepasarGeneracion();
  EXPECT_TRUE(PanelGeneracion.BParar);  // the reviews ran
  EXPECT_FALSE(PanelGeneracion.BGenerar);
  EXPECT_EQ(FaseRepaso, 0);
  EXPECT_EQ(ModoGeneracion, TModoGeneracion::PonerTodas);
  EXPECT_EQ(NoColocadas(), limite);
  EXPECT_EQ(ComprobarOcupacion(), "");

  quitarFijas(limite + 1);
  MostrarBotonesEnEspera();
  RepasarGeneracion();
  EXPECT_TRUE(PanelGeneracion.BGenerar);  // no review
}

TEST_F(Modos, LasAulasCandidatasGuardadasDuranteLaEjecucionSonLasMismas) {
  Colegio();
  Linea("ING", "2A", "P5", "A*", "11");
  GenerarSinDialogo("PonerTodas", 0);
  ASSERT_EQ(NoColocadas(), 0);
  int comparadas = 0;
  for (int32_t s = 0; s <= UltimaSesion; ++s) {
    if (Sesiones[s].Aula != INDETERMINADO) continue;
    for (int32_t pos = 0; pos < 60; pos += 2) {
      int32_t sin[MAX_AULAS_CANDIDATAS], con[MAX_AULAS_CANDIDATAS];
      ActivarCacheAulas(false);
      const int32_t a = AulasCandidatas(s, pos, 2, sin);
      ActivarCacheAulas(true);
      const int32_t b = AulasCandidatas(s, pos, 2, con);
      const int32_t c = AulasCandidatas(s, pos, 2, con);  // from what was kept
      ActivarCacheAulas(false);
      EXPECT_EQ(a, b);
      EXPECT_EQ(b, c);
      EXPECT_TRUE(std::equal(sin, sin + MAX_AULAS_CANDIDATAS, con));
      ++comparadas;
    }
  }
  EXPECT_GT(comparadas, 0);
}

TEST_F(Modos, UnaConexionFlexibleSeColocaEntera) {
  Colegio();
  for (const char* a : {"OPC", "OPD"}) Asignatura(a);
  const int lineas[] = {Linea("OPC", "2A", "P1", "A3", "11"), Linea("OPD", "1A", "P3", "A1", "11")};
  int nivel = 1;
  for (int l : lineas) {
    LineasAsig[l].NCONFLEX = 3;
    LineasAsig[l].NIVELCON = static_cast<int16_t>(nivel++);
    PonerCadena(LineasAsig[l].SESICON, "11");
  }
  GenerarSinDialogo("PonerTodas", 0);
  EXPECT_EQ(NoColocadas(), 0);
  EXPECT_EQ(ComprobarOcupacion(), "");
  int flexibles = 0;
  for (int32_t i = 0; i <= UltimaSesion; ++i) flexibles += Sesiones[i].ConexionFlex == 3 && Sesiones[i].Linea != NO_USADO;
  EXPECT_EQ(flexibles, 4);
  // Every column placed: no other distribution can be made, and nothing moves.
  for (int32_t i = 0; i <= UltimaSesion; ++i)
    if (Sesiones[i].ConexionFlex == 3) {
      ModoGeneracion = TModoGeneracion::PonerTodas;
      EXPECT_EQ(CambiarDistribucion(i), 0);
      break;
    }
  EXPECT_EQ(NoColocadas(), 0);
  EXPECT_EQ(ComprobarOcupacion(), "");
}
