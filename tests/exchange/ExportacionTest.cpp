// The exports: the "Export" folder (working tables and the solution table) and the converter
// tables of "\VTEMP" (lists completed, SOLUC, DiasHorast).
#include <gtest/gtest.h>

#include <filesystem>

#include "model/DatosPrueba.h"
#include "shell/ModuloPrueba.h"
#include "exchange/TablasPrueba.h"
#include "exchange/Exportar.h"
#include "exchange/ExportarVTemp.h"
#include "model/Busquedas.h"
#include "platform/Rutas.h"
#include "model/Palabras.h"

namespace fs = std::filesystem;

namespace {

class Exportacion : public ModuloPrueba {
 protected:
  void SetUp() override {
    ModuloPrueba::SetUp();
    PalabrasPorDefecto();
    PonerAsignatura(0, "MAT");
    PonerAsignatura(1, "LEN");
    PonerGrupo(0, "1A", "ESO", "1", "A");
    PonerCadena(Grupos[0].TURNO, "M");
    PonerEntidad(Profesores, NumProfesores, 0, "P1");
    PonerEntidad(Profesores, NumProfesores, 1, "P2");
    PonerEntidad(Aulas, NumAulas, 0, "A1");
    PonerLinea(0, "MAT", "1A", "P1", "A1", "3", "111");
    PonerLinea(1, "LEN", "1A", "*", "", "2", "11");
    PonerCadena(LineasAsig[1].ACTIV, "TUT");
    // The professors' and rooms' tables hold "*" rows, and P3 exists only in the table and not in
    // the model; the tests below expect the "*" rows to be left out of the copies while P3 still
    // goes through.
    Filas("prof.dbf", "ABREV", {"P1", "*", "P3"});
    Filas("aula.DBF", "ABREV", {"*", "A1"});
    Filas("NomAsg.dbf", "ABREV", {"MAT", "LEN"});
    Filas("grup.DBF", "ABREV", {"1A"});
  }

  // Rows of a working table with one field filled.
  void Filas(const std::string& archivo, const std::string& campo, const std::vector<std::string>& valores) {
    // Opens the table in the test folder and appends one record per value, setting only `campo`.
    // Each record is written before the next is added, and the table is closed at the end.
    Tabla t;
    t.NombreBaseDatos = dir.str();
    t.NombreTabla = archivo;
    t.Abrir();
    for (const std::string& v : valores) {
      t.Anadir();
      t.Campo(campo).PonerTexto(v);
      t.Grabar();
    }
    t.Cerrar();
  }

  TSesion& Unidad(int i, int linea, int posicion) {
    TSesion& s = Sesiones[i];
    s.Linea = linea;
    s.Asig = linea == 0 ? 0 : 1;
    s.Grupo = 0;
    s.Prof = linea == 0 ? 0 : INDETERMINADO;
    s.Aula = linea == 0 ? 0 : NO_USADO;
    s.Posicion = posicion;
    s.Unidad = static_cast<uint8_t>(UnidadSesion());
    // UltimaSesion only grows, so filling slots out of order still covers the highest one.
    UltimaSesion = std::max(UltimaSesion, i);
    return s;
  }

  // Both helpers resolve the name regardless of case: the test reads "aula.dbf" although SetUp
  // wrote "aula.DBF".
  std::string Export(const std::string& archivo) const { return RutaSinCaso((dir.ruta() / "Export").string(), archivo); }
  std::string VTemp(const std::string& archivo) const { return RutaSinCaso(CarpetaVTemp(), archivo); }
};

}  // namespace

TEST_F(Exportacion, ExportFolderHoldsTheWorkingTablesAndOneRowPerSessionUnit) {
  // The expected values follow positions of twelve to a day, with the hour as 1 plus half the
  // offset. Position 17 is 12 + 5, giving day 2 and hour 1 + 5/2 = 3.5. Position 3 on the third
  // unit gives day 1 and hour 2.5.
  Unidad(0, 0, 17).NumAlumnos = 25;          // day 2, second half of the third hour
  Unidad(1, 1, -1);                          // open teacher, none chosen, unplaced
  Unidad(2, 1, 3).ProfReal = 1;              // reassigned by hand
  Unidad(3, 0, 4).Linea = NO_USADO;          // an empty cell of a connection: no row
  for (int vez = 0; vez < 2; ++vez) {        // a second run replaces, never adds
    ASSERT_EQ(Exportar(), 1);
    auto filas = LeerFilas(Export("Soluc.dbf"));
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(filas[0]["ASIG"], "MAT");
    EXPECT_EQ(filas[0]["PROF"], "P1");
    EXPECT_EQ(filas[0]["CODGRUPO"], "1A");
    EXPECT_EQ(filas[0]["TURNO"], "M");
    EXPECT_EQ(filas[0]["NIVEL"], "ESO");
    EXPECT_EQ(filas[0]["CURSO"], "1");
    EXPECT_EQ(filas[0]["GRUPO"], "A");
    EXPECT_EQ(filas[0]["AULA"], "A1");
    EXPECT_EQ(filas[0]["TAREA"], "");
    EXPECT_EQ(filas[0]["DIA"], "2");
    EXPECT_DOUBLE_EQ(std::stod(filas[0]["HORA"]), 3.5);
    EXPECT_DOUBLE_EQ(std::stod(filas[0]["SESIONES"]), 1);
    EXPECT_EQ(filas[0]["NALUM"], "25");
    // The unplaced unit of the open-teacher line exports empty teacher and room, with day 0 and
    // hour 0.
    EXPECT_EQ(filas[1]["PROF"], "");
    EXPECT_EQ(filas[1]["AULA"], "");
    EXPECT_EQ(filas[1]["DIA"], "0");
    EXPECT_DOUBLE_EQ(std::stod(filas[1]["HORA"]), 0);
    // ProfReal overrides the line's "*" teacher, so this row names P2.
    EXPECT_EQ(filas[2]["PROF"], "P2");
    EXPECT_EQ(filas[2]["DIA"], "1");
    EXPECT_DOUBLE_EQ(std::stod(filas[2]["HORA"]), 2.5);
  }
  // Copies under the working tables' own names, without the rows "*".
  for (const char* archivo : {"prof.dbf", "aula.DBF", "NomAsg.dbf", "grup.DBF", "asig.dbf"}) {
    // Each working table's name is taken with its real case, and the copy in Export must carry
    // that same name.
    std::string nombre = fs::path(RutaSinCaso(dir.str(), archivo)).filename().string();
    EXPECT_TRUE(fs::exists(dir.ruta() / "Export" / nombre)) << nombre;
  }
  // prof.dbf held P1, "*" and P3, so the copy keeps two rows, P3 second. aula.DBF held "*" and A1,
  // leaving one.
  auto profes = LeerFilas(Export("prof.dbf"));
  ASSERT_EQ(profes.size(), 2u);
  EXPECT_EQ(profes[1]["ABREV"], "P3");
  EXPECT_EQ(LeerFilas(Export("aula.dbf")).size(), 1u);

  LimpiarSesiones(1);  // no timetable: an empty table with every field
  Exportar();
  EXPECT_TRUE(LeerFilas(Export("Soluc.dbf")).empty());
  // With no rows, the table must still carry every field, in this order.
  EXPECT_EQ(NombresCampos(Export("Soluc.dbf")),
            (std::vector<std::string>{"ASIG", "PROF", "CODGRUPO", "TURNO", "NIVEL", "CURSO", "GRUPO", "AULA", "TAREA",
                                      "DIA", "HORA", "SESIONES", "NALUM"}));
}

TEST_F(Exportacion, ConverterTablesGainNewCodesTheTimetableAndTheWeek) {
  Unidad(0, 1, 0);
  EscribirTablaAjena(VTemp("AsigNomt.DBF"), {"COD:C10", "NOMBRE:C40", "CODLARGO:C10"}, {{"mat", "mates", "m"}});
  // The converter tables already hold rows. Only codes missing from them are appended after the
  // existing rows: MAT and LEN after "mat", P3 after P1, and 1A into the empty GRUPOST.
  EscribirTablaAjena(VTemp("proft.DBF"), {"ABREV:C10", "NOMBRE:C40", "DEPART:C40"}, {{"P1", "Uno", "D"}});
  EscribirTablaAjena(VTemp("GRUPOST.DBF"), {"ABREV:C10", "TURNO:C1", "NIVEL:C5", "CURSO:C3", "GRUPO:C1"}, {});
  ASSERT_EQ(Exportar2(), 1);
  auto asignaturas = LeerFilas(VTemp("AsigNomt.DBF"));
  ASSERT_EQ(asignaturas.size(), 3u);  // keys compare with regard to case
  EXPECT_EQ(asignaturas[0]["NOMBRE"], "mates");
  EXPECT_EQ(asignaturas[1]["COD"], "MAT");
  EXPECT_EQ(asignaturas[2]["COD"], "LEN");
  auto profes = LeerFilas(VTemp("proft.DBF"));
  ASSERT_EQ(profes.size(), 2u);  // P1 was there, "*" never goes
  EXPECT_EQ(profes[1]["ABREV"], "P3");
  EXPECT_EQ(LeerFilas(VTemp("GRUPOST.DBF")).size(), 1u);
  EXPECT_FALSE(fs::exists(VTemp("AULAT.DBF")));  // the converter left none: none is made
  EXPECT_FALSE(fs::exists(VTemp("DiasHorast.DBF")));
  auto soluc = LeerFilas(VTemp("SOLUC.DBF"));
  ASSERT_EQ(soluc.size(), 1u);
  EXPECT_EQ(soluc[0]["TAREA"], "TUT");
  EXPECT_DOUBLE_EQ(std::stod(soluc[0]["SESIONES"]), 1);
}

// In half-hour mode the units of a session merge into whole hours where they align.
TEST_F(Exportacion, HalfHourUnitsMergeIntoHoursInTheConverterSolution) {
  MediasHoras = 1;
  auto sesion = [&](int primera, int unidades, int posicion) {
    for (int k = 0; k < unidades; ++k) {
      TSesion& s = Unidad(primera + k, 0, posicion < 0 ? -1 : posicion + k);
      s.OrdenUnidad = static_cast<int16_t>(k);
      s.NumUnidades = static_cast<int16_t>(unidades);
    }
  };
  sesion(0, 3, 0);   // on the hour: 1 (two halves), 2 (one)
  sesion(3, 3, 13);  // day 2 at 1.5: 1.5 (one), 2 (two)
  sesion(6, 1, 5);   // one half hour
  sesion(7, 2, -1);  // unplaced: counts as on the hour
  Exportar2();
  auto soluc = LeerFilas(VTemp("SOLUC.DBF"));
  // Each tuple is DIA, HORA and SESIONES, in row order, with SESIONES counting half-hour units.
  const std::vector<std::tuple<std::string, double, double>> esperadas = {
      {"1", 1, 2}, {"1", 2, 1}, {"2", 1.5, 1}, {"2", 2, 2}, {"1", 3.5, 1}, {"0", 0, 2}, {"0", 0, 1}};
  ASSERT_EQ(soluc.size(), esperadas.size());
  for (size_t i = 0; i < soluc.size(); ++i) {
    auto [dia, hora, sesiones] = esperadas[i];
    EXPECT_EQ(soluc[i]["DIA"], dia) << i;
    EXPECT_DOUBLE_EQ(std::stod(soluc[i]["HORA"]), hora) << i;
    EXPECT_DOUBLE_EQ(std::stod(soluc[i]["SESIONES"]), sesiones) << i;
  }
}

TEST_F(Exportacion, DaysAndPeriodsAreRewrittenOrAdded) {
  const std::vector<std::string> campos = {"DIA:C2", "HORA:C2", "DIHO:C4", "TEXTODIA:C20", "TEXTOHOR:C20",
                                           "HORADESDE:C5", "HORAHASTA:C5", "MINUTOS:C4"};
  // Two rows share day 1, hour 1 and are both kept, keeping their own DIHO. The day 3, hour 5 row
  // carries an end time that must survive.
  EscribirTablaAjena(VTemp("DiasHorast.DBF"), campos,
                     {{"1", "1", "x11", "", "", "", "", ""}, {"1", "1", "y11", "", "", "", "", ""},
                      {"3", "5", "35", "", "", "", "23:59", ""}});
  // Only the first period is given a start and length. Both 1/1 rows receive them, with the start
  // written back as "08:00" and the end computed by FinPeriodo.
  PonerInicioHora(TablaHoras[0], "8:00");
  PonerDuracionHora(TablaHoras[0], "55");
  PonerCadena(TablaHoras[0].Texto, "Primera");
  PonerInicioHora(TablaHoras[8], "00:00");
  // The day's name is expected to pass through to TEXTODIA byte for byte.
  PonerCadena(NombresDias[2], "Mi\xE9rcoles");
  Exportar2();
  auto filas = LeerFilas(VTemp("DiasHorast.DBF"));
  ASSERT_EQ(filas.size(), 31u);  // 5 days x 6 hours, one of them twice
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(filas[i]["DIHO"], i == 0 ? "x11" : "y11");  // kept
    EXPECT_EQ(filas[i]["TEXTOHOR"], "Primera");
    EXPECT_EQ(filas[i]["HORADESDE"], "08:00");
    EXPECT_EQ(filas[i]["HORAHASTA"], "08:55");
    EXPECT_EQ(filas[i]["MINUTOS"], "55");
  }
  EXPECT_EQ(filas[2]["TEXTODIA"], "Mi\xE9rcoles");
  EXPECT_EQ(filas[2]["HORADESDE"], "00:00");
  EXPECT_EQ(filas[2]["HORAHASTA"], "23:59");  // midnight gives no end: the old one stays
  // Rows for periods missing from the table are appended after the existing ones, with DIHO built
  // from day and hour.
  EXPECT_EQ(filas[3]["DIA"], "1");
  EXPECT_EQ(filas[3]["HORA"], "2");
  EXPECT_EQ(filas[3]["DIHO"], "12");
  EXPECT_EQ(filas[3]["HORAHASTA"], "03:00");

  // Half-hour mode counts half-hour periods.
  MediasHoras = 1;
  // The table is emptied first, so all 60 rows are added ones: 5 days of 12 half-hour periods.
  EscribirTablaAjena(VTemp("DiasHorast.DBF"), campos, {});
  Exportar2();
  EXPECT_EQ(LeerFilas(VTemp("DiasHorast.DBF")).size(), 60u);
}

TEST(FinPeriodo, EndOfAPeriodFromItsStartAndMinutes) {
  // The end is the start plus the minutes, written as two-digit hours and minutes. Seconds are
  // dropped and the time wraps past midnight: 23:30 + 60 gives 00:30. A start at 00:00, a start
  // that is not a time, or an hour past 23 gives an empty end. Minutes that are not a number throw
  // ErrorBaseDatos.
  const std::tuple<const char*, const char*, const char*> casos[] = {
      {"8:00", "55", "08:55"}, {"08:00:30", "55", "08:55"}, {"23:30", "60", "00:30"},
      {"00:00", "55", ""},     {"ocho", "55", ""},          {"25:00", "5", ""}};
  for (auto [inicio, minutos, fin] : casos) EXPECT_EQ(FinPeriodo(inicio, minutos), fin) << inicio;
  EXPECT_THROW(FinPeriodo("8:00", "cincuenta"), ErrorBaseDatos);
}
