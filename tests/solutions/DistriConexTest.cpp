// The distribution window of a connection without its widgets: the grid it shows, blocks
// moved with the mouse, other arrangements of a level, fixing, on connections built by the
// preparation from lines typed as a user types them.
#include "solutions/DistriConex.h"

#include <set>

#include "model/ClavesPrueba.h"
#include "model/Busquedas.h"
#include "model/Palabras.h"

namespace {

class VentanaDistrib : public ClavesPrueba {
 protected:
  void SetUp() override {
    ClavesPrueba::SetUp();
    for (const char* p : {"P", "Q", "R", "S"}) Profesor(p);
    PonerCadena(NomAsigs[Asignatura("MAT")].ABREV, "MAT");
    Conexiones[0].Filas = 0;
  }
  TDistribConex v;
};

TEST_F(VentanaDistrib, LaRejillaDeUnaConexionFlexibleYDeUnaNormal) {
  Linea("MAT", "G", "P", "", "1", "1", NO_USADO, 6, 1);
  Linea("MAT", "G", "Q", "", "1", "1", NO_USADO, 6, 2);
  Linea("MAT", "G", "R", "", "1", "1", NO_USADO, 6, 3);
  Linea("MAT", "G", "P", "", "2", "2", 8);
  Linea("MAT", "G", "Q", "", "2", "2", 8);
  ASSERT_EQ(AsignaClav(), 1);

  v.MostrarConexion(6);
  ASSERT_TRUE(v.Flexible());
  EXPECT_EQ(v.ColumnasUsadas, 1);
  EXPECT_EQ(v.ColumnasRejilla(), 3);  // names, the used column, an empty one to drop into
  EXPECT_EQ(v.FilasRejilla(), 5);
  // The heading column names the levels; the selected one in red.
  EXPECT_EQ(v.Celda(0, 2, false).Texto, "1");
  EXPECT_EQ(v.Celda(0, 4, false).Texto, "3");
  EXPECT_EQ(v.Celda(0, 2, false).Tinta, 0x0000FFu);
  v.ElegirFila(4);
  EXPECT_EQ(v.FilaDistrib, 2);
  EXPECT_EQ(v.Celda(0, 2, false).Tinta, 0x808080u);  // even row: grey on white
  EXPECT_EQ(v.Celda(1, 0, false).Texto, " 1");
  EXPECT_EQ(v.Celda(1, 0, false).Fondo, 0x808080u);  // odd column: grey
  EXPECT_TRUE(v.Celda(1, 1, false).Resumen);
  EXPECT_EQ(v.Celda(1, 2, false).Texto, "MA");
  EXPECT_EQ(v.Celda(1, 2, true).Fondo, 0u);  // the current cell inverted
  EXPECT_EQ(v.Celda(2, 2, false).Texto, "");

  v.MostrarConexion(8);
  ASSERT_FALSE(v.Flexible());
  EXPECT_EQ(v.ColumnasRejilla(), 3);  // two used columns and the names
  EXPECT_EQ(v.Celda(0, 3, false).Texto, "2");  // rows of a normal connection are numbered
  EXPECT_TRUE(v.Celda(1, 2, false).Unida);     // a unit joined to the next
  EXPECT_FALSE(v.Pulsar(0, 2));                // no drag
  EXPECT_EQ(v.OtraCombinacionNivel(2), 0);
  v.Fijar(true);
  EXPECT_EQ(Conexiones[8].Tipo, CONEX_NORMAL);

  v.MostrarConexion(6);
  v.Fijar(true);
  EXPECT_EQ(Conexiones[6].Tipo, CONEX_FLEXIBLE_FIJA);
  v.Fijar(false);
  EXPECT_EQ(Conexiones[6].Tipo, CONEX_FLEXIBLE);
  v.MostrarConexion(1000);
  EXPECT_FALSE(v.HayConexion());
  EXPECT_EQ(v.OtraCombinacion(), 0);
}

TEST_F(VentanaDistrib, UnBloqueSeArrastraPorSuFila) {
  Linea("MAT", "G", "P", "", "3", "3", NO_USADO, 6, 1);  // a session of three hours
  Linea("MAT", "G", "Q", "", "1", "1", NO_USADO, 6, 2);
  ASSERT_EQ(AsignaClav(), 1);
  ASSERT_EQ(Fila(6, 0, 6), "aAA...");
  v.MostrarConexion(6);
  // Grabbed by its second hour, dropped on its third: nothing moves.
  ASSERT_TRUE(v.Pulsar(1, 2));
  EXPECT_EQ(v.ColumnaOrigen, 0);
  EXPECT_EQ(v.LongitudBloque, 3);
  EXPECT_FALSE(v.Soltar(2));
  EXPECT_EQ(Fila(6, 0, 6), "aAA...");
  // Dropped far past the last used column: right after it.
  ASSERT_TRUE(v.Pulsar(0, 2));
  EXPECT_TRUE(v.Soltar(40));
  EXPECT_EQ(Fila(6, 0, 6), "...aAA");
  EXPECT_EQ(v.ColumnasUsadas, 6);
  EXPECT_EQ(v.ColumnasRejilla(), 8);
  EXPECT_EQ(v.CombinacionesPreparadas, 0);
  // A placed unit stays: its cell shows where, and it is not grabbed.
  v.MostrarConexion(6);
  ObtenerCeldaDistrib(6, 1, 0)->Posicion = 15;  // Tuesday, second half of the second hour
  EXPECT_EQ(v.Ubicacion(1, 3), "D\xED" "a: 2, Hora: 2.5");
  EXPECT_TRUE(v.Celda(1, 3, false).Colocada);
  ASSERT_TRUE(v.Pulsar(0, 3));
  EXPECT_EQ(v.ColumnaOrigen, -1);
  EXPECT_FALSE(v.Soltar(1));
  EXPECT_EQ(Fila(6, 1, 3), "b..");
}

// The lines of a normal connection inside a flexible one move together in every row.
TEST_F(VentanaDistrib, UnaConexionNormalSeMueveEnTodasLasFilas) {
  Linea("MAT", "G", "P", "", "1", "1", 5, 30, 1);
  Linea("MAT", "G", "R", "", "1", "1", 5, 30, 2);
  Linea("MAT", "G", "Q", "", "1", "1", NO_USADO, 30, 2);
  ASSERT_EQ(AsignaClav(), 1);
  const std::string fila0 = Fila(30, 0, 4), fila1 = Fila(30, 1, 4);
  ASSERT_EQ(fila0[0], 'a');
  ASSERT_EQ(fila1[0], 'b');
  v.MostrarConexion(30);
  ASSERT_TRUE(v.Pulsar(0, 2));
  EXPECT_TRUE(v.Soltar(9));
  EXPECT_EQ(Fila(30, 0, 4)[v.ColumnasUsadas - 1], 'a');
  EXPECT_EQ(Fila(30, 1, 4)[v.ColumnasUsadas - 1], 'b');
  EXPECT_EQ(Fila(30, 0, 4)[0], '.');
  EXPECT_EQ(Fila(30, 1, 4)[0], '.');
  EXPECT_NE(Fila(30, 1, 4).find('c'), std::string::npos);  // the other line stayed
}

// Another arrangement of a level, press after press: never one shown before until they run
// out; then the level starts again.
TEST_F(VentanaDistrib, OtraCombinacionPorNivelNoRepite) {
  Linea("MAT", "G", "P", "", "1", "1", NO_USADO, 6, 1);
  Linea("MAT", "G", "Q", "", "1", "1", NO_USADO, 6, 1);
  Linea("MAT", "G", "R", "", "1", "1", NO_USADO, 6, 1);
  Linea("MAT", "G", "S", "", "1", "1", NO_USADO, 6, 2);
  ASSERT_EQ(AsignaClav(), 1);
  ASSERT_EQ(Fila(6, 0, 3), "abc");
  v.MostrarConexion(6);
  std::set<std::string> vistas = {Fila(6, 0, 3)};
  int hechas = 0;
  for (int pulsacion = 0; pulsacion < 50; ++pulsacion) {
    if (!v.OtraCombinacionNivel(2)) break;
    ++hechas;
    EXPECT_TRUE(vistas.insert(Fila(6, 0, 3)).second) << Fila(6, 0, 3);
    EXPECT_EQ(Fila(6, 1, 3), "d..");  // the other level stays
  }
  EXPECT_GE(hechas, 2);
  EXPECT_LT(hechas, 50);
  EXPECT_EQ(v.OtraCombinacionNivel(2), 1);  // started again
}

}  // namespace

// The connection shown is built again behind the window (a line typed on the connections
// page): the next command works on the matrix as it now is.
TEST_F(VentanaDistrib, LaConexionRehechaDetrasDeLaVentana) {
  Linea("MAT", "G", "P", "", "1", "1", NO_USADO, 6, 1);
  Linea("MAT", "G", "Q", "", "1", "1", NO_USADO, 6, 2);
  const int tercera = Linea("MAT", "G", "R", "", "1", "1", NO_USADO, 6, 3);
  ASSERT_EQ(AsignaClav(), 1);
  v.MostrarConexion(6);
  ASSERT_EQ(v.FilasDistrib, 3);
  v.ElegirFila(4);  // level 3
  LineasAsig[tercera].NIVELCON = 1;
  ClavesPendientes = 1;
  ConexionRecalculo = 6;
  ASSERT_EQ(AsignaClav(), 1);
  ConexionRecalculo = NO_USADO;
  ASSERT_EQ(Conexiones[6].Filas, 2);
  EXPECT_EQ(v.OtraCombinacionNivel(4), 1);
  EXPECT_EQ(v.FilasDistrib, 2);
  EXPECT_EQ(v.FilaDistrib, 1);
  EXPECT_EQ(v.FilasRejilla(), 4);
  EXPECT_NE(Fila(6, 1, 2), "b.");  // level 2 took another arrangement
  const int32_t columna = Fila(6, 1, 2) == "b." ? 0 : 1;
  ASSERT_EQ(Fila(6, 1, 2)[static_cast<size_t>(columna)], 'b');
  ASSERT_TRUE(v.Pulsar(columna, 3));
  EXPECT_TRUE(v.Soltar(5));
  EXPECT_EQ(Fila(6, 1, 3), "..b");
  for (int k = 0; k < 3; ++k) EXPECT_EQ(CeldaEn(6, 2, k).Linea, NO_USADO) << k;  // the summary row holds no line
}

