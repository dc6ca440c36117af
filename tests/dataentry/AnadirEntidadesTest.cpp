// The add-teachers and add-rooms dialogs' work on the tables: numbered blocks in the scratch
// table, the write of "OK" into the working table, and the departments the teachers name.
#include "dataentry/AnadirEntidades.h"

#include <gtest/gtest.h>

#include "shell/ModuloPrueba.h"
#include "dataentry/TablasDatos.h"
#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "platform/Tabla.h"

namespace {

class AnadirEntidades : public ModuloPrueba {
 protected:
  static void Entidad(TEntidad* arr, int32_t& cuenta, int32_t i, const char* abrev, const char* nombre) {
    arr[i].Numero = i;
    arr[i].N = 10 * (i + 1);
    PonerCadena(arr[i].ABREV, abrev);
    PonerCadena(arr[i].NOMBRE, nombre);
    cuenta = std::max(cuenta, i + 1);
  }
  // The rows of a table in its order, as "ABREV|NOMBRE".
  static std::vector<std::string> Filas(Tabla& t) {
    std::vector<std::string> r;
    for (t.Primero(); !t.Eof(); t.Siguiente()) r.push_back(t.Campo("ABREV").Texto() + "|" + t.Campo("NOMBRE").Texto());
    return r;
  }
};

}  // namespace

// Teachers Pr01 and Pr03 exist in slots 0 and 2: a block of two takes the free numbers 02 and
// 04; "OK" keeps Pr01's row and slot, and gives the new teachers the free slots 1 and 3 one
// each, although the model still shows both free while the rows are written.
TEST_F(AnadirEntidades, UnBloqueTomaLosNumerosLibresYOkLesDaHuecosPropios) {
  Entidad(Profesores, NumProfesores, 0, "Pr01", "Uno");
  Entidad(Profesores, NumProfesores, 2, "Pr03", "Tres");
  MaxHorasProfDia = 6;
  MinHorasProfDia = 1;
  EscribirTablaProf();
  PrepararAltas(TipoAltas::Profesores);
  Tabla& temp = DataMod->TablaProfTemp;
  EXPECT_EQ(Filas(temp), (std::vector<std::string>{"Pr01|Uno", "Pr03|Tres"}));

  BloqueAltas bloque;
  bloque.Numero = 2;
  bloque.Abrev = "Pr";
  bloque.Nombre = "Profesor";
  bloque.Departamento = "Lengua";
  EXPECT_EQ(AnadirBloqueAltas(TipoAltas::Profesores, bloque), 2);
  EXPECT_EQ(Filas(temp), (std::vector<std::string>{"Pr01|Uno", "Pr02|Profesor 2", "Pr03|Tres", "Pr04|Profesor 4"}));
  ASSERT_TRUE(temp.BuscarClave({"Pr04"}));
  EXPECT_EQ(temp.Campo("DEPART").Texto(), "Lengua");
  EXPECT_EQ(temp.Campo("MAXHDIA").Entero(), 6);
  EXPECT_EQ(temp.Campo("MINHDIA").Entero(), 1);
  EXPECT_EQ(temp.Campo("CUAD1").Texto(), std::string(200, '.'));
  EXPECT_EQ(temp.Campo("CUAD2").Texto(), std::string(200, '.'));

  // Pr01 renamed in the grid; Pr03's row deleted there: its teacher stays.
  ASSERT_TRUE(temp.BuscarClave({"Pr01"}));
  temp.Editar();
  temp.Campo("NOMBRE").PonerTexto("Uno bis");
  temp.Grabar();
  ASSERT_TRUE(temp.BuscarClave({"Pr03"}));
  temp.Borrar();
  const ResultadoAltas r = EscribirAltas(TipoAltas::Profesores);
  EXPECT_EQ(r.Escritas, 3);
  EXPECT_EQ(r.Omitidas, 0);
  EXPECT_EQ(NumProfesores, 3) << "the model learns of the rows only when the table is read back";

  Tabla& prof = DataMod->TablaProf;
  std::map<std::string, std::pair<int32_t, int32_t>> filas;  // abbreviation -> N, ID
  for (prof.Primero(); !prof.Eof(); prof.Siguiente())
    filas[prof.Campo("ABREV").Texto()] = {prof.Campo("N").Entero(), prof.Campo("ID").Entero()};
  EXPECT_EQ(filas["Pr01"], std::make_pair(10, 0));
  EXPECT_EQ(filas["Pr03"], std::make_pair(30, 2));
  EXPECT_EQ(filas["Pr02"], std::make_pair(30, 1)) << "N = 10 x (rows + 1), counted before the row";
  EXPECT_EQ(filas["Pr04"], std::make_pair(40, 3));
  LeerTablaProf();
  EXPECT_EQ(NumProfesores, 4);
  EXPECT_STREQ(Profesores[0].NOMBRE, "Uno bis");
  EXPECT_STREQ(Profesores[3].ABREV, "Pr04");
  EXPECT_STREQ(Profesores[3].DEPART, "Lengua");
}

// A pattern whose abbreviations no longer fit the ten characters of the field stops the block
// (an abbreviation cut to the field would repeat another); the search for a free number ends.
TEST_F(AnadirEntidades, UnBloqueSinAbreviaturasLibresSeDetiene) {
  PrepararAltas(TipoAltas::Aulas);
  BloqueAltas bloque;
  bloque.Nombre = "Aula";
  bloque.Edificio = "B2";
  bloque.MaxAlumnos = 25;
  bloque.Numero = 3;
  bloque.Abrev = "LABORATOR";  // nine letters: "LABORATOR01" has eleven
  EXPECT_EQ(AnadirBloqueAltas(TipoAltas::Aulas, bloque), 0);
  bloque.Abrev = "LABORATO";  // eight: 01 to 99 fit, 100 does not
  bloque.Numero = 97;
  EXPECT_EQ(AnadirBloqueAltas(TipoAltas::Aulas, bloque), 97);
  bloque.Numero = 5;
  EXPECT_EQ(AnadirBloqueAltas(TipoAltas::Aulas, bloque), 2);
  Tabla& temp = DataMod->TablaAulaTemp;
  EXPECT_EQ(temp.NumeroRegistros(), 99);
  ASSERT_TRUE(temp.BuscarClave({"LABORATO99"}));
  EXPECT_EQ(temp.Campo("NOMBRE").Texto(), "Aula 99");
  EXPECT_EQ(temp.Campo("EDIFICIO").Texto(), "B");
  EXPECT_EQ(temp.Campo("MAXALUM").Entero(), 25);
  EXPECT_EQ(EscribirAltas(TipoAltas::Aulas).Escritas, 99);
  LeerTablaAula();
  EXPECT_EQ(NumAulas, 99);
}

// Opening removes the lone nameless row a first teacher leaves; the departments table gets a
// department once, and never an empty one.
TEST_F(AnadirEntidades, FilaVaciaInicialYDepartamentos) {
  Entidad(Profesores, NumProfesores, 0, "10", "");
  EscribirTablaProf();
  PrepararAltas(TipoAltas::Profesores);
  EXPECT_TRUE(DataMod->TablaProf.Vacia());
  EXPECT_EQ(Profesores[0].Numero, NO_USADO) << "deleted through the table's own event";
  EXPECT_TRUE(DataMod->TablaProfTemp.Vacia());

  for (const char* d : {"Matem\xE1ticas", "", "  ", "Matem\xE1ticas", "Lengua"}) AsegurarDepartamento(d);
  Tabla& dep = DataMod->TablaDepart;
  dep.Abrir();
  std::vector<std::string> nombres;
  for (dep.Primero(); !dep.Eof(); dep.Siguiente()) nombres.push_back(dep.Campo("DEP").Texto());
  EXPECT_EQ(nombres, (std::vector<std::string>{"Lengua", "Matem\xE1ticas"}));
}
