/*
 * Tests the condition trees kept as .tvw files: the shipped files must equal what the generator
 * writes, one node's byte layout is pinned down, and damaged bytes are refused. Serialising goes
 * through ArbolTvwABytes and reading through LeerArbolTvwDeBytes, which on failure must leave the
 * target tree untouched. Other tests search the installed normal and advanced trees by group, and
 * turn a checked option into the ini and fin levels of TAjustesEjecucion and back, so the dialog
 * reopens with the same option checked.
 */
#include "generation/ArbolCondiciones.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "support/TestSupport.h"

namespace {

// Reads the whole file as raw bytes; a missing file yields an empty string, so the comparisons
// below fail instead of crashing.
std::string LeerBytes(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

TEST(ArbolCondiciones, ArchivosInstaladosSonLosDelGenerador) {
  const std::string datos = std::string(VANTOREL_SOURCE_DIR) + "/data";
  // VANTOREL_REGENERAR_ARBOLES=1 rewrites the shipped trees from the generator.
  if (std::getenv("VANTOREL_REGENERAR_ARBOLES")) {
    ASSERT_TRUE(EscribirArbolesInstalados(datos));
  }
  // The false tree must match nodos1.tvw and the true tree nodos2.tvw byte for byte; running with
  // the variable set first rewrites both files.
  EXPECT_EQ(LeerBytes(datos + "/nodos1.tvw"), ArbolTvwABytes(ArbolCondicionesInstalado(false)));
  EXPECT_EQ(LeerBytes(datos + "/nodos2.tvw"), ArbolTvwABytes(ArbolCondicionesInstalado(true)));
}

TEST(ArbolCondiciones, DisposicionDeUnNodoEnElArchivo) {
  TArbol arbol(1);
  arbol[0].Texto = "Ab";
  arbol[0].Clave = "K";
  arbol[0].Imagen = 3;
  arbol[0].Expandido = true;
  arbol[0].Hijos.resize(1);
  arbol[0].Hijos[0].TipoCasilla = 2;
  arbol[0].Hijos[0].Marcado = true;
  const std::string b = ArbolTvwABytes(arbol);
  // A 4-byte node count, then the parent (4-byte size field, 38 bytes, length byte, "Ab", "K"),
  // then the child, whose text and key are empty, in 4 + 38 + 1 bytes.
  ASSERT_EQ(b.size(), 4u + (4 + 38 + 1 + 2 + 1) + (4 + 38 + 1));
  // The count is little-endian: one root node is 01 00 00 00.
  EXPECT_EQ(b.substr(0, 4), std::string("\x01\0\0\0", 4));
  EXPECT_EQ(static_cast<unsigned char>(b[4]), 41u);  // 39 + length of "Ab"
  EXPECT_EQ(static_cast<unsigned char>(b[8]), 3u);   // image
  EXPECT_EQ(b[26], 1);                               // expanded
  EXPECT_EQ(static_cast<unsigned char>(b[34]), 1u);  // string datum length
  EXPECT_EQ(static_cast<unsigned char>(b[42]), 1u);  // one child
  // The parent's text begins at 4 + 4 + 38 = 46 as a length byte followed by the text, with the
  // key straight after.
  EXPECT_EQ(b.substr(46, 4), "\x02" "AbK");
  EXPECT_EQ(b[50 + 20], 2);  // child: radio button
  EXPECT_EQ(b[50 + 21], 1);  // child: checked
  TArbol leido;
  ASSERT_TRUE(LeerArbolTvwDeBytes(b, leido));
  ASSERT_EQ(leido.size(), 1u);
  EXPECT_EQ(leido[0].Texto, "Ab");
  EXPECT_EQ(leido[0].Clave, "K");
  ASSERT_EQ(leido[0].Hijos.size(), 1u);
  EXPECT_TRUE(leido[0].Hijos[0].Marcado);
}

TEST(ArbolCondiciones, ArchivoDanadoSeRechazaSinTocarElArbol) {
  const std::string bueno = ArbolTvwABytes(ArbolCondicionesInstalado(true));
  TArbol arbol(1);
  arbol[0].Texto = "previo";
  // Cuts inside the count, inside the first node, and just before the last byte must each be
  // refused.
  for (size_t corte : {size_t{0}, size_t{3}, size_t{40}, bueno.size() - 1}) {
    EXPECT_FALSE(LeerArbolTvwDeBytes(bueno.substr(0, corte), arbol)) << corte;
  }
  std::string enorme = bueno;
  enorme[0] = '\x7f';
  // With bytes 0 and 3 set to 0x7f the little-endian count exceeds two billion, so the reader must
  // refuse it before reserving anything.
  enorme[3] = '\x7f';  // absurd count of nodes
  EXPECT_FALSE(LeerArbolTvwDeBytes(enorme, arbol));
  std::string tamano = bueno;
  tamano[4] = '\x05';  // size field not matching the text
  EXPECT_FALSE(LeerArbolTvwDeBytes(tamano, arbol));
  // After every failed read above, the tree still holds its one "previo" node.
  ASSERT_EQ(arbol.size(), 1u);
  EXPECT_EQ(arbol[0].Texto, "previo");
  EXPECT_FALSE(LeerArbolTvw("/no/existe/nodos1.tvw", arbol));
}

TEST(ArbolCondiciones, ArbolesInstalados) {
  TArbol normal = ArbolCondicionesInstalado(false), avanzado = ArbolCondicionesInstalado(true);
  // The advanced tree has one group more than the normal one.
  EXPECT_EQ(normal.size(), 9u);
  EXPECT_EQ(avanzado.size(), 10u);
  EXPECT_EQ(BuscarGrupo(normal, COND_MOSTRAR_CAMBIOS), nullptr);
  TNodoArbol* alter = BuscarGrupo(avanzado, COND_ALTERNANCIA);
  ASSERT_NE(alter, nullptr);
  ASSERT_EQ(alter->Hijos.size(), 4u);
  EXPECT_EQ(alter->Hijos[3].Clave, "Absoluta");
  EXPECT_EQ(alter->Hijos[3].Imagen, 7);
  TNodoArbol* edificio = BuscarGrupo(avanzado, COND_CAMBIO_EDIFICIO);
  ASSERT_NE(edificio, nullptr);
  EXPECT_EQ(edificio->Hijos[1].Clave, "");
  EXPECT_EQ(edificio->Hijos[1].Texto, "Si");
  EXPECT_EQ(BuscarGrupo(avanzado, COND_PROHIBICIONES)->Imagen, 1);
  // Groups are found by key without regard to case.
  avanzado[0].Clave = "PONDERACI\xD3N";
  EXPECT_EQ(BuscarGrupo(avanzado, COND_PONDERACION), &avanzado[0]);
}

struct CasoOpcion {
  int grupo, opcion;
  TModoGeneracion modo;
  int ini, fin;
};

TEST(ArbolCondiciones, OpcionesANivelesYDeVuelta) {
  // Each row gives group, option, mode and the expected ini and fin levels; contiguity option 1
  // gives 2 to 0 under PonerTodas but 2 to 1 under MoverNoCondic, so the mode can change the end
  // level.
  const CasoOpcion casos[] = {
      {COND_PONDERACION, 0, TModoGeneracion::PonerTodas, 0, 0},  {COND_PONDERACION, 1, TModoGeneracion::PonerTodas, 1, 0},
      {COND_PONDERACION, 2, TModoGeneracion::PonerTodas, 1, 1},  {COND_ALTERNANCIA, 1, TModoGeneracion::PonerTodas, 2, 0},
      {COND_ALTERNANCIA, 2, TModoGeneracion::PonerTodas, 2, 2},  {COND_ALTERNANCIA, 3, TModoGeneracion::PonerTodas, 3, 3},
      {COND_CONTIGUIDAD, 1, TModoGeneracion::PonerTodas, 2, 0},  {COND_CONTIGUIDAD, 1, TModoGeneracion::MoverNoCondic, 2, 1},
      {COND_CONTIGUIDAD, 2, TModoGeneracion::MoverMarcadas, 2, 2}, {COND_PREFERENCIAS, 2, TModoGeneracion::PonerTodas, 1, 1},
  };
  for (const CasoOpcion& c : casos) {
    TAjustesEjecucion a;
    int32_t mitadHora = 0;
    AplicarOpcion({a, mitadHora}, c.grupo, c.opcion, {c.modo, 0, 1});
    int ini = 0, fin = 0;
    switch (c.grupo) {
      case COND_PONDERACION: ini = a.NivelPonderacionIni, fin = a.NivelPonderacionFin; break;
      case COND_ALTERNANCIA: ini = a.NivelAlternanciaIni, fin = a.NivelAlternanciaFin; break;
      case COND_CONTIGUIDAD: ini = a.NivelContiguidadIni, fin = a.NivelContiguidadFin; break;
      // Only preference cases reach this branch.
      default: ini = a.NivelPreferenciasIni, fin = a.NivelPreferenciasFin; break;
    }
    EXPECT_EQ(ini, c.ini) << c.grupo << "/" << c.opcion << " " << static_cast<int>(c.modo);
    EXPECT_EQ(fin, c.fin) << c.grupo << "/" << c.opcion << " " << static_cast<int>(c.modo);
    // Opening the dialog again shows the same option checked.
    EXPECT_EQ(OpcionDeAjustes({a, mitadHora}, c.grupo), c.opcion) << c.grupo << "/" << c.opcion;
  }
}

TEST(ArbolCondiciones, LecturaDelArbolConMitadHoraYRepaso) {
  TArbol arbol = ArbolCondicionesInstalado(true);
  TAjustesEjecucion a;
  // With half hours on, the half-hour group keeps its option when the tree is marked.
  int32_t mitadHora = 1;
  a.PosicionPonderadas = 'F';
  a.NivelContiguidadIni = 2;
  MarcarArbolDesdeAjustes(arbol, {a, mitadHora});
  TNodoArbol* pond = BuscarGrupo(arbol, COND_PONDERADAS);
  EXPECT_EQ(OpcionMarcada(*pond), 2);
  EXPECT_EQ(pond->Imagen, 5);  // the group shows its option's image
  // Without half hours the group reads as No and shows No.
  TAjustesEjecucion leido;
  int32_t mitadLeida = 1;
  // The later reads update leido and mitadLeida through this object, so it refers to them and
  // holds no copies.
  const TAjustesArbol lectura{leido, mitadLeida};
  LeerAjustesDeArbol(arbol, lectura, {TModoGeneracion::PonerTodas, 0, 0});
  EXPECT_EQ(mitadLeida, 0);
  EXPECT_EQ(OpcionMarcada(*BuscarGrupo(arbol, COND_MITAD_HORA)), 0);
  EXPECT_EQ(leido.PosicionPonderadas, 'F');
  // Review phase 2 searches contiguity from 2 down to 1 whatever is checked.
  MarcarOpcion(*BuscarGrupo(arbol, COND_CONTIGUIDAD), 0);
  // Contiguity option 0 is checked, yet the review mode yields levels 2 to 1.
  LeerAjustesDeArbol(arbol, lectura, {TModoGeneracion::MoverNoCondic, 2, 1});
  EXPECT_EQ(leido.NivelContiguidadIni, 2);
  EXPECT_EQ(leido.NivelContiguidadFin, 1);
  // A group with nothing checked leaves its settings alone.
  for (TNodoArbol& o : BuscarGrupo(arbol, COND_PREFERENCIAS)->Hijos) o.Marcado = false;
  leido.NivelPreferenciasIni = 1;
  leido.NivelPreferenciasFin = 1;
  // The preferences group has no box checked, so the 1 set just before must survive this read.
  LeerAjustesDeArbol(arbol, lectura, {TModoGeneracion::PonerTodas, 0, 1});
  EXPECT_EQ(leido.NivelPreferenciasFin, 1);
}

}  // namespace
