#pragma once
// Realistic school data sets for benchmarks, filled straight into the model. Each school
// is built from a timetable that it is known to admit (its witness): every lesson is
// placed first, respecting groups, teachers, rooms and their capacities, breaks, one
// session of a subject per group and day and the teachers' availability; lines keep only
// the lessons that found a place, so the data set is feasible by construction. Fixed
// seeds: the same size gives the same school on every machine.
#include <cstdint>
#include <string>
#include <vector>

struct ParametrosEscuela {
  std::string Nombre;
  int Grupos, Profesores, Aulas, Dias, Horas;
  uint32_t Semilla;
};

// S: 10 groups; M: 30 groups, 70 teachers, 25 rooms, 5 x 6 (about 900 sessions);
// L: 60 groups, 140 teachers, 50 rooms, 5 x 7 (about 2,000 sessions). Each also gets a sixth
// more general classrooms that the witness leaves free (S 11, M 29, L 57 rooms in all).
ParametrosEscuela EscuelaPequena();
ParametrosEscuela EscuelaMediana();
ParametrosEscuela EscuelaGrande();

// One placed lesson of the witness: line, start slot and length in half hours.
struct LeccionTestigo {
  int32_t Linea;
  int32_t Casilla;
  int32_t Largo;
};

struct Escuela {
  int32_t Lineas = 0;
  int32_t Conexiones = 0;
  int32_t HorasSemana = 0;  // class hours of all lines together
  std::vector<LeccionTestigo> Testigo;
};

// Clears the model (which must be allocated) and fills it with the school.
Escuela GenerarEscuela(const ParametrosEscuela& p);

// What the checks of a real preparation would leave, without the checks and their
// tables: keys resolved, work arrays and figures filled, lines ordered by difficulty and
// sessions stacked. 1 on success.
int PrepararEscuela();

// A data set at full realistic size for the checks and the data entry, filled straight into a
// cleared model: 400 subjects; 1,000 groups, teachers and rooms; 10,000 lines (teacher Pn,
// every fiftieth line an open teacher, every tenth in a connection); 400 teacher lines.
void GenerarDatosGrandes();
