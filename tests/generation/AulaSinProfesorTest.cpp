// A connection whose members without a teacher take a room from a list: a whole run places
// it, two such members of one column never share a room, and a hand move offers the rooms
// still free.
#include <set>

#include "ColegioPrueba.h"
#include "generation/ComprobacionAula.h"
#include "generation/ExplicacionMovimiento.h"
#include "generation/Modos.h"
#include "generation/Terminos.h"
#include "generation/Valoracion.h"
#include "model/Ocupacion.h"

using terminos::Real;

namespace {

class AulaSinProfesor : public ColegioPrueba {
 protected:
  // Two-hour lines of three groups, each with its teacher, taught at the same time as two
  // one-hour lines with no group and no teacher that take a laboratory: a ring like those of
  // real schools where a few pupils go to the laboratories meanwhile.
  void Conexion() {
    Colegio();
    Asignatura("SAV");
    Asignatura("INF");
    Aula("LAB1");
    Aula("LAB2");
    Linea("SAV", "1A", "P1", "A1", "2", 7);
    Linea("SAV", "1B", "P2", "A2", "2", 7);
    Linea("SAV", "2A", "P5", "A3", "2", 7);
    Linea("INF", "", "", "LAB*", "11", 7);
    Linea("INF", "", "", "LAB*", "11", 7);
  }
  static std::vector<int32_t> SinProfesor() {
    std::vector<int32_t> v;
    for (int32_t i = 0; i <= UltimaSesion; ++i)
      if (LineaReal(Sesiones[i]) && Sesiones[i].Conexion == 7 && !Real(Sesiones[i].Prof)) v.push_back(i);
    return v;
  }
  // No two members without a teacher in one column at one time with the same room.
  static void NingunaAulaCompartida() {
    const std::vector<int32_t> v = SinProfesor();
    for (size_t i = 0; i < v.size(); ++i) {
      const TSesion& a = Sesiones[v[i]];
      EXPECT_TRUE(Real(a.AulaElegida)) << v[i];
      for (size_t j = i + 1; j < v.size(); ++j) {
        const TSesion& b = Sesiones[v[j]];
        if (a.Posicion == b.Posicion) {
          EXPECT_NE(a.AulaElegida, b.AulaElegida) << v[i] << " " << v[j];
        }
      }
    }
  }
};

TEST_F(AulaSinProfesor, LaConexionSeColocaEnteraSinCompartirAula) {
  Conexion();
  Potencia = 6;
  for (int semilla : {1, 2, 3}) {
    SembrarAzarCon(semilla);
    GenerarSinDialogo("PonerTodas", 0);
    ASSERT_EQ(SinProfesor().size(), 4u);
    EXPECT_EQ(NoColocadas(), 0) << "semilla " << semilla;
    EXPECT_EQ(ComprobarOcupacion(), "");
    NingunaAulaCompartida();
  }
}

TEST_F(AulaSinProfesor, UnMovimientoAManoOfreceLasAulasLibres) {
  Conexion();
  Potencia = 6;
  GenerarSinDialogo("PonerTodas", 0);
  ASSERT_EQ(NoColocadas(), 0);
  const int32_t cabeza = SesionInicialAnillo(SinProfesor()[0]);
  const TSesion& h = Sesiones[cabeza];
  const int32_t posicion = h.Posicion - (h.Desfase + h.OrdenUnidad) * UnidadSesion();
  DescolocarSesiones(cabeza);
  for (int32_t s : SinProfesor()) Sesiones[s].AulaElegida = NO_USADO;

  std::vector<std::vector<std::string>> ofrecidas;
  InstalarSelectorAula([&](const std::string&, const std::string&, const std::vector<std::string>& candidatas, bool) {
    ofrecidas.push_back(candidatas);
    return EleccionAula{true, "", true};  // any of the available
  });
  AulaCualquiera = -1;
  TExplicacion e;
  int32_t imposible = 0, avisos = 0, desplazadas[20];
  std::fill(std::begin(desplazadas), std::end(desplazadas), -1);
  LimpiarCambios(1);
  ExplicarMovimiento(e, cabeza, nullptr, posicion, imposible, avisos, desplazadas);
  InstalarSelectorAula(nullptr);
  EXPECT_EQ(imposible, 0);
  ASSERT_EQ(ofrecidas.size(), 1u);  // asked once, then any of the available
  EXPECT_EQ(ofrecidas[0], (std::vector<std::string>{"LAB1", "LAB2"}));
  // The members of one column took both laboratories, one each.
  std::set<std::pair<int32_t, int32_t>> usadas;
  for (int32_t s : SinProfesor()) {
    ASSERT_TRUE(Real(Sesiones[s].AulaElegida));
    EXPECT_TRUE(usadas.insert({Sesiones[s].ColumnaConex, Sesiones[s].AulaElegida}).second) << s;
  }
}

}  // namespace
