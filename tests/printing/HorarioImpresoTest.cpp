// The printed timetables laid out on a small school: which timetables the job lets through
// and where they start, days that do not fit carried to a further block, cells of sessions
// that last two hours, the comment and subject list, and the grid of all entities sliced
// across its pages.
#include "printing/HorarioImpreso.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "generation/EscuelaPrueba.h"
#include "model/Comentarios.h"
#include "model/Palabras.h"
#include "printing/HorariosImpresos.h"
#include "shell/ConfCelda.h"

namespace {

// Texts of one page, in order.
std::vector<std::string> Textos(const PaginaInforme& p) {
  std::vector<std::string> r;
  for (const ElementoInforme& e : p.elementos)
    if (e.tipo == TipoElemento::Texto) r.push_back(e.texto);
  return r;
}
int Cuenta(const std::vector<std::string>& textos, const std::string& t) {
  return static_cast<int>(std::count(textos.begin(), textos.end(), t));
}
// The running numbers of the timetables printed, page by page.
std::vector<std::vector<int>> Numeros(const Documento& d) {
  std::vector<std::vector<int>> r;
  for (const PaginaInforme& p : d.paginas) {
    r.emplace_back();
    for (const std::string& t : Textos(p))
      if (t.rfind("N\xBA ", 0) == 0) r.back().push_back(std::stoi(t.substr(3)));
  }
  return r;
}

class HorarioImpreso : public EscuelaPrueba {
 protected:
  void SetUp() override {
    EscuelaPrueba::SetUp();
    PalabrasPorDefecto();
    CeldasPorDefecto();
    mat = Asignatura("MAT");
    g = Grupo("1A");
    a = Aula("A1");
    for (const char* p : {"ANA", "BEA", "CAR", "DAN", "EVA", "FEL"}) {
      int t = Profesor(p);
      PonerCadena(Profesores[t].NOMBRE, std::string(p) + " Nombre");
    }
    for (TEntidad* arr : {Grupos, Profesores, Aulas})
      for (int i = 0; i < CapacidadEntidades(arr); ++i) std::memset(arr[i].Cuadro, '.', CASILLAS_SEMANA);
  }
  DatosHorarioImpreso Datos(int32_t vista, std::vector<std::string> filas) {
    DatosHorarioImpreso d;
    d.Vista = vista;
    d.Filas = std::move(filas);
    return d;
  }
  MedidorFijo medidor;
  int mat, g, a;
};

TEST_F(HorarioImpreso, TheJobChoosesTheTimetablesAndOnePerSheetStartsEachOnItsOwnPage) {
  const std::vector<std::string> filas = {"ANA", "*", "BEA", "CAR", "DAN", "EVA", "FEL"};
  struct Caso {
    const char* nombre;
    TTrabajoImpresion trabajo;
    bool unoPorHoja;
    std::vector<std::vector<int>> paginas;
  };
  TTrabajoImpresion todos, rango, actual, lista;
  rango.Desde = 3;
  rango.Hasta = 5;  // the "*" row counts as a row
  actual.SoloActual = 1;
  actual.AbrevActual = "DAN";
  actual.Desde = 1;
  actual.Hasta = 2;
  lista.ListaAbrev = ListaDeAbreviaturas("EVA,ANA");
  const Caso casos[] = {
      // Two timetables of six hours fit an A4 page; a third never starts where it cannot end.
      {"all", todos, false, {{1, 3}, {4, 5}, {6, 7}}},
      {"range", rango, false, {{3, 4}, {5}}},
      {"current only", actual, false, {{5}}},
      {"list", lista, false, {{1, 6}}},
      {"one per sheet", rango, true, {{3}, {4}, {5}}},
  };
  for (const Caso& c : casos) {
    ConfCeldaProf.UnoPorHoja = c.unoPorHoja;
    DatosHorarioImpreso d = Datos(VISTA_PROF, filas);
    d.Trabajo = c.trabajo;
    EXPECT_EQ(Numeros(MaquetarHorario(d, ConfCeldaProf, medidor)), c.paginas) << c.nombre;
  }
  // With two report columns one per sheet starts each timetable in a new column.
  ConfCeldaProf.UnoPorHoja = 1;
  DatosHorarioImpreso d = Datos(VISTA_PROF, filas);
  d.Trabajo = rango;
  d.Trabajo.Ancho = 420;  // A3 landscape
  d.Trabajo.Columnas = 2;
  Documento doc = MaquetarHorario(d, ConfCeldaProf, medidor);
  EXPECT_EQ(Numeros(doc), (std::vector<std::vector<int>>{{3, 4}, {5}}));
}

TEST_F(HorarioImpreso, DaysThatDoNotFitTheColumnPrintInAFurtherBlock) {
  NumDias = 7;
  ConfCeldaGrupo.HoraHasta = 40;  // brought back within the day, and kept so
  DatosHorarioImpreso d = Datos(VISTA_GRUPO, {"1A"});
  d.Trabajo.Ancho = 148;  // A5: room for four day columns
  d.Trabajo.Alto = 210;
  Documento doc = MaquetarHorario(d, ConfCeldaGrupo, medidor);
  EXPECT_EQ(ConfCeldaGrupo.HoraHasta, HorasDia);
  std::vector<std::string> todos;
  for (const PaginaInforme& p : doc.paginas)
    for (const std::string& t : Textos(p)) todos.push_back(t);
  for (const char* dia : {" LUNES", " MARTES", " MIERCOLES", " JUEVES", " VIERNES", " SABADO", " DOMINGO"})
    EXPECT_EQ(Cuenta(todos, dia), 1) << dia;
  EXPECT_EQ(Cuenta(todos, "N\xBA 1"), 2);  // each block under the timetable's header
  for (const PaginaInforme& p : doc.paginas)
    for (const ElementoInforme& e : p.elementos) EXPECT_LE(e.x + e.ancho, doc.ancho - MmAPixeles(10) + 0.5) << e.texto;
}

TEST_F(HorarioImpreso, ALongSessionPrintsItsTextsOnceOnTeachersAndInEveryRowOnRooms) {
  const int ana = 0;
  int s = Sesion(Linea(mat, g, ana, a), 2);
  Poner(s, 2);  // Monday, hours 2 and 3
  ConfCeldaProf.AjustarAlto = 1;
  Documento prof = MaquetarHorario(Datos(VISTA_PROF, {"ANA"}), ConfCeldaProf, medidor);
  ASSERT_EQ(prof.paginas.size(), 1u);
  EXPECT_EQ(Cuenta(Textos(prof.paginas[0]), "MAT"), 1);
  // The frames of the two rows run into each other: no line between them.
  std::vector<const ElementoInforme*> marcos;
  for (const ElementoInforme& e : prof.paginas[0].elementos)
    if (e.tipo == TipoElemento::Recuadro && e.lados && e.x < 100) marcos.push_back(&e);
  ASSERT_EQ(marcos.size(), 6u);  // Monday's six hours
  EXPECT_EQ(marcos[0]->lados, TodosLosLados);
  EXPECT_EQ(marcos[1]->lados, TodosLosLados & ~LadoAbajo);
  EXPECT_EQ(marcos[2]->lados, TodosLosLados & ~LadoArriba);
  // Fitting the cells in height: an hour without sessions is one band high.
  EXPECT_DOUBLE_EQ(marcos[0]->alto, ConfCeldaProf.AltoLinea - 2 + 4);
  EXPECT_DOUBLE_EQ(marcos[1]->alto, ConfCeldaProf.AltoLinea + 4);

  Documento aula = MaquetarHorario(Datos(VISTA_AULA, {"A1"}), ConfCeldaAula, medidor);
  EXPECT_EQ(Cuenta(Textos(aula.paginas[0]), "MAT"), 2);
}

TEST_F(HorarioImpreso, CommentAndSubjectListFollowTheGrid) {
  const int ana = 0, bea = 1;
  const int len = Asignatura("LEN");
  PonerCadena(NomAsigs[len].NOMBRE, "Lengua");
  const int g2 = Grupo("1B");
  // Two sessions of one line, and a second line of the same subject, teacher and group:
  // one line of the list; another group, another line.
  int l1 = Linea(len, g, ana, a), l2 = Linea(len, g, ana, a), l3 = Linea(len, g2, ana, a);
  for (int l : {l1, l1, l2, l3}) Sesion(l);
  Linea(mat, g, bea, a);  // not Ana's
  std::strcpy(ComentarioActual, "Tutora de 1A");
  GuardarComentario(Profesores, ana);
  ConfCeldaProf.Comentarios = 1;
  ConfCeldaProf.ListaProfesores = 1;
  std::vector<LineaListaAsignaturas> lista = ListarAsignaturas(Profesores, ana);
  ASSERT_EQ(lista.size(), 2u);
  EXPECT_EQ(lista[0].Asig, "LEN");
  EXPECT_EQ(lista[0].Grupo, "1A");
  EXPECT_EQ(lista[0].Nombre, "Lengua");
  EXPECT_EQ(lista[0].Profesor, "");  // a teacher's own timetable names no teacher
  EXPECT_EQ(lista[1].Grupo, "1B");
  Documento doc = MaquetarHorario(Datos(VISTA_PROF, {"ANA"}), ConfCeldaProf, medidor);
  std::vector<std::string> t = Textos(doc.paginas[0]);
  auto donde = [&](const std::string& x) { return std::find(t.begin(), t.end(), x) - t.begin(); };
  EXPECT_LT(donde(" 6"), donde("Tutora de 1A"));
  EXPECT_LT(donde("Tutora de 1A"), donde("Lengua"));
  EXPECT_EQ(Cuenta(t, "Lengua"), 2);
}

class HorariosImpresos : public HorarioImpreso {};

TEST_F(HorariosImpresos, TheGridIsSlicedAcrossWithItsRowsAndHeadingsOnEverySlice) {
  DatosHorariosImpresos d;
  d.Vista = VISTA_PROFES;
  d.Filas = {0, 1, 2, 3, 4, 5};
  d.Trabajo.Ancho = 350;  // twelve hour columns a slice
  d.Trabajo.Alto = 250;
  d.Trabajo.Desde = 3;
  d.Trabajo.Hasta = 5;
  Documento doc = MaquetarHorarios(d, ConfCeldaProfes, medidor);
  ASSERT_EQ(doc.paginas.size(), 3u);
  const std::vector<std::vector<std::string>> dias = {{" LUNES", " MARTES"}, {" MIERCOLES", " JUEVES"}, {" VIERNES"}};
  for (size_t i = 0; i < 3; ++i) {
    std::vector<std::string> t = Textos(doc.paginas[i]);
    for (const std::string& dia : dias[i]) EXPECT_EQ(Cuenta(t, dia), 1) << i << dia;
    EXPECT_EQ(Cuenta(t, " 1"), static_cast<int>(dias[i].size())) << i;  // the hours of each day
    // The third to fifth teachers, on every slice.
    EXPECT_EQ(Cuenta(t, " ANA Nombre") + Cuenta(t, " BEA Nombre") + Cuenta(t, " FEL Nombre"), 0) << i;
    for (const char* p : {" CAR Nombre", " DAN Nombre", " EVA Nombre"}) EXPECT_EQ(Cuenta(t, p), 1) << i << p;
  }
}

TEST_F(HorariosImpresos, InHalfHoursAnHourOfOneSessionIsOneBlockAndTwoSessionsTwo) {
  MediasHoras = 1;
  const int ana = 0;
  const int len = Asignatura("LEN");
  int largo = Sesion(Linea(mat, g, ana, a), 2);  // two half hours: the first hour
  Poner(largo, 0);
  int x = Sesion(Linea(mat, g, ana, a)), y = Sesion(Linea(len, g, ana, a));
  Poner(x, 2);  // the second hour, one session a half
  Poner(y, 3);
  DatosHorariosImpresos d;
  d.Vista = VISTA_PROFES;
  d.Filas = {ana};
  d.Trabajo.Ancho = 420;
  Documento doc = MaquetarHorarios(d, ConfCeldaProfes, medidor);
  ASSERT_FALSE(doc.paginas.empty());
  // Cell shapes of the first two columns (the solid white boxes with a frame).
  std::map<double, std::vector<double>> altos;
  for (const ElementoInforme& e : doc.paginas[0].elementos)
    if (e.tipo == TipoElemento::Recuadro && e.lados == TodosLosLados) altos[e.x].push_back(e.alto);
  ASSERT_GE(altos.size(), 2u);
  const double fila = ConfCeldaProfes.AltoLinea * ConfCeldaProfes.NumLineas * 2 + 4;
  auto it = altos.begin();
  EXPECT_EQ(it->second, (std::vector<double>{fila - 2}));
  ++it;
  EXPECT_EQ(it->second, (std::vector<double>{(fila - 2) / 2, (fila - 2) / 2}));
  std::vector<std::string> t = Textos(doc.paginas[0]);
  EXPECT_EQ(Cuenta(t, "LEN"), 1);
  EXPECT_EQ(Cuenta(t, "MAT"), 2);
}

}  // namespace
