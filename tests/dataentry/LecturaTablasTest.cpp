// The working tables read into the model in one go: the load of a data set whose tables are
// the source, and the full read before a generation with the window's hooks around it.
#include "dataentry/LecturaTablas.h"

#include <gtest/gtest.h>

#include <vector>

#include "dataentry/LineasPrueba.h"
#include "dataentry/TablasDatos.h"
#include "dataentry/TablasLineas.h"
#include "model/Globales.h"
#include "shell/Modulo.h"

namespace {

class LecturaTablasPrueba : public LineasPrueba {
 protected:
  void SetUp() override {
    LineasPrueba::SetUp();
    EnlaceTablas = {};
    Asignatura(0, "MAT");
    Entidad(Profesores, NumProfesores, 0, "P1", 1);
    Entidad(Profesores, NumProfesores, 1, "P2", 2);
    PonerCadena(Profesores[1].DEPART, "CIE");
    Entidad(Profesores, NumProfesores, 2, "P3", 3);
    PonerCadena(Profesores[2].DEPART, "CIE");
    Entidad(Grupos, NumGrupos, 0, "1A", 1);
    Linea(0, "MAT", "1A", "P2");
    for (void (*escribir)() : {EscribirTablaNomAsg, EscribirTablaProf, EscribirTablaGrup, EscribirTablaAula,
                               EscribirTablaAsig})
      escribir();
    LimpiarModelo();
  }
  void TearDown() override {
    EnlaceTablas = {};
    LineasPrueba::TearDown();
  }
  static std::vector<std::string> Departamentos() {
    Tabla& t = DataMod->TablaDepart;
    t.Abrir();
    std::vector<std::string> r;
    for (t.Primero(); !t.Eof(); t.Siguiente()) r.push_back(Texto(t, "DEP"));
    return r;
  }
};

}  // namespace

TEST_F(LecturaTablasPrueba, LoadFromTablesFillsTheModelAndNamesEachDepartmentOnce) {
  // A department line in its table is left to the department page.
  Tabla& depart = DataMod->TablaAsigDepart;
  depart.Abrir();
  DataMod->CargandoTablas = 1;
  depart.Anadir();
  depart.Campo("ID").PonerEntero(0);
  depart.Campo("DEPART").PonerTexto("CIE");
  depart.Campo("ASIG").PonerTexto("MAT");
  depart.Grabar();
  DataMod->CargandoTablas = 0;
  ValidacionActiva = 0;
  LeerTablasEnModelo(LecturaTablas::Carga);
  ValidacionActiva = 1;
  EXPECT_EQ(NumNomAsig, 1);
  ASSERT_EQ(NumProfesores, 3);
  EXPECT_STREQ(Profesores[0].DEPART, "-");  // a teacher without a department gets "-"
  EXPECT_EQ(Departamentos(), (std::vector<std::string>{"-", "CIE"}));
  ASSERT_EQ(NumLineasAsig, 1);
  EXPECT_EQ(LineasAsig[0].IdxProf, 1);
  EXPECT_EQ(LineasAsig[0].IdxGrupo, 0);
  EXPECT_EQ(NomAsigs[0].Numero, 0);
  EXPECT_EQ(NumLineasAsigDepart, 0);
}

TEST_F(LecturaTablasPrueba, FullReadRunsBetweenTheWindowsHooksAndKeepsTheLinesView) {
  std::vector<std::string> pasos;
  EnlaceTablas.AntesDeLeerTablas = [&] { pasos.push_back("antes " + std::to_string(NumProfesores)); };
  EnlaceTablas.DespuesDeLeerTablas = [&] {
    pasos.push_back("despues " + std::to_string(NumProfesores) + " " + std::to_string(DataMod->TablaAsigEstruct.Tag));
  };
  DataMod->TablaAsigEstruct.Tag = 4;  // the connections page's view
  LeerTablasEnModelo(LecturaTablas::Completa);
  EXPECT_EQ(pasos, (std::vector<std::string>{"antes 0", "despues 3 4"}));
  EXPECT_EQ(NumLineasAsig, 1);
  EXPECT_STREQ(Profesores[0].DEPART, "");  // only a load completes the departments
  EXPECT_EQ(Departamentos(), std::vector<std::string>{});
}
