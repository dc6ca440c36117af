// The Pr/Gr/As cross table over the model's lines.
#include "dataentry/CuadroPGA.h"

#include <gtest/gtest.h>

#include <cstring>

#include "dataentry/LineasPrueba.h"
#include "dataentry/TablasDatos.h"
#include "model/Error.h"
#include "model/Globales.h"

namespace {

class CuadroPGATest : public LineasPrueba {
 protected:
  void SetUp() override {
    LineasPrueba::SetUp();
    // Tables show teachers T2 before T1: the rows follow the tables, not the records.
    Asignatura(0, "S1");
    Asignatura(1, "S2");
    Asignatura(2, "S3");
    Entidad(Profesores, NumProfesores, 0, "T1", 2);
    Entidad(Profesores, NumProfesores, 1, "T2", 1);
    Entidad(Grupos, NumGrupos, 0, "G1", 1);
    Entidad(Grupos, NumGrupos, 1, "G2", 2);
    Linea(0, "S1", "G1", "T1");
    Linea(1, "S2", "G1", "T1");
    Linea(2, "S3", "G1", "T1");
    Linea(3, "S1", "G2", "T2");
    Construir();
  }
  void Construir(char filas = 'P', char columnas = 'G') {
    EscribirTablaNomAsg();
    EscribirTablaProf();
    EscribirTablaGrup();
    c.LeerOrdenes();
    c.Construir(filas, columnas);
  }
  // Row of teacher T1 and column of group G1, and so on.
  static constexpr int T1 = 2, T2 = 1, G1 = 1, G2 = 2;

  TCuadroPGA c;
};

TEST_F(CuadroPGATest, ACellShowsTheLastLineOfItsPairAndOtraAsigWalksThroughThem) {
  ASSERT_EQ(c.Filas(), 2);
  ASSERT_EQ(c.Columnas(), 2);
  EXPECT_EQ(c.AbrevFila(1), "T2");
  EXPECT_EQ(c.Texto(T1, 0), "T1");
  EXPECT_EQ(c.Texto(T1, G1), "S3");
  EXPECT_EQ(c.Texto(T2, G2), "S1");
  EXPECT_EQ(c.Texto(T2, G1), "");
  EXPECT_EQ(c.LineasDelPar(T1, G1), 3);

  // The current cell of a pair with lines it does not show is grey with yellow text.
  c.FilaActual = T1;
  c.ColumnaActual = G1;
  ColoresPGA gris = c.Colores(T1, G1);
  EXPECT_FALSE(gris.Sistema);
  EXPECT_EQ(gris.Fondo, 0x808080u);
  EXPECT_EQ(gris.Tinta, 0x00FFFFu);
  for (const char* s : {"S1", "S2", "S3", "S1"}) {
    c.OtraLinea(T1, G1);
    EXPECT_EQ(c.Texto(T1, G1), s);
  }

  // A pair of one line: "Otra Asig." shows none, then the line again; grey meanwhile.
  c.FilaActual = T2;
  c.ColumnaActual = G2;
  EXPECT_EQ(c.Colores(T2, G2).Fondo, 0u) << "its line shown inverted, not grey";
  c.OtraLinea(T2, G2);
  EXPECT_EQ(c.Celda(T2, G2), NO_USADO);
  EXPECT_EQ(c.Colores(T2, G2).Fondo, 0x808080u);
  c.OtraLinea(T2, G2);
  EXPECT_EQ(c.Celda(T2, G2), 3);
}

TEST_F(CuadroPGATest, AxesPlaceLinesByTheirReferencesAndShowTheThirdElement) {
  // A line with an open teacher and a line whose group text is empty but resolved.
  TLineaAsig& abierta = Linea(4, "S2", "G2", "*");
  EXPECT_EQ(abierta.IdxProf, INDETERMINADO);
  TLineaAsig& sinTexto = Linea(5, "S3", "G2", "T2");
  sinTexto.GRUP[0] = '\0';
  c.Construir('P', 'G');
  EXPECT_EQ(c.Celda(T2, G2), 5) << "placed by its group's reference";
  for (int f = 1; f <= c.Filas(); ++f)
    for (int col = 1; col <= c.Columnas(); ++col) EXPECT_NE(c.Celda(f, col), 4) << "the open teacher has no row";

  c.Construir('G', 'A');  // groups in rows, subjects in columns: cells show the teacher
  EXPECT_EQ(c.Texto(G2, 2), "*");
  EXPECT_EQ(c.Texto(G1, 3), "T1");
  EXPECT_EQ(c.TipoTercero(), 'P');

  // A subject numbered 1000 or more is no row or column, but its lines show elsewhere.
  Asignatura(1000, "S9");
  Linea(6, "S9", "G1", "T2");
  Construir('P', 'A');
  EXPECT_EQ(c.Columnas(), 3);
  Construir('P', 'G');
  EXPECT_EQ(c.Texto(T2, G1), "S9");
}

TEST_F(CuadroPGATest, EveryEntityOfALargeTableHasItsCells) {
  // 1,000 teachers against 300 groups: far more cells than a fixed store of 100,002.
  for (int i = 0; i < 1000; ++i) Entidad(Profesores, NumProfesores, i, "P" + std::to_string(i), i + 1);
  for (int i = 0; i < 300; ++i) Entidad(Grupos, NumGrupos, i, "G" + std::to_string(i), i + 1);
  Linea(7, "S1", "G299", "P999");
  Construir();
  ASSERT_EQ(c.Filas(), 1000);
  ASSERT_EQ(c.Columnas(), 300);
  EXPECT_EQ(c.Celda(1000, 300), 7) << "the last teacher's row holds its line";
  EXPECT_EQ(c.Texto(1000, 300), "S1");
  EXPECT_EQ(c.Celda(1001, 300), NO_USADO);
  c.FijarCelda(3, 1001, 1);  // outside: nothing
  c.FijarCelda(3, 0, 1);
  EXPECT_EQ(c.Celda(1000, 1), NO_USADO);
}

TEST_F(CuadroPGATest, ANewLineInAnEmptyCellTakesTheCellsPairTheChoiceAndThePanel) {
  c.NuevaAsig(T2, G2);
  EXPECT_EQ(c.Celda(T2, G2), NO_USADO);
  EXPECT_EQ(LineasAsig[3].Numero, 3) << "the line stays in the model";
  ValoresPanelPGA v;
  v.Aula = "A1";
  v.NAlum = "25";
  v.NHoras = "3";
  v.Sesiones = "111";
  v.Tipo = "G";
  v.NCon = "0";
  v.NConFlex = "";
  v.NivelCon = "x";
  EXPECT_EQ(c.VolcarPanel(T2, G2, v), NO_USADO) << "nothing chosen: no line";
  c.TextoCelda = "S2";
  const int32_t nueva = c.VolcarPanel(T2, G2, v);
  EXPECT_EQ(nueva, 4);
  EXPECT_EQ(NumLineasAsig, 5);
  const TLineaAsig& l = LineasAsig[4];
  EXPECT_EQ(l.Numero, 4);
  EXPECT_STREQ(l.PROF, "T2");
  EXPECT_STREQ(l.GRUP, "G2");
  EXPECT_STREQ(l.ASIG, "S2");
  EXPECT_STREQ(l.AULA0, "A1");
  EXPECT_EQ(l.NALUM, 25);
  EXPECT_STREQ(l.SESI, "111");
  EXPECT_EQ(l.TIPO, 'G');
  EXPECT_EQ(l.NCON, int16_t(NO_USADO)) << "0 is no connection";
  EXPECT_EQ(l.NCONFLEX, int16_t(NO_USADO));
  EXPECT_EQ(l.NIVELCON, int16_t(NO_USADO));
  EXPECT_EQ(l.Cuadro[0], MARCA_LIBRE);
  EXPECT_EQ(c.Texto(T2, G2), "S2");
  EXPECT_TRUE(c.TextoCelda.empty());
  // Committing the panel again changes the line, not its pair.
  v.NCon = "5";
  EXPECT_EQ(c.VolcarPanel(T2, G2, v), 4);
  EXPECT_EQ(LineasAsig[4].NCON, 5);
}

TEST_F(CuadroPGATest, ALineInTheCurrentCellShowsItsConnectionInverted) {
  LineasAsig[1].NCON = 5;  // S2 of T1 with G1
  LineasAsig[3].NCON = 5;  // S1 of T2 with G2
  Conexiones[5].COLORFONDO = 0x112233;
  Conexiones[5].COLORFUENT = 0x445566;
  NomAsigs[0].COLORFONDO = 0x0000FF;
  NomAsigs[0].COLORFUENT = 0xFFFFFF;
  c.OtraLinea(T1, G1);  // shows S1 (line 0, no connection)
  c.FilaActual = T2;
  c.ColumnaActual = G1;  // an empty cell: nothing is inverted
  EXPECT_EQ(c.Colores(T1, G1).Fondo, 0x0000FFu) << "the subject's colours";
  EXPECT_EQ(c.Colores(T2, G2).Fondo, 0x112233u) << "the connection's colours";
  EXPECT_TRUE(c.Colores(T2, G1).Sistema);
  c.OtraLinea(T1, G1);  // shows S2, of connection 5
  c.FilaActual = T1;
  c.ColumnaActual = G1;
  ColoresPGA esta = c.Colores(T1, G1);
  EXPECT_EQ(esta.Fondo, 0x808080u) << "the pair has other lines: grey wins in the current cell";
  ColoresPGA otra = c.Colores(T2, G2);
  EXPECT_EQ(otra.Fondo, 0u);
  EXPECT_EQ(otra.Tinta, 0xFFFFFFu);
}

TEST_F(CuadroPGATest, ADropMovesTheLineToTheTargetsPairIntoTheFirstFreeRecord) {
  LiberarLineaPGA(0);  // a lower free record: the moved line goes there
  c.Llenar();
  std::strcpy(LineasAsig[2].SESI, "21");
  LineasAsig[2].Cuadro[5] = 'x';
  ASSERT_EQ(c.Celda(T1, G1), 2);
  EXPECT_TRUE(c.Mover(T1, G1, T2, G2));
  EXPECT_EQ(c.Celda(T2, G2), 0) << "its new record";
  const TLineaAsig& l = LineasAsig[0];
  EXPECT_EQ(l.Numero, 0);
  EXPECT_STREQ(l.ASIG, "S3");
  EXPECT_STREQ(l.PROF, "T2");
  EXPECT_STREQ(l.GRUP, "G2");
  EXPECT_STREQ(l.SESI, "21");
  EXPECT_EQ(l.Cuadro[5], 'x');
  EXPECT_EQ(LineasAsig[2].ASIG[0], '\0') << "the old record is free";
  EXPECT_EQ(LineasAsig[3].Numero, 3) << "the line the target showed stays";
  EXPECT_EQ(c.Texto(T1, G1), "S2") << "the source shows its pair's next line";
  EXPECT_EQ(ModificacionDatos, 1);

  // On itself, outside the data cells or from an empty cell nothing moves.
  EXPECT_FALSE(c.Mover(T2, G2, T2, G2));
  EXPECT_FALSE(c.Mover(T2, G2, 0, G1));
  EXPECT_FALSE(c.Mover(T2, G2, T1, 3));
  EXPECT_FALSE(c.Mover(T2, G1, T1, G2));
  EXPECT_EQ(c.Celda(T2, G2), 0);
}

TEST_F(CuadroPGATest, CellCommandsHoldOneLine) {
  // Copiar on an empty cell empties the held line: Pegar then does nothing.
  EXPECT_TRUE(c.Copiar(T1, G1));
  EXPECT_FALSE(c.Copiar(T2, G1));
  EXPECT_FALSE(c.Pegar(T2, G1));
  EXPECT_EQ(c.Celda(T2, G1), NO_USADO);

  // Cut frees the line and shows the next one; a paste makes it the target's.
  EXPECT_TRUE(c.Cortar(T1, G1));
  EXPECT_EQ(LineasAsig[2].Numero, NO_USADO);
  EXPECT_EQ(c.Texto(T1, G1), "S1");
  EXPECT_TRUE(c.Pegar(T2, G1));
  EXPECT_EQ(c.Celda(T2, G1), 2);
  EXPECT_STREQ(LineasAsig[2].ASIG, "S3");
  EXPECT_STREQ(LineasAsig[2].PROF, "T2");
  EXPECT_EQ(LineasAsig[2].Numero, 2);
  EXPECT_TRUE(c.Pegar(T2, G1)) << "held still: a second copy";
  EXPECT_EQ(c.Celda(T2, G1), 4);

  // Delete frees the line and empties what is held.
  EXPECT_TRUE(c.Borrar(T2, G1));
  EXPECT_EQ(LineasAsig[4].ASIG[0], '\0');
  EXPECT_FALSE(c.HayPortapapeles());

  // With every line record in use a paste changes nothing.
  EXPECT_TRUE(c.Copiar(T1, G1));
  for (int i = 0; i < MaxLineasAsig; ++i)
    if (LineasAsig[i].ASIG[0] == '\0') PonerCadena(LineasAsig[i].ASIG, "X");
  EXPECT_FALSE(c.Pegar(T2, G1));
  EXPECT_EQ(c.Celda(T2, G1), NO_USADO);
}

}  // namespace
