/*
 * Checks of the week and generation parameters against a fresh model of 5 days, each of 12
 * half-hour slots. Redimensionar moves every grid, occupancy layer, free text and placed session
 * to the same day and slot in a new week, and blanks what no longer fits. CortesAcumulados judges
 * a row of breaks. ResolverUsoDatos resolves room texts and reports which data forces which
 * switch. GuardarParaGen stores the parameters and marks the data set modified only when something
 * changed.
 */
#include "dataentry/ParaGen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "model/ModeloPrueba.h"

namespace {

class Redimensionado : public ModeloPrueba {};

// With 12 slots a day, index 1*12+4 = 16 is day 2, slot 4. After Redimensionar(5, 8) a day has 16
// slots, so the mark moves to 1*16+4 = 20, and index 16 becomes day 2, slot 0. Slots 12 to 15 are
// new on day 1: grids fill them with '.' and occupancy layers with -1.
TEST_F(Redimensionado, LongerDaysKeepEachMarkOnItsDayAndHalfHour) {
  NumGrupos = NumProfesores = NumAulas = 1;
  Grupos[0].Cuadro[1 * 12 + 4] = 'x';  // day 2, slot 4 of a 6-hour day
  OcupacionProfesor(0)[1 * 12 + 4] = 77;
  OcupacionAula(0)[11] = 5;  // last slot of day 1
  Redimensionar(5, 8);
  EXPECT_EQ(Grupos[0].Cuadro[1 * 16 + 4], 'x');
  EXPECT_EQ(Grupos[0].Cuadro[1 * 12 + 4], '.');  // index 16 now is day 2, slot 0
  EXPECT_EQ(OcupacionProfesor(0)[1 * 16 + 4], 77);
  EXPECT_EQ(OcupacionAula(0)[11], 5);
  for (int r = 12; r < 16; ++r) {
    EXPECT_EQ(Grupos[0].Cuadro[r], '.');
    EXPECT_EQ(OcupacionAula(0)[r], -1);
  }
}

// Redimensionar(4, 5) leaves 10 slots a day. Casilla 15 (day 2, slot 3) becomes 1*10+3 = 13.
// Casilla 10 is slot 10 of day 1, past the new day's slots, so it becomes -1. Day 5 no longer
// exists.
TEST_F(Redimensionado, ShorterWeekDropsWhatFellOutside) {
  NumProfesores = 1;
  Profesores[0].Cuadro[11] = 'p';          // day 1, last half hour of the sixth hour
  Profesores[0].Cuadro[4 * 12 + 2] = 'z';  // day 5
  TextosLibres[0].Casilla = 1 * 12 + 3;    // day 2, slot 3
  TextosLibres[1].Casilla = 10;            // day 1, sixth hour
  TextosLibres[2].Casilla = 4 * 12;        // day 5
  Redimensionar(4, 5);
  EXPECT_EQ(Profesores[0].Cuadro[10], '.');  // now day 2, slot 0
  EXPECT_EQ(TextosLibres[0].Casilla, 1 * 10 + 3);
  EXPECT_EQ(TextosLibres[1].Casilla, -1);
  EXPECT_EQ(TextosLibres[2].Casilla, -1);
  EXPECT_EQ(TextosLibres[3].Casilla, -1);  // a free slot stays free
}

// 8 days and 0 hours are both rejected, so the 12-slot layout stays and index 13 keeps its mark.
TEST_F(Redimensionado, WeekOutsideItsRangeChangesNothing) {
  NumGrupos = 1;
  Grupos[0].Cuadro[13] = 'x';
  Redimensionar(8, 6);
  Redimensionar(5, 0);
  EXPECT_EQ(Grupos[0].Cuadro[13], 'x');
}

// Each non-zero break must sit before every zero. They need not rise: {20, 1, 3} passes. A gap
// fails, as in {2, 0, 3} and {1, 2, 3, 4, 0, 6}, and so does a leading zero, as in {0, 1}.
TEST(Cortes, MustStandToTheLeft) {
  const int32_t buenos[][6] = {{0, 0, 0, 0, 0, 0}, {2, 4, 0, 0, 0, 0}, {20, 1, 3, 0, 0, 0}};
  const int32_t malos[][6] = {{2, 0, 3, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, {1, 2, 3, 4, 0, 6}};
  for (const auto& c : buenos) EXPECT_TRUE(CortesAcumulados(c));
  for (const auto& c : malos) EXPECT_FALSE(CortesAcumulados(c));
}

}  // namespace

namespace {

class UsoDeDatos : public ModeloPrueba {
 protected:
  // Each room text is cut to 10 characters plus its terminator. The line count only grows, to
  // cover index i.
  void Linea(int i, const char* aula0, const char* aula1 = "") {
    LineasAsig[i].Numero = i;
    std::snprintf(LineasAsig[i].AULA0, 11, "%s", aula0);
    std::snprintf(LineasAsig[i].AULA1, 11, "%s", aula1);
    NumLineasAsig = std::max(NumLineasAsig, i + 1);
  }
};

TEST_F(UsoDeDatos, NothingUsedNothingForced) {
  Aulas[0].Numero = 0;
  std::snprintf(Aulas[0].ABREV, sizeof(Aulas[0].ABREV), "A1");
  NumAulas = 1;
  Linea(0, "A1");
  UsoDatos uso = ResolverUsoDatos();
  EXPECT_EQ(LineasAsig[0].IdxAula, 0);
  EXPECT_FALSE(uso.AulasAlter || uso.AulaIndet || uso.ProfIndet || uso.ConexFlex || uso.MacrosPref);
}

// Two room texts make the line's room open (INDETERMINADO) and turn on both room switches. An
// empty room text, an open teacher, a flexible connection count and a group's preference code each
// turn on their own switch.
TEST_F(UsoDeDatos, EachUseForcesItsSwitch) {
  Linea(0, "A1", "A2");  // two rooms: alternative and open
  UsoDatos uso = ResolverUsoDatos();
  EXPECT_EQ(LineasAsig[0].IdxAula, INDETERMINADO);
  EXPECT_TRUE(uso.AulasAlter);
  EXPECT_TRUE(uso.AulaIndet);
  EXPECT_FALSE(uso.ProfIndet);

  LimpiarModelo();
  NumLineasAsig = 0;
  Linea(0, "");
  LineasAsig[0].IdxProf = INDETERMINADO;
  LineasAsig[0].NCONFLEX = 3;
  NumGrupos = 2;
  std::snprintf(Grupos[1].CodigoPref, sizeof(TCodigoPref), "1x02");
  uso = ResolverUsoDatos();
  EXPECT_EQ(LineasAsig[0].IdxAula, NO_USADO);
  EXPECT_TRUE(uso.ProfIndet);
  EXPECT_TRUE(uso.ConexFlex);
  EXPECT_TRUE(uso.MacrosPref);
  EXPECT_FALSE(uso.AulasAlter);
}

// Session 0 has position -1, so only session 1 at slot 22 (day 2, slot 10) counts. A week of 5
// days of 6 hours (12 slots) holds it. 5 hours gives 10 slots, and day 1 alone has no day 2.
TEST_F(UsoDeDatos, SessionsOutsideASmallerWeek) {
  UltimaSesion = 1;
  Sesiones[0].Posicion = -1;
  Sesiones[1].Posicion = 1 * 12 + 10;  // day 2, sixth hour
  EXPECT_FALSE(SesionesFueraDeSemana(5, 6));
  EXPECT_TRUE(SesionesFueraDeSemana(5, 5));
  EXPECT_FALSE(SesionesFueraDeSemana(2, 8));
  EXPECT_TRUE(SesionesFueraDeSemana(1, 8));
}

}  // namespace

#include <cstring>

#include "model/Globales.h"
#include "platform/Dialogos.h"
#include "shell/ConfCelda.h"

namespace {

class GuardarParametros : public ModeloPrueba {
 protected:
  // Recorded dialogs and the modified flag start empty, so each test sees only its own requests
  // and changes.
  void SetUp() override {
    ModeloPrueba::SetUp();
    LimpiarDialogos();
    ModificacionDatos = 0;
  }
  void TearDown() override { LimpiarDialogos(); }
};

TEST_F(GuardarParametros, NothingChangedLeavesTheDataSetUnmodified) {
  ValoresParaGen v = ValoresModelo();
  EXPECT_EQ(GuardarParaGen(v), 1);
  EXPECT_EQ(ModificacionDatos, 0);

  // A break or a switch alone changes the data set, not the week.
  ConfCeldaProf.HoraHasta = 3;
  // A single break at hour 3 cuts the day into 2 blocks. HoraHasta keeps its value because the
  // week was not resized.
  v.Cortes[0] = 3;
  EXPECT_EQ(GuardarParaGen(v), 1);
  EXPECT_EQ(ModificacionDatos, 1);
  EXPECT_EQ(NumBloques, 2);
  EXPECT_EQ(ConfCeldaProf.HoraHasta, 3);
  ModificacionDatos = 0;
  v.PrGrAs = true;
  EXPECT_EQ(GuardarParaGen(v), 1);
  EXPECT_EQ(ModificacionDatos, 1);
  // ConfCeldaProf was changed by this test and is put back to the full day.
  ConfCeldaProf.HoraHasta = HorasDia;
}

// The line's hour text uses a half hour, so turning half hours off is refused with one request.
// GuardarParaGen then returns 2, yet the break is still stored. Hours 8 is not applied (HorasDia
// stays 6), and the line's open teacher forces the ProfIndet switch on in both v and the model.
TEST_F(GuardarParametros, HalfHoursInUseStayOnAndWhatWasStoredStays) {
  MediasHoras = 1;
  LineasAsig[0].Numero = 0;
  std::strcpy(LineasAsig[0].NHORAS, "2\xBD");
  LineasAsig[0].IdxProf = INDETERMINADO;
  NumLineasAsig = 1;
  ValoresParaGen v = ValoresModelo();
  v.MediasHoras = false;
  v.Cortes[0] = 3;
  v.Horas = 8;
  EXPECT_EQ(GuardarParaGen(v), 2);
  EXPECT_EQ(MediasHoras, 1);
  EXPECT_EQ(Corte1, 3);
  EXPECT_EQ(HorasDia, 6);  // the week is not reached
  EXPECT_TRUE(v.ProfIndet);  // the open teacher's switch comes back ticked
  EXPECT_EQ(ProfIndet, 1);
  EXPECT_EQ(ModificacionDatos, 1);
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_EQ(PeticionesHechas()[0].texto,
            "Se ha encontrado alguna asignatura que utiliza medias horas.\n No se puede cambiar esta opci\xF3n.");
}

// Traced for 16 slots a day: the line mark at 2*12+5 = 29 goes to 37. The room's layer 3 keeps its
// CASILLAS_SEMANA offset while its slot 13 becomes 17. The session at 50 (day 5, slot 2) becomes
// 4*16+2 = 66.
TEST_F(Redimensionado, LinesGridsRoomLayersAndPlacedSessionsKeepTheirDayAndHour) {
  NumAulas = 1;
  NumLineasAsig = 1;
  LineasAsig[0].Cuadro[2 * 12 + 5] = 'x';          // day 3, slot 5
  OcupacionAula(0)[3 * CASILLAS_SEMANA + 12 + 1] = 9;  // layer 3, day 2, slot 1
  UltimaSesion = 0;
  Sesiones[0].Siguiente = 0;
  Sesiones[0].Posicion = 4 * 12 + 2;  // day 5, slot 2
  Redimensionar(5, 8);
  EXPECT_EQ(LineasAsig[0].Cuadro[2 * 16 + 5], 'x');
  EXPECT_EQ(LineasAsig[0].Cuadro[2 * 12 + 5], '.');
  EXPECT_EQ(OcupacionAula(0)[3 * CASILLAS_SEMANA + 16 + 1], 9);
  EXPECT_EQ(Sesiones[0].Posicion, 4 * 16 + 2);
}

}  // namespace
