// Checks of the teacher lines against the lines that leave the teacher open.
#include "model/PruebasAsigProf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/DatosPrueba.h"
#include "model/Error.h"

namespace {

// Group 1A (level 1, course ESO) takes MAT with an open teacher: the teacher line gives its
// one group to P1.
void DatosConProfesorAbierto() {
  CrearDatosLimpios();
  // With ProfIndet at 0, as in SinProfesoresAbiertosNoSeComprueba, the check writes not even its
  // header.
  ProfIndet = 1;
  PONER(LineasAsig[0].PROF, "*");
  TLineaAsigProf& p = LineasAsigProf[0];
  p.Numero = 0;
  p.IdxAsig = 0;
  PONER(p.ASIG, "MAT");
  PONER(p.NIVEL, "1");
  PONER(p.CURSO, "ESO");
  PONER(p.PR1, "P1");
  p.NGR1 = 1;
  NumLineasAsigProf = 1;
}

// More open-teacher lines of MAT for the groups of level 1, course ESO.
void MasLineasAbiertas(int cuantas, int16_t conexion) {
  for (int k = 0; k < cuantas; ++k) {
    // NumLineasAsig is read on each turn, so every call appends after the last line. The group
    // totals in SumaDeGrupos (3, then 4) rely on the count growing.
    const int i = NumLineasAsig;
    PonerLinea(i, "MAT", k % 2 ? "1A" : "1B", "*", "A1", "3", "21");
    LineasAsig[i].NCON = conexion;
  }
}

std::vector<std::string> Textos() {
  std::vector<std::string> t;
  for (const TFilaError& f : Hallazgos()) t.push_back(f.Texto);
  return t;
}

}  // namespace

class PruebasAsigProf : public ::testing::Test {
 protected:
  void SetUp() override { DatosConProfesorAbierto(); }
};

TEST_F(PruebasAsigProf, DatosLimpios) {
  ComprobarAsigProf();
  EXPECT_TRUE(Textos().empty());
  // Even with no findings, the pass writes its header row.
  ASSERT_EQ(FilasErrores().size(), 1u);
  EXPECT_EQ(FilasErrores()[0].Texto, "EN ASIGNATURAS DE PROFESORES");
}

TEST_F(PruebasAsigProf, SinProfesoresAbiertosNoSeComprueba) {
  ProfIndet = 0;
  LineasAsigProf[0].ASIG[0] = 0;
  ComprobarAsigProf();
  EXPECT_TRUE(FilasErrores().empty());
}

TEST_F(PruebasAsigProf, CamposDeLaLinea) {
  TLineaAsigProf& p = LineasAsigProf[0];
  PONER(p.ASIG, "XX");
  PONER(p.CURSO, "BAC");
  ComprobarAsigProf();
  // With an unknown subject and level, no open line matches. The sum found in the assignments is 0
  // against the 1 group placed in NGR1.
  EXPECT_EQ(Textos(), (std::vector<std::string>{"No existe asignatura de l\xEDnea n\xBA 1",
                                                "No existe Nivel/Curso de l\xEDnea n\xBA 1",
                                                "Suma de grupos en l\xEDnea 1 incorrecto (puestos: 1; en asignaturas:0)"}));
  VaciarTablaErrores();
  p.ASIG[0] = p.NIVEL[0] = p.CURSO[0] = 0;
  p.NGR1 = 0;
  p.PR1[0] = 0;
  ComprobarAsigProf();
  const auto h = Hallazgos();
  // Clearing the subject, level, course, groups and teacher gives six findings in this order. Only
  // the item columns of the second and third are checked.
  ASSERT_EQ(h.size(), 6u);
  EXPECT_EQ(h[0].Texto, "Sin asignatura en l\xEDnea n\xBA 1");
  EXPECT_EQ(h[1].Item, 1);
  EXPECT_EQ(h[2].Item, 2);
  EXPECT_EQ(h[3].Texto, "No existe Nivel/Curso de l\xEDnea n\xBA 1");
  EXPECT_EQ(h[4].Texto, "No se ha asignado ning\xFAn N\xBA de grupos en l\xEDnea n\xBA 1");
  EXPECT_EQ(h[5].Texto, "No se ha asignado ning\xFAn profesor en l\xEDnea n\xBA 1");
}

// Three open lines of MAT share connection 7 with a connected session, but the teacher line names
// only P1 and P2.
TEST_F(PruebasAsigProf, ProfesoresInsuficientesParaUnaConexion) {
  LineasAsig[0].NCON = 7;
  PONER(LineasAsig[0].SESICON, "1");
  MasLineasAbiertas(2, 7);
  PONER(LineasAsigProf[0].PR2, "P2");
  LineasAsigProf[0].NGR1 = 2;
  LineasAsigProf[0].NGR2 = 1;
  ComprobarAsigProf();
  EXPECT_EQ(Textos(), (std::vector<std::string>{"No hay suficientes profesores para la conexi\xF3n 7."}));
}

// The original line plus two new ones gives 3 open groups, which matches NGR1 + NGR2 = 2 + 1. One
// more line makes 4 against 3.
TEST_F(PruebasAsigProf, SumaDeGrupos) {
  MasLineasAbiertas(2, NO_USADO);
  PONER(LineasAsigProf[0].PR2, "P2");
  LineasAsigProf[0].NGR1 = 2;
  LineasAsigProf[0].NGR2 = 1;
  ComprobarAsigProf();
  EXPECT_TRUE(Textos().empty());
  MasLineasAbiertas(1, NO_USADO);
  // Emptying the table before the rerun keeps only the findings of the second pass.
  VaciarTablaErrores();
  ComprobarAsigProf();
  EXPECT_EQ(Textos(),
            (std::vector<std::string>{"Suma de grupos en l\xEDnea 1 incorrecto (puestos: 3; en asignaturas:4)"}));
}

TEST_F(PruebasAsigProf, Columnas) {
  TLineaAsigProf& p = LineasAsigProf[0];
  p.NGR1 = 0;
  p.NGR3 = 1;            // groups without a teacher
  PONER(p.PR4, "ZZ");    // an unknown teacher with no groups: nothing
  ComprobarAsigProf();
  const auto h = Hallazgos();
  ASSERT_EQ(h.size(), 1u);
  EXPECT_EQ(h[0].Texto, "Sin profesor en columna 3, l\xEDnea 1.");
  // A missing teacher cites item 0, and an unknown teacher cites item 1.
  EXPECT_EQ(h[0].Item, 0);
  VaciarTablaErrores();
  PONER(p.PR3, "ZZ");
  ComprobarAsigProf();
  ASSERT_EQ(Hallazgos().size(), 1u);
  EXPECT_EQ(Hallazgos()[0].Texto, "Profesor desconocido en columna 3 l\xEDnea 1.");
  EXPECT_EQ(Hallazgos()[0].Item, 1);
}

TEST_F(PruebasAsigProf, CompletarAnadeLasLineasQueFaltan) {
  // The teacher lines are emptied, so CompletarAsigProf must build them from the open assignment
  // lines alone.
  LineasAsigProf[0].Numero = NO_USADO;
  LineasAsigProf[0].ASIG[0] = 0;
  NumLineasAsigProf = 0;
  MasLineasAbiertas(2, NO_USADO);
  PONER(LineasAsig[3].GRUP, "2A");
  for (int i = 0; i < NumLineasAsig; ++i) {
    // The open lines are rows 0, 2 and 3. Row 3 is put in group 2A with IdxGrupo 2, so a second
    // teacher line of level 2 is expected.
    LineasAsig[i].IdxAsig = i == 1 ? 1 : 0;
    LineasAsig[i].IdxGrupo = std::string(LineasAsig[i].GRUP) == "2A" ? 2 : 0;
  }
  CompletarAsigProf();
  ASSERT_EQ(NumLineasAsigProf, 2);
  EXPECT_STREQ(LineasAsigProf[0].ASIG, "MAT");
  EXPECT_STREQ(LineasAsigProf[0].NIVEL, "1");
  EXPECT_STREQ(LineasAsigProf[1].NIVEL, "2");
  EXPECT_EQ(LineasAsigProf[1].Numero, 1);
  EXPECT_EQ(LineasAsigProf[1].IdxProf[0], NO_USADO);
  // Every open line is now covered, so a second call leaves the count at 2.
  CompletarAsigProf();  // nothing more to add
  EXPECT_EQ(NumLineasAsigProf, 2);
}
