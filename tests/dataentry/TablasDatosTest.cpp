// Transfers between the working tables and the model: subject names, levels and courses,
// teachers, groups and rooms, departments named by teachers, and renumbering.
#include "dataentry/TablasDatos.h"

#include <gtest/gtest.h>

#include <cstring>

#include "shell/ModuloPrueba.h"
#include "model/Busquedas.h"
#include "model/Error.h"
#include "model/Modelo.h"
#include "platform/Tabla.h"

namespace {

class TablasDatos : public ModuloPrueba {
 protected:
  // EnlaceTablas is cleared so no table link from another test reaches this one.
  void SetUp() override {
    ModuloPrueba::SetUp();
    EnlaceTablas = {};
  }
  // NumNomAsig grows to cover i, so an index that is skipped, such as 2 here, stays an unused slot
  // inside the count.
  static void Asignatura(int32_t i, const char* abrev) {
    NomAsigs[i].Numero = i;
    PonerCadena(NomAsigs[i].ABREV, abrev);
    PonerCadena(NomAsigs[i].NOMBRE, std::string("Nombre ") + abrev);
    NomAsigs[i].POND = 2;
    NomAsigs[i].COLORFONDO = 0x00AA00;
    NomAsigs[i].ESTILOFOND = 3;
    NomAsigs[i].COLORFUENT = 0x0000FF;
    NumNomAsig = std::max(NumNomAsig, i + 1);
  }
  // N is 10*(i+1), for example 30 for index 2, and differs from the row numbers the writers give.
  static void Entidad(TEntidad* arr, int32_t& cuenta, int32_t i, const char* abrev) {
    arr[i].Numero = i;
    arr[i].N = 10 * (i + 1);
    PonerCadena(arr[i].ABREV, abrev);
    cuenta = std::max(cuenta, i + 1);
  }
  // Walks the table from its first row in the current index and filter, and leaves it at Eof.
  static std::vector<std::string> Columna(Tabla& t, const char* campo) {
    std::vector<std::string> r;
    for (t.Primero(); !t.Eof(); t.Siguiente()) r.push_back(t.Campo(campo).Texto());
    return r;
  }
  // An ASSERT failure here returns only from this helper, and the test carries on.
  static void CambiarFila(Tabla& t, int fila, const char* campo, const std::string& valor) {
    ASSERT_TRUE(t.IrAFila(fila));
    t.Editar();
    t.Campo(campo).PonerTexto(valor);
    ASSERT_TRUE(t.Grabar());
  }
};

}  // namespace

// Rows take N 1, 2, 3 over the used slots while ID keeps the model index, so the unused slot 2
// leaves no row. White background is written as the default colour for record 1, and style 9 as 0.
TEST_F(TablasDatos, NombresDeAsignaturaIdaYVuelta) {
  Asignatura(0, "MAT");
  Asignatura(1, "LEN");
  Asignatura(3, "EF");
  NomAsigs[1].COLORFONDO = 0xFFFFFF;  // white counts as unset
  NomAsigs[3].ESTILOFOND = 9;
  PonerCadena(NomAsigs[3].DENIVEL, "ESO");
  PonerCadena(NomAsigs[3].DECURSO, "2");
  EscribirTablaNomAsg();
  Tabla& t = DataMod->TablaNomAsg;
  EXPECT_EQ(Columna(t, "N"), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(Columna(t, "ID"), (std::vector<std::string>{"0", "1", "3"}));
  EXPECT_EQ(LineaNomAsg[3], 4);
  EXPECT_EQ(Columna(t, "COLORFONDO")[1], std::to_string(ColorPorDefecto(1)));
  EXPECT_EQ(Columna(t, "ESTILOFOND")[2], "0");
  EXPECT_TRUE(DataMod->TablaNomAsgList.Activa());

  // What the user may have left in the table: a row of no record, a style out of range,
  // a colour that is no number; and a line naming EF as its activity.
  CambiarFila(t, 0, "COLORFUENT", "rojo");
  CambiarFila(t, 2, "ESTILOFOND", "9");
  t.Anadir();
  t.Campo("ID").PonerEntero(4000);
  t.Campo("ABREV").PonerTexto("FUERA");
  t.Grabar();
  LineasAsig[0].Numero = 0;
  LineasAsig[0].IdxActiv = 3;
  NumLineasAsig = 1;
  NomAsigs[2].Numero = 2;  // a record the table does not hold goes
  LeerTablaNomAsg();
  EXPECT_EQ(NumNomAsig, 4);
  EXPECT_EQ(NomAsigs[2].Numero, NO_USADO);
  EXPECT_STREQ(NomAsigs[3].ABREV, "EF");
  EXPECT_STREQ(NomAsigs[3].DECURSO, "2");
  EXPECT_EQ(NomAsigs[3].ESTILOFOND, 0);
  EXPECT_EQ(NomAsigs[3].ACTIV, 1);
  EXPECT_EQ(NomAsigs[0].COLORFUENT, 0);
  EXPECT_EQ(NomAsigs[1].COLORFONDO, ColorPorDefecto(1));
  EXPECT_EQ(LineaNomAsg[3], 3) << "the row's N";
  for (int32_t i = 4; i < MaxNomAsig; ++i) ASSERT_EQ(NomAsigs[i].Numero, NO_USADO);
}

// CrearTablaNivCur(1) lists each level alone and each level/course pair, with one empty row.
// CrearTablaNivCur(2) lists only the pairs. 1B and 1B2 share 1/B, which appears once.
TEST_F(TablasDatos, NivelesYCursosDeLosGrupos) {
  Entidad(Grupos, NumGrupos, 0, "1A");
  Entidad(Grupos, NumGrupos, 1, "1B");
  Entidad(Grupos, NumGrupos, 2, "1B2");
  for (auto [i, curso] : {std::pair{0, "A"}, {1, "B"}, {2, "B"}}) {
    PonerCadena(Grupos[i].NIVEL, "1");
    PonerCadena(Grupos[i].CURSO, curso);
  }
  EscribirTablaGrup();
  auto pares = [] {
    std::vector<std::string> r;
    Tabla& t = DataMod->TablaNivCur;
    t.EstablecerIndice("");
    for (t.Primero(); !t.Eof(); t.Siguiente()) r.push_back(t.Campo("NIVEL").Texto() + "/" + t.Campo("CURSO").Texto());
    return r;
  };
  CrearTablaNivCur(1);
  EXPECT_EQ(pares(), (std::vector<std::string>{"/", "1/", "1/A", "1/B"}));
  CrearTablaNivCur(2);
  EXPECT_EQ(pares(), (std::vector<std::string>{"/", "1/A", "1/B"}));
}

// 7 days of 20 hours make 280 half-hour marks. CUAD1 takes the first 200, so mark 279 is position
// 79 of CUAD2. With ProfIndet and AulasAlter set, each table ends in a '*' pseudo row; the teacher
// row has ID 29998.
TEST_F(TablasDatos, ProfesoresGruposYAulasConSusRejillasYFilasComodin) {
  NumDias = 7;
  HorasDia = 20;
  Entidad(Profesores, NumProfesores, 0, "ANA");
  Entidad(Profesores, NumProfesores, 2, "LUIS");
  PonerCadena(Profesores[0].NOMBRE, "Garc\xED" "a L\xF3pez, Ana");
  PonerCadena(Profesores[0].DEPART, "Matem\xE1ticas");
  Profesores[0].MAXHDIA = 6;
  std::memset(Profesores[0].Cuadro, '.', sizeof Profesores[0].Cuadro);
  Profesores[0].Cuadro[0] = 'x';
  Profesores[0].Cuadro[279] = 'p';
  Entidad(Aulas, NumAulas, 0, "A01");
  Aulas[0].EDIFICIO = 'B';
  ProfIndet = 1;
  AulasAlter = 1;
  EscribirTablaProf();
  EscribirTablaAula();
  Tabla& prof = DataMod->TablaProf;
  prof.EstablecerIndice("");
  EXPECT_EQ(Columna(prof, "ABREV"), (std::vector<std::string>{"ANA", "LUIS", "*"}));
  EXPECT_EQ(Columna(prof, "ID").back(), "29998");
  EXPECT_EQ(Columna(prof, "NOMBRE").back(), NOMBRE_PROF_INDET);
  prof.Primero();
  EXPECT_EQ(prof.Campo("CUAD1").Texto().size(), 200u);
  EXPECT_EQ(prof.Campo("CUAD1").Texto()[0], 'x');
  EXPECT_EQ(prof.Campo("CUAD2").Texto(), std::string(79, '.') + "p");
  Tabla& aula = DataMod->TablaAula;
  aula.EstablecerIndice("");
  EXPECT_EQ(Columna(aula, "ABREV"), (std::vector<std::string>{"A01", "*"}));
  EXPECT_EQ(Columna(aula, "EDIFICIO")[0], "B");

  // Reading back: the pseudo row is no record; grids and preference texts edited in the
  // table stay out of the model; a record whose row went keeps its content.
  CambiarFila(prof, 0, "NOMBRE", "Garc\xED" "a L\xF3pez, Ana Mar\xED" "a");
  CambiarFila(prof, 0, "CUAD1", std::string(200, 'z'));
  CambiarFila(prof, 0, "PREF", "Lx(1,2)");
  {
    // This second handle on the same file deletes LUIS's row without the data module's record
    // events.
    Tabla otro;  // LUIS's row deleted by other means: no record event
    otro.NombreBaseDatos = "Vantor";
    otro.NombreTabla = "prof.dbf";
    otro.Abrir();
    ASSERT_TRUE(otro.IrAFila(1));
    otro.Borrar();
  }
  Profesores[1].Numero = 1;  // a record with no row, below the highest ID read
  PonerCadena(Profesores[1].ABREV, "SIN FILA");
  // The name edit is read in. The edited grid and preference text are not, so mark 0 keeps 'x' and
  // CodigoPref stays empty. NumProfesores becomes 1, one past the highest ID read, although LUIS's
  // record at 2 is kept.
  LeerTablaProf();
  EXPECT_EQ(NumProfesores, 1);
  EXPECT_STREQ(Profesores[0].NOMBRE, "Garc\xED" "a L\xF3pez, Ana Mar\xED" "a");
  EXPECT_STREQ(Profesores[0].DEPART, "Matem\xE1ticas");
  EXPECT_EQ(Profesores[0].MAXHDIA, 6);
  EXPECT_EQ(Profesores[0].Cuadro[0], 'x');
  EXPECT_EQ(Profesores[0].CodigoPref[0], 0);
  EXPECT_EQ(LineaProf[0], 1);
  EXPECT_EQ(Profesores[2].Numero, 2) << "LUIS keeps its record";

  // Week of 6 x 10: one text of 120 marks.
  NumDias = 6;
  HorasDia = 10;
  EscribirTablaProf();
  prof.Primero();
  EXPECT_EQ(prof.Campo("CUAD1").Texto().size(), 120u);
  EXPECT_EQ(prof.Campo("CUAD2").Texto(), "");

  // Empty tables: no teacher is left, the groups stay.
  Entidad(Grupos, NumGrupos, 0, "1A");
  DataMod->VaciarTabla(prof);
  LeerTablaProf();
  EXPECT_EQ(NumProfesores, 0);
  LeerTablaGrup();
  EXPECT_EQ(NumGrupos, 1);
}

// The writers fire no record event, add or remove nothing, leave the group records byte for byte
// the same and bring CargandoTablas back to 0.
TEST_F(TablasDatos, LosEscritoresNoDespiertanLosEventosDeLasTablas) {
  for (int32_t i = 0; i < 3; ++i) Entidad(Grupos, NumGrupos, i, ("G" + std::to_string(i)).c_str());
  Asignatura(0, "MAT");
  std::vector<char> antes(reinterpret_cast<char*>(Grupos), reinterpret_cast<char*>(Grupos) + 3 * sizeof(TEntidad));
  int llamadas = 0;
  EnlaceDatos.LeerRegistroGrup = [&](int32_t id) {
    ++llamadas;
    LeerRegistroGrup(id);
  };
  EscribirTablaGrup();
  EscribirTablaNomAsg();
  EXPECT_EQ(llamadas, 0);
  EXPECT_EQ(AltasBajas, 0);
  EXPECT_EQ(std::memcmp(antes.data(), Grupos, antes.size()), 0);
  EXPECT_EQ(DataMod->CargandoTablas, 0);
  // A row the user adds afterwards claims the next free slot through the data module.
  DataMod->TablaGrup.Anadir();
  EXPECT_EQ(llamadas, 1);
  EXPECT_EQ(NumGrupos, 4);
  EXPECT_STREQ(Grupos[3].ABREV, "40");
}

// Blank and empty department names become "-", and "-" is listed once. The second call adds to
// what the first left, so "-" stays even though no teacher names it now. "Lengua" appears once for
// two teachers.
TEST_F(TablasDatos, DepartamentosNombradosPorLosProfesores) {
  Entidad(Profesores, NumProfesores, 0, "A");
  Entidad(Profesores, NumProfesores, 1, "B");
  Entidad(Profesores, NumProfesores, 2, "C");
  PonerCadena(Profesores[1].DEPART, "   ");
  PonerCadena(Profesores[2].DEPART, "");
  CompletarDepartamentos();
  Tabla& t = DataMod->TablaDepart;
  t.Abrir();
  EXPECT_EQ(Columna(t, "DEP"), std::vector<std::string>{"-"});
  EXPECT_STREQ(Profesores[1].DEPART, "-");
  t.Cerrar();
  PonerCadena(Profesores[0].DEPART, "Lengua");
  PonerCadena(Profesores[1].DEPART, "Lengua Extranjera");
  PonerCadena(Profesores[2].DEPART, "Lengua");
  CompletarDepartamentos();
  t.Abrir();
  EXPECT_EQ(Columna(t, "DEP"), (std::vector<std::string>{"-", "Lengua", "Lengua Extranjera"}));
}

// A null table, and an empty table under the ABREV index, are both accepted, and the table ends on
// index N.
TEST_F(TablasDatos, RenumerarDaLosNumerosDelOrdenMostrado) {
  Tabla& t = DataMod->TablaNomAsg;
  RenumerarTabla(nullptr);
  t.Abrir();
  t.EstablecerIndice("ABREV");
  RenumerarTabla(&t);
  EXPECT_EQ(t.IndiceActivo(), "N");
  for (const char* abrev : {"TEC", "ING", "MAT", "LEN"}) {
    t.Anadir();
    t.Campo("ABREV").PonerTexto(abrev);
    t.Grabar();
  }
  t.EstablecerIndice("ABREV");
  RenumerarTabla(&t);
  EXPECT_EQ(Columna(t, "ABREV"), (std::vector<std::string>{"ING", "LEN", "MAT", "TEC"}));
  EXPECT_EQ(Columna(t, "N"), (std::vector<std::string>{"1", "2", "3", "4"}));
  // Under a filter only the rows shown are numbered; the others keep their numbers.
  t.EstablecerFiltro(Filtro::Igual("ABREV", "TEC") || Filtro::Igual("ABREV", "ING"));
  t.Filtrar(true);
  t.EstablecerIndice("ABREV");
  RenumerarTabla(&t);
  t.Filtrar(false);
  t.EstablecerIndice("ABREV");
  EXPECT_EQ(Columna(t, "N"), (std::vector<std::string>{"1", "2", "3", "2"}));
}
