#pragma once
// What the session panel and the session editor do to a session besides moving it: the hand
// reassignment of its teacher, group and room, the splitting of a session of several units
// into sessions of one, and the rooms free at its place.
//
// A session's ring is the unit and those reached from it through Siguiente: the units of its
// session and, in a connection, every unit stacked in the same block of its columns.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Registros.h"

class Tabla;

// The entity an abbreviation typed in a look-up names: its number; INDETERMINADO for a
// pattern that matches one (which counts as no reassignment); NO_USADO for an empty or unknown
// text (which clears it).
int32_t EntidadTecleada(const TEntidad* entidades, const std::string& texto);

// The three look-ups of a reassignment (typed abbreviations) and the labels that show what the
// session has (planned or chosen): a look-up that reads as its label changes nothing.
struct TTextosReasignacion {
  std::string Prof, Grupo, Aula;
};

// Applies the look-ups to session unit s (nothing for s < 0). Teacher, then group, then room:
// each step first clears s's own reassignment of that kind; when the look-up differs from
// its label the new entity goes to the units of s's session (the room also to the units of
// the ring with the same effective teacher in the same column), after asking when another unit
// of the ring already has that entity; "No" ends the reassignment there. An empty room
// look-up clears only s's own room, unless `editor` (then it clears it like the others).
// The session editor reassigns only unplaced sessions (`editor`), and leaves the type shown
// (`tipoEditor`) in TextosSesion for the searches that follow.
void AplicarReasignacion(int32_t s, const TTextosReasignacion& tecleado, const TTextosReasignacion& etiquetas,
                         bool editor = false, const std::string& tipoEditor = "");

// Splits session unit s into sessions of one unit, each a ring of its own; in a normal
// connection, every column of the connection becomes a ring of its own and the distribution
// cells follow (the editor writes only the normal connection's cells, and keeps their offsets).
// A session of a flexible connection alone is not split. No unit moves.
void DisgregarSesion(int32_t s, bool editor = false);

// The rooms in use (their numbers) free over `medias` half hours from `posicion`, a session of
// unit length `unidad` taking one place within each room's capacity there; every room when
// the position is -1 (an unplaced session has no span to look at).
std::vector<int32_t> AulasLibres(int32_t posicion, int32_t medias, int32_t unidad);
// The rooms free for session unit s from where it stands to the end of its session.
std::vector<int32_t> AulasLibresSesion(int32_t s);
// The room look-up's list (stocup.DBF): every room, "X" in OCUP for those not free, ordered
// by OCUP so that the free rooms come first.
void RellenarAulasOcupadas(Tabla& tabla, const std::vector<int32_t>& libres);

// Where the ring of s starts: the smallest position of its placed units; -1 when unplaced.
int32_t PrimeraPosicionAnillo(int32_t s);
// The units of the ring of s, s first.
std::vector<int32_t> MiembrosAnillo(int32_t s);
