// Individual comments, the Pr/Gr/As link of open-teacher sessions and clearing occupancy.
#include "model/Comentarios.h"

#include <gtest/gtest.h>

#include <cstring>

#include "model/ModeloPrueba.h"
#include "model/Modelo.h"

namespace {

// Three teachers, groups and rooms numbered 0 to 2, so comments can name entity indices that
// exist.
class Comentarios : public ModeloPrueba {
 protected:
  void SetUp() override {
    ModeloPrueba::SetUp();
    for (int i = 0; i < 3; i++) {
      Profesores[i].Numero = Grupos[i].Numero = Aulas[i].Numero = i;
    }
    NumProfesores = NumGrupos = NumAulas = 3;
  }
  // Writes a comment record directly; the text is copied with strcpy and must fit the record.
  static void Poner(int k, char tipo, int entidad, const char* texto) {
    ComentariosIndividuales[k].Tipo = tipo;
    ComentariosIndividuales[k].Entidad = entidad;
    std::strcpy(ComentariosIndividuales[k].Texto, texto);
  }
};

}  // namespace

// Teacher 1 has no record, so reading returns 0 with an empty ComentarioActual and blanks the free
// record that still carried a kind and text. For group 2 the first matching record wins and the
// later duplicate is freed, while a teacher record for the same index stays.
TEST_F(Comentarios, LeerNormalizaLibresYQuitaDuplicados) {
  std::strcpy(ComentarioActual, "viejo");
  ComentariosIndividuales[0].Tipo = 'P';  // free record carrying rubbish
  ComentariosIndividuales[0].Texto[0] = 'x';
  EXPECT_EQ(LeerComentario(Profesores, 1), 0);
  EXPECT_EQ(ComentarioActual[0], 0);
  EXPECT_EQ(ComentariosIndividuales[0].Tipo, 0);
  EXPECT_EQ(ComentariosIndividuales[0].Texto[0], 0);

  Poner(1, 'G', 2, "primero");
  Poner(4, 'G', 2, "segundo");
  Poner(2, 'P', 2, "de un profesor");
  EXPECT_EQ(LeerComentario(Grupos, 2), 1);
  EXPECT_STREQ(ComentarioActual, "primero");
  EXPECT_EQ(ComentariosIndividuales[4].Entidad, NO_USADO);
  EXPECT_EQ(ComentariosIndividuales[2].Entidad, 2);  // another kind is not a duplicate

  // A text filling the whole record is read with its last byte forced to zero.
  std::memset(ComentariosIndividuales[2].Texto, 'a', 300);
  EXPECT_EQ(LeerComentario(Profesores, 2), 1);
  EXPECT_EQ(std::strlen(ComentarioActual), 299u);
}

TEST_F(Comentarios, Guardar) {
  std::strcpy(ComentarioActual, "hola");
  GuardarComentario(Aulas, 1);
  EXPECT_EQ(ComentariosIndividuales[0].Tipo, 'A');
  EXPECT_EQ(ComentariosIndividuales[0].Entidad, 1);
  std::strcpy(ComentarioActual, "adios");
  // Saving again for the same room rewrites record 0 instead of taking record 1.
  GuardarComentario(Aulas, 1);
  EXPECT_STREQ(ComentariosIndividuales[0].Texto, "adios");
  EXPECT_EQ(ComentariosIndividuales[1].Entidad, NO_USADO);

  ComentarioActual[0] = 0;  // an empty buffer leaves the comment in place
  GuardarComentario(Aulas, 1);
  EXPECT_EQ(LeerComentario(Aulas, 1), 1);
  EXPECT_STREQ(ComentarioActual, "adios");

  for (int k = 0; k < 9; k++) Poner(k, 'P', 100 + k, "lleno");  // every searched record taken
  std::strcpy(ComentarioActual, "nuevo");
  // With nine records held by other entities there is no room, so group 0 ends up with no comment.
  GuardarComentario(Grupos, 0);
  EXPECT_EQ(LeerComentario(Grupos, 0), 0);
}

// Teachers 1 and 2 sit in slots 0 and 3 of both LineasAsigProf entries; the placed open-teacher
// sessions link to entry 1, whose ESO/2 matches group 0, and each slot's CuentaGrupos rises only
// to 1 though each teacher has two sessions. Entry 0, of course 1, counts nothing.
TEST_F(Comentarios, VincularAsigProfCuentaUnaVezPorLineaYProfesor) {
  NomAsigs[0].Numero = 0;
  std::strcpy(Grupos[0].NIVEL, "ESO");
  std::strcpy(Grupos[0].CURSO, "2");
  TLineaAsig& l = LineasAsig[0];
  l.Numero = 0;
  l.IdxAsig = 0;
  l.IdxGrupo = 0;
  l.IdxProf = INDETERMINADO;
  std::strcpy(l.PROF, "*");
  NumLineasAsig = 1;
  for (int k : {0, 1}) {
    TLineaAsigProf& lp = LineasAsigProf[k];
    lp.Numero = k;
    lp.IdxAsig = 0;
    std::strcpy(lp.NIVEL, "ESO");
    std::strcpy(lp.CURSO, k == 0 ? "1" : "2");
    lp.IdxProf[0] = 1;
    lp.IdxProf[3] = 2;
  }
  NumLineasAsigProf = 2;
  const int elegidos[] = {1, 1, 2, 2};
  for (int s = 0; s < 4; s++) {
    TSesion& u = Sesiones[s];
    u.Linea = 0;
    u.Prof = INDETERMINADO;
    u.ProfElegido = elegidos[s];
    u.Posicion = s * 2;
  }
  Sesiones[4] = Sesiones[0];
  Sesiones[4].Posicion = -1;  // unplaced: not linked
  Sesiones[4].LineaProfAsig = 77;
  UltimaSesion = 4;
  for (int s = 0; s <= 4; s++) VincularAsigProf(s);
  EXPECT_EQ(Sesiones[0].LineaProfAsig, 1);
  EXPECT_EQ(Sesiones[1].LineaProfAsig, 1);
  EXPECT_EQ(Sesiones[3].LineaProfAsig, 1);
  EXPECT_EQ(Sesiones[4].LineaProfAsig, 77);
  EXPECT_EQ(LineasAsigProf[1].CuentaGrupos[0], 1);
  EXPECT_EQ(LineasAsigProf[1].CuentaGrupos[3], 1);
  EXPECT_EQ(LineasAsigProf[0].CuentaGrupos[0], 0);

  // A session with a hand-reassigned teacher is left alone.
  UltimaSesion = 5;  // written as the model writes a session, so a later clearing reaches it
  Sesiones[5] = Sesiones[0];
  Sesiones[5].ProfElegido = 0;
  Sesiones[5].ProfReal = 1;
  Sesiones[5].LineaProfAsig = 55;
  VincularAsigProf(5);
  EXPECT_EQ(Sesiones[5].LineaProfAsig, 55);
}

TEST_F(Comentarios, LimpiarOcupacionVaciaTodasLasCapas) {
  // Every room layer, each CASILLAS_SEMANA cells long, is marked at cell 5 so that each layer's
  // clearing is checked.
  for (int capa = 0; capa < CAPAS_AULA; capa++) OcupacionAula(1)[capa * CASILLAS_SEMANA + 5] = capa;
  OcupacionProfesor(2)[0] = 3;
  OcupacionGrupo(0)[59] = 3;
  OcupacionGrupo(0)[60] = 3;  // beyond the used week (5 days x 12 slots)
  // LimpiarOcupacion sets cells to -1 only within the days in use, so group cell 60 keeps its 3.
  LimpiarOcupacion();
  for (int capa = 0; capa < CAPAS_AULA; capa++) EXPECT_EQ(OcupacionAula(1)[capa * CASILLAS_SEMANA + 5], -1);
  EXPECT_EQ(OcupacionProfesor(2)[0], -1);
  EXPECT_EQ(OcupacionGrupo(0)[59], -1);
  EXPECT_EQ(OcupacionGrupo(0)[60], 3);
}
