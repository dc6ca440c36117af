#pragma once
// The session lists of the solution windows, built from the model: one row per session
// (its first unit) that meets the list's rule, in session order.
//
//   "sincolocar"  not placed            "colocadas"  placed
//   "fijas"       placed and fixed      "marcadas"   placed and marked
//   "libres"      reassigned by hand to a teacher, group or room, placed or not
//   "noprohib"    placed where its group, teacher, room or line is prohibited
//   "nopref"      placed where one of them would rather not have it ('p'), no prohibition
//   "noalter"     placed against the alternation of days of its subject and group
//
// A row: POSICION (the session's index), NUM (1 upwards), ASIG, PROF and PROFR, GRUP and
// GRUPR, AULA and AULAR (planned or chosen, and reassigned), SESION (length in hours),
// TIPO, CON, CONFLEX, NIVELCON and DIAHORA ("......." when unplaced).
#include <cstdint>
#include <string>

class Tabla;

// Whether first unit s belongs in the list of that kind word (false for another word).
bool SesionEnInforme(const std::string& palabra, int32_t s);
// Appends the row of session s, numbered n + 1.
void AnadirFilaInforme(Tabla& tabla, int32_t s, int32_t n);
// After the sessions were made anew: when the list would hold the same sessions, each row is
// pointed at the session that says what the row says (its index may have changed), and the
// rows, their order and the current row stay; false, the table untouched, when it would not.
bool SeguirSesionesDeFilas(Tabla& tabla, const std::string& palabra);
// Empties the table and lists in it the sessions of that kind; the rows listed.
int32_t RellenarInformeSesiones(Tabla& tabla, const std::string& palabra);

// Day and hour as the lists write them: "MARTES (3.5)".
std::string TextoDiaHora(int32_t posicion);
