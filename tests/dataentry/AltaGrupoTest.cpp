// The add-group dialog's work on the tables: a group from a level and course of a template,
// its lines and the missing subject names; re-creating and deleting groups.
#include "dataentry/AltaGrupo.h"

#include <gtest/gtest.h>

#include <map>

#include "shell/ModuloPrueba.h"
#include "dataentry/Plantillas.h"
#include "dataentry/TablasDatos.h"
#include "dataentry/TablasLineas.h"
#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "platform/Tabla.h"

namespace {

class AltaGrupoPrueba : public ModuloPrueba {
 protected:
  void SetUp() override {
    ModuloPrueba::SetUp();
    ASSERT_TRUE(AbrirPlantilla("general"));
    TDataMod& dm = *DataMod;
    Fila(dm.TablaNomAsgPl, {{"ABREV", "X"}, {"ABREV8", "Equis"}, {"NOMBRE", "Asignatura X"}, {"POND", "2"}});
    Fila(dm.TablaNomAsgPl, {{"ABREV", "Y"}, {"NOMBRE", "Asignatura Y"}, {"POND", "3"}});
    Fila(dm.TablaNomAsgPl, {{"ABREV", "Z"}, {"NOMBRE", "Optativa Z"}, {"POND", "1"}});
    Fila(dm.TablaNivCurPl, {{"NIVCUR", "ESO1"}, {"NIVEL", "ESO"}, {"CURSO", "1"}});
    Fila(dm.TablaNivCurPl, {{"NIVCUR", "ESO2"}, {"NIVEL", "ESO"}, {"CURSO", "2"}});
    // Z of the second course comes first in the file: the first course keeps its own hours.
    Fila(dm.TablaAsigCurPl, {{"N", "1"}, {"NIVCUR", "ESO2"}, {"ABREV", "Z"}, {"BLOQUE", "O"}, {"NHORAS", "4"}, {"SESIONES", "22"}});
    Fila(dm.TablaAsigCurPl, {{"N", "3"}, {"NIVCUR", "ESO1"}, {"ABREV", "Z"}, {"BLOQUE", "O"}, {"NHORAS", "2"}, {"SESIONES", "2"}});
    Fila(dm.TablaAsigCurPl, {{"N", "2"}, {"NIVCUR", "ESO1"}, {"ABREV", "Y"}, {"BLOQUE", "C"}, {"NHORAS", "2"}, {"SESIONES", "11"}});
    Fila(dm.TablaAsigCurPl, {{"N", "1"}, {"NIVCUR", "ESO1"}, {"ABREV", "X"}, {"BLOQUE", "C"}, {"NHORAS", "3"}, {"SESIONES", "111"}});
    // The data set: subject X with a name of its own, group G0 with one line.
    NomAsigs[0].Numero = 0;
    PonerCadena(NomAsigs[0].ABREV, "X");
    PonerCadena(NomAsigs[0].NOMBRE, "Propia");
    NomAsigs[0].POND = 1;
    NumNomAsig = 1;
    Grupos[0].Numero = 0;
    Grupos[0].N = 10;
    PonerCadena(Grupos[0].ABREV, "G0");
    PonerCadena(Grupos[0].NIVEL, "ESO");
    PonerCadena(Grupos[0].CURSO, "1");
    NumGrupos = 1;
    LineasAsig[0].Numero = 0;
    PonerCadena(LineasAsig[0].ASIG, "X");
    PonerCadena(LineasAsig[0].GRUP, "G0");
    PonerCadena(LineasAsig[0].NHORAS, "3");
    PonerCadena(LineasAsig[0].SESI, "111");
    NumLineasAsig = 1;
    EscribirTablaNomAsg();
    EscribirTablaGrup();
    EscribirTablaAsig();
  }
  // A row written straight into a template table, as the templates window leaves it.
  static void Fila(const Tabla& componente, std::map<std::string, std::string> campos) {
    Tabla t;
    AbrirCursorPropio(t, componente, "");
    t.Anadir();
    for (const auto& [campo, valor] : campos) t.Campo(campo).PonerTexto(valor);
    t.Grabar();
  }
  static std::vector<std::string> Columna(Tabla& t, const char* campo) {
    std::vector<std::string> r;
    for (t.Primero(); !t.Eof(); t.Siguiente()) r.push_back(t.Campo(campo).Texto());
    return r;
  }
  static std::vector<std::string> Abreviaturas(const std::vector<Optativa>& lista) {
    std::vector<std::string> r;
    for (const Optativa& o : lista) r.push_back(o.Abrev);
    return r;
  }
  // The lines of a group in the working table, as "ASIG NHORAS SESI ID".
  static std::vector<std::string> LineasDe(const std::string& grupo) {
    Tabla t;
    AbrirCursorPropio(t, DataMod->TablaAsig, "N");
    std::vector<std::string> r;
    for (t.Primero(); !t.Eof(); t.Siguiente())
      if (t.Campo("GRUP").Texto() == grupo)
        r.push_back(t.Campo("ASIG").Texto() + " " + t.Campo("NHORAS").Texto() + " " + t.Campo("SESI").Texto() + " " +
                    t.Campo("ID").Texto());
    return r;
  }
};

}  // namespace

TEST(AbreviaturaGrupo, PrimerasLetrasDeTurnoNivelCursoYGrupo) {
  EXPECT_EQ(AbreviaturaGrupo("", "ESO", "1", "A"), "E1A");
  EXPECT_EQ(AbreviaturaGrupo("M", "ESO", "1", "A"), "ME1A");
  EXPECT_EQ(AbreviaturaGrupo("", "BACH", "2", ""), "B2");
}

// A new group of the first course: its common subjects as lines, the optional one offered
// with its template name; moved across it takes this course's hours. "Crear grupo" writes
// the group, its three lines and the subject names the data set lacks (X keeps its own).
TEST_F(AltaGrupoPrueba, GrupoNuevoConSusLineasYLosNombresQueFaltan) {
  AltaGrupo alta;
  alta.AbrevGrupoActual = "E1A";
  alta.MostrarAsignaturas("ESO1");
  Tabla& temp = DataMod->TablaAsigTemp;
  EXPECT_EQ(Columna(temp, "ASIG"), (std::vector<std::string>{"X", "Y"})) << "in the template's numbering";
  ASSERT_EQ(alta.Optativas.size(), 1u);
  EXPECT_EQ(alta.Optativas[0].Abrev, "Z");
  EXPECT_EQ(alta.Optativas[0].Nombre, "Optativa Z");
  EXPECT_TRUE(alta.PasarAlGrupo(0));
  EXPECT_TRUE(alta.Optativas.empty());
  EXPECT_FALSE(alta.PasarAlGrupo(0));

  ASSERT_TRUE(alta.CrearGrupo({"", "ESO", "1", "A", "E1A"}));
  Tabla grupos;
  AbrirCursorPropio(grupos, DataMod->TablaGrup, "ABREV");
  ASSERT_TRUE(grupos.BuscarClave({"E1A"}));
  EXPECT_EQ(grupos.Campo("N").Entero(), 20);
  EXPECT_EQ(grupos.Campo("ID").Entero(), 1);
  EXPECT_EQ(grupos.Campo("NIVEL").Texto(), "ESO");
  EXPECT_EQ(grupos.Campo("GRUPO").Texto(), "A");
  EXPECT_EQ(grupos.Campo("CUAD1").Texto(), std::string(200, '.'));
  EXPECT_EQ(LineasDe("E1A"), (std::vector<std::string>{"X 3 111 1", "Y 2 11 2", "Z 2 2 3"}));

  Tabla nombres;
  AbrirCursorPropio(nombres, DataMod->TablaNomAsg, "N");
  EXPECT_EQ(Columna(nombres, "ABREV"), (std::vector<std::string>{"X", "Y", "Z"})) << "renumbered by abbreviation";
  EXPECT_EQ(Columna(nombres, "NOMBRE"), (std::vector<std::string>{"Propia", "Asignatura Y", "Optativa Z"}));
  ASSERT_TRUE(nombres.IrAFila(1));
  EXPECT_EQ(nombres.Campo("ID").Entero(), 1);
  EXPECT_EQ(nombres.Campo("POND").Entero(), 3);
  EXPECT_EQ(nombres.Campo("COLORFONDO").Texto(), std::to_string(PaletaColores[1]));
  EXPECT_EQ(nombres.Campo("ESTILOFOND").Entero(), 4);
  EXPECT_EQ(nombres.Campo("COLORFUENT").Texto(), "0");

  // Read back as the data-entry window does after the dialog.
  LeerTablaNomAsg();
  LeerTablaAsig();
  LeerTablaGrup();
  CuentaBusqueda = &NumGrupos;
  EXPECT_EQ(BuscaEntidad(Grupos, "E1A", -1), 1);
  EXPECT_EQ(NumLineasAsig, 4);
  EXPECT_STREQ(NomAsigs[2].NOMBRE, "Optativa Z");
}

// Created twice in one run, a group keeps one row and one set of lines, whose new slots
// differ from the old ones and from another group's; an existing group is offered every
// subject of its course that it lacks; a deleted group takes its lines along and leaves the
// model too, and its slot is handed out again.
TEST_F(AltaGrupoPrueba, RecrearMostrarYBorrarGrupos) {
  AltaGrupo alta;
  alta.AbrevGrupoActual = "E1A";
  alta.MostrarAsignaturas("ESO1");
  ASSERT_TRUE(alta.CrearGrupo({"", "ESO", "1", "A", "E1A"}));
  alta.MostrarAsignaturas("ESO1");
  ASSERT_TRUE(alta.CrearGrupo({"", "ESO", "1", "A", "E1A"}));
  EXPECT_EQ(LineasDe("E1A"), (std::vector<std::string>{"X 3 111 3", "Y 2 11 4"}));
  alta.AbrevGrupoActual = "E1B";
  alta.MostrarAsignaturas("ESO1");
  ASSERT_TRUE(alta.CrearGrupo({"", "ESO", "1", "B", "E1B"}));
  EXPECT_EQ(LineasDe("E1B"), (std::vector<std::string>{"X 3 111 5", "Y 2 11 6"}));
  Tabla grupos;
  AbrirCursorPropio(grupos, DataMod->TablaGrup, "N");
  EXPECT_EQ(Columna(grupos, "ABREV"), (std::vector<std::string>{"G0", "E1A", "E1B"}));
  EXPECT_EQ(Columna(grupos, "ID"), (std::vector<std::string>{"0", "1", "2"}));

  // The existing group G0 takes X: Y (common) and Z are offered.
  alta.AbrevGrupoActual = "G0";
  alta.MostrarAsignaturas("ESO2");
  EXPECT_EQ(alta.NivCurActual, "ESO1");
  EXPECT_EQ(Columna(DataMod->TablaAsigTemp, "ASIG"), (std::vector<std::string>{"X"}));
  EXPECT_EQ(Abreviaturas(alta.Optativas), (std::vector<std::string>{"Y", "Z"}));
  alta.QuitarTodasDelGrupo();
  EXPECT_TRUE(DataMod->TablaAsigTemp.Vacia());
  EXPECT_EQ(Abreviaturas(alta.Optativas), (std::vector<std::string>{"Y", "Z", "X"}));
  EXPECT_EQ(alta.Optativas[2].Nombre, "Asignatura X") << "the template's name first";

  // G0, in the model with its line, is deleted through the list of groups.
  Tabla lista;
  AbrirCursorPropio(lista, DataMod->TablaGrup, "N");
  lista.AntesDeBorrar = [&](Tabla& t) { alta.BorrarGrupo(t); };
  ASSERT_TRUE(lista.BuscarClave({"10"}));
  ASSERT_TRUE(lista.Borrar());
  EXPECT_TRUE(LineasDe("G0").empty());
  EXPECT_EQ(LineasAsig[0].Numero, NO_USADO) << "its line freed in the model";
  EXPECT_EQ(Grupos[0].Numero, NO_USADO);
  // E1B, written by this run only, goes too; its slot comes back for the next group.
  ASSERT_TRUE(lista.BuscarClave({"30"}));
  ASSERT_TRUE(lista.Borrar());
  alta.AbrevGrupoActual = "E1C";
  alta.MostrarAsignaturas("ESO1");
  ASSERT_TRUE(alta.CrearGrupo({"", "ESO", "1", "C", "E1C"}));
  AbrirCursorPropio(grupos, DataMod->TablaGrup, "N");
  EXPECT_EQ(Columna(grupos, "ABREV"), (std::vector<std::string>{"E1A", "E1C"}));
  EXPECT_EQ(Columna(grupos, "ID"), (std::vector<std::string>{"1", "0"})) << "slot 0 is free in the model now";
  LeerTablaGrup();
  EXPECT_EQ(NumGrupos, 2);
  EXPECT_STREQ(Grupos[0].ABREV, "E1C");
}
