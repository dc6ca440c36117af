// Regeneration after data changes on a generated timetable: nothing changed keeps every
// placement; a changed teacher is matched in the second pass; a shorter week drops what no
// longer fits and says so; data that cannot be prepared leave the old solution in place; the
// status panel and the meter follow the phases; a ring's members are paired as they match.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "generation/ColegioPrueba.h"
#include "generation/Modos.h"
#include "model/Globales.h"
#include "model/Regenerar.h"
#include "platform/Estado.h"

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

// The status panel names each of the four phases and the meter starts each one at 0, shows
// only even values, and is back at 0 with the panel empty and the default cursor at the end.
// The session remembered for a "Poner" is forgotten, as the sessions are numbered anew.
TEST_F(Regeneracion, EstadoYMedidorSiguenLasFases) {
  std::vector<std::pair<std::string, int>> pasos;  // (status text, meter) after each change
  std::string estado;
  int medidor = 0;
  bool espera = true;
  InstalarEstado(
      [&](const std::string& t) {
        estado = t;
        pasos.push_back({estado, medidor});
      },
      [&](bool e) { espera = e; });
  InstalarProgreso([&](int v) {
    medidor = v;
    pasos.push_back({estado, medidor});
  });
  SesionAlmacenada = 7;
  PonerCursorEspera(true);
  EXPECT_EQ(Regenerar(), 1);
  InstalarEstado(nullptr, nullptr);
  InstalarProgreso(nullptr);
  EXPECT_EQ(SesionAlmacenada, -1);
  EXPECT_FALSE(espera);
  ASSERT_FALSE(pasos.empty());
  EXPECT_EQ(pasos.back(), (std::pair<std::string, int>{"", 0}));
  // The preparation before the phases shows its own texts.
  size_t desde = 0;
  while (desde < pasos.size() && pasos[desde].first.find("1/4") == std::string::npos) ++desde;
  std::vector<std::string> fases;
  bool avanza = false;
  for (size_t k = desde; k < pasos.size(); ++k) {
    const auto& [t, v] = pasos[k];
    if (fases.empty() || fases.back() != t) {
      if (t.empty()) continue;
      fases.push_back(t);
      ASSERT_LT(k + 1, pasos.size());
      EXPECT_EQ(pasos[k + 1], (std::pair<std::string, int>{t, 0})) << t;  // the meter starts again
    }
    EXPECT_EQ(v % 2, 0);
    avanza = avanza || v > 0;
  }
  EXPECT_EQ(fases, (std::vector<std::string>{" - Trabajando . . . 1/4", " - Trabajando . . . 2/4",
                                             " - Trabajando . . . 3/4", " - Trabajando . . . 4/4"}));
  EXPECT_TRUE(avanza);  // the passes over the saved sessions move it
}

// A timetable of a single session: the meter has nothing to divide by and shows nothing.
class RegeneracionUnaSesion : public ColegioPrueba {};
TEST_F(RegeneracionUnaSesion, NoDivideEntreCero) {
  Asignatura("MAT");
  Grupo("1A");
  Profesor("P1");
  Aula("A1");
  Linea("MAT", "1A", "P1", "A1", "1");
  GenerarSinDialogo("PonerTodas", 0);
  ASSERT_EQ(UltimaSesion, 0);
  ASSERT_EQ(NoColocadas(), 0);
  EXPECT_EQ(Regenerar(), 1);
  EXPECT_EQ(NoColocadas(), 0);
  EXPECT_EQ(ProgresoActual(), 0);
}

// A saved ring whose members come back in another order is carried over member by member:
// each current session takes the saved member it matched, not the one at its own place.
TEST(RegeneracionAnillos, CadaMiembroTomaElGuardadoConElQueCoincide) {
  ReiniciarModeloPrueba();
  auto miembro = [](int32_t linea, int32_t asig, int32_t siguiente) {
    TSesion s{};
    s.Linea = linea;
    s.Asig = asig;
    s.Grupo = asig;
    s.Prof = asig;
    s.Aula = asig;
    s.Conexion = 4;
    s.ConexionFlex = static_cast<int16_t>(NO_USADO);
    s.Posicion = -1;
    s.Siguiente = siguiente;
    s.Unidad = 2;
    s.NumUnidades = 1;
    return s;
  };
  // Current ring: line 0 then line 1; saved ring: line 1 then line 0.
  Sesiones[0] = miembro(0, 0, 1);
  Sesiones[1] = miembro(1, 1, 0);
  UltimaSesion = 1;
  std::vector<TSesion> copia = {miembro(1, 1, 1), miembro(0, 0, 0)};
  CopiaSesiones = copia.data();
  UltimaSesionCopia = 1;
  int32_t actuales[MAX_ANILLO_REGENERAR], guardadas[MAX_ANILLO_REGENERAR];
  int32_t n = 2;
  EXPECT_EQ(BuscaAnilloEquivalente(0, actuales, guardadas, n, 1), 15);
  CopiaSesiones = nullptr;
  EXPECT_EQ(actuales[0], 0);
  EXPECT_EQ(actuales[1], 1);
  EXPECT_EQ(guardadas[0], 1);  // current line 0 comes from saved member 1
  EXPECT_EQ(guardadas[1], 0);
  ReiniciarModeloPrueba();
}
