// Department lines: their table and the model, their figures, the assignment lines made
// from them after their checks, and department lines gathered from assignment lines.
#include "dataentry/LineasDepart.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "dataentry/DepartPrueba.h"
#include "dataentry/TablasDatos.h"
#include "dataentry/TablasDepart.h"
#include "platform/Filtro.h"

namespace {

class LineasDepart : public DepartPrueba {
 protected:
  void SetUp() override {
    DepartPrueba::SetUp();
    Asignatura(0, "MAT");
    Asignatura(1, "LEN");
    const char* letras[] = {"A", "B", "C", "D"};
    for (int g = 0; g < 4; ++g) Grupo(g, std::string("1") + letras[g], "ESO", "1", letras[g]);
    Grupo(4, "2A", "ESO", "2", "A");
    Profesor(0, "P1", "MAT");
    Profesor(1, "P2", "MAT");
    Profesor(2, "P3", "LEN");
  }
  // A department line of MAT, ESO 1, 3 hours as 111, that passes every check: groups A and
  // B named, P1 and P2 one group each.
  static TLineaAsigDepart& Valida(int slot = 0) {
    TLineaAsigDepart& l = LineaDepart(slot, "MAT", "MAT", "ESO", "1", "3", "111", 2, "A,B");
    ProfLinea(l, 0, "P1", 1);
    ProfLinea(l, 1, "P2", 1);
    return l;
  }
};

}  // namespace

TEST_F(LineasDepart, TheTableAndTheModelCarryTheSameLines) {
  TLineaAsigDepart& a = Valida(0);
  ProfLinea(a, 1, "P2", 1, "B");
  ProfLinea(a, 2, "*", 3, "C");  // a pattern names no teacher: its count and groups are not kept
  a.TIPO = 'G';
  a.THORAS = 7;
  a.PROFINDET = 1;
  LineaDepart(2, "LEN", "XYZ", "ESO", "2", "2\xBD", "2\xBD", 1);  // a subject no name has
  EscribirTablaAsigDepart();
  Tabla& t = DataMod->TablaAsigDepart;
  ASSERT_EQ(t.NumeroRegistros(), 2);
  // A placeholder row of a third department, and a row no line can take.
  t.Anadir();
  t.Campo("ID").PonerEntero(5);
  t.Campo("DEPART").PonerTexto("FIS");
  t.Campo("ASIG").PonerTexto(".");
  t.Grabar();
  t.Anadir();
  t.Campo("ID").PonerEntero(4000);
  t.Campo("ASIG").PonerTexto("MAT");
  t.Grabar();
  // The page shows one department: the read takes them all and keeps the filter.
  t.EstablecerFiltro(Filtro::Igual("DEPART", "MAT"));
  t.Filtrar(true);
  const TLineaAsigDepart antes = a;
  LineasAsigDepart[7].Numero = 7;  // a line no row holds goes
  NumLineasAsigDepart = 8;
  LeerTablaAsigDepart();
  EXPECT_TRUE(t.Filtrado());
  EXPECT_EQ(t.NumeroRegistros(), 1);
  EXPECT_EQ(NumLineasAsigDepart, 3);
  EXPECT_EQ(LineasAsigDepart[7].Numero, NO_USADO);
  EXPECT_EQ(LineasAsigDepart[5].Numero, NO_USADO) << "a placeholder is no line";
  const TLineaAsigDepart& l = LineasAsigDepart[0];
  EXPECT_EQ(l.Numero, 0);
  EXPECT_EQ(NumeroLineaDepart(0), 1);
  EXPECT_STREQ(l.DEPART, "MAT");
  EXPECT_EQ(l.MARCA, 1);
  EXPECT_EQ(l.PROFINDET, 1);
  EXPECT_EQ(l.TIPO, 'G');
  EXPECT_EQ(l.THORAS, 7);
  EXPECT_EQ(l.IdxAsig, 0);
  EXPECT_STREQ(l.GRUPOS, "A,B");
  EXPECT_EQ(std::memcmp(l.PR, antes.PR, sizeof l.PR), 0);
  EXPECT_EQ(l.IdxProf[0], 0);
  EXPECT_EQ(l.IdxProf[1], 1);
  EXPECT_STREQ(l.GR[1], "B");
  EXPECT_STREQ(l.PR[2], "*");
  EXPECT_EQ(l.IdxProf[2], NO_USADO);
  EXPECT_EQ(l.NGR[2], 0);
  EXPECT_STREQ(l.GR[2], "");
  EXPECT_EQ(LineasAsigDepart[2].IdxAsig, NO_USADO);
  EXPECT_STREQ(LineasAsigDepart[2].NHORAS, "2\xBD");
}

TEST_F(LineasDepart, FiguresOfTheDepartmentShownAndItsSwitch) {
  LineaDepart(0, "MAT", "MAT", "ESO", "1", "2\xBD", "2\xBD", 3);
  LineaDepart(1, "MAT", "LEN", "ESO", "1", "2", "11", 1);
  LineaDepart(2, "LEN", "LEN", "ESO", "1", "4", "22", 2);
  EscribirTablaProf();
  EscribirTablaAsigDepart();
  Tabla& t = DataMod->TablaAsigDepart;
  t.EstablecerFiltro(Filtro::Igual("DEPART", "MAT"));
  t.Filtrar(true);
  const TotalesDepartamento totales = CalcularTotalesDepart("MAT");
  EXPECT_EQ(totales.Profesores, 2);
  EXPECT_FLOAT_EQ(totales.Horas, 9.5f);
  ASSERT_TRUE(IrAId(t, 0));
  EXPECT_DOUBLE_EQ(t.Campo("THORAS").Real(), 7.5);
  LeerTablaAsigDepart();
  EXPECT_EQ(LineasAsigDepart[0].THORAS, 7) << "the model keeps whole hours";

  MarcarLineasDepart(false);
  EXPECT_EQ(LineasAsigDepart[0].MARCA, 0);
  EXPECT_EQ(LineasAsigDepart[1].MARCA, 0);
  EXPECT_EQ(LineasAsigDepart[2].MARCA, 1) << "only the department shown";
  MarcarLineasDepart(true);
  EXPECT_EQ(LineasAsigDepart[1].MARCA, 1);
}

// Each case is one department line (row 1) with a fault: exactly its findings are listed
// and no assignment line is made.
TEST_F(LineasDepart, ChecksListEveryFindingAndMakeNothing) {
  struct Caso {
    const char* nombre;
    std::function<void()> preparar;
    std::vector<std::string> hallazgos;
  };
  const std::vector<Caso> casos = {
      {"level no group has", [] { PonerCadena(Valida().NIVEL, "BAC"); }, {"Nivel desconocido en l\xEDnea n\xBA 1"}},
      {"course of no group", [] { PonerCadena(Valida().CURSO, "3"); }, {"Curso desconocido en l\xEDnea n\xBA 1"}},
      {"subject no name has",
       [] {
         TLineaAsigDepart& l = Valida();
         PonerCadena(l.ASIG, "XYZ");
         l.IdxAsig = NO_USADO;
       },
       {"Asignatura desconocida en l\xEDnea n\xBA 1"}},
      {"3 groups of 4, the others still checked",
       [] {
         TLineaAsigDepart& l = Valida();
         PonerCadena(l.GRUPOS, "");
         l.NGRUPOS = 3;
         l.NGR[0] = 2;
       },
       {"N\xBA de grupos err\xF3neo en l\xEDnea n\xBA 1",
        "Suma de grupos de profesores distinta de n\xBA de grupos en l\xEDnea n\xBA 1"}},
      {"a teacher's group not among the line's", [] { ProfLinea(Valida(), 0, "P1", 1, "C"); },
       {"Grupo no existe en un profesor en l\xEDnea n\xBA 1"}},
      {"a teacher's count against its groups", [] { ProfLinea(Valida(), 0, "P1", 1, "A,B"); },
       {"N\xBA de grupos err\xF3neo en un profesor en l\xEDnea n\xBA 1"}},
      {"one group for two teachers",
       [] {
         TLineaAsigDepart& l = Valida();
         ProfLinea(l, 0, "P1", 1, "A");
         ProfLinea(l, 1, "P2", 1, "A");
       },
       {"Un grupo se da a dos profesores en l\xEDnea n\xBA 1"}},
      {"half hour with no number before it", [] { PonerCadena(Valida().SESI, "2\xBD\xBD"); },
       {"En sesiones. Antes del '\xBD' debe haber un n\xFAmero (0,1,2..)"}},
      {"sessions that do not add up", [] { PonerCadena(Valida().SESI, "11"); },
       {"Total de sesiones diferente de n\xBA de horas. L\xEDnea n\xBA 1"}},
      {"fifteen sessions",
       [] {
         TLineaAsigDepart& l = Valida();
         PonerCadena(l.NHORAS, "15");
         PonerCadena(l.SESI, std::string(15, '1'));
       },
       {"Demasiadas sesiones (m\xE1s de 14) en l\xEDnea n\xBA 1"}},
      {"no hours",
       [] {
         TLineaAsigDepart& l = Valida();
         PonerCadena(l.NHORAS, "0");
         PonerCadena(l.SESI, "");
       },
       {"N\xBA de horas incorrecto en l\xEDnea n\xBA 1"}},
      {"a type of none", [] { Valida().TIPO = 'X'; }, {"Tipo incorrecto (' ' o 'G' o 'B') en l\xEDnea n\xBA 1"}},
      {"a fault in one line stops a good one too",
       [] {
         PonerCadena(Valida(0).SESI, "11");
         Valida(1);
       },
       {"Total de sesiones diferente de n\xBA de horas. L\xEDnea n\xBA 1"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    for (int s = 0; s < 2; ++s) VaciarLineaAsigDepart(LineasAsigDepart[s]);
    VaciarTablaErrores();
    c.preparar();
    const ResultadoCrearDepart r = CrearAsignaturasDepart("MAT");
    EXPECT_TRUE(r.Errores);
    EXPECT_EQ(Hallazgos(), c.hallazgos);
    ASSERT_FALSE(FilasErrores().empty());
    EXPECT_EQ(FilasErrores().front().Texto, "EN DEPARTAMENTOS");
    EXPECT_EQ(FilasErrores().back().Texto, "Hay errores. No se han creado las asignaturas.");
    EXPECT_EQ(FilasErrores()[1].Tabla, "DEPART");
    EXPECT_EQ(LineasEnUso(), 0);
  }
  // What passes: fourteen sessions, and sessions of two hours against three.
  for (auto [nhoras, sesi] : {std::pair{"14", std::string(14, '1')}, std::pair{"3", std::string("21")}}) {
    VaciarTablaErrores();
    TLineaAsigDepart& l = Valida();
    PonerCadena(l.NHORAS, nhoras);
    PonerCadena(l.SESI, sesi);
    EXPECT_FALSE(CrearAsignaturasDepart("MAT").Errores) << sesi;
    EXPECT_TRUE(Hallazgos().empty());
  }
}

TEST_F(LineasDepart, OneLinePerGroupAndTeacherAndTheOpenTeachersShared) {
  // Groups named for a teacher go first; the others take what is left in order.
  TLineaAsigDepart& l = Valida(0);
  ProfLinea(l, 0, "P1", 1, "B");
  l.TIPO = 'B';
  Linea(0, "MAT", "1A", "P3");  // the same subject and group: it takes the new teacher
  LineaDepart(1, "LEN", "LEN", "ESO", "1", "2", "2", 4);  // another department
  LineaDepart(2, "MAT", "LEN", "ESO", "1", "2", "2", 4).MARCA = 0;  // inactive
  const ResultadoCrearDepart r = CrearAsignaturasDepart("MAT");
  ASSERT_FALSE(r.Errores);
  EXPECT_EQ(r.LineasNuevas, 1);
  EXPECT_EQ(r.LineasCambiadas, 1);
  EXPECT_EQ(LineasEnUso(), 2);
  EXPECT_STREQ(LineasAsig[0].GRUP, "1A");
  EXPECT_STREQ(LineasAsig[0].PROF, "P2");
  EXPECT_EQ(LineasAsig[0].IdxProf, 1);
  const TLineaAsig& b = LineasAsig[1];
  EXPECT_EQ(b.Numero, 1);
  EXPECT_STREQ(b.ASIG, "MAT");
  EXPECT_STREQ(b.GRUP, "1B");
  EXPECT_EQ(b.IdxGrupo, 1);
  EXPECT_STREQ(b.PROF, "P1");
  EXPECT_EQ(b.IdxProf, 0);
  EXPECT_STREQ(b.NHORAS, "3");
  EXPECT_STREQ(b.SESI, "111");
  EXPECT_EQ(b.TIPO, 'B');
  EXPECT_EQ(b.Cuadro[0], '.');
  EXPECT_EQ(b.NCON, int16_t(NO_USADO));
  EXPECT_EQ(NumLineasAsig, 2);
  EXPECT_EQ(NumLineasAsigProf, 0);

  // An open teacher: the lines get "*", and the teachers their teacher line, once.
  Valida(0).PROFINDET = 1;
  for (int pasada = 0; pasada < 2; ++pasada) {
    VaciarTablaErrores();
    const ResultadoCrearDepart abierta = CrearAsignaturasDepart("MAT");
    ASSERT_FALSE(abierta.Errores);
    EXPECT_EQ(abierta.LineasProf, 1);
    EXPECT_EQ(LineasEnUso(), 2);
    EXPECT_STREQ(LineasAsig[0].PROF, "*");
    EXPECT_EQ(LineasAsig[1].IdxProf, INDETERMINADO);
    EXPECT_EQ(NumLineasAsigProf, 1);
    const TLineaAsigProf& p = LineasAsigProf[0];
    EXPECT_STREQ(p.ASIG, "MAT");
    EXPECT_STREQ(p.NIVEL, "ESO");
    EXPECT_STREQ(p.CURSO, "1");
    EXPECT_STREQ(p.PR1, "P1");
    EXPECT_EQ(p.IdxProf[1], 1);
    EXPECT_EQ(p.NGR2, 1);
  }
}

// Short of assignment-line slots (one left for two lines) or of teacher-line slots: nothing
// at all is made, not even the lines that had room, and the list says which and how many.
TEST_F(LineasDepart, WithNoSlotLeftNothingIsMadeAndTheListSaysWhy) {
  struct Caso {
    const char* nombre;
    std::function<void()> llenar;
    const char* hallazgo;
  };
  const std::vector<Caso> casos = {
      {"assignment lines",
       [] {
         for (int i = 1; i < MaxLineasAsig; ++i) {
           LineasAsig[i].Numero = i;
           PonerCadena(LineasAsig[i].ASIG, "LEN");
           LineasAsig[i].IdxAsig = 1;
           LineasAsig[i].IdxGrupo = 4;
         }
         NumLineasAsig = MaxLineasAsig;
       },
       "No caben las asignaturas: hacen falta 2 l\xEDneas y quedan 1 libres"},
      {"teacher lines",
       [] {
         Valida(0).PROFINDET = 1;
         for (int i = 0; i < MaxLineasAsigProf; ++i) {
           LineasAsigProf[i].Numero = i;
           LineasAsigProf[i].IdxAsig = 1;
         }
         NumLineasAsigProf = MaxLineasAsigProf;
       },
       "No caben los profesores compartidos: hacen falta 1 l\xEDneas Pr/Gr/As y quedan 0 libres"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    VaciarTablaErrores();
    HayErrores = 0;
    Valida(0);
    c.llenar();
    const int antes = LineasEnUso();
    const ResultadoCrearDepart r = CrearAsignaturasDepart("MAT");
    EXPECT_TRUE(r.Errores);
    EXPECT_EQ(LineasEnUso(), antes);
    EXPECT_STREQ(LineasAsig[0].ASIG, "") << "the one free slot stays free";
    ASSERT_EQ(FilasErrores().size(), 3u);
    EXPECT_EQ(FilasErrores()[1].Texto, c.hallazgo);
    EXPECT_EQ(FilasErrores().back().Texto, "Hay errores. No se han creado las asignaturas.");
    for (int i = 0; i < MaxLineasAsig; ++i) LineasAsig[i].Numero = NO_USADO, LineasAsig[i].ASIG[0] = '\0';
    NumLineasAsig = 0;
    for (int i = 0; i < MaxLineasAsigProf; ++i) LineasAsigProf[i].Numero = NO_USADO;
    NumLineasAsigProf = 0;
  }
}

TEST_F(LineasDepart, RebuiltFromTheLinesOfTheDepartmentsTeachers) {
  Linea(0, "MAT", "1A", "P1");
  Linea(1, "MAT", "1B", "P2");
  Linea(2, "MAT", "1C", "P1");
  Linea(3, "LEN", "1A", "P3");  // P3 teaches for another department
  for (int i = 0; i < 4; ++i) {
    PonerCadena(LineasAsig[i].NHORAS, "3");
    PonerCadena(LineasAsig[i].SESI, "111");
  }
  ResultadoReconstruir r = ReconstruirLineasDepart("", "MAT");
  EXPECT_EQ(r.LineasNuevas, 1);
  EXPECT_EQ(r.LineasCompletadas, 2);
  EXPECT_TRUE(r.Avisos.empty());
  EXPECT_EQ(NumLineasAsigDepart, 1);
  const TLineaAsigDepart& d = LineasAsigDepart[0];
  EXPECT_STREQ(d.DEPART, "MAT");
  EXPECT_EQ(d.MARCA, 0) << "made inactive";
  EXPECT_STREQ(d.NIVEL, "ESO");
  EXPECT_EQ(d.NGRUPOS, 3);
  EXPECT_STREQ(d.GRUPOS, "A,B,C");
  EXPECT_EQ(d.THORAS, 9);
  EXPECT_STREQ(d.PR1, "P1");
  EXPECT_STREQ(d.GR1, "A,C");
  EXPECT_EQ(d.NGR1, 2);
  EXPECT_STREQ(d.PR2, "P2");
  EXPECT_EQ(d.NGR2, 1);
  // Once more: nothing changes.
  const TLineaAsigDepart antes = d;
  r = ReconstruirLineasDepart("", "MAT");
  EXPECT_EQ(r.LineasNuevas + r.LineasCompletadas, 0);
  EXPECT_EQ(std::memcmp(&antes, &LineasAsigDepart[0], sizeof antes), 0);

  // Lines sent to a department named: their teacher's department does not matter.
  Profesor(3, "P4", "");
  Linea(4, "LEN", "2A", "P4");
  r = ReconstruirLineasDepart("LEN", "MAT", {4});
  EXPECT_EQ(r.LineasNuevas, 1);
  EXPECT_EQ(NumLineasAsigDepart, 2);
  EXPECT_STREQ(LineasAsigDepart[1].DEPART, "LEN");
  EXPECT_STREQ(LineasAsigDepart[1].CURSO, "2");
  EXPECT_STREQ(LineasAsigDepart[1].PR1, "P4");
}

TEST_F(LineasDepart, WhatARebuildCannotRecordIsReportedOneByOne) {
  // Eleven groups of ESO 3, all taught by P1.
  const std::string letras = "ABCDEFGHIJK";
  for (int g = 0; g < 11; ++g) Grupo(10 + g, "3" + letras.substr(g, 1), "ESO", "3", letras.substr(g, 1));
  for (int p = 0; p < 10; ++p) Profesor(10 + p, "Q" + std::to_string(p), "MAT");
  for (int g = 0; g < 11; ++g) Linea(g, "MAT", "3" + letras.substr(g, 1), "P1");
  ResultadoReconstruir r = ReconstruirLineasDepart("", "MAT");
  ASSERT_EQ(r.Avisos.size(), 1u) << "the eleventh group does not fit the teacher's list of ten";
  EXPECT_NE(r.Avisos[0].find("3K"), std::string::npos);
  EXPECT_EQ(LineasAsigDepart[0].NGRUPOS, 10) << "a group not recorded is not counted";

  // Eleven teachers for the eleven groups of ESO 4: the eleventh teacher's group is counted,
  // the teacher is not.
  for (int g = 0; g < 11; ++g) Grupo(30 + g, "4" + letras.substr(g, 1), "ESO", "4", letras.substr(g, 1));
  Linea(20, "MAT", "4A", "P1");
  for (int p = 0; p < 10; ++p) Linea(21 + p, "MAT", "4" + letras.substr(p + 1, 1), "Q" + std::to_string(p));
  r = ReconstruirLineasDepart("", "MAT");
  const TLineaAsigDepart& d = LineasAsigDepart[1];
  EXPECT_STREQ(d.CURSO, "4");
  EXPECT_EQ(d.NGRUPOS, 11);
  EXPECT_STREQ(d.PR10, "Q8");
  ASSERT_EQ(r.Avisos.size(), 2u) << "the eleventh group of ESO 3 again, and the eleventh teacher";
  EXPECT_NE(r.Avisos[1].find("Q9"), std::string::npos);

  // No department line left.
  for (int s = 1; s < MaxLineasAsigDepart; ++s) LineasAsigDepart[s].Numero = s;
  Linea(50, "LEN", "3A", "P2");
  r = ReconstruirLineasDepart("", "MAT");
  ASSERT_EQ(r.Avisos.size(), 2u);
  EXPECT_NE(r.Avisos[1].find("LEN"), std::string::npos);
}

// A new row in one department and then one in another: neither is a line yet, and they must
// not share a slot, or typing into both would make them one line.
TEST_F(LineasDepart, NewRowsOfTwoDepartmentsTakeSlotsOfTheirOwn) {
  Valida(0);
  EscribirTablaAsigDepart();
  Tabla& t = DataMod->TablaAsigDepart;
  Tabla& depart = DataMod->TablaDepart;
  depart.Abrir();
  std::vector<int32_t> ids;
  for (const char* dep : {"FIS", "QUI"}) {
    depart.Anadir();
    depart.Campo("DEP").PonerTexto(dep);
    depart.Grabar();
    ASSERT_TRUE(t.Anadir());
    EXPECT_EQ(t.Campo("DEPART").Texto(), dep);
    EXPECT_EQ(t.Campo("ASIG").Texto(), ".");
    ids.push_back(t.Campo("ID").Entero());
    t.Grabar();
  }
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(LineasAsigDepart[1].Numero, NO_USADO) << "a placeholder is no line yet";
}
