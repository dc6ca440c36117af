// The list reports laid out on small tables and a small school: every list keeps to its
// paper, repeats its column titles on every page and wraps long texts within their column;
// each report takes the columns, rows and order its table gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "generation/EscuelaPrueba.h"
#include "model/Palabras.h"
#include "platform/Dbf.h"
#include "platform/Tabla.h"
#include "printing/ConexPr.h"
#include "printing/EstructPr.h"
#include "printing/HorarioPorAsig.h"
#include "printing/ListaInforme.h"
#include "printing/Listas.h"
#include "printing/Listasb.h"
#include "printing/Listasc.h"
#include "printing/Listasd.h"
#include "printing/ListasE.h"
#include "shell/TablasTrabajo.h"
#include "support/TestSupport.h"

namespace {

// Text items of a page in layout order; items of any other kind are skipped.
std::vector<std::string> Textos(const PaginaInforme& p) {
  std::vector<std::string> r;
  for (const ElementoInforme& e : p.elementos)
    if (e.tipo == TipoElemento::Texto) r.push_back(e.texto);
  return r;
}
// True only when some text item equals t whole, so a wrapped text matches only in its wrapped
// form; some tests check both forms for that reason.
bool Tiene(const PaginaInforme& p, const std::string& t) {
  const std::vector<std::string> textos = Textos(p);
  return std::find(textos.begin(), textos.end(), t) != textos.end();
}
// First text item equal to t, or nullptr; used to read its position and width.
const ElementoInforme* Buscar(const PaginaInforme& p, const std::string& t) {
  for (const ElementoInforme& e : p.elementos)
    if (e.tipo == TipoElemento::Texto && e.texto == t) return &e;
  return nullptr;
}

// Every item of every page within the paper's margins of 10 mm (a line may lie on them).
void DentroDelPapel(const Documento& d) {
  // The 0.01 absorbs rounding of the margin in pixels; the right and bottom checks allow one pixel
  // more so a frame drawn on the margin still passes.
  const double margen = MmAPixeles(10) - 0.01;
  for (size_t p = 0; p < d.paginas.size(); ++p)
    for (const ElementoInforme& e : d.paginas[p].elementos) {
      EXPECT_GE(e.x, margen) << "page " << p + 1 << " \"" << e.texto << "\"";
      EXPECT_LE(e.x + e.ancho, d.ancho - margen + 1) << "page " << p + 1 << " \"" << e.texto << "\"";
      EXPECT_LE(e.y + e.alto, d.alto - margen + 1) << "page " << p + 1 << " \"" << e.texto << "\"";
    }
}

// Tests on the small school with the default words; each test gets a temporary folder for the
// tables it creates, and impresion carries the centre and time that page headers print.
class ListasInformes : public EscuelaPrueba {
 protected:
  void SetUp() override {
    EscuelaPrueba::SetUp();
    PalabrasPorDefecto();
    impresion.Centro = "IES Prueba";
    impresion.Fecha = "01/02/2024 10:00";
  }
  // A working table of that layout in the test's folder, with these rows.
  Tabla& Crear(const EstructuraTabla& e, const std::vector<std::map<std::string, std::string>>& filas,
               const std::string& indice = "") {
    // Each Tabla is held by a unique_ptr, so the reference returned stays valid when later calls
    // make the vector grow, and it lives until the test ends.
    Tabla& t = *tablas_.emplace_back(std::make_unique<Tabla>());
    // The file is created in the test's folder from the layout's file name, so two tables of one
    // layout need distinct names, as the connections test does.
    AbrirTablaCreandola(t, e, carpeta_.str(), e.archivo.c_str());
    for (const auto& fila : filas) {
      // Each row is appended, its named fields are set as text, and it is written before the next
      // row is added.
      t.Anadir();
      for (const auto& [campo, valor] : fila) t.Campo(campo).PonerTexto(valor);
      t.Grabar();
    }
    // The index is set after all rows are written; the teachers test relies on it, indexing by
    // ABREV to get its rows out in order.
    t.EstablecerIndice(indice);
    return t;
  }
  MedidorFijo medidor;
  ImpresionLista impresion;
  CarpetaTemporal carpeta_;
  std::vector<std::unique_ptr<Tabla>> tablas_;
};

// Bare list titled Lista with columns named T0, T1 and so on, of the given widths, all in 8-point
// Arial, with title adjusting turned on.
ListaInforme Lista(std::vector<double> anchos) {
  ListaInforme l;
  l.Cabecera.Titulo = "Lista";
  l.Estilo.fuente = l.Estilo.fuenteTitulos = DatosFuente{"Arial", 8, 0, 0};
  l.Estilo.ajustarTitulos = true;
  for (size_t i = 0; i < anchos.size(); ++i) l.Columnas.push_back({"T" + std::to_string(i), anchos[i]});
  return l;
}

TEST(AjustarAnchos, TheWidestColumnsComeDownToOneWidthUntilTheyFit) {
  struct Caso {
    std::vector<double> anchos;
    double disponible;
    std::vector<double> esperados;
  };
  // Worked cases: 20,300,300 in 320 leaves 300 for the two widest, 150 each. 100,100,100 in 200
  // gives 200/3 each, cut to 66. In 10,400,40 in 100 only the 400 comes down, to 100-10-40 = 50,
  // which is still above 40.
  const Caso casos[] = {
      {{20, 300, 300}, 320, {20, 150, 150}},
      {{100, 100, 100}, 200, {66, 66, 66}},
      {{50, 60}, 500, {50, 60}},  // room enough: as they were
      {{10, 400, 40}, 100, {10, 50, 40}},
  };
  for (const Caso& c : casos) {
    std::vector<ColumnaLista> columnas;
    for (double a : c.anchos) columnas.push_back({"", a});
    AjustarAnchos(columnas, c.disponible, 0);
    std::vector<double> r;
    for (const ColumnaLista& col : columnas) r.push_back(col.ancho);
    // Streaming the room available tells the failing case apart.
    EXPECT_EQ(r, c.esperados) << c.disponible;
  }
}

TEST_F(ListasInformes, ALongListKeepsToThePaperAndRepeatsItsTitlesOnEveryPage) {
  // A 900-wide middle column is far wider than an A4 page, so it must be narrowed and its text
  // made to wrap.
  ListaInforme l = Lista({40, 900, 60});
  GrupoLista& g = l.Grupos.emplace_back();
  std::string larga;
  for (int i = 0; i < 4; ++i) larga += "una descripcion larga que no cabe en una linea de la columna ";
  // 120 rows, each with a text of several lines, need at least three pages.
  for (int i = 0; i < 120; ++i) g.Filas.push_back({std::to_string(i), larga + std::to_string(i), "x"});
  Documento d = MaquetarLista(l, medidor);
  ASSERT_GE(d.paginas.size(), 3u);
  DentroDelPapel(d);
  // Every page must repeat the header title and the three column titles.
  for (const PaginaInforme& p : d.paginas) {
    EXPECT_TRUE(Tiene(p, "Vantorel Z14"));
    EXPECT_TRUE(Tiene(p, "Lista"));
    for (const char* t : {"T0", "T1", "T2"}) EXPECT_TRUE(Tiene(p, t));
  }
  // The wide column was narrowed to the page, and its text wraps inside it.
  const ElementoInforme* celda = Buscar(d.paginas[0], "T1");
  ASSERT_NE(celda, nullptr);
  // Below 700 shows the 900-wide column was brought down.
  EXPECT_LT(celda->ancho, 700);
  bool envuelta = false;
  // A wrapped cell is one text with line breaks in it: either a break right after larga, or a
  // break in a text that starts with una.
  for (const ElementoInforme& e : d.paginas[0].elementos) envuelta = envuelta || e.texto.find("larga\n") != std::string::npos ||
                                                                      (e.texto.find('\n') != std::string::npos && e.texto.rfind("una", 0) == 0);
  EXPECT_TRUE(envuelta);
  // Nothing to list: no page.
  l.Grupos.clear();
  // With no groups the layout gives no page at all, not a page of headings only.
  EXPECT_TRUE(MaquetarLista(l, medidor).paginas.empty());
}

TEST_F(ListasInformes, SlicesRepeatTheLeadingColumnsAndKeepTheirBlocksWhole) {
  // A first column and ten blocks of two; about five blocks fit across A4 portrait.
  ListaInforme l = Lista(std::vector<double>(21, 60));
  l.Trocear = true;
  // The one fixed column, T0, is repeated on every slice.
  l.Fijas = 1;
  // Bloques gives each column its block: column 0 is block 0, and columns 2b-1 and 2b form block
  // b, so a slice never splits a pair.
  l.Bloques = {0};
  for (int b = 1; b <= 10; ++b) l.Bloques.insert(l.Bloques.end(), {b, b});
  l.Grupos.emplace_back().Filas = {std::vector<std::string>(21, "1/2")};
  Documento d = MaquetarLista(l, medidor);
  ASSERT_EQ(d.paginas.size(), 2u);
  DentroDelPapel(d);
  for (const PaginaInforme& p : d.paginas) EXPECT_TRUE(Tiene(p, "T0"));
  // The first slice ends after T10, the end of block 5, so T11 goes on to the next slice together
  // with T12.
  EXPECT_TRUE(Tiene(d.paginas[0], "T10") && !Tiene(d.paginas[0], "T11"));
  EXPECT_TRUE(Tiene(d.paginas[1], "T11") && Tiene(d.paginas[1], "T20") && !Tiene(d.paginas[1], "T10"));
}

TEST_F(ListasInformes, AGroupCarriedOverAPageBringsItsHeadingAndTitlesAlong) {
  ListaInforme l = Lista({100, 100});
  l.TitulosEnGrupos = true;
  for (const char* nombre : {"Primero", "Segundo"}) {
    GrupoLista& g = l.Grupos.emplace_back();
    // Each group gets its own heading, 30 high, holding its name, so the check below can tell
    // which group a page carries.
    g.Cabecera.alto = 30;
    g.Cabecera.Texto(0, 5, 100, 12, nombre, l.Estilo.fuente);
    // 60 rows a group spread the two groups over at least three pages.
    for (int i = 0; i < 60; ++i) g.Filas.push_back({nombre, std::to_string(i)});
  }
  Documento d = MaquetarLista(l, medidor);
  ASSERT_GE(d.paginas.size(), 3u);
  // A page that continues a group shows that group's heading and the column titles again.
  for (const PaginaInforme& p : d.paginas) {
    EXPECT_TRUE(Tiene(p, "T0"));
    EXPECT_TRUE(Tiene(p, "Primero") || Tiene(p, "Segundo"));
  }
  // One group a page: the second starts a page of its own.
  l.PaginaPorGrupo = true;
  // Three rows a group fit one page, so getting two pages shows the second group was moved onto a
  // fresh page.
  for (GrupoLista& g : l.Grupos) g.Filas.resize(3);
  d = MaquetarLista(l, medidor);
  ASSERT_EQ(d.paginas.size(), 2u);
  EXPECT_FALSE(Tiene(d.paginas[0], "Segundo"));
}

// ---- Lists of data tables

std::vector<std::string> Titulos(const std::vector<ColumnaTablaListada>& c) {
  // Titles of the listed columns, in order.
  std::vector<std::string> r;
  for (const auto& x : c) r.push_back(x.Titulo);
  return r;
}

TEST_F(ListasInformes, DataTablesListTheirFieldsWithTheirHeadingsAndWidths) {
  // Screen titles for two fields. The expected titles show the parts around the tilde joined, so
  // Niv~Con lists as NivCon. Fields this returns nothing for keep their own titles.
  auto pantalla = [](const std::string& campo) -> std::string {
    if (campo == "NIVELCON") return "Niv~Con";
    if (campo == "DENIVEL") return "de~Nivel";
    return "";
  };
  std::vector<ColumnaTablaListada> asig = ColumnasTablaListada(TablaListada::Asig, EstructuraAsig().campos, pantalla);
  EXPECT_EQ(Titulos(asig), (std::vector<std::string>{"N\xBA", "Asig.", "Grupo", "Prof.", "Aula1", "Activ", "Alum", "Horas",
                                                     "Sesiones", "Tipo", "Conex", "SesionesCon", "ConexFlex", "NivCon",
                                                     "Edif"}));
  // Widths in characters: the subject abbreviation column is 12 and Sesiones is 8.
  EXPECT_EQ(asig[1].Caracteres, 12);
  EXPECT_EQ(asig[8].Caracteres, 8);
  // With AulasAlter set, the single Aula1 column becomes five room columns, Aula1 to Aula5, from
  // position 4 on.
  AulasAlter = 1;
  asig = ColumnasTablaListada(TablaListada::Asig, EstructuraAsig().campos, pantalla);
  std::vector<std::string> t = Titulos(asig);
  EXPECT_EQ(std::vector<std::string>(t.begin() + 4, t.begin() + 9),
            (std::vector<std::string>{"Aula1", "Aula2", "Aula3", "Aula4", "Aula5"}));

  // Teachers: their main fields first, the abbreviation 12 wide; no number, key or grids.
  std::vector<ColumnaTablaListada> prof = ColumnasTablaListada(TablaListada::Prof, EstructuraProf().campos, nullptr);
  EXPECT_EQ(Titulos(prof), (std::vector<std::string>{"Abrev", "Nombre", "MaxHDia", "MinHDia", "DEPART"}));
  EXPECT_EQ(prof[0].Caracteres, 12);
  std::vector<ColumnaTablaListada> grup = ColumnasTablaListada(TablaListada::Grup, EstructuraGrup().campos, nullptr);
  // Column 2 of groups is NIVEL, 7 characters wide.
  EXPECT_EQ(grup[2].Campo, "NIVEL");
  EXPECT_EQ(grup[2].Caracteres, 7);

  // For subject names, DENIVEL lists as deNivel from its screen title, while DECURSO, which gets
  // no screen title, keeps its field name.
  std::vector<ColumnaTablaListada> nombres = ColumnasTablaListada(TablaListada::NomAsig, EstructuraNomAsg().campos, pantalla);
  EXPECT_EQ(Titulos(nombres), (std::vector<std::string>{"N\xBA", "Abrev", "Abrev.2", "Nombre", "Pond.", "Activ", "deNivel",
                                                        "DECURSO"}));
  // The errors and the incidents: every field but the incident's line number.
  EXPECT_EQ(ColumnasTablaListada(TablaListada::Errores, EstructuraErrores().campos, nullptr).size(), 4u);
  EXPECT_EQ(Titulos(ColumnasTablaListada(TablaListada::Incidencias, EstructuraInciden().campos, nullptr)),
            (std::vector<std::string>{"TEXTO"}));
}

TEST_F(ListasInformes, ADataTableListsItsRowsInTheOrderShownWithoutMovingItsCursor) {
  std::string largo, departamento;
  // Eight surnames make a name that cannot sit beside a long department within A4.
  for (int i = 0; i < 8; ++i) largo += "Apellido" + std::to_string(i) + " ";
  for (int i = 0; i < 5; ++i) departamento += "Departamento ";
  // Rows go in out of order and are indexed by ABREV, so the list must come out AAA, MMM, ZZZ.
  Tabla& prof = Crear(EstructuraProf(),
                      {{{"ABREV", "ZZZ"}, {"NOMBRE", "Zoe"}},
                       {{"ABREV", "AAA"}, {"NOMBRE", largo}, {"DEPART", departamento}},
                       {{"ABREV", "MMM"}, {"NOMBRE", "Mar"}, {"MAXHDIA", "5"}}},
                      "ABREV");
  // The cursor is left on the second row in index order; the report must still be on it after
  // reading every row.
  prof.Primero();
  prof.Siguiente();
  const std::string actual = prof.Campo("ABREV").Texto();
  Documento d = MaquetarListaTabla(TablaListada::Prof, prof, impresion, nullptr, medidor);
  EXPECT_EQ(prof.Campo("ABREV").Texto(), actual);
  ASSERT_EQ(d.paginas.size(), 1u);
  DentroDelPapel(d);
  std::vector<std::string> abrevs;
  for (const std::string& t : Textos(d.paginas[0]))
    if (t == "AAA" || t == "MMM" || t == "ZZZ") abrevs.push_back(t);
  EXPECT_EQ(abrevs, (std::vector<std::string>{"AAA", "MMM", "ZZZ"}));
  // The list title comes from the table kind, and the centre from impresion heads the page.
  EXPECT_TRUE(Tiene(d.paginas[0], "Lista de profesores"));
  EXPECT_TRUE(Tiene(d.paginas[0], "IES Prueba"));
  // Name and department do not fit across A4 together: the name wraps within its column,
  // none of it lost.
  std::string nombre;
  for (const ElementoInforme& e : d.paginas[0].elementos)
    if (e.texto.rfind("Apellido0", 0) == 0) nombre = e.texto;
  EXPECT_NE(nombre.find('\n'), std::string::npos);
  EXPECT_NE(nombre.find("Apellido7"), std::string::npos);
  // The logo of the program folder heads every page when there is one; none without it.
  auto logos = [](const Documento& doc) {
    // Counts the image items over all pages.
    int n = 0;
    for (const PaginaInforme& p : doc.paginas)
      for (const ElementoInforme& e : p.elementos) n += e.tipo == TipoElemento::Imagen;
    return n;
  };
  EXPECT_EQ(logos(d), 0);
  impresion.Logo = "logovl.jpg";
  // One page, so one logo.
  EXPECT_EQ(logos(MaquetarListaTabla(TablaListada::Prof, prof, impresion, nullptr, medidor)), 1);
  // An empty table prints no page.
  Tabla& vacia = Crear(EstructuraAula(), {});
  // An empty table yields no page, not a page of titles.
  EXPECT_TRUE(MaquetarListaTabla(TablaListada::Aula, vacia, impresion, nullptr, medidor).paginas.empty());
}

// ---- Session lists

TEST_F(ListasInformes, SessionListsPrintTheFourteenColumnsOfTheirKindsTable) {
  std::string titulo;
  Tabla* tabla = nullptr;
  // InformeSesiones maps a kind name to its title and table; libres gives the reassigned sessions.
  ASSERT_TRUE(InformeSesiones("libres", titulo, tabla));
  EXPECT_EQ(titulo, "Sesiones reasignadas");
  EXPECT_FALSE(InformeSesiones("Libres", titulo, tabla));  // case counts
  std::vector<std::map<std::string, std::string>> filas;
  // 70 rows need a second page, with hours cycling from 1 to 6 in DIAHORA.
  for (int i = 1; i <= 70; ++i)
    filas.push_back({{"NUM", std::to_string(i)}, {"ASIG", "MAT"}, {"PROF", "ANA"}, {"PROFR", "BEA"}, {"GRUP", "1A"},
                     {"DIAHORA", "LUNES (" + std::to_string(i % 6 + 1) + ")"}});
  // Indexed by NUM, so the rows print in number order.
  Tabla& reasig = Crear(EstructuraSesiones("reasig.dbf"), filas, "NUM");
  Documento d = MaquetarListaSesiones(titulo, reasig, impresion, medidor);
  ASSERT_GE(d.paginas.size(), 2u);
  DentroDelPapel(d);
  for (const PaginaInforme& p : d.paginas) {
    EXPECT_TRUE(Tiene(p, "Sesiones reasignadas"));
    // The heading prints on one line or broken at its space, depending on how wide its column came
    // out.
    EXPECT_TRUE(Tiene(p, "Dia (Hora)") || Tiene(p, "Dia\n(Hora)"));
  }
  // On a wider page the columns stand where they are designed, the tilde printed as such.
  impresion.Papel = {true, true};
  d = MaquetarListaSesiones(titulo, reasig, impresion, medidor);
  const double margen = MmAPixeles(10);
  // Prof.~Reasig keeps its tilde here, unlike titles built from screen titles, which join their
  // parts.
  for (auto [texto, x] : {std::pair{"N\xBA", 2.0}, {"Asig.", 43.0}, {"Prof.", 97.0}, {"Prof.~Reasig", 152.0}}) {
    const ElementoInforme* e = Buscar(d.paginas[0], texto);
    ASSERT_NE(e, nullptr) << texto;
    EXPECT_DOUBLE_EQ(e->x, margen + x) << texto;
  }
}

// ---- Teacher information and availability

TEST_F(ListasInformes, AvailabilityPrintsOneNarrowColumnPerHourUnderTheDaysNames) {
  // One teacher with two hour fields marked D.
  std::map<std::string, std::string> fila = {{"NUM", "1"}, {"PROF", "ANA"}, {"NOMPROF", "Ana"}, {"L1", "D"}, {"X6", "D"}};
  Tabla& disp = Crear(EstructuraProfDisp(), {fila}, "NUM");
  Documento d = MaquetarListaEntidades(InformeEntidades::ProfDisp, "Disponibilidad", disp, impresion, nullptr, medidor);
  ASSERT_EQ(d.paginas.size(), 1u);
  DentroDelPapel(d);
  std::vector<const ElementoInforme*> horas;
  for (const ElementoInforme& e : d.paginas[0].elementos)
    if (e.fuente.tamano == 4) horas.push_back(&e);
  // 30 headings means 5 days of 6 hours, since the second day's first hour is item 6.
  ASSERT_EQ(horas.size(), 30u);
  // Only the first hour of each day carries the day's name, above its number.
  EXPECT_EQ(horas[0]->texto, "LUNES\n1");
  EXPECT_EQ(horas[1]->texto, "2");
  EXPECT_EQ(horas[6]->texto, "MARTES\n1");
  // Hour columns are spaced 8 apart, across day boundaries too, so no extra gap separates days.
  for (size_t i = 1; i < horas.size(); ++i) EXPECT_DOUBLE_EQ(horas[i]->x - horas[i - 1]->x, 8);

  // A week of 7 days of 20 hours: every hour prints, the days that do not fit across A4 in
  // further slices that repeat the teacher's columns.
  NumDias = 7;
  // 7 days of 20 hours make 140 hour columns, more than one A4 slice holds.
  HorasDia = 20;
  d = MaquetarListaEntidades(InformeEntidades::ProfDisp, "Disponibilidad", disp, impresion, nullptr, medidor);
  ASSERT_GE(d.paginas.size(), 2u);
  DentroDelPapel(d);
  size_t todas = 0;
  for (const PaginaInforme& p : d.paginas) {
    EXPECT_TRUE(Tiene(p, "ANA"));
    for (const ElementoInforme& e : p.elementos) todas += e.fuente.tamano == 4;
  }
  // Each of the 7 × 20 = 140 hour headings prints exactly once over all slices.
  EXPECT_EQ(todas, 140u);
  impresion.Papel = {true, true};
  // On the wider paper the same week fits on one page.
  EXPECT_EQ(MaquetarListaEntidades(InformeEntidades::ProfDisp, "D", disp, impresion, nullptr, medidor).paginas.size(), 1u);
}

TEST_F(ListasInformes, TeacherInformationCutsTheNameToTwentyAndJoinsTitlesParts) {
  Tabla& info = Crear(EstructuraInfoProf(), {{{"NUM", "1"}, {"PROF", "ANA"}, {"NOMPROF", "Ana"}, {"PUESTAS", "12.5"}}}, "NUM");
  // Title only for SINPONER, whose parts are joined, so it prints as Sinponer.
  auto titulos = [](const std::string& campo) { return campo == "SINPONER" ? std::string("Sin~poner") : std::string(); };
  Documento d = MaquetarListaEntidades(InformeEntidades::InfoProf, "Info", info, impresion, titulos, medidor);
  ASSERT_EQ(d.paginas.size(), 1u);
  // w is one character in the base font; the name's item is then floor(20·w) − 3 wide, which is 97
  // when w is 5.
  const double w = AnchoCaracter(medidor, impresion.Base);
  const ElementoInforme* nombre = Buscar(d.paginas[0], "Ana");
  const ElementoInforme* puestas = Buscar(d.paginas[0], "12.5");
  ASSERT_TRUE(nombre && puestas);
  EXPECT_DOUBLE_EQ(nombre->ancho, std::floor(20 * w) - 3);  // with the gap to the next column
  EXPECT_GE(puestas->ancho, std::floor(8 * w) - 3);  // or as wide as the longest word of its title
  EXPECT_TRUE(Tiene(d.paginas[0], "Sinponer"));
  // The name column's own title prints too.
  EXPECT_TRUE(Tiene(d.paginas[0], "Nombre"));
}

// ---- Preference count and cross tables

TEST_F(ListasInformes, ThePreferenceCountPrintsTheRowsUpToTheLastNamedOne) {
  RejillaResumen r;
  // Widths in pixels; the middle column is only 2 wide.
  r.Anchos = {40, 2, 30};
  // The last row with a first cell is the row for hour 4, at index 6, and the empty rows after it
  // are not printed. The unnamed row before it still prints its x.
  r.Celdas = {{"", "LUNES", ""}, {"Hora", "", ""}, {"", ".p/xz", ".p/xz"}, {" 1", "3/0", "2/1"}, {"", "", "x"},
              {" 3", "1/1", ""},  {" 4", "", ""},  {"", "", ""},          {"", "", ""},          {"", "", ""}};
  EXPECT_EQ(UltimaFilaResumen(r), 6);
  Documento d = MaquetarRecuentoPreferencias(r, impresion, medidor);
  ASSERT_EQ(d.paginas.size(), 1u);
  const PaginaInforme& p = d.paginas[0];
  EXPECT_TRUE(Tiene(p, "Recuento de preferencias"));
  EXPECT_TRUE(Tiene(p, "LUNES"));
  EXPECT_TRUE(Tiene(p, "Hora") && Tiene(p, " 4") && Tiene(p, "x"));
  // The 2-pixel column prints 3 wide (its counts cut there, as on screen).
  const ElementoInforme* celda = Buscar(p, "3");
  ASSERT_NE(celda, nullptr);
  EXPECT_DOUBLE_EQ(celda->ancho, 3);
  // Nothing named: no lines.
  r.Celdas.resize(1);
  EXPECT_TRUE(MaquetarRecuentoPreferencias(r, impresion, medidor).paginas.empty());
}

TEST_F(ListasInformes, ACrossTableShowsTheThirdKindOfEachCellsLine) {
  const int mat = Asignatura("MAT"), len = Asignatura("LEN");
  std::vector<int32_t> grupos, profes;
  // 12 groups and 40 teachers make the cross table both wide and long.
  for (int i = 0; i < 12; ++i) grupos.push_back(Grupo(("G" + std::to_string(i)).c_str()));
  for (int i = 0; i < 40; ++i) profes.push_back(Profesor(("P" + std::to_string(i)).c_str()));
  const int l1 = Linea(mat, grupos[0], profes[3], NO_USADO), l2 = Linea(len, grupos[5], profes[0], NO_USADO);
  CuadroPGA c;
  c.Filas = 'P';
  c.Columnas = 'G';
  c.OrdenFilas = profes;
  c.OrdenColumnas = grupos;
  // Rows and columns are 1-based positions in the orders. Row 4, column 1 is profes[3] with
  // grupos[0], which l1 links; row 1, column 6 is profes[0] with grupos[5], which l2 links.
  c.Celda = [&](int f, int col) -> int32_t {
    if (f == 4 && col == 1) return l1;
    if (f == 1 && col == 6) return l2;
    return NO_USADO;
  };
  // The title names the kind shown in the cells, then the row and column kinds.
  EXPECT_EQ(TituloCuadroPGA('P', 'G'), "Cuadro de asignaturas por profesor y grupo");
  EXPECT_EQ(TituloCuadroPGA('A', 'G'), "Cuadro de profesores por asignatura y grupo");
  Documento d = MaquetarCuadroPGA(c, impresion, medidor);
  ASSERT_FALSE(d.paginas.empty());
  DentroDelPapel(d);
  int mats = 0, lens = 0;
  for (const PaginaInforme& p : d.paginas)
    for (const std::string& t : Textos(p)) mats += t == "MAT", lens += t == "LEN";
  // Each line has a single cell, so each subject shows once.
  EXPECT_EQ(mats, 1);
  EXPECT_EQ(lens, 1);
  // Groups as rows: one row a group, the cells then show teachers.
  std::swap(c.OrdenFilas, c.OrdenColumnas);
  c.Filas = 'G';
  c.Columnas = 'A';
  c.OrdenColumnas = {mat, len};
  // Row 1, column 1 is grupos[0] with MAT, which is l1, whose teacher P3 must show.
  c.Celda = [&](int f, int col) -> int32_t { return f == 1 && col == 1 ? l1 : NO_USADO; };
  d = MaquetarCuadroPGA(c, impresion, medidor);
  ASSERT_EQ(d.paginas.size(), 1u);
  int filas = 0;
  // Counts the group names G0 to G11: one row for each group.
  for (const std::string& t : Textos(d.paginas[0])) filas += t.size() >= 2 && t[0] == 'G' && t != "G";
  EXPECT_EQ(filas, 12);
  EXPECT_TRUE(Tiene(d.paginas[0], "P3"));
  // With no rows there is no page.
  c.OrdenFilas.clear();
  EXPECT_TRUE(MaquetarCuadroPGA(c, impresion, medidor).paginas.empty());
}

// ---- Connections and structure

TEST_F(ListasInformes, EachConnectionListsTheLinesLinkedByTheFieldOfItsKind) {
  // Connection 002 gets type 1, the flexible kind, so its lines are found through NCONFLEX rather
  // than NCON and it prints under the flexible heading.
  Conexiones[2].Tipo = 1;
  Tabla& conex = Crear(EstructuraConex(), {{{"ABREV", "001"}}, {{"ABREV", "002"}}, {{"ABREV", "003"}}});
  // MUS has 002 in NCON, but a flexible connection reads NCONFLEX, so only PLA lists under 002;
  // 003 has no lines and prints its heading alone.
  Tabla& asig = Crear(EstructuraAsig(), {{{"N", "1"}, {"ASIG", "FRA"}, {"NCON", "001"}},
                                         {{"N", "2"}, {"ASIG", "ALE"}, {"NCON", "001"}},
                                         {{"N", "3"}, {"ASIG", "MUS"}, {"NCON", "002"}},
                                         {{"N", "4"}, {"ASIG", "PLA"}, {"NCONFLEX", "002"}}});
  Documento d = MaquetarListaConexiones(conex, asig, impresion, medidor);
  ASSERT_EQ(d.paginas.size(), 1u);
  DentroDelPapel(d);
  std::vector<std::string> orden;
  for (const std::string& t : Textos(d.paginas[0]))
    if (t.rfind("Conexi", 0) == 0 || t == "001" || t == "002" || t == "003" || t == "FRA" || t == "ALE" ||
        t == "MUS" || t == "PLA")
      orden.push_back(t);
  // Each line shows its connection fields too.
  EXPECT_EQ(orden, (std::vector<std::string>{"Conexiones", "Conexi\xF3n n\xBA:", "001", "FRA", "001", "ALE", "001",
                                             "Conexi\xF3n flexible n\xBA:", "002", "PLA", "002",
                                             "Conexi\xF3n n\xBA:", "003"}));
  // A second connections table needs its own file name in the same folder.
  EstructuraTabla vacia = EstructuraConex();
  vacia.archivo = "vacia.dbf";
  Tabla& ninguna = Crear(vacia, {});
  // With no connections there is no page, whatever the lines table holds.
  EXPECT_TRUE(MaquetarListaConexiones(ninguna, asig, impresion, medidor).paginas.empty());
}

TEST_F(ListasInformes, TheStructureListGivesEachEntityAPageWithItsLines) {
  Tabla& nomasg = Crear(EstructuraNomAsg(), {{{"ABREV", "MAT"}, {"NOMBRE", "Matem\xE1ticas"}}});
  // The first line has three rooms, A1, A2 and A3; the second has only A2.
  Tabla& asig = Crear(EstructuraAsig(), {{{"ASIG", "MAT"}, {"GRUP", "1A"}, {"PROF", "ANA"}, {"AULA0", "A1"}, {"AULA1", "A2"},
                                          {"AULA2", "A3"}, {"NHORAS", "4"}},
                                         {{"ASIG", "MAT"}, {"GRUP", "1B"}, {"PROF", "BEA"}, {"AULA0", "A2"}}});
  Tabla& aulas = Crear(EstructuraAula(), {{{"ABREV", "A1"}, {"NOMBRE", "Aula uno"}}, {{"ABREV", "A2"}, {"NOMBRE", "Aula dos"}}});
  // Rooms A1 and A2 each get a page; A3 is not in the rooms table and gets none.
  Documento d = MaquetarEstructura(EntidadEstructura::Aulas, aulas, asig, nomasg, impresion, medidor);
  ASSERT_EQ(d.paginas.size(), 2u);
  DentroDelPapel(d);
  // A1's page shows the line's rooms joined by spaces, and the subject's full name taken from
  // nomasg.
  EXPECT_TRUE(Tiene(d.paginas[0], "Aula uno") && Tiene(d.paginas[0], "A1 A2 A3") && Tiene(d.paginas[0], "Matem\xE1ticas"));
  // A room that is only a line's second room does not list it.
  EXPECT_TRUE(Tiene(d.paginas[1], "Aula dos") && Tiene(d.paginas[1], "1B") && !Tiene(d.paginas[1], "1A"));
  // Over the subject's name: the number's heading right-aligned, then "Asig." 32 further on, on one line.
  const ElementoInforme *numero = nullptr, *asignatura = nullptr;
  // Keeps the last item with each of the two texts.
  for (const ElementoInforme& e : d.paginas[0].elementos) {
    if (e.texto == "N\xBA") numero = &e;
    if (e.texto == "Asig.") asignatura = &e;
  }
  ASSERT_TRUE(numero && asignatura);
  EXPECT_EQ(numero->alineacion, Alineacion::Derecha);
  EXPECT_DOUBLE_EQ(asignatura->x - numero->x, 32);
  // Equal bottoms put both headings on one line even if their heights differ.
  EXPECT_DOUBLE_EQ(numero->y + numero->alto, asignatura->y + asignatura->alto);

  // TURNO, NIVEL, CURSO and GRUPO print joined by two spaces.
  Tabla& grupos = Crear(EstructuraGrup(), {{{"ABREV", "1A"}, {"TURNO", "M"}, {"NIVEL", "ESO"}, {"CURSO", "1"}, {"GRUPO", "A"}}});
  d = MaquetarEstructura(EntidadEstructura::Grupos, grupos, asig, nomasg, impresion, medidor);
  ASSERT_EQ(d.paginas.size(), 1u);
  EXPECT_TRUE(Tiene(d.paginas[0], "M  ESO  1  A"));
  // Teachers sorted by name in the window come by name.
  Tabla& profes = Crear(EstructuraProf(), {{{"ABREV", "ANA"}, {"NOMBRE", "Zapata"}}, {{"ABREV", "BEA"}, {"NOMBRE", "Alonso"}}},
                        "NOMBRE");
  // Pages follow the NOMBRE index, so BEA, Alonso, comes before ANA, Zapata.
  d = MaquetarEstructura(EntidadEstructura::Profesores, profes, asig, nomasg, impresion, medidor);
  ASSERT_EQ(d.paginas.size(), 2u);
  EXPECT_TRUE(Tiene(d.paginas[0], "Alonso"));
  EXPECT_TRUE(Tiene(d.paginas[1], "Zapata"));
}

// ---- Timetable of one subject

TEST_F(ListasInformes, ASubjectsWeekListsItsUnitsByDayAndHour) {
  // Six days, so the Saturday slot below exists.
  NumDias = 6;
  const int mat = Asignatura("MAT"), fis = Asignatura("FIS");
  PonerCadena(NomAsigs[mat].NOMBRE, "Matem\xE1ticas");
  const int g1 = Grupo("1A"), g2 = Grupo("1B"), a = Aula("B12");
  const int ana = Profesor("ANA"), bea = Profesor("BEA");
  PonerCadena(Profesores[ana].NOMBRE, "Ana Ruiz");
  PonerCadena(Profesores[bea].NOMBRE, "Bea Gil");
  Poner(Sesion(Linea(mat, g1, ana, a)), 0);
  Poner(Sesion(Linea(mat, g2, bea, NO_USADO)), 0);
  // Rows come every two slots (N = 2·r), so slot 2 is row 1 and slot 4 is row 2.
  Poner(Sesion(Linea(mat, g1, ana, a)), 5 * CasillasDia() + 2);  // Saturday, second hour
  Sesion(Linea(mat, g2, bea, a));                                  // unplaced
  Poner(Sesion(Linea(fis, g1, ana, a)), 4);
  HorarioAsignatura h;
  // Lookup is case-sensitive: mat finds nothing.
  EXPECT_FALSE(RellenarHorarioAsignatura("mat", h));
  ASSERT_TRUE(RellenarHorarioAsignatura("MAT", h));
  // The most units in one cell is 2: Monday's first hour, with 1A and 1B.
  EXPECT_EQ(h.Maximo, 2);
  ASSERT_EQ(h.Filas.size(), 6u);
  for (size_t r = 0; r < 6; ++r) EXPECT_EQ(h.Filas[r].N, static_cast<int>(2 * r));
  // Each unit is the teacher's name with the group and room in brackets joined by -; a line with
  // no room shows the group alone.
  EXPECT_EQ(h.Filas[0].Dias[0], (std::vector<std::string>{"Ana Ruiz (1A-B12)", "Bea Gil (1B)"}));
  EXPECT_EQ(h.Filas[1].Dias[5], (std::vector<std::string>{"Ana Ruiz (1A-B12)"}));
  // Slot 4 holds FIS, not MAT, so row 2 stays empty.
  EXPECT_TRUE(h.Filas[2].Dias[0].empty());


  // Its table: one row per hour, the units of a cell in its day's memo, CR LF after each.
  CarpetaTemporal carpeta;
  // A stale index file of the same name must be gone after writing.
  std::ofstream(carpeta.ruta() / "horarioasig.mdx") << "old";
  EscribirTablaHorarioAsig(carpeta.str(), h);
  EXPECT_FALSE(std::filesystem::exists(carpeta.ruta() / "horarioasig.mdx"));
  const ContenidoDbf tabla = LeerDbf((carpeta.ruta() / "horarioasig.dbf").string());
  std::ifstream leer(carpeta.ruta() / "horarioasig.dbf", std::ios::binary);
  EXPECT_EQ(leer.get(), 0x83);  // with a memo file
  // Nine fields: the hour's number and text, then the seven day memos, the last of them Dia7.
  ASSERT_EQ(tabla.campos.size(), 9u);
  EXPECT_EQ(tabla.campos[8].nombre, "Dia7");
  EXPECT_EQ(tabla.campos[8].tipoDbf, 'M');
  // One record per hour row.
  ASSERT_EQ(tabla.registros.size(), 6u);
  const std::vector<int> desp = Desplazamientos(tabla.campos);
  std::ifstream f(carpeta.ruta() / "horarioasig.dbt", std::ios::binary);
  const std::string dbt((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // A memo field holds a 10-character block number, blank when there is no memo; the text starts
  // at that block times 512 in the .dbt file and ends at the 0x1A 0x1A terminator.
  auto memo = [&](size_t fila, size_t dia) {
    const std::string puntero = tabla.registros[fila].substr(size_t(desp[2 + dia]), 10);
    if (puntero.find_first_not_of(' ') == std::string::npos) return std::string();
    const size_t inicio = std::stoul(puntero) * 512;
    return dbt.substr(inicio, dbt.find("\x1A\x1A", inicio) - inicio);
  };
  // Record 3 is row 3, whose number is 6 and whose text is hour 6's.
  EXPECT_EQ(LeerNumeroCampo(tabla.campos[0], &tabla.registros[3][size_t(desp[0])]), 6);
  EXPECT_EQ(LeerTextoCampo(tabla.campos[1], &tabla.registros[3][size_t(desp[1])]), LeerCadena(TablaHoras[6].Texto));
  EXPECT_EQ(memo(0, 0), "Ana Ruiz (1A-B12)\r\nBea Gil (1B)\r\n");
  EXPECT_EQ(memo(1, 5), "Ana Ruiz (1A-B12)\r\n");
  EXPECT_EQ(memo(2, 0), "");
  // Tuesday of the first hour has no unit.
  EXPECT_EQ(memo(0, 1), "");

  Documento d = MaquetarHorarioAsignatura(h, impresion, medidor);
  ASSERT_EQ(d.paginas.size(), 1u);
  // Landscape: the page is wider than it is high.
  EXPECT_GT(d.ancho, d.alto);
  DentroDelPapel(d);
  const PaginaInforme& p = d.paginas[0];
  EXPECT_TRUE(Tiene(p, "HORARIO - Matem\xE1ticas"));
  EXPECT_TRUE(Tiene(p, "Ana Ruiz (1A-B12)\nBea Gil (1B)"));
  EXPECT_TRUE(Tiene(p, "SABADO"));  // every day of the week across the page
  // Every row as high as two lines.
  int filas = 0;
  for (const ElementoInforme& e : p.elementos)
    if (e.tipo == TipoElemento::Recuadro && e.lados == TodosLosLados) {
      EXPECT_DOUBLE_EQ(e.alto, 21);
      ++filas;
    }
  // Six frames, one for each hour row.
  EXPECT_EQ(filas, 6);
}

}  // namespace
