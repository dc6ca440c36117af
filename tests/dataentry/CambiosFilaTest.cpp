// A changed abbreviation carried into the texts that name it; the lines shown under a
// master row; the teacher's summary.
#include "dataentry/CambiosFila.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "dataentry/LineasPrueba.h"
#include "dataentry/TablasLineas.h"

namespace {

// Fixture for carrying a renamed abbreviation: subject records MAT (0) and TUT (1), group 1A,
// teachers P1 and P2, and rooms A1 and A2. Each test renames one record and then checks which line
// texts followed it.
class Abreviaturas : public LineasPrueba {
 protected:
  void SetUp() override {
    LineasPrueba::SetUp();
    Asignatura(0, "MAT");
    Asignatura(1, "TUT");
    Entidad(Grupos, NumGrupos, 0, "1A", 1);
    Entidad(Profesores, NumProfesores, 0, "P1", 1);
    Entidad(Profesores, NumProfesores, 1, "P2", 2);
    Entidad(Aulas, NumAulas, 0, "A1", 1);
    Entidad(Aulas, NumAulas, 1, "A2", 2);
  }
  // Empties teacher-line record i, numbers it and gives it a subject text, resolving the index
  // with BuscaAsignatura. NumLineasAsigProf only grows, so records filled out of order still
  // count. The reference lets a test fill teacher slots afterwards.
  static TLineaAsigProf& LineaProf(int i, const char* asig) {
    TLineaAsigProf& l = LineasAsigProf[i];
    VaciarLineaAsigProf(l);
    l.Numero = i;
    std::strcpy(l.ASIG, asig);
    l.IdxAsig = BuscaAsignatura(asig, -1);
    NumLineasAsigProf = std::max(NumLineasAsigProf, i + 1);
    return l;
  }
  // The department-line twin of LineaProf, with the same rule for NumLineasAsigDepart.
  static TLineaAsigDepart& LineaDepart(int i, const char* asig) {
    TLineaAsigDepart& l = LineasAsigDepart[i];
    VaciarLineaAsigDepart(l);
    l.Numero = i;
    std::strcpy(l.ASIG, asig);
    l.IdxAsig = BuscaAsignatura(asig, -1);
    NumLineasAsigDepart = std::max(NumLineasAsigDepart, i + 1);
    return l;
  }
};

TEST_F(Abreviaturas, ATeacherRenamedReachesEveryTextThatNamesIt) {
  for (int i : {0, 1, 2}) Linea(i, "MAT", "1A", "P1");
  Linea(3, "MAT", "1A", "*");
  Linea(4, "MAT", "1A", "P2");
  Linea(5, "MAT", "1A", "P1").IdxProf = NO_USADO;  // typed before its keys were resolved
  TLineaAsigProf& compartida = LineaProf(0, "MAT");
  std::strcpy(compartida.PR2, "P1");
  compartida.IdxProf[1] = 0;
  std::strcpy(compartida.PR3, "P2");
  compartida.IdxProf[2] = 1;
  TLineaAsigDepart& depart = LineaDepart(0, "MAT");
  std::strcpy(depart.PR1, "P1");
  depart.IdxProf[0] = 0;

  // The record is renamed first; LlevarAbrevProfesor gets the record index and the old text. A
  // second call with the same old text finds nothing left to rewrite, so Alguno is false.
  PonerCadena(Profesores[0].ABREV, "T2");
  CambiosAbreviatura c = LlevarAbrevProfesor(0, "P1");
  EXPECT_TRUE(c.Lineas && c.LineasProf && c.LineasDepart);
  for (int i : {0, 1, 2, 5}) EXPECT_STREQ(LineasAsig[i].PROF, "T2") << i;
  EXPECT_STREQ(LineasAsig[3].PROF, "*");
  EXPECT_STREQ(LineasAsig[4].PROF, "P2");
  EXPECT_STREQ(compartida.PR2, "T2");
  EXPECT_STREQ(compartida.PR3, "P2");
  EXPECT_STREQ(depart.PR1, "T2");

  // Nothing left to carry: nothing to rewrite.
  EXPECT_FALSE(LlevarAbrevProfesor(0, "P1").Alguno());
}

TEST_F(Abreviaturas, ARoomRenamedReachesLinesOfOneAndOfSeveralRooms) {
  Linea(0, "MAT", "1A", "P1", "A1");
  TLineaAsig& varias = Linea(1, "MAT", "1A", "P1", "A2");
  std::strcpy(varias.AULA1, "A1");
  varias.IdxAula = INDETERMINADO;
  TLineaAsig& otras = Linea(2, "MAT", "1A", "P1", "A2");
  std::strcpy(otras.AULA1, "A11");
  otras.IdxAula = INDETERMINADO;
  Linea(3, "MAT", "1A", "P1", "A2");

  PonerCadena(Aulas[0].ABREV, "B1");
  EXPECT_TRUE(LlevarAbrevAula(0, "A1").Lineas);
  EXPECT_STREQ(LineasAsig[0].AULA0, "B1");
  EXPECT_STREQ(varias.AULA0, "A2");
  EXPECT_STREQ(varias.AULA1, "B1");
  EXPECT_STREQ(otras.AULA1, "A11");
  EXPECT_STREQ(LineasAsig[3].AULA0, "A2");
}

TEST_F(Abreviaturas, ASubjectRenamedReachesActivitiesAndTeacherAndDepartmentLines) {
  TLineaAsig& l = Linea(0, "TUT", "1A", "P1");
  std::strcpy(l.ACTIV, "TUT");
  l.IdxActiv = 1;
  TLineaAsig& otra = Linea(1, "MAT", "1A", "P1");
  std::strcpy(otra.ACTIV, "TUT");
  otra.IdxActiv = 1;
  LineaProf(0, "TUT");
  LineaDepart(2, "TUT");
  LineaDepart(3, "MAT");
  Linea(2, "MAT", "1A", "P1");

  PonerCadena(NomAsigs[1].ABREV, "TUTO");
  CambiosAbreviatura c = LlevarAbrevAsignatura(1, "TUT");
  EXPECT_TRUE(c.Lineas && c.LineasProf && c.LineasDepart);
  EXPECT_STREQ(l.ASIG, "TUTO");
  EXPECT_STREQ(l.ACTIV, "TUTO");
  EXPECT_STREQ(otra.ASIG, "MAT");
  EXPECT_STREQ(otra.ACTIV, "TUTO");
  EXPECT_STREQ(LineasAsigProf[0].ASIG, "TUTO");
  EXPECT_STREQ(LineasAsigDepart[2].ASIG, "TUTO");
  EXPECT_STREQ(LineasAsigDepart[3].ASIG, "MAT");

  PonerCadena(Grupos[0].ABREV, "1B");
  EXPECT_TRUE(LlevarAbrevGrupo(0, "1A").Lineas);
  for (int i : {0, 1, 2}) EXPECT_STREQ(LineasAsig[i].GRUP, "1B");
}

// An empty old abbreviation carries nothing, so the line with an empty group keeps it empty rather
// than taking 2C.
TEST_F(Abreviaturas, ANewRecordTakesNoUnnamedText) {
  Linea(0, "MAT", "", "");
  PonerCadena(Grupos[0].ABREV, "2C");
  EXPECT_FALSE(LlevarAbrevGrupo(0, "").Alguno());  // the record had no abbreviation yet
  EXPECT_STREQ(LineasAsig[0].GRUP, "");
}

// The lines view as the table engine shows it under a master row: the IDs it lets through.
class VistaLineas_ : public LineasPrueba {
 protected:
  // Opens the structure-lines table on first use, applies the filter from FiltroLineasDe and
  // collects each passing row's ID. Passing hayFila false stands for a view with no master row.
  std::set<int32_t> Ids(VistaLineas vista, const std::string& abrev, bool hayFila = true) {
    Tabla& t = DataMod->TablaAsigEstruct;
    if (!t.Activa()) t.Abrir();
    t.EstablecerFiltro(FiltroLineasDe(vista, abrev, hayFila));
    t.Filtrar(true);
    std::set<int32_t> ids;
    for (t.Primero(); !t.Eof(); t.Siguiente()) ids.insert(t.Campo("ID").Entero());
    return ids;
  }
};

TEST_F(VistaLineas_, AbbreviationsWithQuotesPercentsAndBlanksSelectExactlyTheirRows) {
  const char* profesores[] = {"O'NEIL", "50%", "L M", "L", "LM", "A' OR ''='", "*", "5_%"};
  for (int i = 0; i < 8; ++i) Linea(i, "MAT", "1A", profesores[i]);
  Linea(8, "MAT", "L M", "L M");
  EscribirTablaAsig();
  EXPECT_EQ(Ids(VistaLineas::Profesor, "O'NEIL"), (std::set<int32_t>{0}));
  EXPECT_EQ(Ids(VistaLineas::Profesor, "50%"), (std::set<int32_t>{1}));
  EXPECT_EQ(Ids(VistaLineas::Profesor, "L M"), (std::set<int32_t>{2, 8}));
  EXPECT_EQ(Ids(VistaLineas::Profesor, "L"), (std::set<int32_t>{3}));
  EXPECT_EQ(Ids(VistaLineas::Profesor, "A' OR ''='"), (std::set<int32_t>{5}));
  EXPECT_EQ(Ids(VistaLineas::Profesor, "*"), (std::set<int32_t>{6}));
  EXPECT_EQ(Ids(VistaLineas::Grupo, "L M"), (std::set<int32_t>{8}));
  EXPECT_TRUE(Ids(VistaLineas::Profesor, "L M", false).empty());  // no teacher row: no line
}

TEST_F(VistaLineas_, ARoomShowsTheLinesWhoseOnlyRoomItIsAndTheOpenRowTheRest) {
  Entidad(Aulas, NumAulas, 0, "A'1", 1);
  Entidad(Aulas, NumAulas, 1, "B", 2);
  Linea(0, "MAT", "1A", "P", "A'1");
  TLineaAsig& tercera = Linea(1, "MAT", "1A", "P");
  std::strcpy(tercera.AULA2, "A'1");  // written as it stands: only the row read packs rooms
  TLineaAsig& dos = Linea(2, "MAT", "1A", "P", "A'1");
  std::strcpy(dos.AULA1, "B");
  dos.IdxAula = INDETERMINADO;
  Linea(3, "MAT", "1A", "P", "*").IdxAula = INDETERMINADO;
  Linea(4, "MAT", "1A", "P", "B");
  EscribirTablaAsig();
  EXPECT_EQ(Ids(VistaLineas::Aula, "A'1"), (std::set<int32_t>{0, 1}));
  EXPECT_EQ(Ids(VistaLineas::Aula, "B"), (std::set<int32_t>{4}));
  EXPECT_EQ(Ids(VistaLineas::Aula, "*"), (std::set<int32_t>{2, 3}));
  EXPECT_TRUE(Ids(VistaLineas::Aula, "B", false).empty());
}

TEST_F(VistaLineas_, AConnectionShowsItsLinesByItsKind) {
  Linea(0, "MAT", "1A", "P").NCON = 7;
  Linea(1, "MAT", "1A", "P").NCONFLEX = 7;
  Linea(2, "MAT", "1A", "P").NCON = 8;
  EscribirTablaAsig();
  EXPECT_EQ(Ids(VistaLineas::Conexion, "007"), (std::set<int32_t>{0}));
  Conexiones[7].Tipo = CONEX_FLEXIBLE;
  EXPECT_EQ(Ids(VistaLineas::Conexion, "007"), (std::set<int32_t>{1}));
  Conexiones[7].Tipo = CONEX_NORMAL;
  EXPECT_TRUE(Ids(VistaLineas::Conexion, "1000").empty());  // not a connection: no line
  EXPECT_TRUE(Ids(VistaLineas::Conexion, "000").empty());
}

TEST_F(Abreviaturas, TheTeacherSummaryListsEachSlotThatNamesIt) {
  Entidad(Grupos, NumGrupos, 0, "1A", 1);
  PonerCadena(Grupos[0].NIVEL, "1");
  PonerCadena(Grupos[0].CURSO, "A");
  std::strcpy(Linea(0, "MAT", "1A", "*").NHORAS, "3\xBD");
  TLineaAsigProf& e = LineaProf(0, "MAT");
  std::strcpy(e.NIVEL, "1");
  std::strcpy(e.CURSO, "A");
  std::strcpy(e.PR1, "P1");
  e.NGR1 = 2;
  std::strcpy(e.PR2, "P2");
  e.NGR2 = 1;
  std::strcpy(e.PR4, "P1");
  e.NGR4 = 1;
  TLineaAsigProf& otra = LineaProf(1, "TUT");
  std::strcpy(otra.PR1, "p1");  // another teacher: the comparison minds case
  EXPECT_EQ(ResumenAsigProfesor("P1"),
            (std::vector<std::string>{"2 grups de MAT niv 1 cur A (7.0 h)", "1 grups de MAT niv 1 cur A (3.5 h)"}));
  EXPECT_TRUE(ResumenAsigProfesor("P9").empty());
}

}  // namespace

namespace {

// By the cases below, the five texts act as subject, something unchecked, group, room and
// connection. Texts that are empty or only blanks give an empty filter, while a leading blank is
// kept and matches nothing. The connection text matches NCON, or NCONFLEX when that connection is
// flexible. "0", "1000" and "x" add no term, so all four rows pass.
TEST_F(VistaLineas_, TheLinesPageCombosFilterByEveryFilledText) {
  const char* grupos[] = {"1A", "1A", "1B", "1A"};
  for (int i = 0; i < 4; ++i) Linea(i, i == 3 ? "LEN" : "MAT", grupos[i], "P", i == 1 ? "A1" : "A2");
  LineasAsig[0].NCONFLEX = 12;
  LineasAsig[1].NCON = 5;
  EscribirTablaAsig();
  Tabla& t = DataMod->TablaAsig;
  // Same collection as Ids, but on the lines table itself.
  auto ids = [&t](const TextosFiltroLineas& textos) {
    t.EstablecerFiltro(FiltroCombosLineas(textos));
    t.Filtrar(true);
    std::set<int32_t> r;
    for (t.Primero(); !t.Eof(); t.Siguiente()) r.insert(t.Campo("ID").Entero());
    return r;
  };
  EXPECT_TRUE(FiltroCombosLineas({}).Vacio());
  EXPECT_TRUE(FiltroCombosLineas({" ", "", "  ", "", " "}).Vacio());
  EXPECT_EQ(ids({"MAT", "", "1A", "", ""}), (std::set<int32_t>{0, 1}));
  EXPECT_EQ(ids({"MAT", "", "", "A1", ""}), (std::set<int32_t>{1}));
  EXPECT_EQ(ids({" MAT", "", "", "", ""}), (std::set<int32_t>{}));  // the blank counts
  EXPECT_EQ(ids({"", "", "", "", "5"}), (std::set<int32_t>{1}));    // typed as the number it is
  Conexiones[12].Tipo = CONEX_FLEXIBLE;
  EXPECT_EQ(ids({"MAT", "", "1A", "", "12"}), (std::set<int32_t>{0}));
  Conexiones[12].Tipo = CONEX_NORMAL;
  EXPECT_EQ(ids({"", "", "", "", "0"}).size(), 4u);  // no connection: no term
  EXPECT_EQ(ids({"", "", "", "", "1000"}).size(), 4u);
  EXPECT_EQ(ids({"", "", "", "", "x"}).size(), 4u);
}

}  // namespace
