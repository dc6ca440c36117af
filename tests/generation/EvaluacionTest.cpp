// The evaluation of a position on hand-made timetables: a position that fits, one that
// needs a named ring to make way, and one refused for each reason.
#include <tuple>
#include <vector>

#include "generation/EscuelaPrueba.h"
#include "generation/ComprobacionAula.h"
#include "generation/Evaluacion.h"
#include "generation/Incidencias.h"
#include "model/CodigosPref.h"
#include "model/Preparacion.h"

namespace {

class Evaluacion : public EscuelaPrueba {
 protected:
  void SetUp() override {
    EscuelaPrueba::SetUp();
    mat = Asignatura("MAT", 5);
    len = Asignatura("LEN", 5);
    g1 = Grupo("1A");
    g2 = Grupo("1B");
    p1 = Profesor("P1");
    p2 = Profesor("P2");
    a1 = Aula("A1");
    a2 = Aula("A2");
    ASSERT_EQ(ReservarArraysPreparacion(), 1);
  }
  void TearDown() override {
    LiberarArraysPreparacion();
    EscuelaPrueba::TearDown();
  }
  int32_t Evaluar(int s, int pos, int8_t R = 0) { return EvaluarPosicion(s, pos, 0, 0, 0, R, lista); }

  int mat, len, g1, g2, p1, p2, a1, a2;
  int32_t lista[MAX_DESPLAZADAS];
};

TEST_F(Evaluacion, UnaPosicionLibreCabeSinDesplazar) {
  int s = Sesion(Linea(mat, g1, p1, a1));
  EXPECT_EQ(Evaluar(s, 4), 0);
  EXPECT_EQ(CuentaDesplazadas(lista), 0);
  EXPECT_EQ(Evaluar(s, -1), EVALUACION_IMPOSIBLE);
  // Beyond the used week there are no cells to judge (nor to read).
  EXPECT_EQ(Evaluar(s, NumDias * HorasDia * 2), EVALUACION_IMPOSIBLE);
  EXPECT_EQ(Evaluar(s, 279), EVALUACION_IMPOSIBLE);
  EXPECT_EQ(Evaluar(s, -7), EVALUACION_IMPOSIBLE);
}

TEST_F(Evaluacion, ElProfesorOcupadoPideDesplazarEseAnillo) {
  int otra = Sesion(Linea(len, g2, p1, a2), 2);  // a two-hour session of P1 in 1B
  Poner(otra, 2);
  int s = Sesion(Linea(mat, g1, p1, a1));
  EXPECT_EQ(Evaluar(s, 4), 1);
  EXPECT_EQ(lista[0], otra);  // the ring's head, listed once for both half hours
  EXPECT_EQ(lista[1], -1);
}

TEST_F(Evaluacion, ElAulaYElGrupoOcupadosSeListanAmbos) {
  int delAula = Sesion(Linea(len, g2, p2, a1));
  int delGrupo = Sesion(Linea(len, g1, p2, a2));
  Poner(delAula, 0);
  Poner(delGrupo, 12);
  int s = Sesion(Linea(mat, g1, p1, a1));
  EXPECT_EQ(Evaluar(s, 0), 1);
  EXPECT_EQ(lista[0], delAula);
  EXPECT_EQ(Evaluar(s, 12), 1);
  EXPECT_EQ(lista[0], delGrupo);
}

TEST_F(Evaluacion, UnaSesionFijaEnElCaminoLaHaceImposible) {
  int fija = Sesion(Linea(len, g2, p1, a2));
  Poner(fija, 4);
  Sesiones[fija].Marcas = SES_FIJA;
  int s = Sesion(Linea(mat, g1, p1, a1));
  EXPECT_EQ(ComprobarColisiones(s, 4, lista, 0), COLISION_BLOQUEADA);
  EXPECT_EQ(Evaluar(s, 4), EVALUACION_IMPOSIBLE);
  Sesiones[fija].Marcas = SES_EN_BUSQUEDA;  // held by the search in progress
  EXPECT_EQ(Evaluar(s, 4), EVALUACION_IMPOSIBLE);
}

TEST_F(Evaluacion, FueraDelDiaOCruzandoUnCorte) {
  int s = Sesion(Linea(mat, g1, p1, a1), 2);
  for (int i = 0; i < MAX_DESPLAZADAS; ++i) lista[i] = -1;
  EXPECT_EQ(ComprobarColisiones(s, 10, lista, 0), COLISION_FUERA_DE_TRAMO);  // runs past the day
  EXPECT_EQ(ComprobarColisiones(s, 8, lista, 0), 0);
  Corte1 = 3;  // a break at slot 6: [0, 6) and [6, 12) can hold two hours
  EXPECT_EQ(ComprobarColisiones(s, 4, lista, 0), COLISION_FUERA_DE_TRAMO);
  EXPECT_EQ(Evaluar(s, 4), EVALUACION_IMPOSIBLE);
  EXPECT_EQ(Evaluar(s, 6), 0);
  Corte1 = 0;
  Corte2 = 4;  // breaks not standing first: the rule is off
  EXPECT_EQ(Evaluar(s, 6), 0);
}

TEST_F(Evaluacion, UnaSesionLargaCruzaLosCortesCuandoNingunTramoLaContiene) {
  Corte1 = 3;
  Corte2 = 5;
  int s = Sesion(Linea(mat, g1, p1, a1), 6);
  for (int i = 0; i < MAX_DESPLAZADAS; ++i) lista[i] = -1;
  EXPECT_EQ(ComprobarColisiones(s, 0, lista, 0), 0);
  int dos = Sesion(Linea(len, g2, p2, a2), 2);
  EXPECT_EQ(Evaluar(dos, 4), EVALUACION_IMPOSIBLE);  // crosses slot 6; [6, 10) could hold it
}

TEST_F(Evaluacion, ElMaximoDiarioDelProfesor) {
  Profesores[p1].MAXHDIA = 2;  // four half hours a day
  int a = Sesion(Linea(len, g2, p1, a2));
  int b = Sesion(Linea(len, g2, p1, a2));
  Poner(a, 0);
  Poner(b, 2);
  int s = Sesion(Linea(mat, g1, p1, a1));
  // Both sessions of the day can make way: the position stands with them listed.
  EXPECT_EQ(Evaluar(s, 6), 2);
  Sesiones[a].Marcas = Sesiones[b].Marcas = SES_FIJA;
  EXPECT_EQ(ComprobarColisiones(s, 6, lista, 0), COLISION_MAXIMO_DIARIO);
  EXPECT_EQ(Evaluar(s, 6), EVALUACION_IMPOSIBLE);
  EXPECT_EQ(Evaluar(s, 12), 0);  // another day
}

TEST_F(Evaluacion, DiezAnillosDesplazadosSonImposiblesYNueveNo) {
  MediasHoras = 1;  // units of one half hour
  Profesores[p1].MAXHDIA = 4;
  int l = Linea(len, g2, p1, a2);
  int s = Sesion(Linea(mat, g1, p1, a1));
  int primeras[10];
  for (int k = 0; k < 9; ++k) Poner(primeras[k] = Sesion(l), k);
  EXPECT_EQ(Evaluar(s, 10), 9);
  Poner(primeras[9] = Sesion(l), 9);
  EXPECT_EQ(Evaluar(s, 10), EVALUACION_IMPOSIBLE);
}

TEST_F(Evaluacion, UnAnilloEquivalenteEnLaMismaCeldaNoSeDesplaza) {
  int l = Linea(mat, g1, p1, a1);
  int ya = Sesion(l);
  int s = Sesion(l);
  Poner(ya, 4);
  EXPECT_EQ(ComprobarColisiones(s, 4, lista, 0), COLISION_EQUIVALENTE);
  EXPECT_EQ(Evaluar(s, 4), EVALUACION_IMPOSIBLE);
  // The same subject of the group elsewhere on that day must make way.
  EXPECT_EQ(Evaluar(s, 8), 1);
  EXPECT_EQ(lista[0], ya);
}

TEST_F(Evaluacion, AnillosEquivalentesEnUnSentido) {
  int l = Linea(mat, g1, p1, a1);
  int uno = Sesion(l);
  int dos = Sesion(l, 2);
  EXPECT_EQ(AnillosEquivalentes(uno, dos), 1);
  EXPECT_EQ(AnillosEquivalentes(dos, uno), 1);  // both units share the line and length
  Sesiones[dos + 1].Unidad = 4;
  EXPECT_EQ(AnillosEquivalentes(dos, uno), 0);
  EXPECT_EQ(AnillosEquivalentes(uno, dos), 1);
  EXPECT_EQ(AnillosEquivalentes(-1, uno), 0);
}

TEST_F(Evaluacion, AulaAbiertaEligeUnaSalaLibreOFalla) {
  int lab1 = Aula("LAB1");
  int lab2 = Aula("LAB2");
  int s = Sesion(Linea(mat, g1, p1, INDETERMINADO, {"LAB*"}));
  int ocupa = Sesion(Linea(len, g2, p2, lab1));
  Poner(ocupa, 4);
  RecorridoEnCurso = 1;
  EXPECT_EQ(Evaluar(s, 4), 0);
  EXPECT_EQ(Sesiones[s].AulaElegida, lab2);
  // With both laboratories taken there is no room left.
  int otra = Sesion(Linea(len, g2, p2, lab2));
  Sesiones[s].AulaElegida = NO_USADO;
  Poner(otra, 6);
  EXPECT_EQ(Evaluar(s, 6), 0);  // LAB1 is free again at 6
  EXPECT_EQ(Sesiones[s].AulaElegida, lab1);
  Sesiones[s].AulaElegida = NO_USADO;
  Poner(Sesion(Linea(len, g2, p2, lab1)), 16);
  Poner(Sesion(Linea(len, g2, p2, lab2)), 16);
  for (int i = 0; i < MAX_DESPLAZADAS; ++i) lista[i] = -1;
  EXPECT_EQ(ComprobarColisiones(s, 16, lista, 0), COLISION_SIN_AULA);
  EXPECT_EQ(Evaluar(s, 16), EVALUACION_IMPOSIBLE);
  EXPECT_EQ(Sesiones[s].AulaElegida, NO_USADO);
}

TEST_F(Evaluacion, ProfesorAbiertoSinElegirDejaUnaIncidenciaPorLinea) {
  int l = Linea(mat, g1, INDETERMINADO, a1);
  int s = Sesion(l);
  for (int i = 0; i < MAX_DESPLAZADAS; ++i) lista[i] = -1;
  EXPECT_EQ(ComprobarColisiones(s, 0, lista, 0), COLISION_SIN_PROFESOR);
  EXPECT_EQ(Evaluar(s, 2), EVALUACION_IMPOSIBLE);
  ASSERT_EQ(Incidencias().size(), 1u);
  EXPECT_EQ(Incidencias()[0].Linea, l);
  EXPECT_EQ(Incidencias()[0].Texto.rfind("Compruebe si el profesor de la asignatura MAT", 0), 0u);
  Sesiones[s].ProfElegido = p2;
  EXPECT_EQ(Evaluar(s, 2), 0);
}

TEST_F(Evaluacion, LasProhibicionesSegunElNivel) {
  int s = Sesion(Linea(mat, g1, p1, a1));
  Rejilla(Profesores[p1].Cuadro, 4, 6, 'x');
  Rejilla(Grupos[g1].Cuadro, 8, 10, 'z');
  Rejilla(Aulas[a1].Cuadro, 12, 14, 'p');
  EXPECT_EQ(Evaluar(s, 4, 1), EVALUACION_IMPOSIBLE);
  EXPECT_EQ(Evaluar(s, 4, 0), EVALUACION_IMPOSIBLE);  // 'x' is above 'p'
  EXPECT_EQ(Evaluar(s, 12, 1), EVALUACION_IMPOSIBLE);
  EXPECT_EQ(Evaluar(s, 12, 0), 0);
  RespetarProhibiciones = 0;  // only absolute prohibitions count
  EXPECT_EQ(Evaluar(s, 4, 1), 0);
  EXPECT_EQ(Evaluar(s, 8, 1), EVALUACION_IMPOSIBLE);
}

TEST_F(Evaluacion, UnRechazoDelSegundoMiembroDejaLaListaDelPrimero) {
  MediasHoras = 1;
  int otra = Sesion(Linea(len, g2, p1, a2));
  Poner(otra, 0);
  int fija = Sesion(Linea(len, g2, p2, a2));
  Poner(fija, 1);
  Sesiones[fija].Marcas = SES_FIJA;
  // A ring of two units: the first meets P1's free session, the second P2's fixed one.
  int s = Sesion(Linea(mat, g1, p1, a1), 2);
  Sesiones[s + 1].Prof = p2;
  EXPECT_EQ(Evaluar(s, 0), EVALUACION_IMPOSIBLE);
  EXPECT_EQ(lista[0], otra);
}

TEST_F(Evaluacion, ResumenDeSesionEnColumnasFijas) {
  MediasHoras = 1;
  int s = Sesion(Linea(mat, g1, p1, a1), 3);
  char texto[60];
  ResumenSesion(s, texto);
  EXPECT_EQ(std::string(texto, 3), "MAT");
  EXPECT_EQ(std::string(texto + 11, 2), "1A");
  EXPECT_EQ(std::string(texto + 22, 2), "P1");
  EXPECT_EQ(std::string(texto + 33, 2), "A1");
  EXPECT_EQ(std::string(texto + 44, 3), "1.5");
  EXPECT_EQ(texto[56], 0);
  EXPECT_EQ(std::strlen(texto), 56u);
}

}  // namespace

namespace {

TEST_F(Evaluacion, LaAlternanciaYElLimiteDelProfesorRechazanLaPosicion) {
  LineasAuxVacias();
  int l = Linea(mat, g1, p1, a1);
  char alt[] = "Alt";
  TextoACodigo(LineasAsig[l].CodigoPref, alt);
  LineasAux[l].SesionesAsigGrupo = 3;  // three a week in five days: Monday, Wednesday, Friday
  int s = Sesion(l);
  EXPECT_EQ(EvaluarPosicion(s, 12, 0, 1, 0, 0, lista), EVALUACION_IMPOSIBLE);  // Tuesday
  EXPECT_EQ(EvaluarPosicion(s, 24, 0, 1, 0, 0, lista), 0);                     // Wednesday
  // A teacher at the daily maximum refuses the day at a teacher level above 0.
  Profesores[p1].MAXHDIA = 1;
  CargaProfesor[p1] = 0;
  Poner(Sesion(Linea(len, g2, p1, a2)), 28);
  Sesiones[UltimaSesion].Marcas = 0;
  NivelProfesorActual = 1;
  EXPECT_EQ(EvaluarPosicion(s, 24, 0, 0, 0, 0, lista), EVALUACION_IMPOSIBLE);
  NivelProfesorActual = 0;
  EXPECT_EQ(EvaluarPosicion(s, 24, 0, 0, 0, 0, lista), 1);  // the collision rule lists the other
}

}  // namespace

namespace {

TEST_F(Evaluacion, LaSalaYaElegidaPorLaLineaSeEncuentraConYSinCacheDeLaEjecucion) {
  const int lab1 = Aula("LAB1");
  const int lab2 = Aula("LAB2");
  // A session of another line, earlier in the stack, with a chosen room: not the line's.
  const int ajena = Sesion(Linea(len, g2, p2, INDETERMINADO, {"LAB*"}));
  const int linea = Linea(mat, g1, p1, INDETERMINADO, {"LAB*"});
  const int primera = Sesion(linea);
  const int segunda = Sesion(linea);
  Sesiones[ajena].AulaElegida = lab1;
  Poner(ajena, 0);
  Sesiones[primera].AulaElegida = lab2;
  Poner(primera, 4);
  for (bool cache : {false, true}) {
    ActivarCacheAulas(cache);
    for (int32_t r = 0; r < NumAulas; ++r) AulaEvaluacion[r].Carga = 7;
    EXPECT_EQ(ElegirAula(segunda), 1);
    EXPECT_EQ(AulaEvaluacion[lab2].Carga, 0) << "cache " << cache;
    EXPECT_EQ(AulaEvaluacion[lab1].Carga, 7) << "cache " << cache;  // loads left alone
  }
  ActivarCacheAulas(false);
}

}  // namespace

namespace {

// Where only a free position matters the evaluation may stop at the first ring in the way, but
// it must find the same free positions and leave the chosen rooms and the incidents as the
// whole evaluation does: rings that meet others, an open-room ring whose room was chosen
// before (a refusal clears it, a listing keeps it), an open-room ring still to choose, and an
// open-teacher ring never chosen.
TEST_F(Evaluacion, SinDesplazarHallaLasMismasPosicionesLibresYDejaLoMismo) {
  MediasHoras = 1;
  Profesores[p1].MAXHDIA = 3;
  const int lab1 = Aula("LAB1");
  const int lab2 = Aula("LAB2");
  Poner(Sesion(Linea(len, g2, p1, a2), 2), 2);
  Poner(Sesion(Linea(len, g1, p2, a1), 2), 13);
  Poner(Sesion(Linea(len, g2, p2, lab1), 2), 24);
  const int fija = Sesion(Linea(len, g2, p2, a2), 2);
  Poner(fija, 30);
  Sesiones[fija].Marcas = Sesiones[fija + 1].Marcas = SES_FIJA;
  const int llano = Sesion(Linea(mat, g1, p1, a1), 2);
  const int elegida = Sesion(Linea(mat, g2, p2, INDETERMINADO, {"LAB*"}), 2);
  const int abierta = Sesion(Linea(mat, g1, p2, INDETERMINADO, {"LAB*"}));
  const int sinProf = Sesion(Linea(mat, g2, INDETERMINADO, a1));
  RecorridoEnCurso = 1;
  auto elegidas = [] {
    std::vector<int32_t> v;
    for (int32_t s = 0; s <= UltimaSesion; ++s) v.push_back(Sesiones[s].AulaElegida);
    return v;
  };
  auto reponer = [](const std::vector<int32_t>& v) {
    for (int32_t q = 0; q <= UltimaSesion; ++q) Sesiones[q].AulaElegida = v[static_cast<size_t>(q)];
  };
  Sesiones[elegida].AulaElegida = Sesiones[elegida + 1].AulaElegida = lab2;
  const auto antes = elegidas();
  for (const int s : {llano, elegida, abierta, sinProf})
    for (int32_t pos = 0; pos < NumDias * HorasDia * 2; ++pos) {
      reponer(antes);
      VaciarIncidencias();
      const int32_t entera = EvaluarPosicion(s, pos, 0, 0, 0, 0, lista);
      const auto trasEntera = elegidas();
      const size_t incidencias = Incidencias().size();
      reponer(antes);
      VaciarIncidencias();
      const int32_t hoja = EvaluarPosicionSinDesplazar(s, pos, 0, 0, 0, 0, lista);
      EXPECT_EQ(hoja == 0, entera == 0) << "ring " << s << " at " << pos;
      EXPECT_EQ(elegidas(), trasEntera) << "ring " << s << " at " << pos;
      EXPECT_EQ(Incidencias().size(), incidencias) << "ring " << s << " at " << pos;
    }

  // A series over the week, one position after another, answers and leaves what the separate
  // evaluations do.
  for (const int s : {llano, elegida, abierta, sinProf}) {
    auto recorrer = [&](bool enSerie) {
      reponer(antes);
      VaciarIncidencias();
      TSerieSinDesplazar serie;
      std::vector<int32_t> respuestas;
      for (int32_t pos = 0; pos < NumDias * HorasDia * 2; ++pos)
        respuestas.push_back(enSerie ? EvaluarPosicionSinDesplazar(s, pos, 0, 0, 0, 0, lista, serie)
                                     : EvaluarPosicionSinDesplazar(s, pos, 0, 0, 0, 0, lista));
      return std::make_tuple(respuestas, elegidas(), Incidencias().size());
    };
    EXPECT_EQ(recorrer(true), recorrer(false)) << "ring " << s;
  }
}

}  // namespace
