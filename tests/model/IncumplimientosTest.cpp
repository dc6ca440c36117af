// Shortfalls of the preference-code items that are not grid marks. Codes are written as
// their stored bytes: four per item (day, kind, start, end in half hours from '0').
#include "model/Incumplimientos.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/ModeloPrueba.h"

namespace {

// A code of up to ten items given as one string of 4-byte items.
struct Codigo {
  TCodigoPref c{};
  explicit Codigo(const std::string& items) { std::memcpy(c, items.data(), std::min<size_t>(items.size(), 40)); }
};

std::string Ventana(char dia, char tipo, int inicio, int fin) {
  return {dia, tipo, static_cast<char>('0' + inicio), static_cast<char>('0' + fin)};
}

class Faltas : public ModeloPrueba {
 protected:
  int32_t ocupacion[CASILLAS_SEMANA];
  void SetUp() override {
    ModeloPrueba::SetUp();
    for (int32_t& c : ocupacion) c = -1;
  }
  void Ocupar(int dia, int desde, int hasta, int32_t unidad = 0) {
    for (int s = desde; s < hasta; s++) ocupacion[dia * 2 * HorasDia + s] = unidad;
  }
  static int Casilla(int dia, int slot) { return dia * 2 * HorasDia + slot; }
};

}  // namespace

TEST_F(Faltas, VentanaContadaSegunElNivel) {
  const Codigo dosX(Ventana('2', 'x', 0, 4));  // «2x(0,2)»
  for (int d = 0; d < 4; d++) Ocupar(d, 0, 4);
  EXPECT_EQ(CuentaFaltasCodigo(ocupacion, dosX.c, Casilla(4, 0), 'x'), 2);  // no day left free
  EXPECT_EQ(CuentaFaltasCodigo(ocupacion, dosX.c, Casilla(4, 6), 'x'), 1);
  EXPECT_EQ(CuentaFaltasCodigo(ocupacion, dosX.c, Casilla(4, 0), 'p'), 2);
  EXPECT_EQ(CuentaFaltasCodigo(ocupacion, dosX.c, Casilla(4, 0), 'z'), 0);  // an 'x' item is weaker
  const Codigo vacio("");
  EXPECT_EQ(CuentaFaltasCodigo(ocupacion, vacio.c, 0, 'p'), 0);
}

TEST_F(Faltas, ParDeVentanasCadaDiaYConDias) {
  // «I(0,2)(4,6)»: every day one of slots 0-3 and 8-11 stays free.
  const Codigo par(Ventana('@', 'I', 0, 4) + Ventana('@', 'i', 8, 12));
  Ocupar(0, 0, 4);
  EXPECT_EQ(CuentaFaltasCodigo(ocupacion, par.c, Casilla(0, 8), 'p'), 2);
  EXPECT_EQ(CuentaFaltasCodigo(ocupacion, par.c, Casilla(0, 4), 'p'), 0);  // outside both windows
  EXPECT_EQ(CuentaFaltasCodigo(ocupacion, par.c, Casilla(1, 8), 'p'), 0);  // Tuesday is free

  // «LI(0,2)M(0,2)»: Monday's or Tuesday's first two hours stay free.
  const Codigo conDias(Ventana('A', 'I', 0, 4) + Ventana('B', 'i', 0, 4));
  EXPECT_EQ(CuentaFaltasCodigo(ocupacion, conDias.c, Casilla(1, 2), 'p'), 2);
  EXPECT_EQ(CuentaFaltasCodigo(ocupacion, conDias.c, Casilla(1, 6), 'p'), 0);
  EXPECT_EQ(CuentaFaltasCodigo(ocupacion, conDias.c, Casilla(2, 2), 'p'), 0);
}

TEST_F(Faltas, BloquesLibres) {
  Corte1 = 3;  // two blocks: slots 0-5 and 6-11
  CalcularBloques();
  const Codigo bloque(std::string{'@', 'B', '1', '@'});  // «B(1)»
  Ocupar(0, 0, 2);
  EXPECT_EQ(CuentaFaltasCodigo(ocupacion, bloque.c, Casilla(0, 8), 'p'), 1);
  EXPECT_EQ(CuentaFaltasCodigo(ocupacion, bloque.c, Casilla(0, 4), 'p'), 0);
  // A block count above the day's blocks asks for one block less than there are.
  const Codigo nueve(std::string{'@', 'B', '9', '@'});
  EXPECT_EQ(CuentaFaltasCodigo(ocupacion, nueve.c, Casilla(1, 0), 'p'), 0);
  EXPECT_EQ(CuentaFaltasCodigo(ocupacion, nueve.c, Casilla(0, 8), 'p'), 1);
  // Tied to Tuesday, it does not look at Monday.
  const Codigo martes(std::string{'B', 'B', '1', '@'});
  EXPECT_EQ(CuentaFaltasCodigo(ocupacion, martes.c, Casilla(0, 8), 'p'), 0);
}

TEST_F(Faltas, PuntuaCodigoSobreLaSemana) {
  const Codigo dosX(Ventana('2', 'x', 0, 4));
  EXPECT_EQ(PuntuaCodigo(ocupacion, dosX.c), 0);  // 2 - 5 free days, held at 0
  for (int d = 0; d < 4; d++) Ocupar(d, 0, 1);
  EXPECT_EQ(PuntuaCodigo(ocupacion, dosX.c), 1);

  Corte1 = 2;
  Corte2 = 4;  // three blocks
  CalcularBloques();
  for (int32_t& c : ocupacion) c = -1;
  for (int d = 0; d < 5; d++) Ocupar(d, 0, 12);
  const Codigo bloque(std::string{'@', 'B', '1', '@'});
  // 5 x (1 - 0) for the busy days, 2 x (1 - 3) for Saturday and Sunday.
  EXPECT_EQ(PuntuaCodigo(ocupacion, bloque.c), 1);

  const Codigo par(Ventana('@', 'I', 0, 2) + Ventana('@', 'i', 2, 4));
  EXPECT_EQ(PuntuaCodigo(ocupacion, par.c), 10);
}

TEST_F(Faltas, CodigoDeLineaCuentaSoloSusPropiasUnidades) {
  // Units 0 and 1 belong to line 7, unit 2 to line 8, all in group 0.
  UltimaSesion = 2;
  for (int s = 0; s <= 2; s++) {
    Sesiones[s].Linea = s < 2 ? 7 : 8;
    Sesiones[s].Grupo = 0;
    Sesiones[s].GrupoReal = NO_USADO;
  }
  int32_t* ocup = OcupacionGrupo(0);
  ocup[Casilla(0, 0)] = 0;
  ocup[Casilla(1, 0)] = 2;  // another line's unit on Tuesday
  const Codigo unoX(Ventana('1', 'x', 0, 2));
  // Judged on the group's occupancy: Tuesday counts as free for line 7.
  EXPECT_EQ(CuentaFaltasCodigoSesion(&Sesiones[0], unoX.c, Casilla(2, 0), 'x'), 0);
  EXPECT_EQ(CuentaFaltasCodigo(ocup, unoX.c, Casilla(2, 0), 'x'), 0);
  const Codigo cincoX(Ventana('5', 'x', 0, 2));
  EXPECT_EQ(CuentaFaltasCodigoSesion(&Sesiones[0], cincoX.c, Casilla(2, 0), 'x'), 2);
  EXPECT_EQ(CuentaFaltasCodigo(ocup, cincoX.c, Casilla(2, 0), 'x'), 3);
  // A line's pair is judged on casilla's day even outside its windows.
  const Codigo par(Ventana('@', 'I', 0, 2) + Ventana('@', 'i', 4, 6));
  EXPECT_EQ(CuentaFaltasCodigoSesion(&Sesiones[0], par.c, Casilla(0, 4), 'p'), 2);
  EXPECT_EQ(CuentaFaltasCodigoSesion(&Sesiones[0], par.c, Casilla(0, 8), 'p'), 0);
  // A unit with no entity has nothing to judge.
  Sesiones[1].Grupo = NO_USADO;
  Sesiones[1].Prof = Sesiones[1].ProfReal = Sesiones[1].Aula = Sesiones[1].AulaReal = NO_USADO;
  EXPECT_EQ(CuentaFaltasCodigoSesion(&Sesiones[1], cincoX.c, 0, 'x'), 0);
}

TEST_F(Faltas, BytesFueraDeLaSemanaNoLeenFuera) {
  // Ends past the day, days past the week and digit days on pair and block items: whatever a
  // damaged file holds, nothing outside the occupancy array is read.
  NumDias = 7;
  HorasDia = 20;
  CalcularBloques();
  const Codigo raro(Ventana('G', 'x', 0, 200) + Ventana('9', 'z', 250, 255) + Ventana('G', 'I', 0, 255) +
                    Ventana('G', 'i', 255, 255) + std::string{'2', 'B', '7', '@'} + std::string{'G', 'B', '9', '@'} +
                    Ventana('@', 'I', 30, 255) + Ventana('Z', 'i', 0, 255));
  for (int casilla : {0, 139, 279, 300, -1})
    for (char nivel : {'p', 'x', 'z'}) CuentaFaltasCodigo(ocupacion, raro.c, casilla, nivel);
  EXPECT_GE(PuntuaCodigo(ocupacion, raro.c), 0);
  NumDias = 5;
  HorasDia = 6;  // a code typed for 20 hours read on 6-hour days
  CalcularBloques();
  const Codigo largo(Ventana('E', 'x', 0, 40) + Ventana('2', 'x', 0, 40));
  EXPECT_EQ(CuentaFaltasCodigo(ocupacion, largo.c, Casilla(4, 11), 'x'), 0);
}
