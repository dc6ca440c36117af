// The comments of the solution and of teachers, groups and rooms as the comments page stores
// them: the pattern that chooses the entities, and the lengths each text keeps.
#include "solutions/ComentariosSoluc.h"

#include <gtest/gtest.h>

#include "model/ModeloPrueba.h"
#include "model/Busquedas.h"
#include "model/Modelo.h"

namespace {

class ComentariosPagina : public ModeloPrueba {
 protected:
  void SetUp() override {
    ModeloPrueba::SetUp();
    const char* grupos[] = {"1A", "1B", "2A", ""};
    for (int i = 0; i < 4; ++i) {
      Grupos[i].Numero = i;
      PonerCadena(Grupos[i].ABREV, grupos[i]);
    }
    NumGrupos = 4;
    Profesores[0].Numero = 0;
    PonerCadena(Profesores[0].ABREV, "1A");
    NumProfesores = 1;
  }
  static std::vector<std::string> DeGrupos() {
    std::vector<std::string> r;
    for (int i = 0; i < NumGrupos; ++i) r.push_back(ComentarioDeEntidad(Grupos, i));
    return r;
  }
};

TEST_F(ComentariosPagina, ElPatronEligeLosGruposQueLoReciben) {
  struct Caso {
    const char* patron;
    std::vector<std::string> despues;
  };
  const Caso casos[] = {
      {"1A", {"x", "", "", ""}},
      {"1*", {"x", "x", "", ""}},
      {"*A", {"x", "", "x", ""}},
      {"*", {"x", "x", "x", "x"}},
      {"", {"", "", "", "x"}},     // only the group without abbreviation
      {"1a", {"", "", "", ""}},    // case counts
      {"1A12345678*", {"", "", "", ""}},  // its first ten characters, without the "*"
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.patron);
    ReiniciarModeloPrueba();
    SetUp();
    const bool cambio = AplicarComentario(Grupos, "x", c.patron);
    EXPECT_EQ(DeGrupos(), c.despues);
    EXPECT_EQ(cambio, c.despues != std::vector<std::string>(4, ""));
    EXPECT_EQ(ComentarioDeEntidad(Profesores, 0), "");  // another kind
  }
}

TEST_F(ComentariosPagina, LargosQueGuardaCadaTexto) {
  EXPECT_TRUE(PonerComentarioSolucion(std::string(1190, 's')));
  EXPECT_EQ(ComentarioDeSolucion(), std::string(1190, 's'));
  EXPECT_FALSE(PonerComentarioSolucion(std::string(1190, 's')));
  PonerComentarioSolucion(std::string(1300, 't'));
  EXPECT_EQ(ComentarioDeSolucion(), std::string(1190, 't'));

  AplicarComentario(Grupos, std::string(300, 'c'), "2A");
  EXPECT_EQ(ComentarioDeEntidad(Grupos, 2), std::string(299, 'c'));
  // An empty text stores nothing: the comment stays.
  EXPECT_FALSE(AplicarComentario(Grupos, "", "2A"));
  EXPECT_EQ(ComentarioDeEntidad(Grupos, 2), std::string(299, 'c'));
  // A comment stored twice for one group is kept once.
  ComentariosIndividuales[3] = ComentariosIndividuales[0];
  DepurarComentariosIndividuales();
  EXPECT_EQ(ComentariosIndividuales[3].Entidad, NO_USADO);
}

}  // namespace
