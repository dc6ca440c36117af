// Valuation of a small complete timetable worked out by hand, and the bookkeeping of the
// alternatives: duplicates, scores and their order.
#include "generation/EscuelaPrueba.h"
#include "generation/EstadoGeneracion.h"
#include "generation/Valoracion.h"
#include "model/Busquedas.h"
#include "model/Palabras.h"

namespace {

class Valoracion : public EscuelaPrueba {
 protected:
  void SetUp() override {
    EscuelaPrueba::SetUp();
    LimpiarCambios(0);
    // One day of six hours: MAT of 1A with P1 in A1 at hours 0 and 3 leaves the teacher,
    // the group and the room a gap of two hours (slots 2 to 5).
    NumDias = 1;
    mat = Asignatura("MAT", 5);
    g1 = Grupo("1A");
    p1 = Profesor("P1");
    a1 = Aula("A1");
    linea = Linea(mat, g1, p1, a1);
    s1 = Sesion(linea);
    s2 = Sesion(linea);
    Poner(s1, 0);
    Poner(s2, 6);
    Rejilla(Profesores[p1].Cuadro, 6, 8, 'p');    // P1 would rather not teach hour 3
    Rejilla(LineasAsig[linea].Cuadro, 0, 2, 'x');  // the line is prohibited at hour 0
    PesoHuecos = 10;
    PesoProhib = 5;
    PesoPrefer = 2;
  }
  void Arbol(TNodoBusqueda* t, std::initializer_list<TMovimiento> movimientos) {
    for (int i = 0; i < NODOS_POR_TABLA; ++i) t[i] = {-1, -1, -1, nullptr};
    int i = 0;
    for (const TMovimiento& m : movimientos) t[i++] = {m.Sesion, m.PosicionAnterior, m.PosicionNueva, nullptr};
  }
  int mat, g1, p1, a1, linea, s1, s2;
};

TEST_F(Valoracion, FigurasDeUnHorarioCompleto) {
  TNodoBusqueda raiz[NODOS_POR_TABLA];
  Arbol(raiz, {{s2, 6, -1}});
  RegistrarAlternativa(raiz);
  ASSERT_EQ(NumAlternativas, 1);
  const TAlternativa& a = Alternativas[0];
  EXPECT_EQ(a.NumMovimientos, 1);
  EXPECT_EQ(a.Movimientos[0].Sesion, s2);
  EXPECT_EQ(a.Movimientos[0].PosicionNueva, 6);
  EXPECT_EQ(a.Movimientos[0].PosicionAnterior, -1);
  EXPECT_FLOAT_EQ(a.Huecos, 6);   // two hours for the teacher, the group and the room
  EXPECT_FLOAT_EQ(a.CeldasX, 1);  // the line's 'x' under the first session
  EXPECT_FLOAT_EQ(a.CeldasP, 2);  // that 'x' again, and the teacher's 'p'
  EXPECT_FLOAT_EQ(a.FaltasCodigo, 0);
  EXPECT_FLOAT_EQ(a.ProfesSinMinimo, 0);
  EXPECT_FLOAT_EQ(a.Puntuacion, 10 * 6 + 5 * 1 + 2 * 2);

  EvaluarSolucion();  // teachers only
  const TAlternativa& actual = Alternativas[ALTERNATIVA_SOLUCION];
  EXPECT_FLOAT_EQ(actual.Huecos, 2);
  EXPECT_FLOAT_EQ(actual.CeldasX, 0);
  EXPECT_FLOAT_EQ(actual.CeldasP, 1);
  EXPECT_FLOAT_EQ(actual.Puntuacion, 22);
  EXPECT_EQ(actual.NumMovimientos, 0);
}

TEST_F(Valoracion, UnHuecoDeMediaHoraNoCuenta) {
  PesoHuecos = 1;
  PesoProhib = PesoPrefer = 0;
  for (int c = 0; c < 12; ++c) OcupacionProfesor(p1)[c] = -1;
  OcupacionProfesor(p1)[0] = s1;
  OcupacionProfesor(p1)[2] = s2;  // one free half hour between them
  EvaluarSolucion();
  EXPECT_FLOAT_EQ(Alternativas[ALTERNATIVA_SOLUCION].Huecos, 0);
}

TEST_F(Valoracion, ConPesosCeroSoloCuentanCodigosYMinimos) {
  PesoHuecos = PesoProhib = PesoPrefer = 0;
  TAlternativa a{};
  a.Huecos = 9;
  a.CeldasX = 3;
  a.CeldasP = 4;
  a.FaltasCodigo = 2;
  a.ProfesSinMinimo = 1;
  EXPECT_FLOAT_EQ(PuntuarAlternativa(a), 100 * 2 + 1000 * 1);
}

TEST_F(Valoracion, LasMismasJugadasSoloSeRegistranUnaVez) {
  TNodoBusqueda raiz[NODOS_POR_TABLA], hijos[NODOS_POR_TABLA];
  Arbol(raiz, {{s2, 6, -1}});
  Arbol(hijos, {{s1, 2, 0}});
  raiz[0].Hijos = hijos;
  PanelGeneracion.labCombEncontradas = "0";
  RegistrarAlternativa(raiz);
  EXPECT_EQ(PanelGeneracion.labCombEncontradas, "1");  // the run dialog counts what is found
  RegistrarAlternativa(raiz);
  EXPECT_EQ(NumAlternativas, 1);
  EXPECT_EQ(PanelGeneracion.labCombEncontradas, "1");
  EXPECT_EQ(Alternativas[0].NumMovimientos, 2);
  EXPECT_EQ(Alternativas[0].Movimientos[1].Sesion, s1);  // parents before children
  // The same moves in another order are another alternative.
  TNodoBusqueda otra[NODOS_POR_TABLA];
  Arbol(otra, {{s1, 2, 0}, {s2, 6, -1}});
  RegistrarAlternativa(otra);
  EXPECT_EQ(NumAlternativas, 2);
  EXPECT_EQ(PanelGeneracion.labCombEncontradas, "2");
  // Only the moves are compared, as far as the new list goes: the first moves of a recorded
  // alternative are that alternative again; a recorded alternative and a further move are not.
  raiz[0].Hijos = nullptr;
  RegistrarAlternativa(raiz);
  EXPECT_EQ(NumAlternativas, 2);
  TNodoBusqueda mas[NODOS_POR_TABLA];
  Arbol(mas, {{s1, 2, 0}, {s2, 6, -1}, {s1, 0, 4}});
  RegistrarAlternativa(mas);
  ASSERT_EQ(NumAlternativas, 3);
  EXPECT_EQ(Alternativas[2].NumMovimientos, 3);
  LimpiarCambios(1);
  EXPECT_EQ(NumAlternativas, 0);
  EXPECT_EQ(ListaCambios().NumMovimientos, 0);
  EXPECT_EQ(Alternativas[0].NumMovimientos, 2);  // mode 1 leaves the alternatives' records
  LimpiarCambios(0);
  EXPECT_EQ(Alternativas[0].NumMovimientos, 0);
  EXPECT_EQ(Alternativas[0].Movimientos[0].Sesion, -1);
}

TEST_F(Valoracion, LasAlternativasSeOrdenanPorPuntuacion) {
  float puntos[] = {7, 3, 5};
  for (int i = 0; i < 3; ++i) {
    Alternativas[i].Puntuacion = puntos[i];
    Alternativas[i].NumMovimientos = i + 1;
  }
  OrdenarShell(3, CompararAlternativas, IntercambiarAlternativas);
  EXPECT_FLOAT_EQ(Alternativas[0].Puntuacion, 3);
  EXPECT_FLOAT_EQ(Alternativas[1].Puntuacion, 5);
  EXPECT_FLOAT_EQ(Alternativas[2].Puntuacion, 7);
  EXPECT_EQ(Alternativas[0].NumMovimientos, 2);  // whole records move
}

}  // namespace

namespace {

TEST_F(Valoracion, FilasDeLasJugadasDeUnaAlternativa) {
  TNodoBusqueda raiz[NODOS_POR_TABLA];
  Arbol(raiz, {{s2, 6, -1}, {s1, -1, 0}});
  RegistrarAlternativa(raiz);
  std::vector<FilaMovimiento> filas = FilasMovimientos(0);
  ASSERT_EQ(filas.size(), 2u);
  EXPECT_EQ(filas[0][0], "  1");
  EXPECT_EQ(filas[0][1], "MAT");
  EXPECT_EQ(filas[0][2], "1A");
  EXPECT_EQ(filas[0][3], "P1");
  EXPECT_EQ(filas[0][4], "A1");
  EXPECT_EQ(filas[0][5], "1.0");
  EXPECT_EQ(filas[0][8], "");  // it was not placed
  EXPECT_EQ(filas[0][9], std::string(NombresDias[0]) + "(4.0)");
  EXPECT_EQ(filas[1][8], std::string(NombresDias[0]) + "(1.0)");
  EXPECT_EQ(filas[1][9], "");  // taken out
}

}  // namespace

namespace {

// Five days of six hours; MAT of 1A twice a week.
class DeficitAlternancia : public EscuelaPrueba {
 protected:
  void SetUp() override {
    EscuelaPrueba::SetUp();
    LimpiarCambios(0);
    NumDias = 5;
    HorasDia = 6;
    const int mat = Asignatura("MAT");
    const int g = Grupo("1A");
    const int t = Profesor("P1");
    const int r = Aula("A1");
    linea = Linea(mat, g, t, r);
    LineasAuxVacias();
    LineasAux[linea].SesionesAsigGrupo = 2;
    s1 = Sesion(linea);
    s2 = Sesion(linea);
    PesoAlter = 1;
  }
  int linea, s1, s2;
};

// Wednesday and Friday keep a day between (the rule answers 3 for each session); Tuesday
// breaks it (0 for each).
TEST_F(DeficitAlternancia, SesionesAlternasRestanYContiguasSuman) {
  struct Caso {
    int dia2;
    float deficit;
  } casos[] = {{2, -2}, {4, -2}, {1, 4}};
  for (const Caso& c : casos) {
    SetUp();
    Poner(s1, 0);
    Poner(s2, c.dia2 * 12);
    EvaluarSolucion();
    EXPECT_FLOAT_EQ(Alternativas[ALTERNATIVA_SOLUCION].DeficitAlternancia, c.deficit) << "day " << c.dia2;
    EXPECT_FLOAT_EQ(Alternativas[ALTERNATIVA_SOLUCION].Puntuacion, c.deficit) << "day " << c.dia2;
  }
}

// Every placed session adds 2 less its alternation result, so one with no alternation to keep
// (result 3) takes one off.
TEST_F(DeficitAlternancia, SinRestriccionRestaUno) {
  LineasAux[linea].SesionesAsigGrupo = 1;  // once a week: no alternation to keep
  Poner(s1, 0);
  EvaluarSolucion();
  EXPECT_FLOAT_EQ(Alternativas[ALTERNATIVA_SOLUCION].DeficitAlternancia, -1);
  EXPECT_FLOAT_EQ(Alternativas[ALTERNATIVA_SOLUCION].Puntuacion, -1);
  EXPECT_EQ(DeficitAlternanciaSesion(s1), -1);
}

}  // namespace
