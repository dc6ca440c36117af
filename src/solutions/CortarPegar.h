#pragma once
// Moving single sessions and free texts by hand: "Copiar" remembers what a timetable cell
// holds, "Cortar (Quitar)" remembers it and takes it out, "Pegar (Poner)" puts what was
// remembered into another cell. Putting a session where others stand is first explained
// (what must leave the timetable, which preferences break); the user accepts, declines or
// stops. A stopped move is made as an accepted one; an impossible or declined move leaves the
// timetable as it was. The
// sessions a move displaces stay unplaced, and the caller may hand them to the generator in
// the mode "PonerDesplazadas". Drag and drop, permuting and swapping use the same protocol.
//
// A cell is named as everywhere in the solution windows: the entity array (Profesores,
// Grupos or Aulas), the entity, the day and the half-hour row of the day.
#include <cstdint>
#include <functional>

#include "generation/ExplicacionMovimiento.h"
#include "model/Registros.h"

// What the explanation dialog answered.
constexpr int32_t EXPLICACION_PONER = 0;          // carry the move out
constexpr int32_t EXPLICACION_NO_PONER = 2;       // declined (also: impossible)
constexpr int32_t EXPLICACION_ALTO = 3;           // carry the move out, and nothing after it
constexpr int32_t EXPLICACION_GENERAR = 6;        // carry it out and place the displaced by the generator

// The explanation dialog "Cambios" of a hand move, installed by the windows: shows the lines
// and answers one of the four results above. Without one, a possible move is carried out and
// an impossible one is not.
using MostradorExplicacion = std::function<int32_t(const TExplicacion& explicacion)>;
void InstalarMostradorExplicacion(MostradorExplicacion mostrador);
int32_t MostrarExplicacion(const TExplicacion& explicacion);

// What the last "Cortar (Quitar)" of a cell holding only a free text took out (slot -1 when
// none): a following "Pegar" puts it back where the user points. Copiar and Cortar of a
// session forget it.
extern TTextoLibre TextoCortado;

// "Copiar": SesionCopiada and TextoCopiado take the cell's session and free text (-1 none).
void CopiarCelda(const TEntidad* entidades, int32_t entidad, int32_t dia, int32_t fila);
// "Cortar (Quitar)": as Copiar, then the cell is emptied.
void CortarCelda(const TEntidad* entidades, int32_t entidad, int32_t dia, int32_t fila);
// Empties a cell: its session's ring leaves the timetable (keeping its fixed or marked state,
// forgetting the room the generator chose), or else its free text is deleted.
void QuitarCelda(const TEntidad* entidades, int32_t entidad, int32_t dia, int32_t fila);
// "Pegar (Poner)" at a cell: the remembered session (moved back to where its ring starts when
// the cell is one of its later hours), or else the remembered free text, becoming a text of
// the cell's entity; a session put there is described again where it now stands.
// PonerSesion's result.
int32_t PegarEnCelda(const TEntidad* entidades, int32_t entidad, int32_t dia, int32_t fila);

// Places SesionAlmacenada (its ring starting at the cell's slot), or else TextoAlmacenado as a
// text of the given entity, through the explanation. A placed session is replaced by an
// equivalent unplaced one (same line, or same connection), or refused with a message when
// every one is placed. Results: 1 nothing remembered; 0 done (or refused with that message);
// 2 nothing changed (impossible, declined, or the placing failed, which is said); 3 done,
// and the caller stops there ("Alto"); 6 done, and the displaced sessions are for the
// generator. `textoPuesto` receives the record
// of a placed free text (-1 none).
int32_t PonerSesion(int32_t dia, int32_t fila, const TEntidad* entidades, int32_t entidad,
                    int32_t* textoPuesto = nullptr);

// The group counters of the Pr/Gr/As lines follow the teachers chosen for open-teacher
// sessions: lowered when the last placed unit of a line with that teacher leaves, raised when
// the first one is placed; once per line whatever the units of the ring.
void DescontarAsigProf(int32_t sesion);
void ContarAsigProf(int32_t sesion);

// Where the ring of a unit starts: its position less its place within the ring; -1 unplaced.
int32_t InicioAnillo(int32_t sesion);
// Before any hand move: the current solution valued, the change list emptied, the search
// bits cleared on every session.
void PrepararMovimientoAMano();
// The sessions a hand move took out (SesionesDesplazadas, one unit named for each ring) listed
// unit by unit, before they go to the generator in the mode "PonerDesplazadas": its walk
// takes a ring by the unit it stands on, the ring's last, which the move's list may not name.
void ListarUnidadesDesplazadas();
