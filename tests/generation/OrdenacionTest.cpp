// Difficulty of the lines and the stacking of their sessions into rings.
#include <cstring>

#include "generation/EscuelaPrueba.h"
#include "model/Claves.h"
#include "model/Ordenacion.h"
#include "model/Preparacion.h"
#include "platform/Dialogos.h"

namespace {

// Fixture with one subject, group, teacher and room. SetUp empties the auxiliary line data before
// any line is made. TearDown frees the preparation arrays before the base teardown, so a test that
// reserved them leaves nothing behind for the next one.
class Ordenacion : public EscuelaPrueba {
 protected:
  void SetUp() override {
    EscuelaPrueba::SetUp();
    LineasAuxVacias();
    mat = Asignatura("MAT");
    g1 = Grupo("1A");
    p1 = Profesor("P1");
    a1 = Aula("A1");
  }
  void TearDown() override {
    LiberarArraysPreparacion();
    EscuelaPrueba::TearDown();
  }
  // Builds a line and writes its session codes and connection codes from index 0 onward; slots
  // past the lists keep what LineasAuxVacias left there. The lists must fit the arrays.
  int LineaCon(const char* nhoras, std::initializer_list<char> codigos, std::initializer_list<char> conex = {}) {
    int l = Linea(mat, g1, p1, a1);
    PonerCadena(LineasAsig[l].NHORAS, nhoras);
    int k = 0;
    for (char c : codigos) LineasAux[l].CodigosSesi[k++] = c;
    k = 0;
    for (char c : conex) LineasAux[l].CodigosConex[k++] = c;
    LineasAux[l].LineaProfAsig = NO_USADO;
    return l;
  }
  int mat, g1, p1, a1;
};

TEST_F(Ordenacion, PesoDelRepartoDeSesiones) {
  // Worked value: codes 4 and 2 in a connected group of two give 4 × 5 × 2 + 2/5 = 40.4, and the
  // expected weight is 40.4 × 50 = 2020.
  int l = LineaCon("3", {4, 2}, {'(', 2, 2, ')'});
  float w = static_cast<float>(4 * 5 * 2) + 2.0f / 5.0f;
  EXPECT_FLOAT_EQ(PesoReparto(l), w * 50.0f);  // the group of two sessions counts k = 5
  // A single code 3 gives 3 × 5 × 2 + 1/5 = 30.2, and the expected weight is 30.2 × 10 = 302.
  int media = LineaCon("1\xBD", {3});            // an hour and a half: odd code
  EXPECT_FLOAT_EQ(PesoReparto(media), (static_cast<float>(3 * 5 * 2) + 1.0f / 5.0f) * 10.0f);
  // A line with no hours and no codes weighs nothing.
  EXPECT_FLOAT_EQ(PesoReparto(LineaCon("0", {})), 0.0f);
}

// The sort is ascending, so the easiest line ends last. facil scores 2 × 0.1 + 20.6 = 20.8, just
// above llena's 20, and abierta scores 6 + 0.5 = 6.5. The line whose Numero is NO_USADO comes
// first.
TEST_F(Ordenacion, DificultadYOrdenAscendente) {
  int facil = LineaCon("3", {2, 2, 2});  // 6 half hours in 60 cells: r 0.1, term 0.2
  int llena = LineaCon("20", {});         // 40 in 40: r 1, term 20
  int abierta = LineaCon("6", {});        // 12 in 20: r 0.6, term 6, open teacher 0.5
  LineasAsig[abierta].IdxProf = INDETERMINADO;
  int libre = Linea(mat, g1, p1, a1);
  LineasAsig[libre].Numero = NO_USADO;
  ASSERT_EQ(ReservarArraysPreparacion(), 1);
  int celdas[] = {60, 40, 20, 0};
  // Entry i pairs line i with celdas[i], so facil gets 60 cells, llena 40, abierta 20 and libre 0.
  // This relies on Linea handing out indexes 0 to 3 in creation order.
  for (int i = 0; i < 4; ++i) OrdenLineas[i] = {i, celdas[i], 0.0f};
  OrdenarPorDificultad();
  EXPECT_EQ(OrdenLineas[0].Linea, libre);
  EXPECT_EQ(OrdenLineas[1].Linea, abierta);
  EXPECT_EQ(OrdenLineas[2].Linea, llena);
  EXPECT_EQ(OrdenLineas[3].Linea, facil);
  EXPECT_FLOAT_EQ(OrdenLineas[1].Dificultad, 6.5f);
  EXPECT_FLOAT_EQ(OrdenLineas[2].Dificultad, 20.0f);
  float reparto = static_cast<float>(2 * 5 * 2) + 3.0f / 5.0f;
  EXPECT_FLOAT_EQ(OrdenLineas[3].Dificultad, 2.0f * (6.0f / 60.0f) + reparto);
  EXPECT_EQ(FactorPonderacionGrupo[g1], 1);
}

// Codes 4 and 2 with no connection give three units. The two-hour session is a ring of two units,
// 0 and 1, that point at each other. The one-hour session is unit 2, which points at itself. Once
// stacked, OrdenLineas is released and the solution counts as in memory.
TEST_F(Ordenacion, ApilaHaceUnAnilloPorSesion) {
  int l = LineaCon("3", {4, 2});  // SESI 21: a two-hour session and a one-hour session
  ASSERT_EQ(ReservarArraysPreparacion(), 1);
  OrdenLineas[0] = {l, 60, 0.0f};
  ASSERT_EQ(Apila(), 1);
  EXPECT_EQ(UltimaSesion, 2);
  EXPECT_EQ(OrdenLineas, nullptr);
  EXPECT_EQ(SolucionEnMemoria, 1);
  const TSesion *a = &Sesiones[0], *b = &Sesiones[1], *c = &Sesiones[2];
  EXPECT_EQ(a->Siguiente, 1);
  EXPECT_EQ(b->Siguiente, 0);
  EXPECT_EQ(a->NumUnidades, 2);
  EXPECT_EQ(b->OrdenUnidad, 1);
  // Units of one session share a GrupoUnidades other than NO_USADO; a single-unit session keeps
  // NO_USADO.
  EXPECT_EQ(a->GrupoUnidades, b->GrupoUnidades);
  EXPECT_NE(a->GrupoUnidades, static_cast<int16_t>(NO_USADO));
  EXPECT_EQ(c->Siguiente, 2);
  EXPECT_EQ(c->GrupoUnidades, static_cast<int16_t>(NO_USADO));
  EXPECT_EQ(c->ColumnaConex, 2);  // running count of the line's plain units
  for (const TSesion* s : {a, b, c}) {
    EXPECT_EQ(s->Linea, l);
    EXPECT_EQ(s->Posicion, -1);
    EXPECT_EQ(s->Unidad, 2);
    EXPECT_EQ(s->Prof, p1);
    EXPECT_EQ(s->AulaElegida, NO_USADO);
  }
}

TEST_F(Ordenacion, ApilaRehusaLoQueNoCabe) {
  int l = LineaCon("3", {4, 2});
  ASSERT_EQ(ReservarArraysPreparacion(), 1);
  OrdenLineas[0] = {l, 60, 0.0f};
  // MaxSesiones is put back straight after the call, before any ASSERT can end the test early with
  // the capacity still shrunk.
  int32_t capacidad = MaxSesiones;
  MaxSesiones = 2;  // the estimate says 2, the rings need 3 units
  // Clears earlier messages so the single expected message is the one this call produced.
  LimpiarDialogos();
  EXPECT_EQ(Apila(), 0);
  MaxSesiones = capacidad;
  EXPECT_EQ(UltimaSesion, -1);  // nothing changed
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_NE(PeticionesHechas()[0].texto.find("EN APILA"), std::string::npos);
  LimpiarDialogos();
}

}  // namespace

namespace {

// Stacking with the key resolution and the connection matrices of a real preparation.
class ApilaConexiones : public EscuelaPrueba {
 protected:
  void SetUp() override {
    EscuelaPrueba::SetUp();
    mat = Asignatura("MAT");
    g1 = Grupo("1A");
    g2 = Grupo("1B");
    p1 = Profesor("P1");
    p2 = Profesor("P2");
    a1 = Aula("A1");
  }
  void TearDown() override {
    LiberarArraysPreparacion();
    EscuelaPrueba::TearDown();
  }
  // Builds a line from its SESI and SESICON texts, with three hours and connection number ncon.
  // The flexible connection and the connection level are set to NO_USADO.
  int LineaTextos(int grupo, int prof, const char* sesi, const char* sesicon, int ncon) {
    int l = Linea(mat, grupo, prof, a1);
    TLineaAsig& x = LineasAsig[l];
    PonerCadena(x.SESI, sesi);
    PonerCadena(x.SESICON, sesicon);
    PonerCadena(x.NHORAS, "3");
    x.NCON = static_cast<int16_t>(ncon);
    x.NCONFLEX = x.NIVELCON = static_cast<int16_t>(NO_USADO);
    return l;
  }
  // Resolves the keys first, with ClavesPendientes set so AsignaClav runs, and then reserves the
  // arrays. Lines go into OrdenLineas in the given order, each with 60 cells. The function returns
  // false as soon as either step fails.
  bool Preparar(std::initializer_list<int> orden) {
    ClavesPendientes = 1;
    if (!AsignaClav()) return false;
    if (!ReservarArraysPreparacion()) return false;
    int i = 0;
    for (int l : orden) OrdenLineas[i++] = {l, 60, 0.0f};
    return true;
  }
  int mat, g1, g2, p1, p2, a1;
};

// SESI "21" with SESICON "1": the one-hour session goes into connection 7 and becomes unit 0, a
// one-member ring at row 0 and column 0. The two-hour session becomes the ring of units 1 and 2.
// Afterwards, the code entries that went into the matrix read '*'.
TEST_F(ApilaConexiones, LaSesionConectadaSaleDeLaMatrizYLaOtraEsPropia) {
  int l = LineaTextos(g1, p1, "21", "1", 7);
  ASSERT_TRUE(Preparar({l}));
  ASSERT_EQ(Apila(), 1);
  ASSERT_EQ(UltimaSesion, 2);
  const TSesion& conectada = Sesiones[0];
  EXPECT_EQ(conectada.Linea, l);
  EXPECT_EQ(conectada.Siguiente, 0);
  EXPECT_EQ(conectada.Conexion, 7);
  EXPECT_EQ(conectada.Unidad, 2);
  EXPECT_EQ(conectada.FilaConex, 0);
  EXPECT_EQ(conectada.ColumnaConex, 0);
  EXPECT_EQ(Sesiones[1].Siguiente, 2);  // the two-hour session, a ring of its own
  EXPECT_EQ(Sesiones[2].Siguiente, 1);
  EXPECT_EQ(Sesiones[1].Conexion, static_cast<int16_t>(NO_USADO));
  const TLineaAux* aux = ObtenerLineaAux(l);
  EXPECT_EQ(aux->CodigosSesi[0], 4);
  EXPECT_EQ(aux->CodigosSesi[1], '*');
  EXPECT_EQ(aux->CodigosConex[0], '*');
}

// Two lines share connection 3, and b is ordered first. The matrix is stacked once, when b is
// reached, but its rows follow member order, so a is row 0 and b is row 1.
TEST_F(ApilaConexiones, LaMatrizSeApilaUnaVezConLaPrimeraLinea) {
  int a = LineaTextos(g1, p1, "1", "1", 3);
  int b = LineaTextos(g2, p2, "1", "1", 3);
  ASSERT_TRUE(Preparar({b, a}));
  ASSERT_EQ(Apila(), 1);
  ASSERT_EQ(UltimaSesion, 1);  // one column of two rows; no plain session left
  EXPECT_EQ(Sesiones[0].Linea, a);  // rows in member order
  EXPECT_EQ(Sesiones[1].Linea, b);
  EXPECT_EQ(Sesiones[0].Siguiente, 1);
  EXPECT_EQ(Sesiones[1].Siguiente, 0);
  EXPECT_EQ(Sesiones[1].FilaConex, 1);
}

// With no subjects, Numerar returns 0 before it reserves the line order or the room evaluation
// array.
TEST_F(ApilaConexiones, NumerarRehusaSinAsignaturas) {
  NumNomAsig = 0;
  ClavesPendientes = 1;
  EXPECT_EQ(Numerar(), 0);
  EXPECT_EQ(OrdenLineas, nullptr);
  EXPECT_EQ(AulaEvaluacion, nullptr);
}

}  // namespace
