// What a run keeps (rings, room loads, grids, the tree's rings, a teacher's day) must give
// the answers of the walks it saves: the same school, seed and power make the same timetable,
// with the same count of evaluated positions, whether the run keeps them or not.
#include <string>
#include <vector>

#include "generation/ColegioPrueba.h"
#include "generation/Busqueda.h"
#include "generation/CachesBusqueda.h"
#include "generation/Modos.h"

namespace {

struct Horario {
  std::vector<int32_t> posiciones, aulas, profesores;
  int64_t evaluaciones = 0, desplazamientos = 0;
  bool operator==(const Horario&) const = default;
};

class CachesBusqueda : public ColegioPrueba {
 protected:
  void TearDown() override {
    PermitirCachesBusqueda(true);
    ColegioPrueba::TearDown();
  }

  // Six groups nearly full (28 of 30 hours), so that rings must make way for each other: two-
  // hour sessions, rooms chosen from a pattern, a connection of three groups in which one
  // teacher takes two of them, a connection with a line of its own two-hour session, and
  // subjects of type 'G' that may share a day.
  void Escuela() {
    for (const char* a : {"MAT", "LEN", "ING", "HIS", "CIE", "EF", "TUT", "FIS", "ART", "OPA", "OPB", "OPC", "REL"}) Asignatura(a);
    const char* grupos[] = {"1A", "1B", "1C", "2A", "2B", "2C"};
    for (const char* g : grupos) Grupo(g);
    for (int p = 1; p <= 12; ++p) Profesor("P" + std::to_string(p));
    for (const char* a : {"A1", "A2", "A3", "A4", "A5", "A6", "LAB1", "LAB2", "GIM"}) Aula(a);
    for (int g = 0; g < 6; ++g) {
      const std::string grupo = grupos[g], aula = "A" + std::to_string(g + 1);
      auto prof = [&](int base) { return "P" + std::to_string(1 + (base + g) % 10); };
      Linea("MAT", grupo, prof(0), aula, "1111");
      Linea("LEN", grupo, prof(1), aula, "22");
      Linea("ING", grupo, prof(2), aula, "111");
      Linea("HIS", grupo, prof(3), aula, "21");
      Linea("CIE", grupo, prof(4), "LAB*", "111");
      Linea("EF", grupo, prof(5), "GIM", "2");
      const int tut = Linea("TUT", grupo, prof(6), aula, "11");
      LineasAsig[tut].TIPO = 'G';
      Linea("FIS", grupo, prof(7), "LAB*", "111");
      Linea("ART", grupo, prof(8), aula, "11");
    }
    Linea("OPA", "1A", "P11", "A1", "11", 1);
    Linea("OPB", "1B", "P11", "A2", "11", 1);
    Linea("OPC", "1C", "P12", "A3", "11", 1);
    Linea("OPA", "2A", "P11", "A4", "2", 2);
    Linea("OPB", "2B", "P12", "A5", "2", 2);
    Linea("REL", "2C", "P12", "A6", "2", 2);
  }

  Horario Generar(bool caches, uint32_t semilla, int potencia) {
    PermitirCachesBusqueda(caches);
    SembrarAzarCon(semilla);
    Potencia = static_cast<uint8_t>(potencia);
    ContadoresBusqueda = {};
    SolucionModificada = 0;  // a new timetable without the question of saving the last one
    GenerarSinDialogo("PonerTodas", 2);
    EXPECT_EQ(ComprobarOcupacion(), "");
    Horario h;
    for (int32_t i = 0; i <= UltimaSesion; ++i) {
      h.posiciones.push_back(Sesiones[i].Posicion);
      h.aulas.push_back(Sesiones[i].AulaElegida);
      h.profesores.push_back(Sesiones[i].ProfElegido);
    }
    h.evaluaciones = ContadoresBusqueda.Evaluaciones;
    h.desplazamientos = ContadoresBusqueda.Desplazamientos;
    return h;
  }
};

}  // namespace

TEST_F(CachesBusqueda, ElMismoHorarioConYSinLoQueGuardaLaEjecucion) {
  Escuela();
  int conDesplazamientos = 0;
  for (uint32_t semilla : {1u, 2u, 3u})
    for (int potencia : {2, 3, 6}) {
      const Horario sin = Generar(false, semilla, potencia);
      const Horario con = Generar(true, semilla, potencia);
      EXPECT_TRUE(con == sin) << "semilla " << semilla << " potencia " << potencia;
      EXPECT_GT(sin.evaluaciones, 0);
      if (sin.desplazamientos > 0) ++conDesplazamientos;
    }
  EXPECT_GT(conDesplazamientos, 3);  // the school makes the search move rings
}
