// The report's exports to documents, spreadsheets and metafiles, each read back by another
// program (scripts/setup installs them): a printed list of two pages keeps its texts, its
// rows and its columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "platform/Cp1252.h"
#include "printing/ExportarDocumento.h"
#include "printing/ExportarHoja.h"
#include "printing/ExportarInforme.h"
#include "printing/ExportarMetarchivo.h"
#include "printing/ListaInforme.h"
#include "support/TestSupport.h"

namespace {

// Windows-1252 texts of the list.
const std::string MARIA = "Mar\xED" "a N\xFA\xF1" "ez \xC1lvarez, la jefa; tutora";
const std::string JOSE = "Jos\xE9 \"Pepe\" P\xE9rez";
const std::string ULTIMO = "El \xDAltimo";

// A list of teachers on two A4 pages: its titles on both, three rows to find.
Documento ListaDeProfesores() {
  ImpresionLista impresion;
  impresion.Centro = "IES Prueba";
  impresion.Fecha = "01/02/2024 10:00";
  impresion.Base = DatosFuente{"Arial", 8, 0, 0};
  ListaInforme l = NuevaLista(impresion, "Lista de profesores");
  l.Columnas = {{"Abrev.", 60}, {"Nombre", 300}, {"Horas", 50, Alineacion::Derecha}};
  GrupoLista& g = l.Grupos.emplace_back();
  g.Filas = {{"MGA", MARIA, "18"}, {"JPE", JOSE, "007"}};
  for (int i = 0; i < 60; ++i) g.Filas.push_back({"P" + std::to_string(i), "Profesor " + std::to_string(i), "20"});
  g.Filas.push_back({"ZZZ", ULTIMO, "-3"});
  Documento d = MaquetarLista(l, MedidorFijo());
  d.titulo = "Lista de profesores";
  return d;
}

// Reads a file as its reader shows it and prints it as rows of cells separated by tabs (line
// breaks within a cell as "\n", numbers of a workbook as "#<n>"). The metafiles: per line of
// the picture, its texts from left to right.
const char* const LECTOR = R"PY(
import csv, io, subprocess, sys
import xml.etree.ElementTree as ET
modo, ruta = sys.argv[1], sys.argv[2]
def tsv(filas):
    for f in filas:
        print('\t'.join(str(c).replace('\n', '\\n') for c in f))
def correr(*orden):
    return subprocess.run(orden, check=True, capture_output=True).stdout
if modo == 'csv':
    tsv(csv.reader(open(ruta, encoding='utf-8-sig', newline='')))
elif modo == 'gnumeric':
    correr('ssconvert', '--export-type=Gnumeric_stf:stf_csv', ruta, ruta + '.csv')
    tsv(csv.reader(open(ruta + '.csv', encoding='utf-8', newline='')))
elif modo == 'wks':
    tsv(list(csv.reader(io.StringIO(correr('wks2csv', ruta).decode('utf-8'))))[1:])
elif modo == 'xlsx':
    import openpyxl
    hoja = openpyxl.load_workbook(ruta).active
    tsv([['' if v is None else '#%d' % v if isinstance(v, int) else v for v in f]
         for f in hoja.iter_rows(values_only=True)])
elif modo == 'rtf':
    texto = correr('unrtf', '--text', ruta).decode('latin-1').split('-----------------\n', 1)[1]
    tsv(l[1:].split('\t') if l.startswith('\t') else [l] for l in texto.splitlines())
elif modo == 'xhtml':
    h = '{http://www.w3.org/1999/xhtml}'
    for fila in ET.parse(ruta).iter(h + 'tr'):
        celdas = []
        for td in fila.iter(h + 'td'):
            celdas.append(''.join(td.itertext()))
            celdas += [''] * (int(td.get('colspan', '1')) - 1)
        tsv([celdas])
else:
    svg = ruta + '.svg'
    if modo == 'emf':
        correr('emf2svg-conv', '-i', ruta, '-o', svg)
        arbol = ET.parse(svg).getroot()
    else:
        # wmf2svg copies the texts' bytes as they are, undeclared.
        correr('wmf2svg', '-o', svg, ruta)
        arbol = ET.fromstring(open(svg, encoding='latin-1').read())
    textos = []
    for t in arbol.iter():
        if t.tag.split('}')[-1] != 'text':
            continue
        x, y = float(t.get('x', 0)), float(t.get('y', 0))
        matriz = t.get('transform', '')
        if matriz.startswith('matrix('):
            e, f = matriz[7:-1].split()[4:6]
            x, y = x + float(e), y + float(f)
        textos.append((round(y, 1), x, ''.join(t.itertext())))
    lineas = {}
    for y, x, texto in sorted(textos):
        lineas.setdefault(y, []).append(texto)
    tsv([''.join(l)] for l in lineas.values())
)PY";

using Filas = std::vector<std::vector<std::string>>;

Filas Partir(const std::string& tsv) {
  Filas r;
  size_t inicio = 0;
  while (inicio < tsv.size()) {
    size_t fin = tsv.find('\n', inicio);
    if (fin == std::string::npos) fin = tsv.size();
    std::vector<std::string>& fila = r.emplace_back();
    const std::string linea = tsv.substr(inicio, fin - inicio);
    for (size_t a = 0;;) {
      const size_t b = linea.find('\t', a);
      fila.push_back(linea.substr(a, b == std::string::npos ? std::string::npos : b - a));
      if (b == std::string::npos) break;
      a = b + 1;
    }
    inicio = fin + 1;
  }
  return r;
}

bool Existe(const char* programa) { return std::filesystem::exists(std::string("/usr/bin/") + programa); }

struct Caso {
  const char* extension;
  std::function<std::vector<std::string>(const Documento&)> escribir;  // a file, or one per page
  const char* modo;
  const char* lector;  // the program the reading needs
  // A text of the list as the reader gives it back (UTF-8).
  std::function<std::string(const std::string&)> comoLee = [](const std::string& t) { return Cp1252AUtf8(t); };
};

std::vector<std::string> Uno(std::string bytes) { return {std::move(bytes)}; }

std::string Reemplazar(std::string t, const std::string& de, const std::string& a) {
  for (size_t p = t.find(de); p != std::string::npos; p = t.find(de, p + a.size())) t.replace(p, de.size(), a);
  return t;
}

class ExportarFormatos : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Existe("python3")) GTEST_SKIP() << "/usr/bin/python3 is missing";
    std::ofstream(carpeta_.str() + "/leer.py") << LECTOR;
  }
  // The file as its reader gives it back, as rows of cells.
  Filas Leer(const std::string& modo, const std::string& ruta) {
    const std::string salida = ruta + ".tsv";
    const std::string orden = "/usr/bin/python3 " + carpeta_.str() + "/leer.py " + modo + " '" + ruta + "' > '" +
                              salida + "' 2> '" + salida + ".err'";
    EXPECT_EQ(std::system(orden.c_str()), 0) << modo << ": " << LeerArchivoPrueba(salida + ".err");
    return Partir(LeerArchivoPrueba(salida));
  }
  CarpetaTemporal carpeta_;
  const Documento lista_ = ListaDeProfesores();
};

// Rows and cells: the titles head the same columns as the cells under them on both pages,
// and the rows come in the list's order.
TEST_F(ExportarFormatos, SpreadsheetsAndDocumentsKeepTheListsRowsAndColumns) {
  const auto texto = [](const Documento& d, std::string (*f)(const Documento&)) { return Uno(f(d)); };
  const auto lotus = [](HojaLotus h) {
    return [h](const Documento& d) { return Uno(InformeAHojaLotus(d, h).value_or("")); };
  };
  // Those two read a text without the accents the code page lacks.
  const auto sinAcentos = [](const std::string& t) {
    return Cp1252AUtf8(Reemplazar(Reemplazar(t, "\xC1", "A"), "\xDA", "U"));
  };
  const Caso casos[] = {
      {"csv", [&](const Documento& d) { return texto(d, InformeACsv); }, "csv", "python3"},
      // gnumeric keeps a DIF's doubled quotes and takes "007" for a number.
      {"dif", [&](const Documento& d) { return texto(d, InformeADif); }, "gnumeric", "ssconvert",
       [](const std::string& t) { return t == "007" ? "7" : Cp1252AUtf8(Reemplazar(t, "\"", "\"\"")); }},
      {"slk", [&](const Documento& d) { return texto(d, InformeASylk); }, "gnumeric", "ssconvert"},
      {"wk1", lotus(HojaLotus::Lotus123), "wks", "wks2csv", sinAcentos},
      {"wq1", lotus(HojaLotus::QuattroPro), "wks", "wks2csv", sinAcentos},
      // Whole numbers are numbers; "007" stays a text.
      {"xlsx", [](const Documento& d) { return Uno(InformeAXlsx(d).value_or("")); }, "xlsx", "python3",
       [](const std::string& t) { return t == "18" || t == "-3" ? "#" + t : Cp1252AUtf8(t); }},
      {"rtf", [&](const Documento& d) { return texto(d, InformeARtf); }, "rtf", "unrtf"},
      {"xhtml", [&](const Documento& d) { return texto(d, InformeAXhtml); }, "xhtml", "python3"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.extension);
    if (!Existe(c.lector)) {
      ADD_FAILURE() << c.lector << " is missing (scripts/setup installs it)";
      continue;
    }
    if (std::string(c.modo) == "xlsx" && std::system("/usr/bin/python3 -c 'import openpyxl' 2>/dev/null") != 0) {
      ADD_FAILURE() << "python3-openpyxl is missing (scripts/setup installs it)";
      continue;
    }
    const std::string ruta = carpeta_.str() + "/lista." + c.extension;
    EscribirArchivoPrueba(ruta, c.escribir(lista_)[0]);
    const Filas filas = Leer(c.modo, ruta);
    // Where each text is: its row and column (the first it is in; every row that has it).
    std::map<std::string, std::vector<std::pair<size_t, size_t>>> donde;
    for (size_t f = 0; f < filas.size(); ++f)
      for (size_t k = 0; k < filas[f].size(); ++k) donde[filas[f][k]].push_back({f, k});
    const auto en = [&](const std::string& t) { return donde[c.comoLee(t)]; };
    ASSERT_EQ(en("Abrev.").size(), 2u) << "the titles on both pages";
    EXPECT_EQ(en("Lista de profesores").size(), 2u);
    const size_t titulos = en("Abrev.")[0].first, cAbrev = en("Abrev.")[0].second;
    ASSERT_EQ(en("Nombre").size(), 2u);
    ASSERT_EQ(en("Horas").size(), 2u);
    EXPECT_EQ(en("Nombre")[0].first, titulos);
    EXPECT_EQ(en("Horas")[0].first, titulos);
    const size_t cNombre = en("Nombre")[0].second, cHoras = en("Horas")[0].second;
    EXPECT_LT(cAbrev, cNombre);
    EXPECT_LT(cNombre, cHoras);
    size_t anterior = titulos;
    for (const std::vector<std::string>& esperada :
         std::vector<std::vector<std::string>>{{"MGA", MARIA, "18"}, {"JPE", JOSE, "007"}, {"ZZZ", ULTIMO, "-3"}}) {
      const auto lugares = en(esperada[0]);
      ASSERT_EQ(lugares.size(), 1u) << esperada[0];
      const auto [f, k] = lugares[0];
      EXPECT_EQ(k, cAbrev) << esperada[0];
      EXPECT_GT(f, anterior) << esperada[0];
      anterior = f;
      ASSERT_GT(filas[f].size(), cHoras) << esperada[0];
      EXPECT_EQ(filas[f][cNombre], c.comoLee(esperada[1]));
      EXPECT_EQ(filas[f][cHoras], c.comoLee(esperada[2]));
    }
    // The second page's titles come before its last row.
    EXPECT_LT(en("Abrev.")[1].first, anterior);
  }
}

// A page a metafile: each line of the list one line of the picture, its texts from left to right.
TEST_F(ExportarFormatos, MetafilesDrawEachPageWithItsTextsInPlace) {
  const Caso casos[] = {
      {"emf", [](const Documento& d) { return InformeAEmf(d, MedidorFijo()); }, "emf", "emf2svg-conv"},
      {"wmf", [](const Documento& d) { return InformeAWmf(d, MedidorFijo()); }, "wmf", "wmf2svg"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.extension);
    if (!Existe(c.lector)) {
      ADD_FAILURE() << c.lector << " is missing (scripts/setup installs it)";
      continue;
    }
    const std::vector<std::string> paginas = c.escribir(lista_);
    ASSERT_EQ(paginas.size(), 2u);
    std::vector<std::string> lineas[2];
    for (size_t p = 0; p < 2; ++p) {
      const std::string ruta = carpeta_.str() + "/lista-" + std::to_string(p + 1) + "." + c.extension;
      EscribirArchivoPrueba(ruta, paginas[p]);
      for (const auto& fila : Leer(c.modo, ruta)) lineas[p].push_back(fila[0]);
    }
    const auto tiene = [&](size_t p, const std::string& t) {
      return std::any_of(lineas[p].begin(), lineas[p].end(),
                         [&](const std::string& l) { return l.find(Cp1252AUtf8(t)) != std::string::npos; });
    };
    for (size_t p = 0; p < 2; ++p) {
      EXPECT_TRUE(tiene(p, "Lista de profesores")) << p;
      EXPECT_TRUE(tiene(p, "Abrev.NombreHoras")) << p;
    }
    EXPECT_TRUE(tiene(0, "MGA" + MARIA + "18"));
    EXPECT_TRUE(tiene(0, "JPE" + JOSE + "007"));
    EXPECT_TRUE(tiene(1, "ZZZ" + ULTIMO + "-3"));
    EXPECT_FALSE(tiene(0, "ZZZ" + ULTIMO + "-3"));
  }
}

}  // namespace

namespace {

// What the table exports are built on: rows by the texts' tops, columns by their left edges,
// shared by the whole report.
TEST(LeerTabla, RowsByTopsColumnsByLeftEdgesAndATextOverTheColumnsItsBoxCovers) {
  Documento d;
  d.ancho = 800;
  d.alto = 1000;
  d.paginas.resize(2);
  DatosFuente f;
  Banda b;
  b.Texto(10, 10, 500, 16, "Titulo", f);   // covers the columns up to "Pagina"
  b.Texto(300, 12, 80, 16, "Pagina", f);    // same row: its top within 8 pixels
  b.Texto(10, 40, 50, 16, "A", f);
  b.Texto(12, 41, 20, 16, "a", f);          // the same column and row as "A": joined
  b.Texto(100, 40, 50, 16, "B", f);
  b.Texto(200, 40, 50, 16, "  ", f);        // blank: no cell
  b.Recuadro(0, 0, 800, 60, 0, PINCEL_SOLIDO, TodosLosLados);
  d.paginas[0].elementos = b.elementos;
  Banda c;
  c.Texto(201, 5, 40, 16, "C", f);  // a column of its own: the blank made none
  c.Texto(99, 5, 40, 16, "b", f);   // within 3 pixels of "B"'s column
  d.paginas[1].elementos = c.elementos;
  const TablaInforme t = LeerTabla(d);
  EXPECT_EQ(t.izquierdas, (std::vector<double>{10, 99, 201, 300}));
  EXPECT_EQ(t.anchos, (std::vector<double>{89, 102, 99, 80}));
  ASSERT_EQ(t.paginas.size(), 2u);
  const auto resumen = [](const FilaTabla& fila) {
    std::string r;
    for (const CeldaTabla& c : fila)
      r += "[" + std::to_string(c.columna) + "+" + std::to_string(c.abarca) + " " + c.texto + "]";
    return r;
  };
  ASSERT_EQ(t.paginas[0].size(), 2u);
  EXPECT_EQ(resumen(t.paginas[0][0]), "[0+3 Titulo][3+1 Pagina]");
  EXPECT_EQ(resumen(t.paginas[0][1]), "[0+1 A a][1+1 B]");
  ASSERT_EQ(t.paginas[1].size(), 1u);
  EXPECT_EQ(resumen(t.paginas[1][0]), "[1+1 b][2+1 C]");
}

}  // namespace

namespace {

// One text in each of `columnas` columns of the first row, and `filas` rows in all.
Documento Rejilla(int columnas, int filas) {
  Documento d;
  d.ancho = 10 * columnas + 100;
  d.alto = 10 * filas + 100;
  PaginaInforme& p = d.paginas.emplace_back();
  DatosFuente f;
  for (int i = 0; i < std::max(columnas, filas); ++i) {
    ElementoInforme e;
    e.texto = "x";
    e.x = i < columnas ? 10.0 * i : 0;
    e.y = i < filas ? 10.0 * i : 0;
    e.ancho = e.alto = 8;
    p.elementos.push_back(e);
  }
  return d;
}

TEST(HojaLotus, HoldsAtMost8192RowsOf256Columns) {
  const struct {
    int columnas, filas;
    bool cabe;
  } casos[] = {{COLUMNAS_LOTUS, FILAS_LOTUS, true}, {COLUMNAS_LOTUS + 1, 1, false}, {1, FILAS_LOTUS + 1, false}};
  for (const auto& c : casos)
    for (HojaLotus hoja : {HojaLotus::Lotus123, HojaLotus::QuattroPro})
      EXPECT_EQ(InformeAHojaLotus(Rejilla(c.columnas, c.filas), hoja).has_value(), c.cabe)
          << c.columnas << "x" << c.filas;
}

}  // namespace

namespace {

// One row of texts, each in a column of its own, in the font `fuente`.
Documento UnaFila(const std::vector<std::string>& textos, const std::string& fuente = "Arial") {
  Documento d;
  d.ancho = 100.0 * static_cast<double>(textos.size()) + 100;
  d.alto = 200;
  PaginaInforme& p = d.paginas.emplace_back();
  for (size_t i = 0; i < textos.size(); ++i) {
    ElementoInforme e;
    e.texto = textos[i];
    e.x = 100.0 * static_cast<double>(i);
    e.y = 10;
    e.ancho = 90;
    e.alto = 16;
    e.fuente.nombre = fuente;
    p.elementos.push_back(e);
  }
  return d;
}

// A spreadsheet opening a CSV takes a text that starts as a formula does for a formula: such a
// text gets a leading quote and stays a text; a whole number stays a number.
TEST(ExportarHoja, LosTextosQueEmpiezanComoUnaFormulaQuedanTextosEnElCsv) {
  const Documento d =
      UnaFila({"=HYPERLINK(\"http://x\"&A1,\"clic\")", "+34 600", "-3", "@SUMA(A1)", "\tx", "\rx", "-", "a=b"});
  EXPECT_EQ(InformeACsv(d),
            "\xEF\xBB\xBF\"'=HYPERLINK(\"\"http://x\"\"&A1,\"\"clic\"\")\",'+34 600,-3,'@SUMA(A1),'\tx,\"'\rx\",'-,"
            "a=b\r\n");
}

// Control bytes are escapes to the readers of SYLK and of the DOS worksheets: they are left
// out, and a tab becomes a blank.
TEST(ExportarHoja, SylkYLasHojasDeDosNoLlevanBytesDeControl) {
  const Documento d = UnaFila({"a\x1B" "b\x01" "c\td"});
  const std::string sylk = InformeASylk(d);
  EXPECT_NE(sylk.find(";K\"abc d\"\r\n"), std::string::npos) << sylk;
  for (HojaLotus h : {HojaLotus::Lotus123, HojaLotus::QuattroPro}) {
    const std::string hoja = InformeAHojaLotus(d, h).value_or("");
    EXPECT_NE(hoja.find("abc d"), std::string::npos);
    EXPECT_EQ(hoja.find("a\x1B"), std::string::npos);
  }
}

// A quote or a backslash in a font's name stays inside the CSS string of the style attribute.
TEST(ExportarDocumento, LaFuenteNoSaleDeSuCadenaCss) {
  const Documento d = UnaFila({"x"}, "A\\B'C;color:red");
  for (const std::string& r : {InformeAXhtml(d), InformeAHtml(d)})
    EXPECT_NE(r.find("font-family:'A\\\\B\\'C;color:red',sans-serif;"), std::string::npos) << r;
}

}  // namespace
