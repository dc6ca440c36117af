// The default sessions of a line's hours, and what a move of the lines grids' cursor
// completes in the row it leaves behind.
#include "dataentry/CambiosCelda.h"

#include <gtest/gtest.h>

#include "dataentry/LineasPrueba.h"

namespace {

TEST(SesionesDefecto, FollowTheHours) {
  const std::string m = "\xBD";
  const std::pair<const char*, std::string> casos[] = {
      {"1", "1"},           {"2\xBD", "11" + m}, {"3", "111"},          {"4", "1111"},
      {"14", std::string(14, '1')},            {"14\xBD", "2222222" + m}, {"15", "22222221"},
      {"15\xBD", "22222221" + m},              {"16", "22222222"},       {"28", std::string(14, '2')},
      {"28\xBD", ""},       {"30", ""},        {"", ""},                  {"x", ""},
      {"\xBD", "0" + m},  // half an hour: one session of half an hour
  };
  for (const auto& [horas, sesi] : casos) EXPECT_EQ(SesionesPorDefecto(horas), sesi) << horas;
}

class FilaLinea : public LineasPrueba {};

// A new line: the first move turns its "." into "-" and no more; the next fills the
// sessions once the hours are there; a sessions text already typed is never replaced.
TEST_F(FilaLinea, TheSubjectFirstThenTheSessions) {
  Tabla& t = DataMod->TablaAsig;
  t.Abrir();
  ASSERT_TRUE(t.Anadir());
  ASSERT_EQ(t.Campo("ASIG").Texto(), ".");
  t.Campo("NHORAS").PonerTexto("3");
  EXPECT_EQ(CompletarFilaLinea(t, true), CompletadoFila::Asignatura);
  EXPECT_EQ(t.Campo("ASIG").Texto(), "-");
  EXPECT_EQ(t.Campo("SESI").Texto(), "") << "that move does not fill the sessions";
  EXPECT_EQ(CompletarFilaLinea(t, true), CompletadoFila::Sesiones);
  EXPECT_EQ(t.Campo("SESI").Texto(), "111");
  ASSERT_TRUE(t.Grabar());
  t.Editar();
  t.Campo("SESI").PonerTexto("21");
  EXPECT_EQ(CompletarFilaLinea(t, true), CompletadoFila::Nada);
  EXPECT_EQ(t.Campo("SESI").Texto(), "21");
  t.Campo("ASIG").PonerTexto(".");  // typed by hand
  EXPECT_EQ(CompletarFilaLinea(t, false), CompletadoFila::Asignatura);
  EXPECT_EQ(t.Campo("ASIG").Texto(), "-");

  Tabla& vacia = DataMod->TablaAsigProf;
  vacia.Abrir();
  EXPECT_EQ(CompletarFilaLinea(vacia, false), CompletadoFila::Nada);
  EXPECT_FALSE(vacia.EnEdicion());
}

}  // namespace
