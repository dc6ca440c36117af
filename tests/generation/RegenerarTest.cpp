// Regeneration after data changes on a generated timetable: nothing changed keeps every
// placement; a changed teacher is matched in the second pass; a shorter week drops what no
// longer fits and says so; data that cannot be prepared leave the old solution in place.
#include <map>
#include <utility>

#include "generation/ColegioPrueba.h"
#include "generation/Modos.h"
#include "model/Regenerar.h"

namespace {

// Positions of each line's placed units, in order.
std::multimap<int32_t, int32_t> PorLinea() {
  std::multimap<int32_t, int32_t> m;
  for (int32_t i = 0; i <= UltimaSesion; ++i)
    if (Sesiones[i].Linea != NO_USADO && Sesiones[i].Posicion != -1) m.insert({Sesiones[i].Linea, Sesiones[i].Posicion});
  return m;
}

}  // namespace

class Regeneracion : public ColegioPrueba {
 protected:
  void SetUp() override {
    ColegioPrueba::SetUp();
    Colegio();
    GenerarSinDialogo("PonerTodas", 0);
    ASSERT_EQ(NoColocadas(), 0);
    LimpiarDialogos();
  }
};

TEST_F(Regeneracion, SinCambiosCadaSesionConservaSuSitio) {
  const auto antes = PorLinea();
  Sesiones[0].Marcas |= SES_FIJA;
  const int32_t linea0 = Sesiones[0].Linea;
  EXPECT_EQ(Regenerar(), 1);
  EXPECT_EQ(PorLinea(), antes);
  EXPECT_EQ(NoColocadas(), 0);
  EXPECT_TRUE(PeticionesHechas().empty());
  EXPECT_EQ(ComprobarOcupacion(), "");
  EXPECT_EQ(ReorganizacionHecha, 1);
  bool fija = false;
  for (int32_t i = 0; i <= UltimaSesion; ++i) fija = fija || (Sesiones[i].Linea == linea0 && (Sesiones[i].Marcas & SES_FIJA));
  EXPECT_TRUE(fija);
}

TEST_F(Regeneracion, UnProfesorCambiadoSeEncuentraEnLaSegundaPasada) {
  const auto antes = PorLinea();
  // ING of 2A goes from P3 to a new teacher who is free all week.
  Profesor("P7");
  PonerCadena(LineasAsig[10].PROF, "P7");
  EXPECT_EQ(Regenerar(), 1);
  EXPECT_EQ(PorLinea(), antes);
  EXPECT_EQ(ComprobarOcupacion(), "");
}

TEST_F(Regeneracion, UnDiaMenosQuitaLoQueCaiaEnElYAvisa) {
  NumDias = 4;
  CalcularBloques();
  EXPECT_EQ(Regenerar(), 1);
  EXPECT_GT(NoColocadas(), 0);
  for (int32_t i = 0; i <= UltimaSesion; ++i) EXPECT_LT(Sesiones[i].Posicion, 4 * 12);
  ASSERT_EQ(PeticionesHechas().size(), 1u);
  EXPECT_NE(PeticionesHechas()[0].texto.find("Se han quitado algunas sesiones"), std::string::npos);
  EXPECT_EQ(ComprobarOcupacion(), "");
}

TEST_F(Regeneracion, SiLosDatosNoSePuedenPrepararLaSolucionSeConserva) {
  std::vector<TSesion> antes(Sesiones, Sesiones + UltimaSesion + 1);
  const int32_t ultima = UltimaSesion;
  PonerCadena(LineasAsig[3].ASIG, "NOEXISTE");  // a data error
  LimpiarDialogos();
  EXPECT_EQ(Regenerar(), 0);
  ASSERT_EQ(UltimaSesion, ultima);
  for (int32_t i = 0; i <= ultima; ++i) {
    EXPECT_EQ(Sesiones[i].Posicion, antes[i].Posicion) << i;
    EXPECT_EQ(Sesiones[i].Linea, antes[i].Linea) << i;
  }
  EXPECT_EQ(NoColocadas(), 0);
  EXPECT_EQ(ComprobarOcupacion(), "");
  EXPECT_EQ(CopiaSesiones, nullptr);
}
