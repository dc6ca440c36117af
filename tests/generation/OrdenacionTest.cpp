// Difficulty of the lines and the stacking of their sessions into rings.
#include <cstdlib>
#include <cstring>

#include "EscuelaPrueba.h"
#include "model/Ordenacion.h"
#include "model/Preparacion.h"
#include "platform/Dialogos.h"

namespace {

class Ordenacion : public EscuelaPrueba {
 protected:
  void SetUp() override {
    EscuelaPrueba::SetUp();
    LineasAux = static_cast<TLineaAux*>(std::calloc(MaxLineasAsig + 5, sizeof(TLineaAux)));
    mat = Asignatura("MAT");
    g1 = Grupo("1A");
    p1 = Profesor("P1");
    a1 = Aula("A1");
  }
  void TearDown() override {
    LiberarArraysPreparacion();
    std::free(LineasAux);
    LineasAux = nullptr;
    EscuelaPrueba::TearDown();
  }
  int LineaCon(const char* nhoras, std::initializer_list<char> codigos, std::initializer_list<char> conex = {}) {
    int l = Linea(mat, g1, p1, a1);
    Texto(LineasAsig[l].NHORAS, sizeof LineasAsig[l].NHORAS, nhoras);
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
  int l = LineaCon("3", {4, 2}, {'(', 2, 2, ')'});
  float w = static_cast<float>(4 * 5 * 2) + 2.0f / 5.0f;
  EXPECT_FLOAT_EQ(PesoReparto(l), w * 50.0f);  // the group of two sessions counts k = 5
  int media = LineaCon("1\xBD", {3});            // an hour and a half: odd code
  EXPECT_FLOAT_EQ(PesoReparto(media), (static_cast<float>(3 * 5 * 2) + 1.0f / 5.0f) * 10.0f);
  EXPECT_FLOAT_EQ(PesoReparto(LineaCon("0", {})), 0.0f);
}

TEST_F(Ordenacion, DificultadYOrdenAscendente) {
  int facil = LineaCon("3", {2, 2, 2});  // 6 half hours in 60 cells: r 0.1, term 0.2
  int llena = LineaCon("20", {});         // 40 in 40: r 1, term 20
  int abierta = LineaCon("6", {});        // 12 in 20: r 0.6, term 6, open teacher 0.5
  LineasAsig[abierta].IdxProf = INDETERMINADO;
  int libre = Linea(mat, g1, p1, a1);
  LineasAsig[libre].Numero = NO_USADO;
  ASSERT_EQ(ReservarArraysPreparacion(), 1);
  int celdas[] = {60, 40, 20, 0};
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
  int32_t capacidad = MaxSesiones;
  MaxSesiones = 2;  // the estimate says 2, the rings need 3 units
  LimpiarDialogos();
  EXPECT_EQ(Apila(), 0);
  MaxSesiones = capacidad;
  EXPECT_EQ(UltimaSesion, -1);  // nothing changed
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_NE(PeticionesHechas()[0].texto.find("EN APILA"), std::string::npos);
  LimpiarDialogos();
}

}  // namespace
