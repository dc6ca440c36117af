#pragma once
// The warnings section of the data-set checks, for a new full run: data that is consistent
// but cannot be timetabled well (entities and lines with too few usable cells or days,
// sessions longer than any free stretch, two lines of one connection in one room with
// different teachers, hours with too few subjects for a group, class hours above the
// permitted hours, hours with fewer groups permitted than teachers bound to teach). It also
// fills the load ratios of groups, teachers and rooms. Every warning that names a row raises
// HayErrores, so the generation does not start.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// 1 when the section ran to its end (the checks then decide by HayErrores); 0 when the
// key resolution failed or memory ran out: the data-set checks end with 0.
int ComprobarAvisos();
// For tests: the n-th of the three hour-count arrays of the next pass cannot be obtained.
void SimularFalloAvisos(int n);

// The hour counts of the lines of one group (clase 1), teacher (2) or room (3), as
// ContarDisponibilidad gives them for that entity's abbreviation ("*" for the other two
// patterns). ContarDisponibilidad walks every line for every entity; here each entity's
// lines come from an index built once, so a pass over all entities stays linear in the
// lines. An abbreviation holding '*' is a pattern and goes the long way.
class CuentaPorEntidad {
 public:
  CuentaPorEntidad();
  void Contar(const char* grupo, const char* prof, const char* aula, int clase, int32_t* contadores);

 private:
  std::vector<uint8_t> visitadas_;
  std::unordered_map<std::string, std::vector<int32_t>> porGrupo_, porProfesor_, porAula_;
  std::unordered_map<int, std::vector<int32_t>> porConexion_;
};
