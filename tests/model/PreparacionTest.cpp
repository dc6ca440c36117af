// Work arrays of a preparation: sized for the counts, allocated in a fixed order, released
// cleanly on a failure.
#include "model/Preparacion.h"

#include <gtest/gtest.h>

#include "model/ModeloPrueba.h"
#include "platform/Dialogos.h"

class Preparacion : public ModeloPrueba {
 protected:
  void TearDown() override {
    LiberarArraysPreparacion();
    SimularFalloPreparacion(0);
    LimpiarDialogos();
  }
};

TEST_F(Preparacion, TamanosSegunLasCuentas) {
  NumGrupos = 3;
  NumProfesores = 4;
  NumLineasAsig = 7;
  ASSERT_EQ(ReservarArraysPreparacion(), 1);
  EXPECT_EQ(TamPreparacion.RatioGrupo, 8);
  EXPECT_EQ(TamPreparacion.HorasPorGrupo, 3);
  EXPECT_EQ(TamPreparacion.DisponibleProf, 4);
  EXPECT_EQ(TamPreparacion.OrdenLineas, 12);
  EXPECT_EQ(TamPreparacion.LineasPorConexion, 1000);
  EXPECT_EQ(HorasPorGrupo[2], 0);
  EXPECT_EQ(OrdenLineas[11].Celdas, 0);
  LiberarArraysOrdenacion();
  EXPECT_EQ(RatioGrupo, nullptr);
  EXPECT_NE(HorasPorGrupo, nullptr);  // kept until the next preparation
}

TEST_F(Preparacion, FalloEnLineasPorConexion) {
  NumGrupos = 3;
  SimularFalloPreparacion(10);  // six kept arrays, then three ratios, then this one
  EXPECT_EQ(ReservarArraysPreparacion(), 0);
  EXPECT_EQ(RatioGrupo, nullptr);
  EXPECT_EQ(RatioProf, nullptr);
  EXPECT_EQ(RatioAula, nullptr);
  EXPECT_EQ(LineasPorConexion, nullptr);
  EXPECT_NE(HorasPorGrupo, nullptr);
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].texto, "MEMORIA INSUFICIENTE EN NUMERAR 4");
}

TEST_F(Preparacion, FalloEnUnArrayConservado) {
  SimularFalloPreparacion(3);
  EXPECT_EQ(ReservarArraysPreparacion(), 0);
  EXPECT_EQ(PeticionesHechas().back().texto, "MEMORIA INSUFICIENTE EN NUMERAR 8");
  EXPECT_EQ(OrdenLineas, nullptr);
}
