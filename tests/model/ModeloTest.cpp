// The store: capacities, accessors, clearing and the allocation's failure path.
#include <gtest/gtest.h>

#include <cstring>

#include "model/ModeloPrueba.h"
#include "model/Modelo.h"

// Each accessor checks the index against its table's capacity (20000 sessions, 10000 lines, 3000
// free texts): the last index gives the slot itself and one past it gives nullptr. Auxiliary lines
// give nullptr until they are prepared.
TEST_F(ModeloPrueba, AccesoresDevuelvenNadaDesdeLaCapacidad) {
  EXPECT_EQ(ObtenerSesion(19999), &Sesiones[19999]);
  EXPECT_EQ(ObtenerSesion(20000), nullptr);
  EXPECT_EQ(ObtenerLinea(9999), &LineasAsig[9999]);
  EXPECT_EQ(ObtenerLinea(10000), nullptr);
  EXPECT_EQ(ObtenerTextoLibre(3000), nullptr);
  EXPECT_NE(ObtenerTextoLibre(2999), nullptr);
  EXPECT_EQ(ObtenerLineaAux(0), nullptr);  // no preparation yet
  EXPECT_EQ(ObtenerSesion(-1), nullptr);   // "none" is never a record
}

// A connection's matrix has Filas + 1 rows, the extra one being the summary row, by Columnas
// columns. A lookup outside either bound, or on a connection with no matrix, gives nullptr.
TEST_F(ModeloPrueba, CeldaDistribHastaLaFilaResumen) {
  EXPECT_EQ(ObtenerCeldaDistrib(5, 0, 0), nullptr);  // no matrix
  TConexion& c = Conexiones[5];
  c.Filas = 2;
  c.Columnas = 4;
  c.Celdas() = new TCeldaDistrib[(2 + 1) * 4];
  for (int i = 0; i < 12; i++) c.Celdas()[i] = CeldaDistribVacia();
  // Cells are stored row by row, so row 2, column 3 is 2 × 4 + 3 = 11, the last of the 12 cells.
  EXPECT_EQ(ObtenerCeldaDistrib(5, 2, 3), &c.Celdas()[11]);  // summary row
  EXPECT_EQ(ObtenerCeldaDistrib(5, 3, 0), nullptr);
  EXPECT_EQ(ObtenerCeldaDistrib(5, 0, 4), nullptr);
  EXPECT_EQ(ObtenerCeldaDistrib(5, 1, 2)->Linea, NO_USADO);
  EXPECT_EQ(ObtenerCeldaDistrib(-1, 0, 0), nullptr);
  EXPECT_EQ(ObtenerCeldaDistrib(1000, 0, 0), nullptr);
  // A copy of the entry carries no pointer; the table's own entry keeps its matrix.
  TConexion copia = c;
  EXPECT_EQ(copia.Celdas(), nullptr);
  // After clearing, the table entry's matrix pointer is null, so the same lookup fails again.
  LimpiarModelo();
  EXPECT_EQ(Conexiones[5].Celdas(), nullptr);
  EXPECT_EQ(ObtenerCeldaDistrib(5, 0, 0), nullptr);
}

// The test writes records, grids, occupancy, counts and a connection type, then checks what
// LimpiarModelo resets and what it keeps.
TEST_F(ModeloPrueba, LimpiarModeloDejaElDatoVacio) {
  Profesores[10].Numero = 10;
  Profesores[10].Cuadro[5] = 'x';
  OcupacionProfesor(10)[5] = 42;
  OcupacionAula(999)[CASILLAS_SEMANA * CAPAS_AULA - 1] = 7;
  LineasAsig[3].Numero = 3;
  LineasAsig[3].NCON = 12;
  ComentariosIndividuales[2999].Entidad = 4;
  NumProfesores = 11;
  NumLineasAsigDepart = 9;
  std::strcpy(ComentarioActual, "sigue");
  Conexiones[1].Tipo = CONEX_FLEXIBLE;
  LimpiarModelo();

  // Every entity record is checked: '.' in each grid cell and -1 in each occupancy cell.
  // CeldasOcupacion gives the cell count per kind, since rooms hold CAPAS_AULA layers.
  for (TEntidad* arr : {Grupos, Profesores, Aulas}) {
    for (int i = 0; i < 1000; i++) {
      ASSERT_EQ(arr[i].Numero, NO_USADO);
      for (int k = 0; k < CASILLAS_SEMANA; k++) ASSERT_EQ(arr[i].Cuadro[k], '.');
      const int32_t* o = arr[i].Ocupacion();
      for (int k = 0; k < CeldasOcupacion(arr); k++) ASSERT_EQ(o[k], -1);
    }
  }
  EXPECT_EQ(LineasAsig[3].Numero, NO_USADO);
  EXPECT_EQ(LineasAsig[3].NCON, NO_USADO);
  EXPECT_EQ(LineasAsig[3].IdxAula, NO_USADO);
  EXPECT_EQ(LineasAsig[3].Cuadro[279], '.');
  EXPECT_EQ(LineasAsigProf[0].IdxProf[9], NO_USADO);
  EXPECT_EQ(LineasAsigDepart[999].IdxAsig, NO_USADO);
  EXPECT_EQ(ComentariosIndividuales[2999].Entidad, NO_USADO);
  EXPECT_EQ(NomAsigs[3999].Numero, NO_USADO);
  EXPECT_EQ(NumProfesores, 0);
  EXPECT_EQ(NumLineasAsigDepart, 9);  // kept
  EXPECT_STREQ(ComentarioActual, "sigue");
  EXPECT_EQ(Conexiones[1].Tipo, CONEX_NORMAL);
  EXPECT_EQ(Conexiones[1].COLORFONDO, 0xFF4040);
  EXPECT_EQ(Conexiones[1].ESTILOFOND, 5);
  EXPECT_EQ(Conexiones[23].COLORFONDO, 0xFF2020);
}

TEST_F(ModeloPrueba, LimpiarSesionesConYSinTextos) {
  TextosLibres[4].Casilla = 12;
  std::strcpy(TextosLibres[4].Textos[0], "Tutoria");
  Sesiones[0].Posicion = 3;
  // SesionesEscritasHasta(20000) records that sessions up to the capacity were written, so
  // clearing reaches index 19999 even though UltimaSesion is 0.
  Sesiones[19999].Marcas = SES_FIJA;  // the last record of the capacity, written as a file read does
  SesionesEscritasHasta(20000);
  OcupacionGrupo(2)[3] = 0;
  LineasAsigProf[5].CuentaGrupos[9] = 3;
  UltimaSesion = 0;
  SesionCopiada = 4;

  // With 0 the free texts keep their cell, while occupancy, session records, per-group counts and
  // the copied-session index are reset.
  LimpiarSesiones(0);
  EXPECT_EQ(TextosLibres[4].Casilla, 12);
  EXPECT_EQ(OcupacionGrupo(2)[3], -1);
  const TSesion& s = Sesiones[19999];
  EXPECT_EQ(s.Marcas, 0);
  EXPECT_EQ(s.Linea, NO_USADO);
  EXPECT_EQ(s.AulaReal, NO_USADO);
  EXPECT_EQ(s.NumUnidades, 1);
  EXPECT_EQ(s.GrupoUnidades, NO_USADO);
  EXPECT_EQ(s.FilaConex, 255);
  EXPECT_EQ(s.Posicion, 0);  // the stacking sets -1
  EXPECT_EQ(s.Siguiente, 0);
  EXPECT_EQ(LineasAsigProf[5].CuentaGrupos[9], 0);
  EXPECT_EQ(SesionCopiada, -1);

  LimpiarSesiones(1);
  for (int i = 0; i < MaxTextos; i++) ASSERT_EQ(TextosLibres[i].Casilla, -1);
  EXPECT_EQ(TextosLibres[4].Textos[0][0], 0);
  EXPECT_EQ(TextosLibres[4].Prof, NO_USADO);
}

// Clearing reaches every session in use: up to the session count, and beyond it as far as a
// writer (a file read, the stacking) said it wrote.
TEST_F(ModeloPrueba, LimpiarSesionesAlcanzaLasEscritasTrasLaCuenta) {
  // Each case gives UltimaSesion, the index written and the mark passed to SesionesEscritasHasta,
  // where 0 means none. In {10, 300, 301} record 300 lies past the count but under the mark. In
  // {500, 200, 0} the count alone covers it.
  struct Caso {
    int32_t ultima, escrita, marca;
  } casos[] = {{10, 10, 0}, {10, 300, 301}, {0, 19999, 20000}, {500, 200, 0}};
  for (const Caso& c : casos) {
    // Each case starts from cleared sessions, so a mark left by the previous case does not widen
    // this one.
    LimpiarSesiones(0);
    Sesiones[c.escrita].Linea = 4;
    Sesiones[c.escrita].Posicion = 7;
    if (c.marca > 0) SesionesEscritasHasta(c.marca);
    UltimaSesion = c.ultima;
    LimpiarSesiones(0);
    EXPECT_EQ(Sesiones[c.escrita].Linea, NO_USADO) << c.escrita;
    EXPECT_EQ(Sesiones[c.escrita].Posicion, 0) << c.escrita;
    EXPECT_EQ(UltimaSesion, 0);
  }
}

// Clearing the sessions clears only the occupancy records handed out since the last clearing:
// a cell written through any of the ways to reach it is free afterwards, twice in a row.
TEST_F(ModeloPrueba, LimpiarSesionesVaciaCadaCeldaEscrita) {
  // vacias reports false as soon as any occupancy cell of any group, teacher or room holds
  // something other than -1.
  auto vacias = [] {
    for (TEntidad* arr : {Grupos, Profesores, Aulas})
      for (int i = 0; i < CapacidadEntidades(arr); i++) {
        const int32_t* o = OcupacionEntidad(arr, i);
        for (int k = 0; k < CeldasOcupacion(arr); k++)
          if (o[k] != -1) return false;
      }
    return true;
  };
  // A second round shows that cells written after one clearing are still found by the next. The
  // teacher index changes per round so each round writes a different record.
  for (int vuelta = 0; vuelta < 2; vuelta++) {
    OcupacionAula(999)[CASILLAS_SEMANA * CAPAS_AULA - 1] = 7;
    OcupacionEntidad(Profesores, 500 + vuelta)[0] = 1;
    Grupos[999].Ocupacion()[279] = 2;
    OcupacionGrupo(3)[10] = 3;
    LimpiarSesiones(0);
    EXPECT_TRUE(vacias()) << "vuelta " << vuelta;
  }
}

// ColorPorDefecto(23) equals palette entry 0, while 22 gives a value of its own.
TEST(Modelo, PaletaYColorPorDefecto) {
  ASSERT_EQ(ReservarModelo(), 1);
  EXPECT_EQ(PaletaColores[0], 0xFF2020);
  EXPECT_EQ(PaletaColores[23], 0xFFC0FF);
  EXPECT_EQ(ColorPorDefecto(23), 0xFF2020);
  EXPECT_EQ(ColorPorDefecto(22), 0xFF80FF);
  EXPECT_EQ(NumDias, 5);
  EXPECT_EQ(HorasDia, 6);
  EXPECT_EQ(MaxHorasProfDia, 5);
  EXPECT_EQ(MinHorasProfDia, 2);
}

TEST(Modelo, FalloDeReservaNoDejaNadaReservado) {
  // The 11th allocation is the rooms' occupancy arrays.
  for (int n : {1, 5, 11, 17}) {
    // SimularFalloReserva(n) makes the nth allocation fail; ReservarModelo then returns 0 with
    // none of the tables left allocated. Passing 0 turns the simulation off.
    SimularFalloReserva(n);
    EXPECT_EQ(ReservarModelo(), 0) << n;
    EXPECT_EQ(Sesiones, nullptr);
    EXPECT_EQ(LineasAsig, nullptr);
    EXPECT_EQ(Profesores, nullptr);
    EXPECT_EQ(Aulas, nullptr);
    EXPECT_EQ(ComentariosIndividuales, nullptr);
  }
  SimularFalloReserva(0);
  LimpiarModelo();  // harmless without a model
  EXPECT_EQ(ReservarModelo(), 1);
  EXPECT_NE(Aulas[999].Ocupacion(), nullptr);
}

// The record, the per-kind accessor and the array accessor all reach the same cells. Rooms are
// spaced CASILLAS_SEMANA × CAPAS_AULA apart, and a copied record has no occupancy.
TEST_F(ModeloPrueba, OcupacionPorRegistroYPorArray) {
  EXPECT_EQ(Grupos[7].Ocupacion(), OcupacionGrupo(7));
  EXPECT_EQ(Profesores[7].Ocupacion(), OcupacionProfesor(7));
  EXPECT_EQ(Aulas[7].Ocupacion(), OcupacionAula(7));
  EXPECT_EQ(OcupacionEntidad(Aulas, 7), OcupacionAula(7));
  EXPECT_EQ(OcupacionAula(1) - OcupacionAula(0), CASILLAS_SEMANA * CAPAS_AULA);
  TEntidad copia = Grupos[7];
  EXPECT_EQ(copia.Ocupacion(), nullptr);
}

// With cuts at hours 2 and 4 the 6-hour day splits into 3 blocks. Their limits in half-hour slots
// are 0, 4, 8 and 12, with -1 after the last.
TEST_F(ModeloPrueba, BloquesDelDia) {
  Corte2 = 2;
  Corte4 = 4;
  CalcularBloques();
  EXPECT_EQ(NumBloques, 3);
  EXPECT_EQ(LimiteBloque[0], 0);
  EXPECT_EQ(LimiteBloque[1], 4);
  EXPECT_EQ(LimiteBloque[2], 8);
  EXPECT_EQ(LimiteBloque[3], 12);
  EXPECT_EQ(LimiteBloque[4], -1);
}

// A real entity takes precedence, then the chosen teacher when Prof is INDETERMINADO, then the
// plain one. A real index counts only when it is within capacity and its record is in use, so
// AulaReal 5 and GrupoReal 5000 are passed over.
TEST_F(ModeloPrueba, EfectivosSiguenLaPrecedencia) {
  Grupos[1].Numero = 1;
  Profesores[2].Numero = 2;
  Profesores[3].Numero = 3;
  Aulas[4].Numero = 4;
  TSesion s = Sesiones[0];
  s.Grupo = 1;
  s.Prof = INDETERMINADO;
  s.ProfElegido = 3;
  s.Aula = 4;
  s.AulaReal = 5;  // a free record: not taken
  EXPECT_EQ(GrupoEfectivo(s), 1);
  EXPECT_EQ(ProfEfectivo(s), 3);
  EXPECT_EQ(AulaEfectivo(s), 4);
  s.ProfReal = 2;
  s.GrupoReal = 5000;  // beyond the capacity: not taken
  EXPECT_EQ(ProfEfectivo(s), 2);
  EXPECT_EQ(GrupoEfectivo(s), 1);
}
