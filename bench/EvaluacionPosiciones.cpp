// Cost of the evaluation of positions on a realistic school: for every ring of the stack,
// from the top down as a full run walks it, every candidate position is listed and
// evaluated; the ring is then placed at the first position that fits as things stand, so
// that later rings are judged against a timetable that fills up as in a real run.
//
//   build-bench/bench/EvaluacionPosiciones [S|M|L] [seed]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "GeneradorEscuelas.h"
#include "generation/Ajustes.h"
#include "generation/Azar.h"
#include "generation/Candidatas.h"
#include "generation/Evaluacion.h"
#include "model/Comentarios.h"
#include "model/Modelo.h"
#include "model/Ocupacion.h"

namespace {

using Reloj = std::chrono::steady_clock;

// Totals for a whole walk. Each candidate is evaluated exactly once, so candidatas equals
// evaluaciones, and caben + desplazan + imposibles adds up to both. The two times are kept apart,
// one for listing positions and one for evaluating them.
struct Resultado {
  long anillos = 0, colocados = 0, candidatas = 0, evaluaciones = 0, caben = 0, desplazan = 0, imposibles = 0;
  double segCandidatas = 0, segEvaluacion = 0;
};

// Sessions are visited from UltimaSesion down to 0. Each ring is handled once, from the session
// that SesionInicialAnillo returns. Rings whose head has no line are skipped.
Resultado Recorrer(int8_t P, int8_t A, int8_t C, int8_t R) {
  Resultado r;
  std::vector<int32_t> lista(CASILLAS_SEMANA);
  int32_t desplazadas[MAX_DESPLAZADAS];
  std::vector<char> visto(UltimaSesion + 1, 0);
  for (int32_t s = UltimaSesion; s >= 0; --s) {
    int32_t h = SesionInicialAnillo(s);
    if (visto[h] || Sesiones[h].Linea == NO_USADO) continue;
    visto[h] = 1;
    // Marks every session of the ring by following Siguiente until it returns to h, so the loop
    // skips the other members when it reaches them.
    for (int32_t q = Sesiones[h].Siguiente; q != h; q = Sesiones[q].Siguiente) visto[q] = 1;
    ++r.anillos;
    auto t0 = Reloj::now();
    // The list ends at its first negative entry, which is why the loop below stops there.
    PosicionesCandidatas(h, lista.data());
    auto t1 = Reloj::now();
    int32_t primera = -1;
    for (int32_t pos : lista) {
      if (pos < 0) break;
      ++r.candidatas;
      int32_t v = EvaluarPosicion(h, pos, P, A, C, R, desplazadas);
      ++r.evaluaciones;
      // An evaluation of 0 means the ring fits as things stand. A value below EVALUACION_IMPOSIBLE
      // means it would displace other rings, and anything from that value up means the position is
      // refused.
      if (v == 0) {
        ++r.caben;
        if (primera < 0) primera = pos;
      } else if (v < EVALUACION_IMPOSIBLE) {
        ++r.desplazan;
      } else {
        ++r.imposibles;
      }
    }
    auto t2 = Reloj::now();
    r.segCandidatas += std::chrono::duration<double>(t1 - t0).count();
    r.segEvaluacion += std::chrono::duration<double>(t2 - t1).count();
    // Only a position that fits without displacing anything is taken; a ring with none stays
    // unplaced, and later rings are judged without it.
    if (primera >= 0) {
      // The evaluation may have chosen rooms for a refused position last; choose again.
      EvaluarPosicion(h, primera, P, A, C, R, desplazadas);
      ColocarSesiones(h, primera);
      // A ring counts as placed only if ColocarSesiones actually gave its head a position.
      if (Sesiones[h].Posicion >= 0) ++r.colocados;
    }
  }
  return r;
}

}  // namespace

// The size defaults to M, and any size other than S or L also gives M; the seed defaults to 12345.
int main(int argc, char** argv) {
  std::string tam = argc > 1 ? argv[1] : "M";
  ParametrosEscuela p = tam == "S" ? EscuelaPequena() : tam == "L" ? EscuelaGrande() : EscuelaMediana();
  uint32_t semilla = argc > 2 ? static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 12345u;
  if (!ReservarModelo()) {
    std::fprintf(stderr, "no memory for the model\n");
    return 1;
  }
  auto t0 = Reloj::now();
  Escuela e = GenerarEscuela(p);
  auto t1 = Reloj::now();
  // Must run after GenerarEscuela, because it builds the keys, counts, ordering and stack that
  // Recorrer walks.
  if (!PrepararEscuela()) {
    std::fprintf(stderr, "the preparation failed\n");
    return 1;
  }
  auto t2 = Reloj::now();
  std::printf("school %s: %d groups, %d teachers, %d rooms, %d x %d; %d lines, %d connections, %d class hours, %d session units\n",
              p.Nombre.c_str(), NumGrupos, NumProfesores, NumAulas, NumDias, HorasDia, e.Lineas, e.Conexiones,
              e.HorasSemana, UltimaSesion + 1);
  std::printf("generation of the school %.1f ms, preparation (keys, figures, ordering, stacking) %.1f ms\n",
              std::chrono::duration<double, std::milli>(t1 - t0).count(),
              std::chrono::duration<double, std::milli>(t2 - t1).count());

  struct Caso {
    const char* nombre;
    int8_t P, A, C, R;
  } casos[] = {{"conditions off (P0 A0 C0 R0)", 0, 0, 0, 0}, {"conditions on  (P1 A1 C1 R1)", 1, 1, 1, 1}};
  // Each case starts from an empty timetable: no occupation, every session unplaced with no room,
  // default settings and the same seed. This lets the two cases be compared.
  for (const Caso& c : casos) {
    LimpiarOcupacion();
    for (int32_t s = 0; s <= UltimaSesion; ++s) Sesiones[s].Posicion = -1, Sesiones[s].AulaElegida = NO_USADO;
    AjustesPorDefecto();
    RecorridoEnCurso = 1;
    SembrarAzarCon(semilla);
    Resultado r = Recorrer(c.P, c.A, c.C, c.R);
    std::printf("%s: %ld rings, %ld placed; %ld candidates, %ld evaluations (%ld fit, %ld displace, %ld refused)\n",
                c.nombre, r.anillos, r.colocados, r.candidatas, r.evaluaciones, r.caben, r.desplazan, r.imposibles);
    // std::max(1L, ...) keeps the per-ring and per-evaluation averages finite when nothing was
    // counted.
    std::printf("    candidate lists %.1f ms (%.2f us per ring); evaluations %.1f ms (%.3f us each)\n",
                r.segCandidatas * 1e3, r.segCandidatas * 1e6 / std::max(1L, r.anillos), r.segEvaluacion * 1e3,
                r.segEvaluacion * 1e6 / std::max(1L, r.evaluaciones));
  }
  LiberarModelo();
  return 0;
}
