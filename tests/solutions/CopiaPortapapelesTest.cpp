// The clipboard text of timetables: blocks of one entity with their markers, the table of all,
// the choice of timetables, and the fixed-width cells, on a small school made by hand.
#include "solutions/CopiaPortapapeles.h"

#include <cstring>
#include <sstream>

#include "generation/EscuelaPrueba.h"
#include "model/Palabras.h"
#include "shell/ConfCelda.h"
#include "solutions/VistaHorario.h"

namespace {

class Portapapeles : public EscuelaPrueba {
 protected:
  void SetUp() override {
    EscuelaPrueba::SetUp();
    PalabrasPorDefecto();
    CeldasPorDefecto();
    mat = Asignatura("MAT");
    len = Asignatura("LENGUA");
    g1 = Grupo("1A");
    g2 = Grupo("1B");
    g3 = Grupo("2A");
    ana = Profesor("ANA");
    PonerCadena(Profesores[ana].NOMBRE, "Ana Ruiz");
    PonerCadena(Profesores[ana].DEPART, "Ciencias");
    luis = Profesor("LUIS");
    PonerCadena(Profesores[luis].DEPART, "Letras");
    a1 = Aula("A1");
    for (TEntidad* arr : {Grupos, Profesores, Aulas})
      for (int i = 0; i < CapacidadEntidades(arr); ++i) std::memset(arr[i].Cuadro, '.', CASILLAS_SEMANA);
    Poner(Sesion(Linea(mat, g1, ana, a1)), 0);        // Monday, hour 1
    Poner(Sesion(Linea(len, g2, ana, a1), 2), 14);    // Tuesday, hours 2 and 3
    conf = ConfCeldaProf;
    Elementos({"As4"});
    conf.NumLineas = 1;
    conf.HoraDesde = 1;
    conf.HoraHasta = HorasDia;
  }
  void Elementos(std::initializer_list<const char*> codigos) {
    for (auto& c : conf.CodigoElemento) c[0] = 0;
    int j = 0;
    for (const char* c : codigos) PonerCadena(conf.CodigoElemento[j++], c);
  }
  static std::vector<std::string> Lineas(const std::string& t) {
    std::vector<std::string> r;
    std::stringstream s(t);
    for (std::string l; std::getline(s, l, '\n');) r.push_back(l);
    return r;
  }
  std::string Horarios(const TOpcionesPortapapeles& o, const TEntidad* arr = Profesores, int32_t actual = 0) {
    std::vector<int32_t> orden;
    for (int i = 0; i < CuentaEntidades(arr); ++i) orden.push_back(i);
    return TextoHorariosPortapapeles(conf, arr, orden, actual, o);
  }

  int mat, len, g1, g2, g3, ana, luis, a1;
  TConfCelda conf;
};

TEST_F(Portapapeles, UnBloquePorProfesorEntreSusMarcas) {
  const auto l = Lineas(Horarios({}));
  // Two teachers: 1 + 6 hours + 1 lines each, and the closing line of four tabs.
  ASSERT_EQ(l.size(), 17u);
  EXPECT_EQ(l[0], "VINICIO\t\t\t\t");
  EXPECT_EQ(l[1], "MAT \t\t\t\t");         // Monday's first hour; the other days empty
  EXPECT_EQ(l[2], "\tLENG\t\t\t");         // Tuesday's second hour, cut to four letters
  EXPECT_EQ(l[3], "\tLENG\t\t\t");
  EXPECT_EQ(l[4], "\t\t\t\t");
  EXPECT_EQ(l[7], "VFIN\t\t\t\t");
  EXPECT_EQ(l[8], "VINICIO\t\t\t\t");
  EXPECT_EQ(l[16], "\t\t\t\t");
  const std::string t = Horarios({});
  EXPECT_EQ(t.find('\r'), std::string::npos);
  EXPECT_EQ(t.back(), '\n');
}

TEST_F(Portapapeles, EncabezamientosEIdentificador) {
  TOpcionesPortapapeles o;
  o.Marcas = false;
  o.Identificador = o.Dias = o.Horas = true;
  o.SoloActual = true;
  const auto l = Lineas(Horarios(o, Profesores, ana));
  ASSERT_EQ(l.size(), 9u);
  EXPECT_EQ(l[0], "ANA\t\t\t\t");
  EXPECT_EQ(l[1], "\tLUNES\tMARTES\tMIERCOLES\tJUEVES\tVIERNES");
  EXPECT_EQ(l[2], LeerCadena(TablaHoras[0].Texto) + "\tMAT \t\t\t\t");
  EXPECT_EQ(l[8], "\t\t\t\t");
}

TEST_F(Portapapeles, QueHorariosSeCopian) {
  Poner(Sesion(Linea(mat, g3, luis, a1)), 2);
  struct Caso {
    int32_t desde, hasta;
    const char* lista;
    const char* departamento;
    std::vector<std::string> grupos;
  };
  const Caso casos[] = {
      {2, 3, "", "", {"1B", "2A"}},
      {0, 3, "", "", {"1A", "1B", "2A"}},  // one end 0: the range is ignored
      {0, 0, "1A,2A", "", {"1A", "2A"}},
      {0, 0, "1A, 2A", "", {"1A"}},  // the blank is part of the second abbreviation
      {1, 2, "2A ", "", {}},         // both apply; trailing blanks of the list do not count
  };
  for (const Caso& c : casos) {
    TOpcionesPortapapeles o;
    o.Identificador = true;
    o.Marcas = false;
    o.Desde = c.desde;
    o.Hasta = c.hasta;
    o.Abreviaturas = c.lista;
    std::vector<std::string> copiados;
    for (const std::string& linea : Lineas(Horarios(o, Grupos)))
      if (linea.size() > 1 && linea.substr(linea.size() - 4) == "\t\t\t\t" && linea[0] != '\t' && linea.find(' ') == std::string::npos)
        copiados.push_back(linea.substr(0, linea.find('\t')));
    EXPECT_EQ(copiados, c.grupos) << c.desde << "-" << c.hasta << " " << c.lista;
  }
  // Teachers of a department, written as the user likes.
  TOpcionesPortapapeles o;
  o.Identificador = true;
  o.Marcas = false;
  o.Departamento = "letras";
  EXPECT_EQ(Lineas(Horarios(o))[0], "LUIS\t\t\t\t");
  EXPECT_EQ(NumeroDeTexto("12ab"), 12);
  EXPECT_EQ(NumeroDeTexto("x3"), 0);
}

TEST_F(Portapapeles, CeldasDeAnchoFijo) {
  LineasAsig[0].NALUM = 25;
  PonerCadena(Aulas[a1].NOMBRE, "Aula uno");
  Profesores[ana].Cuadro[0] = 'p';
  std::strcpy(Profesores[ana].CodigoPref, "Ax02");  // not written onto the copy's marks
  struct Caso {
    std::initializer_list<const char*> codigos;
    std::string celda;
  };
  const Caso casos[] = {
      {{"As4"}, "MAT \t"},
      {{"Pref", "As4", "Gr"}, "p MAT  1A  \t"},
      {{"Hora", "Dura"}, "01:00 [60\t"},  // "[60m]" cut to three characters
      {{"NAI", "Au4", "Au40"}, "25  A1   Aula uno" + std::string(32, ' ') + "\t"},
      {{"Con", "HorD"}, "   \t"},  // no connection: three blanks; HorD writes nothing
      {{"X"}, "\t"},
  };
  for (const Caso& c : casos) {
    Elementos(c.codigos);
    EXPECT_EQ(CeldaPortapapeles(conf, Profesores, ana, 0, 0, 0), c.celda) << *c.codigos.begin();
  }
  EXPECT_EQ(CeldaPortapapeles(conf, Profesores, ana, 0, 0, 1), "\t");  // no second session
  // The two-hour session is written once in each of its hours: its second unit stands an
  // hour later, not in this cell.
  Elementos({"As4"});
  EXPECT_EQ(CeldaPortapapeles(conf, Profesores, ana, 1, 2, 0), "LENG\t");
  EXPECT_EQ(CeldaPortapapeles(conf, Profesores, ana, 1, 2, 1), "\t");
  EXPECT_EQ(CeldaPortapapeles(conf, Profesores, ana, 1, 4, 0), "LENG\t");
  EXPECT_EQ(CeldaPortapapeles(conf, Profesores, ana, 1, 4, 1), "\t");
  EXPECT_EQ(CeldaPortapapeles(conf, Profesores, ana, 4, 0, 0), "\t");  // an empty hour
  // A free text where there is no session: its line, the tab after it.
  TextosLibres[0].Casilla = 4 * 12;
  TextosLibres[0].Prof = ana;
  TextosLibres[0].Grupo = TextosLibres[0].Aula = NO_USADO;
  PonerCadena(TextosLibres[0].Textos[1], "Guardia");
  NumTextos = 1;
  EXPECT_EQ(CeldaPortapapeles(conf, Profesores, ana, 4, 0, 1), "Guardia\t");
  EXPECT_EQ(CeldaPortapapeles(conf, Profesores, ana, 4, 0, 6), "\t");
}

TEST_F(Portapapeles, LineasPorHoraEnMediasHoras) {
  MediasHoras = 1;
  conf.NumLineas = 3;
  conf.HoraHasta = 1;
  const auto l = Lineas(Horarios({}, Profesores, ana));
  // VINICIO, two lines of the first half, one of the second, VFIN; then the other teacher.
  ASSERT_GE(l.size(), 5u);
  EXPECT_EQ(l[4], "VFIN\t\t\t\t");
  MediasHoras = 0;
  // A teacher's accumulated groups: only the first line of a cell carries text.
  conf.AcumularGrupos = 1;
  EXPECT_EQ(CeldaPortapapeles(conf, Profesores, ana, 0, 0, 0), "MAT \t");
  EXPECT_EQ(CeldaPortapapeles(conf, Profesores, ana, 0, 0, 1), "\t");
}

TEST_F(Portapapeles, TablaDeTodos) {
  TOpcionesPortapapeles o;
  o.Dias = o.Horas = true;
  conf.HoraHasta = 2;
  std::vector<int32_t> orden = {luis, ana};
  const auto l = Lineas(TextoTablaPortapapeles(conf, Profesores, orden, ana, o));
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0], "\tLUNES\t\tMARTES\t\tMIERCOLES\t\tJUEVES\t\tVIERNES\t");
  EXPECT_EQ(l[2], "\t\t\t\t\t\t\t\t\t\t\t");  // LUIS has no name: his row starts with the tab
  EXPECT_EQ(l[3], "Ana Ruiz\tMAT \t\t\tLENG\t\t\t\t\t\t\t");
}

}  // namespace
