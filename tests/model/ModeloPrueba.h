#pragma once
// Fixture for tests that use the global model: allocates it once per test program and gives
// every test a cleared data set with no sessions and the default parameters.
#include <gtest/gtest.h>

#include "model/Modelo.h"

inline void ReiniciarModeloPrueba() {
  if (Sesiones == nullptr) {
    ASSERT_EQ(ReservarModelo(), 1);
  }
  NumDias = 5;
  HorasDia = 6;
  Corte1 = Corte2 = Corte3 = Corte4 = Corte5 = Corte6 = 0;
  MaxHorasProfDia = 5;
  MinHorasProfDia = 2;
  MediasHoras = SesionesMitadHora = VistaPrGrAs = ProfIndet = AulaIndet = ConexFlex = MacrosPref = 0;
  NoNuevosNombres = AulasAlter = 0;
  NumLineasAsigDepart = 0;
  DatosAbiertos = SolucionEnMemoria = SolucionModificada = 0;
  CalcularBloques();
  LimpiarModelo();
  LimpiarSesiones(1);
}

class ModeloPrueba : public ::testing::Test {
 protected:
  void SetUp() override { ReiniciarModeloPrueba(); }
};
