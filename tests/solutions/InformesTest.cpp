// The report tables of the solution windows, filled from a small school: which sessions each
// session list takes and what a row says, the teacher information and the availability of
// teachers and rooms, and the titles and columns of the report grids.
#include <map>
#include <set>

#include "generation/EscuelaPrueba.h"
#include "model/Palabras.h"
#include "model/Traduccion.h"
#include "platform/Tabla.h"
#include "shell/TablasTrabajo.h"
#include "solutions/InformesProfesores.h"
#include "solutions/InformesSesiones.h"
#include "solutions/RotulosInformes.h"
#include "solutions/TablasInformes.h"
#include "support/TestSupport.h"

namespace {

class Informes : public EscuelaPrueba {
 protected:
  void SetUp() override {
    EscuelaPrueba::SetUp();
    PalabrasPorDefecto();
    mat = Asignatura("MAT");
    len = Asignatura("LEN");
    g1 = Grupo("1A");
    g2 = Grupo("1B");
    p1 = Profesor("ANA", 4, 1);
    p2 = Profesor("LUIS");
    a1 = Aula("A1");
    a2 = Aula("A2");
  }
  void TearDown() override {
    for (Tabla* t : {&sesiones, &infoProf, &disponibilidad})
      if (t->Activa()) t->Cerrar();
    EscuelaPrueba::TearDown();
  }

  // Column `campo` of every row, in the table's order.
  static std::vector<std::string> Columna(Tabla& t, const char* campo) {
    std::vector<std::string> r;
    for (t.Primero(); !t.Eof(); t.Siguiente()) r.push_back(SinBlancos(t.Campo(campo).Texto()));
    return r;
  }
  std::vector<std::string> Lista(const char* palabra) {
    AbrirTablaCreandola(sesiones, EstructuraSesiones("Informe.DBF"), carpeta.str(), "TablaInforme");
    RellenarInformeSesiones(sesiones, palabra);
    return Columna(sesiones, "POSICION");
  }
  // The row of session s in the last list.
  std::map<std::string, std::string> Fila(int s) {
    std::map<std::string, std::string> r;
    for (sesiones.Primero(); !sesiones.Eof(); sesiones.Siguiente())
      if (sesiones.Campo("POSICION").Entero() == s)
        for (const DefCampo& c : sesiones.Campos()) r[c.nombre] = SinBlancos(sesiones.Campo(c.nombre).Texto());
    return r;
  }

  CarpetaTemporal carpeta;
  Tabla sesiones, infoProf, disponibilidad;
  int mat, len, g1, g2, p1, p2, a1, a2;
};

TEST_F(Informes, CadaListaTomaLasSesionesDeSuReglaUnaFilaPorSesion) {
  const int sinColocar = Sesion(Linea(mat, g1, p1, a1), 3);        // 0..2: three units, unplaced
  Sesiones[sinColocar].ProfReal = p2;                              // reassigned
  const int fijaFuera = Sesion(Linea(len, g1, p1, a1));            // 3: fixed but unplaced
  Sesiones[fijaFuera].Marcas = SES_FIJA;
  const int fija = Sesion(Linea(len, g2, p2, a2));                 // 4: placed on Tuesday, fixed
  Poner(fija, 12 + 5);
  Sesiones[fija].Marcas = SES_FIJA;
  const int marcada = Sesion(Linea(mat, g2, p2, a2));              // 5: placed where its group may not be
  Poner(marcada, 0);
  Sesiones[marcada].Marcas = SES_MARCADA;
  Rejilla(Grupos[g2].Cuadro, 0, 2, 'x');
  const int evitada = Sesion(Linea(mat, g1, p2, a2));              // 6: where its room would rather not be
  Poner(evitada, 2);
  Rejilla(Aulas[a2].Cuadro, 2, 4, 'p');

  const auto n = [](std::initializer_list<int> s) {
    std::vector<std::string> r;
    for (int i : s) r.push_back(std::to_string(i));
    return r;
  };
  EXPECT_EQ(Lista("sincolocar"), n({sinColocar, fijaFuera}));
  EXPECT_EQ(Columna(sesiones, "NUM"), n({1, 2}));
  EXPECT_EQ(Lista("colocadas"), n({fija, marcada, evitada}));
  EXPECT_EQ(Lista("fijas"), n({fija}));
  EXPECT_EQ(Lista("marcadas"), n({marcada}));
  EXPECT_EQ(Lista("libres"), n({sinColocar}));
  EXPECT_EQ(Lista("noprohib"), n({marcada}));
  EXPECT_EQ(Lista("nopref"), n({evitada}));
  EXPECT_EQ(Lista("noalter"), n({}));
  EXPECT_EQ(Lista("otra"), n({}));

  Lista("libres");
  const auto fila = Fila(sinColocar);
  EXPECT_EQ(fila.at("ASIG"), "MAT");
  EXPECT_EQ(fila.at("PROF"), "ANA");
  EXPECT_EQ(fila.at("PROFR"), "LUIS");
  EXPECT_EQ(fila.at("GRUP"), "1A");
  EXPECT_EQ(fila.at("GRUPR"), "");
  EXPECT_EQ(fila.at("AULA"), "A1");
  EXPECT_EQ(fila.at("SESION"), "3.0");
  EXPECT_EQ(fila.at("DIAHORA"), ".......");
  EXPECT_EQ(fila.at("CON"), "");
  Lista("fijas");
  EXPECT_EQ(Fila(fija).at("DIAHORA"), "MARTES (3.5)");
}

// The sessions made anew from the same data: a list sorted by a title keeps its rows, their
// order and its current row, each row pointed at the session that now says what it says (an
// unplaced session's placement went to the other unit of its line, and the teacher a run had
// tried for it is gone); a line moved to another group leaves the list to be made again.
TEST_F(Informes, UnaListaSigueASusSesionesRehechasYSeRehaceSiCambian) {
  const int abierta = Linea(mat, g2, INDETERMINADO, a1);
  const int primera = Sesion(abierta), segunda = Sesion(abierta);  // 0 unplaced, 1 placed
  Poner(segunda, 3);
  Sesiones[primera].ProfElegido = p1;  // the teacher a run tried
  const int otra = Sesion(Linea(len, g1, p2, a2));                  // 2 unplaced
  ASSERT_EQ(Lista("sincolocar"), (std::vector<std::string>{"0", "2"}));
  sesiones.EstablecerIndice("GRUP");  // as the title "Grup." sorts it
  sesiones.Ultimo();
  const std::vector<std::string> antes = Columna(sesiones, "GRUP");
  ASSERT_EQ(antes, (std::vector<std::string>{"1A", "1B"}));
  sesiones.Ultimo();

  // As the sessions made anew have them: the placement on the first unit, no teacher tried.
  Sesiones[primera].Posicion = 3;
  Sesiones[primera].ProfElegido = NO_USADO;
  Sesiones[segunda].Posicion = -1;
  ASSERT_TRUE(SeguirSesionesDeFilas(sesiones, "sincolocar"));
  EXPECT_EQ(SinBlancos(sesiones.Campo("POSICION").Texto()), std::to_string(segunda));  // still the row chosen
  EXPECT_EQ(SinBlancos(sesiones.Campo("PROF").Texto()), "ANA");
  EXPECT_EQ(Columna(sesiones, "GRUP"), antes);
  EXPECT_EQ(Columna(sesiones, "POSICION"), (std::vector<std::string>{std::to_string(otra), std::to_string(segunda)}));

  Sesiones[segunda].Grupo = g1;  // its line moved to the other group
  EXPECT_FALSE(SeguirSesionesDeFilas(sesiones, "sincolocar"));
  Sesiones[segunda].Grupo = g2;
  Poner(otra, 5);  // one session fewer to list
  EXPECT_FALSE(SeguirSesionesDeFilas(sesiones, "sincolocar"));
}

TEST_F(Informes, LargoDeLaSesionYDiaHoraEnSusCasosLimite) {
  // An open teacher and room show the generator's choice.
  const int abierta = Sesion(Linea(mat, g1, INDETERMINADO, INDETERMINADO));
  Sesiones[abierta].ProfElegido = p2;
  Sesiones[abierta].AulaElegida = a2;
  // A first unit longer than one unit gives its own length.
  const int larga = Sesion(Linea(len, g1, p1, a1));
  Sesiones[larga].Unidad = 4;
  // A day name of more than 8 letters with an hour of two digits is cut to the field.
  PonerCadena(NombresDias[2], "MIERCOLES1");
  HorasDia = 12;
  const int tarde = Sesion(Linea(len, g2, p2, a2));
  Poner(tarde, 2 * 24 + 20);  // Wednesday, hour 11
  Lista("libres");
  Lista("sincolocar");
  EXPECT_EQ(Fila(abierta).at("PROF"), "LUIS");
  EXPECT_EQ(Fila(abierta).at("AULA"), "A2");
  EXPECT_EQ(Fila(larga).at("SESION"), "2.0");
  Lista("colocadas");
  EXPECT_EQ(Fila(tarde).at("DIAHORA"), "MIERCOLES1 (11.");

  // Half hours: a session of three half-hour units lasts an hour and a half.
  UltimaSesion = -1;
  MediasHoras = 1;
  const int medias = Sesion(Linea(mat, g2, p1, a1), 3);
  Lista("sincolocar");
  EXPECT_EQ(Fila(medias).at("SESION"), "1.5");
}

TEST_F(Informes, AlternanciaPorDiasSegunLasSesionesSemanalesDeLaAsignatura) {
  LineasAuxVacias();
  struct Caso {
    int dias, sesionesSemana;
    int segundoDia;
    bool listada;
  };
  // Two sessions in a five-day week must not be on consecutive days (level 2); two in a
  // four-day week must not fill three days running (level 1); four in five are not tested.
  const Caso casos[] = {{5, 2, 1, true}, {5, 2, 2, false}, {4, 2, 1, false}, {5, 4, 1, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.dias << " days, " << c.sesionesSemana << " sessions");
    ReiniciarMotorPrueba(7);
    LineasAuxVacias();
    PalabrasPorDefecto();
    UltimaSesion = -1;
    NumDias = c.dias;
    mat = Asignatura("MAT");
    g1 = Grupo("1A");
    p1 = Profesor("ANA");
    const int l = Linea(mat, g1, p1, NO_USADO);
    LineasAux[l].SesionesAsigGrupo = c.sesionesSemana;
    const int lunes = Sesion(l), otro = Sesion(l);
    Poner(lunes, 0);
    Poner(otro, c.segundoDia * CasillasDia());
    EXPECT_EQ(Lista("noalter").size(), c.listada ? 2u : 0u);
  }
}

TEST_F(Informes, InformacionDeProfesoresHorasHuecosYLimitesDiarios) {
  // ANA (at most 4 hours a day, at least 1): Monday hours 1 and 3, Tuesday hour 1 of type G.
  const int l = Linea(mat, g1, p1, a1);
  const int lg = Linea(len, g1, p1, a1);
  PonerCadena(LineasAsig[l].NHORAS, "3");
  PonerCadena(LineasAsig[lg].NHORAS, "1");
  Poner(Sesion(l), 0);
  Poner(Sesion(l), 4);
  Poner(Sesion(lg, 1, 'G'), 12);
  Sesion(l);  // one more hour, unplaced
  AbrirTablaCreandola(infoProf, EstructuraInfoProf(), carpeta.str(), "TablaInfoProf");
  EXPECT_EQ(RellenarInfoProf(infoProf), 2);
  infoProf.Primero();
  EXPECT_EQ(infoProf.Campo("PROF").Texto().substr(0, 3), "ANA");
  EXPECT_DOUBLE_EQ(infoProf.Campo("PUESTAS").Real(), 3.0);  // the G session counts here
  EXPECT_DOUBLE_EQ(infoProf.Campo("SINPONER").Real(), 1.0);
  EXPECT_DOUBLE_EQ(infoProf.Campo("HUECOS").Real(), 1.0);
  EXPECT_DOUBLE_EQ(infoProf.Campo("PERMANEN").Real(), 4.0);
  EXPECT_DOUBLE_EQ(infoProf.Campo("HDISPEXT").Real(), 5 * 6 - 4);
  // Wednesday to Friday are free and Tuesday holds only a G session: the minimum fails.
  EXPECT_EQ(SinBlancos(infoProf.Campo("MAXMIN").Texto()), "Si / No");
  // LUIS teaches nothing: all of the week is outside his stay; no minimum to miss.
  infoProf.Siguiente();
  EXPECT_DOUBLE_EQ(infoProf.Campo("PUESTAS").Real(), 0.0);
  EXPECT_DOUBLE_EQ(infoProf.Campo("HDISPEXT").Real(), 30.0);
  EXPECT_EQ(SinBlancos(infoProf.Campo("MAXMIN").Texto()), "Si / Si");

  // Five hours on Monday break ANA's maximum of four.
  for (int slot : {2, 6, 8}) Poner(Sesion(l), slot);
  EXPECT_EQ(TextoMaxMin(p1), "No / No");
  Profesores[p1].MAXHDIA = 5;
  EXPECT_EQ(TextoMaxMin(p1), "Si / No");
}

TEST_F(Informes, LimitesDiariosEnMediasHorasSeMidenEnHoras) {
  // Two hours a day, given as four half-hour units, keep a maximum of two hours.
  MediasHoras = 1;
  Profesores[p1].MAXHDIA = 2;
  Profesores[p1].MINHDIA = 0;
  const int l = Linea(mat, g1, p1, a1);
  for (int slot : {0, 1, 2, 3}) Poner(Sesion(l), slot);
  EXPECT_EQ(TextoMaxMin(p1), "Si / Si");
  Poner(Sesion(l), 4);
  EXPECT_EQ(TextoMaxMin(p1), "No / Si");
}

TEST_F(Informes, DisponibilidadPorHoraEnteraDeProfesoresYAulas) {
  MediasHoras = 1;
  const int l = Linea(mat, g1, p1, a1);
  const int segundaMitad = Sesion(l);
  Poner(segundaMitad, 1);  // Monday, the second half of hour 1
  const int otra = Sesion(Linea(len, g2, p2, a1));
  Poner(otra, 4);  // the same room at hour 3: two layers
  const int misma = Sesion(Linea(mat, g2, p2, a1));
  Poner(misma, 4);
  AbrirTablaCreandola(disponibilidad, EstructuraProfDisp(), carpeta.str(), "TablaProfDisp");
  RellenarDisponibilidad(disponibilidad, Profesores);
  disponibilidad.Primero();
  EXPECT_EQ(SinBlancos(disponibilidad.Campo("L1").Texto()), "");  // busy in half of the hour
  EXPECT_EQ(SinBlancos(disponibilidad.Campo("L2").Texto()), "D");
  EXPECT_EQ(SinBlancos(disponibilidad.Campo("V6").Texto()), "D");
  // Beyond the week of 5 days and 6 hours nothing is written.
  EXPECT_EQ(SinBlancos(disponibilidad.Campo("S1").Texto()), "");
  EXPECT_EQ(SinBlancos(disponibilidad.Campo("L7").Texto()), "");
  disponibilidad.Cerrar();
  disponibilidad.Nombre.clear();
  AbrirTablaCreandola(disponibilidad, EstructuraAulasDisp(), carpeta.str(), "TablaAulasDisp");
  RellenarDisponibilidad(disponibilidad, Aulas);
  disponibilidad.Primero();
  EXPECT_EQ(SinBlancos(disponibilidad.Campo("AULA").Texto()), "A1");
  EXPECT_EQ(SinBlancos(disponibilidad.Campo("L3").Texto()), "");
  EXPECT_EQ(SinBlancos(disponibilidad.Campo("L4").Texto()), "D");
}

TEST_F(Informes, ColumnasVisiblesSegunLaSemanaYLasConexionesFlexibles) {
  NumDias = 5;
  HorasDia = 8;
  ConexFlex = 0;
  for (const char* c : {"S1", "D20", "L9", "V20", "CONFLEX", "NIVELCON"})
    EXPECT_FALSE(ColumnaInformeVisible(c)) << c;
  for (const char* c : {"L1", "V8", "NUM", "DIAHORA", "PROF"}) EXPECT_TRUE(ColumnaInformeVisible(c)) << c;
  // A larger week, and flexible connections, bring their columns back.
  NumDias = 6;
  HorasDia = 9;
  ConexFlex = 1;
  for (const char* c : {"S1", "S9", "L9", "CONFLEX", "NIVELCON"}) EXPECT_TRUE(ColumnaInformeVisible(c)) << c;
}

TEST_F(Informes, TitulosTraducidosDeRejillasYTablas) {
  CerrarArchivoIdioma();
  std::map<std::string, std::string> titulos;
  for (const auto& [campo, titulo] : TitulosInforme("DBGridFijas")) titulos[campo] = titulo;
  EXPECT_EQ(titulos["NUM"], "N\xBA");
  EXPECT_EQ(titulos["PROFR"], "Prof.~Reasig");
  EXPECT_EQ(titulos["DIAHORA"], "Dia (Hora)");
  EXPECT_EQ(titulos["NIVELCON"], "Nivel~Conexion");
  EXPECT_EQ(titulos["CON"], "Conexi\xF3n");
  std::set<std::string> disp;
  for (const auto& [campo, titulo] : TitulosInforme("DBGridAulasDisp")) disp.insert(campo);
  EXPECT_EQ(disp, (std::set<std::string>{"NUM", "NOMAULA", "AULA"}));
  // Every designed grid has its columns; the availability grids all 140 day-hour fields.
  EXPECT_EQ(ColumnasInforme("DBGridColocadas").size(), 14u);
  EXPECT_EQ(ColumnasInforme("DBGridProfDisp").size(), 143u);
  EXPECT_EQ(ColumnasInforme("DBGridProfDisp")[3].Titulo, "L~1");

  // The tables' display titles: translated where labelled, else the grid's design.
  RotularTablasInformes();
  EXPECT_EQ(TituloCampoInforme("TablaInfoProf", "HDISPEXT"), "H.Disp.Exteriores");
  EXPECT_EQ(TituloCampoInforme("TablaProfDisp", "M3"), "M~3");
  EXPECT_EQ(TituloCampoInforme("TablaAulasDisp", "NOMAULA"), "Nombre");
  EXPECT_EQ(TituloCampoInforme("TablaAulasDisp", "NUM"), "N\xBA");
}

}  // namespace
