#pragma once
// "Intercambiar": everything standing at one day and hour goes to another and back in one
// hand move (or a whole hour row of the week, or a whole day), optionally only the sessions
// of matching teachers, groups and rooms; or the teachers of two subject-and-group pairs are
// exchanged with every session staying where it is. The sessions concerned are taken out,
// their moves explained, and on confirmation they stand at their new places (or with their
// new teachers); an impossible or declined swap leaves the timetable as it was.
#include <cstdint>

struct TDatosIntercambio {
  int32_t Dia1 = -1, Hora1 = -1;  // 0-based; -1 the whole band
  int32_t Dia2 = -1, Hora2 = -1;
  char FiltroProf[11] = "*";      // abbreviation patterns the sessions must match
  char FiltroGrupo[11] = "*";
  char FiltroAula[11] = "*";
  char Asig1[11] = "", Grupo1[11] = "", Prof1[11] = "";  // a teacher swap's two pairs
  char Asig2[11] = "", Grupo2[11] = "", Prof2[11] = "";
};
extern TDatosIntercambio DatosIntercambio;

// Results as the other hand moves: -1 nothing to do, 0 done, 2 nothing changed, 3 done and
// stopped there ("Alto"), 6 done and the displaced sessions are for the generator.
int32_t IntercambiarHoras();
int32_t IntercambiarProfesores();

// Where a downward walk over the session records goes on after record n: n - 1, passing over
// the records below n of n's connection that stand at n's position (never below 0).
int32_t PrimeraSesionSerie(int32_t n);
