// The report engine: bands flowing down columns and pages, page headers with their page
// numbers, bands kept together, word wrap, list rows, and the text and HTML exports.
#include "printing/MotorInforme.h"

#include <gtest/gtest.h>

#include "printing/ExportarInforme.h"

namespace {

DatosFuente Fuente10() {
  DatosFuente f;
  f.nombre = "Arial";
  f.tamano = 10;
  return f;
}

Banda BandaDe(double alto, const std::string& texto) {
  Banda b;
  b.alto = alto;
  b.Texto(0, 0, 100, alto, texto, Fuente10());
  return b;
}

// The page and the top-left corner of every text of the document, in order.
struct Lugar {
  int pagina;
  double x, y;
  std::string texto;
};
std::vector<Lugar> Lugares(const Documento& d) {
  std::vector<Lugar> r;
  for (size_t p = 0; p < d.paginas.size(); ++p)
    for (const ElementoInforme& e : d.paginas[p].elementos)
      if (e.tipo == TipoElemento::Texto) r.push_back({static_cast<int>(p) + 1, e.x, e.y, e.texto});
  return r;
}

// A page of 200 x 300 pixels with margins of 10: 280 pixels of height for bands.
GeometriaPagina Pagina(int columnas = 1, double espacio = 0) {
  GeometriaPagina g;
  g.ancho = 200;
  g.alto = 300;
  g.margenIzq = g.margenSup = g.margenDer = g.margenInf = 10;
  g.columnas = columnas;
  g.espacioColumnas = espacio;
  return g;
}

TEST(Maquetador, BandsFlowDownColumnsThenPagesUnderEveryPagesHeader) {
  Maquetador m(Pagina(2, 20));
  m.CabeceraPagina = [](int) {
    Banda b;
    b.alto = 30;
    b.Texto(0, 0, 180, 20, "P.: ", Fuente10()).numeroPagina = true;
    return b;
  };
  EXPECT_DOUBLE_EQ(m.AnchoColumna(), 80);  // (200 - 20 - 20) / 2
  EXPECT_DOUBLE_EQ(m.AltoColumna(), 250);
  for (int i = 0; i < 6; ++i) m.Anadir(BandaDe(100, "b" + std::to_string(i)));
  Documento d = m.Terminar();
  ASSERT_EQ(d.paginas.size(), 2u);
  std::vector<Lugar> l = Lugares(d);
  ASSERT_EQ(l.size(), 8u);
  // Two bands a column, two columns a page; each page's header carries its number.
  EXPECT_EQ(l[0].texto, "P.: 1");
  EXPECT_EQ(l[1].texto, "b0");
  EXPECT_DOUBLE_EQ(l[1].y, 40);
  EXPECT_DOUBLE_EQ(l[2].y, 140);
  EXPECT_EQ(l[3].texto, "b2");
  EXPECT_DOUBLE_EQ(l[3].x, 110);  // second column: 10 + 80 + 20
  EXPECT_DOUBLE_EQ(l[3].y, 40);
  EXPECT_EQ(l[5].texto, "P.: 2");
  EXPECT_EQ(l[6].pagina, 2);
  EXPECT_EQ(l[6].texto, "b4");
}

TEST(Maquetador, BreaksAndKeepingTogetherNeverLeaveBlankPages) {
  Maquetador m(Pagina());
  m.NuevaPagina();  // nothing placed yet: no page
  m.Anadir(BandaDe(100, "a"));
  m.NuevaPagina();
  m.NuevaPagina();  // the new page is still empty: one break only
  m.Anadir(BandaDe(100, "b"));
  m.Anadir(BandaDe(100, "c"));
  // Three bands of 50 do not fit the 80 left, but fit a page: they move on together.
  m.AnadirJuntas({BandaDe(50, "d1"), BandaDe(50, "d2"), BandaDe(50, "d3")});
  // Bands taller than a page flow one by one.
  m.AnadirJuntas({BandaDe(200, "e1"), BandaDe(200, "e2")});
  // A band taller than a whole page still lands, at the top of its own page.
  m.Anadir(BandaDe(400, "f"));
  Documento d = m.Terminar();
  std::vector<Lugar> l = Lugares(d);
  std::vector<std::pair<int, std::string>> donde;
  for (const Lugar& x : l) donde.push_back({x.pagina, x.texto});
  std::vector<std::pair<int, std::string>> esperado = {{1, "a"},  {2, "b"},  {2, "c"},  {3, "d1"}, {3, "d2"},
                                                       {3, "d3"}, {4, "e1"}, {5, "e2"}, {6, "f"}};
  EXPECT_EQ(donde, esperado);
  EXPECT_EQ(d.paginas.size(), 6u);
}

TEST(PartirEnLineas, WrapsAtWordsCutsLongWordsAndKeepsLineFeeds) {
  MedidorFijo m;
  DatosFuente f = Fuente10();  // 8 pixels a character with the fixed measure
  struct Caso {
    std::string texto;
    double ancho;
    std::vector<std::string> lineas;
  };
  const Caso casos[] = {
      {"", 80, {""}},
      {"uno dos tres", 80, {"uno dos", "tres"}},
      {"uno dos tres", 200, {"uno dos tres"}},
      {"abcdefghijkl", 40, {"abcde", "fghij", "kl"}},
      {"ab\r\ncd ef", 40, {"ab", "cd ef"}},
      {"ab\n\ncd", 40, {"ab", "", "cd"}},
      {"x", 1, {"x"}},
  };
  for (const Caso& c : casos) EXPECT_EQ(PartirEnLineas(m, f, c.texto, c.ancho), c.lineas) << c.texto;
  EXPECT_EQ(RecortarAAncho(m, f, "abcdef", 24), "abc");
}

TEST(Listas, TitlesRepeatOnEveryPageAndRowsGrowWithTheirWrappedCells) {
  MedidorFijo m;
  EstiloLista estilo;
  estilo.fuente = estilo.fuenteTitulos = Fuente10();
  std::vector<ColumnaLista> columnas = {{"Nombre", 64}, {"Abreviatura", 40, Alineacion::Derecha, false}};
  Maquetador maq(Pagina());
  maq.CabeceraPagina = [&](int) { return BandaTitulosLista(m, columnas, estilo); };
  Banda fila = BandaFilaLista(m, columnas, estilo, {"Lengua castellana y literatura", "LENGUA1234"});
  // 8 pixels a character: "Lengua castellana y literatura" takes 5 lines of 64 pixels;
  // the second column is cut, not wrapped.
  EXPECT_DOUBLE_EQ(fila.alto, 5 * 16 + 2);
  EXPECT_EQ(fila.elementos[0].texto, "Lengua\ncastella\nna y\nliteratu\nra");
  EXPECT_EQ(fila.elementos[1].texto, "LENGU");
  for (int i = 0; i < 6; ++i) maq.Anadir(fila);
  Documento d = maq.Terminar();
  ASSERT_EQ(d.paginas.size(), 2u);
  for (const PaginaInforme& p : d.paginas) {
    ASSERT_FALSE(p.elementos.empty());
    EXPECT_EQ(p.elementos[0].texto, "Nombre");
    EXPECT_EQ(p.elementos[1].texto, "Abrev");
  }
}

TEST(ExportarInforme, TextAndHtmlReadThePagesInOrder) {
  Documento d;
  d.titulo = "Horario <1>";
  d.ancho = 200;
  d.alto = 300;
  d.paginas.resize(2);
  Banda b;
  b.Texto(70, 10, 50, 16, "MARTES", Fuente10());
  b.Texto(0, 12, 50, 16, "LUNES", Fuente10());
  b.Texto(0, 40, 50, 32, "Mat\nLen", Fuente10());
  b.Recuadro(0, 0, 10, 10, 0x0000FF, PINCEL_SOLIDO, TodosLosLados);
  d.paginas[0].elementos = b.elementos;
  d.paginas[1].elementos.push_back(b.elementos[1]);
  d.paginas[1].elementos[0].texto = "Espa\xF1ol";
  EXPECT_EQ(InformeATexto(d), "LUNES     MARTES\nMat\nLen\n\fEspa\xC3\xB1ol\n");
  std::string html = InformeAHtml(d);
  EXPECT_NE(html.find("<title>Horario &lt;1&gt;</title>"), std::string::npos);
  EXPECT_NE(html.find("Mat<br>Len"), std::string::npos);
  EXPECT_NE(html.find("background:#ff0000"), std::string::npos);
  EXPECT_NE(html.find("Espa\xC3\xB1ol"), std::string::npos);
}

}  // namespace
