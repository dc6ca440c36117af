#pragma once
// Evaluation of a position for a ring: it fits as things stand, it fits once the listed
// rings make way, or it cannot stand there. Also the collision rule with the choice of
// rooms for open-room sessions, and the one-line summary of a session.
#include <cstdint>

constexpr int32_t MAX_DESPLAZADAS = 20;
constexpr int32_t EVALUACION_IMPOSIBLE = 11;

// Failure codes of the collision rule (not bit masks).
constexpr int32_t COLISION_EQUIVALENTE = 31;
constexpr int32_t COLISION_FUERA_DE_TRAMO = 32;
constexpr int32_t COLISION_BLOQUEADA = 33;
constexpr int32_t COLISION_MAXIMO_DIARIO = 34;
constexpr int32_t COLISION_SIN_AULA = 35;
constexpr int32_t COLISION_SIN_PROFESOR = 36;

// 0 fits; 1 to 9 fits once the rings of `lista` (MAX_DESPLAZADAS entries, -1 free) make
// way; EVALUACION_IMPOSIBLE refused. P, A, C, R: ponderation, alternation, contiguity and
// preference levels; the teacher level is NivelProfesorActual.
int32_t EvaluarPosicion(int32_t sesion, int32_t posicion, int8_t P, int8_t A, int8_t C, int8_t R, int32_t* lista);
// The same where only 0 matters (the last level of the search, which moves no ring): a
// position that a ring would have to leave may be refused at once, without the rest of the
// rules, when the whole evaluation would have changed nothing else (no room chosen, no
// incident, no chosen room cleared). The list then need not name every ring in the way.
int32_t EvaluarPosicionSinDesplazar(int32_t sesion, int32_t posicion, int8_t P, int8_t A, int8_t C, int8_t R,
                                    int32_t* lista);
// A series of such evaluations of one ring, one position after another, with nothing else
// happening in between (the last level's walk of its candidates). After an evaluation that
// refused at the first ring in the way, the next ones of the series know that the work before
// that test would only be done again alike, and go to the test at once.
struct TSerieSinDesplazar {
  int32_t anillo = -1;
  bool preparada = false;
  // The members the test looks at, read once: offset from the ring's start, length, and the
  // occupancy of their group and teacher (null when none); n -1 when the ring has too many.
  struct Miembro {
    int32_t desde, largo;
    const int32_t* grupo;
    const int32_t* profesor;
  };
  static constexpr int kMiembros = 16;
  Miembro miembros[kMiembros];
  int32_t n = -1;
};
int32_t EvaluarPosicionSinDesplazar(int32_t sesion, int32_t posicion, int8_t P, int8_t A, int8_t C, int8_t R,
                                    int32_t* lista, TSerieSinDesplazar& serie);
// The same, telling which rule refused (0 when none did): a COLISION_ code or a MOTIVO_ code.
constexpr int32_t MOTIVO_FUERA_DE_SEMANA = 1;     // no position, or one outside the week
constexpr int32_t MOTIVO_ALTERNANCIA = 2;
constexpr int32_t MOTIVO_DEMASIADAS = 3;          // ten rings or more would have to make way
constexpr int32_t MOTIVO_PONDERACION = 4;
constexpr int32_t MOTIVO_CONTIGUIDAD = 5;
constexpr int32_t MOTIVO_PREFERENCIAS = 6;
constexpr int32_t MOTIVO_LIMITES_PROFESOR = 7;
int32_t EvaluarPosicionConMotivo(int32_t sesion, int32_t posicion, int8_t P, int8_t A, int8_t C, int8_t R,
                                 int32_t* lista, int32_t& motivo);

// The list's count after this member (0 to 20), or a COLISION_ code.
int32_t ComprobarColisiones(int32_t miembro, int32_t posicion, int32_t* lista, int8_t R);

// Lists the ring of `sesion` (by its head) unless already among the first ten: 1 added.
int AnadirDesplazada(int32_t* lista, int32_t sesion);

// 1 when every member of a's ring has a member of b's ring with the same line and length.
int AnillosEquivalentes(int32_t a, int32_t b);

// Room loads for an open-room member: 0 when its planned room is not open.
int ElegirAula(int32_t miembro);

// Fills `texto` (60 bytes) with the session's subject, group, teacher, room, hours, type
// and connection at fixed columns.
char* ResumenSesion(int32_t miembro, char* texto);

// Count of a displacement list: entries before the first -1.
int32_t CuentaDesplazadas(const int32_t* lista);
