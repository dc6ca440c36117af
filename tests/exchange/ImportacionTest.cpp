// The import routines: converter tables of "\VTEMP", the old exchange tables of "Import"
// and the group organiser's tables, each into the working tables (and the week's names).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "shell/ModuloPrueba.h"
#include "exchange/TablasPrueba.h"
#include "exchange/ImportarGestion.h"
#include "exchange/ImportarGrupos.h"
#include "exchange/ImportarZ10.h"
#include "exchange/TablasImportacion.h"
#include "platform/Rutas.h"
#include "model/Palabras.h"

namespace fs = std::filesystem;

namespace {

class Importacion : public ModuloPrueba {
 protected:
  void SetUp() override {
    ModuloPrueba::SetUp();
    PalabrasPorDefecto();
  }
  std::string VTemp(const std::string& archivo) const { return RutaSinCaso(CarpetaVTemp(), archivo); }
  std::string Import(const std::string& archivo) const { return RutaSinCaso((dir.ruta() / "Import").string(), archivo); }
  std::vector<FilaLeida> Trabajo(const std::string& archivo) const { return LeerFilas(RutaSinCaso(dir.str(), archivo)); }

  // A full set of converter tables: two subjects, one group, two teachers, one room, lines.
  void TablasConversor() {
    EscribirTablaAjena(VTemp("AsigNomt.DBF"), {"NOMBRE:C40", "COD:C10", "CODLARGO:C10", "ESTAREA:L"},
                       {{"Matem\xE1ticas", "MAT", "MATEM", "F"}, {"Guardia", "GUA", "GUARDIA", "T"}});
    EscribirTablaAjena(VTemp("GRUPOST.DBF"),
                       {"ABREV:C10", "TURNO:C1", "NIVEL:C5", "CURSO:C3", "GRUPO:C1", "MAXALUM:S", "TUTOR:C10"},
                       {{"1A", "M", "ESO", "1", "A", "28", "PEPE"}});
    EscribirTablaAjena(VTemp("proft.DBF"), {"ABREV:C10", "NOMBRE:C40", "DEPART:C40"},
                       {{"PEPE", "Jos\xE9 P\xE9rez", "Ciencias"}, {"ANA", "Ana Gil", "Letras"}});
    EscribirTablaAjena(VTemp("AULAT.DBF"), {"ABREV:C10", "NOMBRE:C40", "EDIFICIO:C1"}, {{"A1", "Aula 1", "B"}});
  }

  // The converter tables with `tabla` replaced by these fields and rows: the import must be
  // refused naming that table, leave every working table and the week's names as they were,
  // and give what it said of the table.
  std::string Rechazada(const std::string& tabla, const std::vector<std::string>& campos,
                        const std::vector<std::vector<std::string>>& filas,
                        std::vector<TextoCortado> (*importar)() = ImportarDatosGestion) {
    PalabrasPorDefecto();
    MarcarTablasTrabajo();
    TablasConversor();
    EscribirTablaAjena(VTemp(tabla + ".DBF"), campos, filas);
    std::string detalle;
    try {
      importar();
      ADD_FAILURE() << "imported";
    } catch (const ErrorImportacion& e) {
      EXPECT_EQ(e.Tabla(), tabla);
      EXPECT_NE(e.Mensaje().find(tabla), std::string::npos);
      detalle = e.Detalle();
    }
    for (const char* archivo : {"NomAsg.dbf", "prof.dbf", "grup.DBF", "aula.DBF"})
      EXPECT_EQ(Trabajo(archivo).back()["ABREV"], "VIEJO") << archivo;
    EXPECT_EQ(Trabajo("asig.dbf").back()["ASIG"], "VIEJO");
    EXPECT_STREQ(NombresDias[0], "LUNES");
    fs::remove(VTemp(tabla + ".DBF"));
    return detalle;
  }

  // A marker row in every working table the imports write, to see which ones were replaced.
  void MarcarTablasTrabajo() {
    for (const char* archivo : {"NomAsg.dbf", "prof.dbf", "grup.DBF", "aula.DBF", "asig.dbf"}) {
      Tabla t;
      t.NombreBaseDatos = dir.str();
      t.NombreTabla = archivo;
      t.Abrir();
      t.Anadir();
      t.Campo(std::string(archivo) == "asig.dbf" ? "ASIG" : "ABREV").PonerTexto("VIEJO");
      t.Grabar();
      t.Cerrar();
    }
  }
};

}  // namespace

TEST_F(Importacion, ConverterTablesBecomeWorkingTablesNumberedWithDefaults) {
  TablasConversor();
  // Hours: 0, empty and negative give one hour of one session; 2.5 is cut to 2.
  EscribirTablaAjena(VTemp("ASIGT.DBF"),
                     {"CASIG:C10", "CPROF:C10", "CGRUP:C10", "CAULA:C10", "CTAREA:C10", "HORAS:F", "SESIONES:C20",
                      "NCONEX:C3"},
                     {{"MAT", "PEPE", "1A", "A1", "GUA", "2.5", "11", "7"},
                      {"MAT", "ANA", "1A", "", "", "0", "2", ""},
                      {"MAT", "ANA", "1A", "", "", "", "2", ""},
                      {"MAT", "ANA", "1A", "", "", "-3", "2", ""},
                      {"MAT", "ANA", "1A", "", "", "4", "111111111111111111", ""}});
  const std::vector<TextoCortado> cortados = ImportarDatosGestion();
  ASSERT_EQ(cortados.size(), 1u);  // the session lengths of the fifth line, cut to 14
  EXPECT_EQ(cortados[0].tabla, "ASIGT");
  EXPECT_EQ(cortados[0].fila, 5);
  EXPECT_EQ(cortados[0].campo, "SESIONES");

  auto nombres = Trabajo("NomAsg.dbf");
  ASSERT_EQ(nombres.size(), 2u);
  EXPECT_EQ(nombres[0]["N"], "1");
  EXPECT_EQ(nombres[1]["N"], "2");
  EXPECT_EQ(nombres[1]["ID"], "1");
  EXPECT_EQ(nombres[0]["NOMBRE"], "Matem\xE1ticas");
  EXPECT_EQ(nombres[0]["ABREV8"], "MATEM");
  EXPECT_EQ(nombres[0]["ACTIV"], "0");
  EXPECT_EQ(nombres[1]["ACTIV"], "1");  // an activity
  EXPECT_EQ(nombres[1]["COLORFONDO"], std::to_string(ColorPorDefecto(1)));
  EXPECT_EQ(nombres[1]["ESTILOFOND"], "5");
  EXPECT_EQ(nombres[1]["POND"], "1");
  auto grupos = Trabajo("grup.DBF");
  ASSERT_EQ(grupos.size(), 1u);
  EXPECT_EQ(grupos[0]["N"], "10");
  EXPECT_EQ(grupos[0]["MAXALUM"], "28");
  EXPECT_EQ(grupos[0]["TUTOR"], "PEPE");
  EXPECT_EQ(grupos[0]["CUAD1"], std::string(200, '.'));
  auto profes = Trabajo("prof.dbf");
  ASSERT_EQ(profes.size(), 2u);
  EXPECT_EQ(profes[1]["N"], "20");
  EXPECT_EQ(profes[1]["ID"], "1");
  EXPECT_EQ(profes[0]["NOMBRE"], "Jos\xE9 P\xE9rez");
  EXPECT_EQ(profes[0]["MAXHDIA"], "5");
  EXPECT_EQ(profes[0]["MINHDIA"], "2");
  EXPECT_EQ(Trabajo("aula.DBF")[0]["EDIFICIO"], "B");

  auto lineas = Trabajo("asig.dbf");
  ASSERT_EQ(lineas.size(), 5u);
  EXPECT_EQ(lineas[0]["N"], "1");
  EXPECT_EQ(lineas[0]["AULA0"], "A1");
  EXPECT_EQ(lineas[0]["ACTIV"], "GUA");
  EXPECT_EQ(lineas[0]["NHORAS"], "2");
  EXPECT_EQ(lineas[0]["SESI"], "11");
  EXPECT_EQ(lineas[0]["NCON"], "7");
  EXPECT_EQ(lineas[0]["SESICON"], "11");  // a line of a connection
  EXPECT_EQ(lineas[0]["NALUM"], "0");
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(lineas[i]["NHORAS"], "1") << i;
    EXPECT_EQ(lineas[i]["SESI"], "1") << i;
    EXPECT_EQ(lineas[i]["NCON"], "") << i;
    EXPECT_EQ(lineas[i]["SESICON"], "") << i;
  }
  EXPECT_EQ(lineas[4]["SESI"], std::string(14, '1'));
}

// Day names and period rows: without half hours HORA counts hours (the first half-hour row
// of each), with them half-hour rows; rows outside the day or with a day that is no number
// leave the names alone.
TEST_F(Importacion, DaysAndPeriodsFillTheWeekNames) {
  const std::vector<std::string> campos = {"DIA:C2", "TEXTODIA:C20", "HORA:C2", "TEXTOHOR:C20", "HORADESDE:C5",
                                           "MINUTOS:C3"};
  EscribirTablaAjena(VTemp("DIASHORAST.DBF"), campos,
                     {{"1", "Lunes", "1", "Primera", "8:15", "55"},
                      {"x", "Nada", "3", "", "10:00", ""},
                      {"-1", "Nada", "7", "Fuera", "14:00", "60"},
                      {"7", "Domingo", "", "", "", ""},
                      {"1", "LUNES!", "", "", "", ""}});
  ImportarDatosGestion();
  EXPECT_STREQ(NombresDias[0], "LUNES!");  // a later row wins
  EXPECT_STREQ(NombresDias[1], "MARTES");
  EXPECT_STREQ(NombresDias[6], "Domingo");
  EXPECT_STREQ(TablaHoras[0].Texto, "Primera");
  EXPECT_STREQ(TablaHoras[0].Inicio, "8:15");
  EXPECT_EQ(TablaHoras[0].LargoInicio, 4);
  EXPECT_STREQ(TablaHoras[0].Duracion, "55");
  EXPECT_STREQ(TablaHoras[4].Inicio, "10:00");  // hour 3; the day "x" is skipped, not the row
  EXPECT_STREQ(TablaHoras[4].Duracion, "60");   // an empty MINUTOS leaves it
  EXPECT_STREQ(TablaHoras[12].Texto, "7");      // hour 7 is beyond a day of 6

  PalabrasPorDefecto();
  MediasHoras = 1;
  EscribirTablaAjena(VTemp("DIASHORAST.DBF"), campos, {{"2", "Martes", "3", "Tercera", "9:00", "30"}});
  ImportarDatosGestion();
  EXPECT_STREQ(TablaHoras[2].Texto, "Tercera");  // the first half of the second hour
  EXPECT_STREQ(TablaHoras[4].Texto, "3");
}

TEST_F(Importacion, MissingTablesLeaveTheirWorkingTablesAsTheyWere) {
  MarcarTablasTrabajo();
  EscribirTablaAjena(VTemp("AULAT.DBF"), {"ABREV:C10", "NOMBRE:C40", "EDIFICIO:C1", "MAXALUM:S"},
                     {{"A1", "Aula 1", "B", "30"}});
  ImportarDatosGestion();
  EXPECT_EQ(Trabajo("aula.DBF")[0]["ABREV"], "A1");
  EXPECT_EQ(Trabajo("aula.DBF")[0]["MAXALUM"], "30");
  for (const char* archivo : {"NomAsg.dbf", "prof.dbf", "grup.DBF"}) EXPECT_EQ(Trabajo(archivo)[0]["ABREV"], "VIEJO");
  EXPECT_EQ(Trabajo("asig.dbf")[0]["ASIG"], "VIEJO");
}

// A table with a field missing, a value that is no number or does not fit, or a broken file
// is refused by its name, and nothing of the other tables is imported either.
TEST_F(Importacion, BadConverterTableIsRefusedByNameAndNothingIsImported) {
  struct Caso {
    const char* tabla;
    std::vector<std::string> campos;
    std::vector<std::vector<std::string>> filas;
  };
  const std::vector<std::string> asigt = {"CASIG:C10", "CPROF:C10", "CGRUP:C10", "CAULA:C10", "HORAS:C5",
                                          "SESIONES:C14", "NCONEX:C4"};
  const std::vector<Caso> casos = {
      {"ASIGT", {"CASIG:C10", "CPROF:C10", "CGRUP:C10", "CAULA:C10", "SESIONES:C14"}, {{"MAT", "", "", "", "1"}}},
      {"ASIGT", asigt, {{"MAT", "", "", "", "3", "111", ""}, {"MAT", "", "", "", "tres", "111", ""}}},
      {"ASIGT", asigt, {{"MAT", "", "", "", "1000", "1", ""}}},
      {"ASIGT", asigt, {{"MAT", "", "", "", "2", "11", "1000"}}},
      {"ASIGT", asigt, {{"MAT", "", "", "", "2", "11", "A7"}}},
      {"GRUPOST", {"ABREV:C10", "TURNO:C1", "NIVEL:C5", "CURSO:C3", "GRUPO:C1", "MAXALUM:C6"},
       {{"1A", "M", "ESO", "1", "A", "-3"}}},
      {"DIASHORAST", {"DIA:C2", "TEXTODIA:C20", "HORA:C2", "HORADESDE:C5"}, {{"1", "Lunes", "1", "8:00"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tabla);
    Rechazada(c.tabla, c.campos, c.filas);
  }
  // A file that is no dBASE table at all.
  MarcarTablasTrabajo();
  std::ofstream(VTemp("AULAT.DBF"), std::ios::binary) << "no soy una tabla";
  try {
    ImportarDatosGestion();
    ADD_FAILURE() << "imported";
  } catch (const ErrorImportacion& e) {
    EXPECT_EQ(e.Tabla(), "AULAT");
  }
  EXPECT_EQ(Trabajo("NomAsg.dbf").back()["ABREV"], "VIEJO");
}

// A text is taken as it is or not at all: cut at a NUL, "P\0Z" would become "P"; control bytes
// would reach the names. Each is refused naming the table, the row and the field, and nothing
// is imported.
TEST_F(Importacion, TextsThatHoldControlBytesAreRefused) {
  struct Caso {
    const char* tabla;
    std::vector<std::string> campos;
    std::vector<std::vector<std::string>> filas;
    std::string detalle;
  };
  const std::vector<Caso> casos = {
      {"proft", {"ABREV:C20", "NOMBRE:C40", "DEPART:C40"},
       {{"ANA", "Ana", "Letras"}, {std::string("P\0Z", 3), "Pedro", "Letras"}},
       "el campo ABREV en la fila 2 tiene un car\xE1""cter de control"},
      {"AULAT", {"ABREV:C10", "NOMBRE:C40", "EDIFICIO:C1"}, {{"A1", "Aula\x01", "B"}},
       "el campo NOMBRE en la fila 1 tiene un car\xE1""cter de control"},
      {"DIASHORAST", {"DIA:C2", "TEXTODIA:C20", "HORA:C2", "HORADESDE:C5", "MINUTOS:C3"},
       {{"1", "Lunes", "1", "8:00\t", "60"}}, "el campo HORADESDE en la fila 1 tiene un car\xE1""cter de control"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.detalle);
    EXPECT_EQ(Rechazada(c.tabla, c.campos, c.filas), c.detalle);
  }
  // Padding of NULs after a text, as other writers leave it, is no control byte.
  MarcarTablasTrabajo();
  TablasConversor();
  EscribirTablaAjena(VTemp("AULAT.DBF"), {"ABREV:C10", "NOMBRE:C40", "EDIFICIO:C1"},
                     {{std::string("A2\0\0\0\0\0\0\0\0", 10), "Aula 2", "B"}});
  ImportarDatosGestion();
  EXPECT_EQ(Trabajo("aula.DBF").at(0)["ABREV"], "A2");
}

// Texts longer than their field. Keys and references are taken whole: cut, two teachers or two
// subjects could become one, so the import is refused naming the table, the row and the field,
// and nothing is imported. Names, departments, descriptions and the week's texts are cut to
// their field, and each one cut is reported.
TEST_F(Importacion, LongKeysAreRefusedLongDescriptionsCutAndReported) {
  const std::string largo = "PROFESORA_NUMERO_1";  // past any key field (10)
  const std::string departamento = "Departamento de Geograf\xED""a, Historia y Humanidades";  // 49
  std::vector<std::string> tipgrup = {"TNCG:C12", "TNC:C6"};
  std::vector<std::string> organizado = {"MESO1A", "T1"};
  for (int i = 1; i <= 20; ++i)
    for (const char* c : {"ASIG", "CON", "DIV"}) {
      tipgrup.push_back(c + std::to_string(i) + (i == 3 && *c == 'A' ? ":C20" : ":C10"));
      organizado.push_back(i == 1 && *c == 'A' ? "MAT" : i == 3 && *c == 'A' ? largo : "");
    }
  EscribirTablaAjena(VTemp("CONEX.DBF"), {"TNCCON:C12", "NCON:C3"}, {});
  EscribirTablaAjena(VTemp("ASIGCURT.DBF"), {"NIVEL:C5", "CURSO:C3", "ASIG:C10", "HORAS:F"}, {});
  auto trabajo = [this](const char* archivo, size_t fila, const char* campo) {
    return [this, archivo, fila, campo] { return Trabajo(archivo).at(fila)[campo]; };
  };

  struct Caso {
    std::string archivo;
    const char* tabla;
    std::vector<std::string> campos;
    std::vector<std::vector<std::string>> filas;
    const char* campo;  // the long one, in row `fila`
    int fila;
    bool clave;
    std::function<std::string()> leido;  // a cut text as it was kept, and as it must be
    std::string guardado;
    std::vector<TextoCortado> (*importar)() = ImportarDatosGestion;
  };
  const std::vector<Caso> casos = {
      {VTemp("proft.DBF"), "proft", {"ABREV:C20", "NOMBRE:C40", "DEPART:C40"},
       {{"ANA", "Ana", "Letras"}, {largo, "Otra", "Letras"}}, "ABREV", 2, true, {}, ""},
      {VTemp("AsigNomt.DBF"), "AsigNomt", {"NOMBRE:C40", "COD:C10", "CODLARGO:C20"}, {{"Matem", "MAT", largo}},
       "CODLARGO", 1, true, {}, ""},
      {VTemp("GRUPOST.DBF"), "GRUPOST", {"ABREV:C10", "TURNO:C1", "NIVEL:C5", "CURSO:C3", "GRUPO:C1", "TUTOR:C20"},
       {{"1A", "M", "ESO", "1", "A", largo}}, "TUTOR", 1, true, {}, ""},
      {VTemp("ASIGT.DBF"), "ASIGT",
       {"CASIG:C10", "CPROF:C20", "CGRUP:C10", "CAULA:C10", "CTAREA:C10", "HORAS:C5", "SESIONES:C14"},
       {{"MAT", "PEPE", "1A", "A1", "", "2", "11"}, {"MAT", largo, "1A", "A1", "", "2", "11"}}, "CPROF", 2, true, {}, ""},
      {VTemp("ASIGT.DBF"), "ASIGT",
       {"CASIG:C10", "CPROF:C10", "CGRUP:C10", "CAULA:C10", "CTAREA:C20", "HORAS:C5", "SESIONES:C14"},
       {{"MAT", "PEPE", "1A", "A1", largo, "2", "11"}}, "CTAREA", 1, true, {}, ""},
      // The group organiser's subjects.
      {VTemp("TIPGRUP.DBF"), "TIPGRUP", tipgrup, {organizado}, "ASIG3", 1, true, {}, "", ImportarDatosGrupos},

      {VTemp("proft.DBF"), "proft", {"ABREV:C10", "NOMBRE:C40", "DEPART:C60"},
       {{"ANA", "Ana", "Letras"}, {"PEPE", "Pepe", departamento}}, "DEPART", 2, false, trabajo("prof.dbf", 1, "DEPART"),
       departamento.substr(0, 40)},
      {VTemp("GRUPOST.DBF"), "GRUPOST", {"ABREV:C10", "TURNO:C1", "NIVEL:C5", "CURSO:C3", "GRUPO:C1", "DESCRIP:C100"},
       {{"1A", "M", "ESO", "1", "A", std::string(90, 'x')}}, "DESCRIP", 1, false, trabajo("grup.DBF", 0, "DESCRIP"),
       std::string(80, 'x')},
      // The blank the cut leaves at the end goes too.
      {VTemp("DIASHORAST.DBF"), "DIASHORAST", {"DIA:C2", "TEXTODIA:C30", "HORA:C2", "HORADESDE:C5", "MINUTOS:C3"},
       {{"1", "Lunes por la ma\xF1""ana temprano", "1", "8:00", "60"}}, "TEXTODIA", 1, false,
       [] { return std::string(NombresDias[0]); }, "Lunes por la ma\xF1""ana"},
      {VTemp("DIASHORAST.DBF"), "DIASHORAST", {"DIA:C2", "TEXTODIA:C20", "HORA:C2", "HORADESDE:C15", "MINUTOS:C3"},
       {{"1", "Lunes", "1", "08:00 a 08:55 h", "55"}}, "HORADESDE", 1, false,
       [] { return std::string(TablaHoras[0].Inicio, size_t(TablaHoras[0].LargoInicio)); }, "08:00 a 0"},
      // The exchange tables of 2001 and before: a name, and a connection's session lengths.
      {Import("ASIG.DBF"), "ASIG",
       {"ASIG:C10", "GRUP:C10", "PROF:C10", "AULA:C10", "NHORAS:C3", "SESI:C14", "TIPO:C1", "NCON:C3", "SESICON:C20",
        "EDIFICIO:C1", "PREF:C80"},
       {{"MAT", "1A", "PEPE", "A1", "3", "111", "G", "4", std::string(16, '1'), "B", ""}}, "SESICON", 1, false,
       trabajo("asig.dbf", 0, "SESICON"), std::string(14, '1'), ImportarDatosGestionZ10},
      {Import("PROF.DBF"), "prof",
       {"ABREV:C10", "NOMBRE:C40", "DEPART:C60", "MAXHDIA:S", "MINHDIA:S", "PREF:C80", "CUAD1:C200", "CUAD2:C200"},
       {{"PEPE", "Pepe", departamento, "5", "2", "", "", ""}}, "DEPART", 1, false, trabajo("prof.dbf", 0, "DEPART"),
       departamento.substr(0, 40), ImportarDatosGestionZ10},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tabla) + " " + c.campo);
    if (c.clave) {
      EXPECT_EQ(Rechazada(c.tabla, c.campos, c.filas, c.importar),
                "el texto \"" + largo + "\" del campo " + c.campo + " en la fila " + std::to_string(c.fila) +
                    " tiene m\xE1s de 10 caracteres");
      continue;
    }
    PalabrasPorDefecto();
    TablasConversor();
    EscribirTablaAjena(c.archivo, c.campos, c.filas);
    const std::vector<TextoCortado> cortados = c.importar();
    ASSERT_EQ(cortados.size(), 1u);
    EXPECT_EQ(cortados[0].tabla, c.tabla);
    EXPECT_EQ(cortados[0].fila, c.fila);
    EXPECT_EQ(cortados[0].campo, c.campo);
    EXPECT_EQ(c.leido(), c.guardado);
    fs::remove(c.archivo);
  }
  // What the user is told: how many, then each of the first twenty.
  std::vector<TextoCortado> muchos(21, TextoCortado{"proft", 3, "NOMBRE"});
  muchos[0] = {"GRUPOST", 1, "DESCRIP"};
  const std::string mensaje = MensajeTextosCortados(muchos);
  EXPECT_EQ(mensaje.substr(0, mensaje.find('\n', mensaje.find('\n') + 1)),
            "Textos m\xE1s largos que su campo, que se han importado cortados: 21\ntabla GRUPOST, fila 1, campo DESCRIP");
  EXPECT_EQ(std::count(mensaje.begin(), mensaje.end(), '\n'), 21);
  EXPECT_EQ(mensaje.substr(mensaje.size() - 4), "\n...");
}

// Two abbreviations that only the blanks around them tell apart would become one: refused,
// naming both rows. One that the table repeats as it is goes in, for the data checks to report.
TEST_F(Importacion, AbbreviationsThatOnlyBlanksTellApartAreRefused) {
  const std::vector<std::string> campos = {"ABREV:C10", "NOMBRE:C40", "DEPART:C40"};
  EXPECT_EQ(Rechazada("proft", campos, {{"PEPE", "Pepe", "C"}, {"ANA", "Ana", "L"}, {" PEPE", "Otro", "C"}}),
            "las filas 1 y 3 del campo ABREV dan la misma abreviatura PEPE");
  TablasConversor();
  EscribirTablaAjena(VTemp("proft.DBF"), campos, {{"PEPE", "Pepe", "C"}, {"PEPE", "Otro", "C"}});
  ImportarDatosGestion();
  EXPECT_EQ(Trabajo("prof.dbf").size(), 2u);
  // The exchange tables of 2001 and before alike.
  EscribirTablaAjena(Import("aula.dbf"),
                     {"ABREV:C10", "NOMBRE:C40", "EDIFICIO:C1", "MAXALUM:S", "PREF:C80", "CUAD1:C200", "CUAD2:C200"},
                     {{"A1", "Aula", "B", "20", "", "", ""}, {" A1", "Otra", "B", "20", "", "", ""}});
  try {
    ImportarDatosGestionZ10();
    ADD_FAILURE() << "imported";
  } catch (const ErrorImportacion& e) {
    EXPECT_EQ(e.Detalle(), "las filas 1 y 2 del campo ABREV dan la misma abreviatura A1");
  }
}

TEST_F(Importacion, MoreRowsThanTheModelHoldsAreRefused) {
  std::vector<std::vector<std::string>> filas(size_t(MaxAulas) + 1, {"A", "Aula", "B"});
  EscribirTablaAjena(VTemp("AULAT.DBF"), {"ABREV:C10", "NOMBRE:C40", "EDIFICIO:C1"}, filas);
  EXPECT_THROW(ImportarDatosGestion(), ErrorImportacion);
}

TEST_F(Importacion, OldExchangeTablesOfTheImportFolder) {
  EscribirTablaAjena(Import("ASIG.DBF"),
                     {"ASIG:C10", "GRUP:C10", "PROF:C10", "AULA:C10", "NHORAS:C3", "SESI:C28", "TIPO:C1", "NCON:C3",
                      "SESICON:C28", "EDIFICIO:C1", "PREF:C80", "CUAD1:C200"},
                     {{"MAT", "1A", "PEPE", "A1", "3.7", "111", "G", "4", "(111)", "B", "M1", ""},
                      {"LEN", "1A", "ANA", "", "0", "22", "", "", "", "", "", std::string(200, 'x')}});
  EscribirTablaAjena(Import("PROF.DBF"),
                     {"ABREV:C10", "NOMBRE:C40", "DEPART:C40", "MAXHDIA:S", "MINHDIA:S", "PREF:C80", "CUAD1:C200",
                      "CUAD2:C200"},
                     {{"PEPE", "Pepe", "Ciencias", "0", "0", "", "", ""}, {"ANA", "Ana", "", "7", "3", "", "", ""}});
  EscribirTablaAjena(Import("grup.dbf"),
                     {"ABREV:C10", "TURNO:C1", "NIVEL:C5", "CURSO:C3", "GRUPO:C1", "MAXALUM:S", "PREF:C80",
                      "CUAD1:C200", "CUAD2:C200", "DESCRIP:C80"},
                     {{"1A", "M", "ESO", "1", "A", "25", "", "", "", "Primero A"}});
  for (const char* f : {"nomasg.dbf", "aula.dbf"}) fs::remove(Import(f));
  MarcarTablasTrabajo();
  ImportarDatosGestionZ10();

  auto lineas = Trabajo("asig.dbf");
  ASSERT_EQ(lineas.size(), 2u);
  EXPECT_EQ(lineas[0]["NHORAS"], "3");
  EXPECT_EQ(lineas[0]["SESI"], "111");
  EXPECT_EQ(lineas[0]["AULA0"], "A1");
  EXPECT_EQ(lineas[0]["TIPO"], "G");
  EXPECT_EQ(lineas[0]["NCON"], "4");
  EXPECT_EQ(lineas[0]["SESICON"], "(111)");
  EXPECT_EQ(lineas[0]["PREF"], "M1");
  EXPECT_EQ(lineas[0]["CUAD1"], std::string(200, '.'));  // empty
  EXPECT_EQ(lineas[0]["CUAD2"], std::string(200, '.'));  // the old table has none
  EXPECT_EQ(lineas[1]["NHORAS"], "1");
  EXPECT_EQ(lineas[1]["SESI"], "1");
  EXPECT_EQ(lineas[1]["CUAD1"], std::string(200, 'x'));
  auto profes = Trabajo("prof.dbf");
  ASSERT_EQ(profes.size(), 2u);
  EXPECT_EQ(profes[0]["MAXHDIA"], "5");
  EXPECT_EQ(profes[0]["MINHDIA"], "2");
  EXPECT_EQ(profes[1]["MAXHDIA"], "7");
  EXPECT_EQ(profes[1]["MINHDIA"], "3");
  EXPECT_EQ(profes[1]["N"], "20");
  EXPECT_EQ(Trabajo("grup.DBF")[0]["DESCRIP"], "Primero A");
  EXPECT_EQ(Trabajo("NomAsg.dbf")[0]["ABREV"], "VIEJO");  // no table, no change
  EXPECT_EQ(Trabajo("aula.DBF")[0]["ABREV"], "VIEJO");

  // The rooms alone, and a table without a field the block copies.
  fs::remove(Import("PROF.DBF"));
  EscribirTablaAjena(Import("aula.dbf"),
                     {"ABREV:C10", "NOMBRE:C40", "EDIFICIO:C1", "MAXALUM:S", "PREF:C80", "CUAD1:C200", "CUAD2:C200"},
                     {{"A1", "Aula", "B", "20", "", "", ""}});
  ImportarDatosGestionZ10();
  EXPECT_EQ(Trabajo("aula.DBF")[0]["ABREV"], "A1");
  EscribirTablaAjena(Import("grup.dbf"), {"ABREV:C10", "TURNO:C1"}, {{"1A", "M"}});
  try {
    ImportarDatosGestionZ10();
    ADD_FAILURE();
  } catch (const ErrorImportacion& e) {
    EXPECT_EQ(e.Tabla(), "GRUP");
  }
}

TEST(OrganizadorGrupos, SessionsOfTheWeeklyHours) {
  const std::pair<double, const char*> casos[] = {{4, "1111"}, {5, "11111"}, {6, "222"}, {7, "2221"}, {0, ""},
                                                  {30, "22222222222222"}, {31, "222222222222221"}};
  for (auto [horas, sesiones] : casos) EXPECT_EQ(SesionesOrganizador(horas, 5), sesiones) << horas;
}

TEST_F(Importacion, GroupOrganiserTablesBecomeLinesWithConnections) {
  EscribirTablaAjena(VTemp("GRUPOST.DBF"), {"ABREV:C10", "TURNO:C1", "NIVEL:C5", "CURSO:C3", "GRUPO:C1"},
                     {{"1A", "M", "ESO", "1", "A"}, {"1B", "M", "ESO", "1", "B"}});
  std::vector<std::string> campos = {"TNCG:C12", "TNC:C6"};
  for (int i = 1; i <= 20; ++i)
    for (const char* c : {"ASIG", "CON", "DIV"}) campos.push_back(c + std::to_string(i) + ":C10");
  auto tipo = [](std::string tncg, std::vector<std::string> asignaturas) {
    std::vector<std::string> fila = {tncg, "T1"};
    for (const std::string& a : asignaturas) {  // "subject/connection/division"
      size_t p = a.find('/'), q = a.rfind('/');
      fila.insert(fila.end(), {a.substr(0, p), a.substr(p + 1, q - p - 1), a.substr(q + 1)});
    }
    return fila;
  };
  EscribirTablaAjena(VTemp("TIPGRUP.DBF"), campos,
                     {tipo("MESO1A", {"MAT/C1/", "MAT/C1/", "ING/C2/1", "ING/C2/2", "REL/C9/"}),
                      tipo("MESO1A", {"MAT/C1/", "FIS//"}), tipo("MESO1B", {"LEN//"}), tipo("TESO1A", {"MAT//"})});
  // Connection keys in index order (0A, @, T1C1, T1C2, T1C3): "@" takes the number before it
  // without counting.
  EscribirTablaAjena(VTemp("CONEX.DBF"), {"TNCCON:C12", "NCON:C3"},
                     {{"T1C2", "0"}, {"@", "0"}, {"T1C1", "0"}, {"T1C3", "0"}, {"0A", "0"}});
  EscribirTablaAjena(VTemp("ASIGCURT.DBF"), {"NIVEL:C5", "CURSO:C3", "ASIG:C10", "HORAS:F"},
                     {{"ESO", "1", "MAT", "4"}, {"ESO", "1", "ING", "3"}, {"ESO", "1", "LEN", "6.5"},
                      {"ESO", "1", "REL", "1"}, {"ESO", "2", "FIS", "2"}});
  ImportarDatosGrupos();

  auto lineas = Trabajo("asig.dbf");
  ASSERT_EQ(lineas.size(), 6u);  // MAT, ING 1, ING 2, REL, FIS of 1A; LEN of 1B
  const std::vector<std::tuple<std::string, std::string, std::string, std::string, std::string>> esperadas = {
      {"MAT", "1A", "4", "1111", "2"}, {"ING", "1A", "3", "111", "3"}, {"ING", "1A", "3", "111", "3"},
      {"REL", "1A", "1", "1", ""},     {"FIS", "1A", "", "", ""},      {"LEN", "1B", "6\xBD", "222", ""}};
  for (size_t i = 0; i < esperadas.size(); ++i) {
    auto [asig, grup, horas, sesi, ncon] = esperadas[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(lineas[i]["N"], std::to_string(i + 1));
    EXPECT_EQ(lineas[i]["ASIG"], asig);
    EXPECT_EQ(lineas[i]["GRUP"], grup);
    EXPECT_EQ(lineas[i]["PROF"], "");
    EXPECT_EQ(lineas[i]["NHORAS"], horas);
    EXPECT_EQ(lineas[i]["SESI"], sesi);
    EXPECT_EQ(lineas[i]["NCON"], ncon);
    EXPECT_EQ(lineas[i]["SESICON"], ncon.empty() ? "" : sesi);
  }
  auto conex = LeerFilas(VTemp("CONEX.DBF"));
  const char* numeros[] = {"3", "1", "2", "4", "1"};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(conex[i]["NCON"], numeros[i]) << i;
  EXPECT_EQ(Trabajo("grup.DBF").size(), 2u);  // the lists come too
}

TEST_F(Importacion, GroupOrganiserNumbersAtMost999Connections) {
  std::vector<std::vector<std::string>> filas;
  for (int i = 0; i < 1001; ++i) filas.push_back({"K" + std::to_string(10000 + i), "7"});
  EscribirTablaAjena(VTemp("CONEX.DBF"), {"TNCCON:C12", "NCON:C4"}, filas);
  EscribirTablaAjena(VTemp("TIPGRUP.DBF"), {"TNCG:C12", "TNC:C6"}, {});
  EscribirTablaAjena(VTemp("GRUPOST.DBF"), {"ABREV:C10", "TURNO:C1", "NIVEL:C5", "CURSO:C3", "GRUPO:C1"}, {});
  EscribirTablaAjena(VTemp("ASIGCURT.DBF"), {"NIVEL:C5", "CURSO:C3", "ASIG:C10", "HORAS:F"}, {});
  // TIPGRUP lacks its subject fields: refused, and CONEX keeps its numbers.
  EXPECT_THROW(ImportarDatosGrupos(), ErrorImportacion);
  EXPECT_EQ(LeerFilas(VTemp("CONEX.DBF"))[0]["NCON"], "7");
  std::vector<std::string> campos = {"TNCG:C12", "TNC:C6"};
  for (int i = 1; i <= 20; ++i)
    for (const char* c : {"ASIG", "CON", "DIV"}) campos.push_back(c + std::to_string(i) + ":C10");
  EscribirTablaAjena(VTemp("TIPGRUP.DBF"), campos, {});
  ImportarDatosGrupos();
  auto conex = LeerFilas(VTemp("CONEX.DBF"));
  EXPECT_EQ(conex[0]["NCON"], "1");
  EXPECT_EQ(conex[998]["NCON"], "999");
  EXPECT_EQ(conex[999]["NCON"], "7");
  EXPECT_EQ(conex[1000]["NCON"], "7");
  // TIPGRUP without the organiser's other tables.
  fs::remove(VTemp("ASIGCURT.DBF"));
  try {
    ImportarDatosGrupos();
    ADD_FAILURE();
  } catch (const ErrorImportacion& e) {
    EXPECT_EQ(e.Tabla(), "ASIGCURT");
  }
}
