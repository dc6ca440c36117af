// The run state as plain data: the stopwatches on a clock driven by hand, the time limit per
// ring, the buttons after each handler, and the conditions read back without a dialog.
#include <gtest/gtest.h>

#include "generation/Ajustes.h"
#include "generation/EstadoGeneracion.h"
#include "model/ModeloPrueba.h"
#include "model/Modelo.h"

class EstadoRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciarModeloPrueba();
    AjustesPorDefecto();
    EnganchesGeneracion = TEnganchesGeneracion{};
    InstalarFuenteTiempo([this] { return ahora; });
    ModoGeneracion = TModoGeneracion::PonerTodas;
    FaseRepaso = 0;
  }
  void TearDown() override {
    InstalarFuenteTiempo(nullptr);
    EnganchesGeneracion = TEnganchesGeneracion{};
    FaseRepaso = 0;
    AjustesPorDefecto();
  }
  double ahora = 1000;
};

TEST_F(EstadoRun, ElCronometroCuentaDesdeCeroYSeQuedaAlPararse) {
  TCronometro c;
  c.Iniciar();
  ahora += 5;
  c.Iniciar();  // starting a running stopwatch changes nothing
  ahora += 5;
  EXPECT_DOUBLE_EQ(c.Segundos(), 10);
  c.Detener();
  ahora += 50;
  EXPECT_DOUBLE_EQ(c.Segundos(), 10);
  c.Iniciar();
  ahora += 1;
  EXPECT_DOUBLE_EQ(c.Segundos(), 1);
}

TEST_F(EstadoRun, ElLimitePorSesionSaltaLaSesionYCeroNoLimita) {
  CrearEjecucion();
  MostrarBotonesEnMarcha();
  TiempoMaxSesion = 2;
  ahora += 119;
  Timer1Timer();
  EXPECT_EQ(EstadoGeneracion, GEN_EN_MARCHA);
  ahora += 2;
  Timer1Timer();
  EXPECT_EQ(EstadoGeneracion, GEN_SALTAR_SESION);
  EXPECT_TRUE(PanelGeneracion.BGenerar);
  EXPECT_FALSE(PanelGeneracion.BParar);

  EstadoGeneracion = GEN_EN_MARCHA;
  TiempoMaxSesion = 0;
  ahora += 10000;
  Timer1Timer();
  EXPECT_EQ(EstadoGeneracion, GEN_EN_MARCHA);
}

TEST_F(EstadoRun, PararYSalir) {
  CrearEjecucion();
  EXPECT_TRUE(PanelGeneracion.BGenerar);
  EXPECT_TRUE(PanelGeneracion.BSalir);
  EXPECT_FALSE(PanelGeneracion.BParar);
  MostrarBotonesEnMarcha();
  InstanteFallo = 0.5;
  BPararClick();
  EXPECT_EQ(EstadoGeneracion, GEN_PARADA);
  EXPECT_EQ(ParadaUsuario, 1);
  EXPECT_EQ(InstanteFallo, 0);
  EXPECT_FALSE(RelojSesion.EnMarcha);
  SesionEditadaGen = 4;
  BSalirClick();
  EXPECT_EQ(SesionEditadaGen, -1);
  EXPECT_EQ(PanelGeneracion.ResultadoModal, 2);
}

TEST_F(EstadoRun, LasCondicionesSeLeenComoLasDejoElDialogo) {
  Potencia = 4;
  NivelContiguidadIni = 2;
  NivelContiguidadFin = 0;  // "Si"
  NivelAlternanciaIni = 2;
  TiempoMaxSesion = 75;
  TiempoParada = -3;
  CrearEjecucion();
  NivelAlternanciaIni = 0;  // as the advanced search leaves it
  LeerCondiciones();
  EXPECT_EQ(Potencia, 4);
  EXPECT_EQ(NivelAlternanciaIni, 2);
  EXPECT_EQ(TiempoMaxSesion, 59);
  EXPECT_EQ(TiempoParada, 0);
  EXPECT_EQ(NivelContiguidadFin, 0);
  FaseRepaso = 1;
  LeerCondiciones();
  EXPECT_EQ(Potencia, 1);  // power 1 during the reviews, whatever the slider says
  FaseRepaso = 2;
  LeerCondiciones();
  EXPECT_EQ(NivelContiguidadIni, 2);
  EXPECT_EQ(NivelContiguidadFin, 1);
  FaseRepaso = 0;
  ModoGeneracion = TModoGeneracion::MoverNoCondic;
  LeerCondiciones();
  EXPECT_EQ(NivelContiguidadFin, 1);  // "Si" searches down to 1 when moving
  MostrarCambios = 1;
  LeerCondiciones();
  EXPECT_EQ(GeneracionAvanzada, 0);  // the dialog's choice stands: Mostrar Cambios was No
  CondicionesElegidas.Ajustes.MostrarCambios = 1;
  LeerCondiciones();
  EXPECT_EQ(GeneracionAvanzada, 1);
}
