#pragma once
// Placing and removing rings of session units in the occupancy of groups, teachers and rooms.
//
// A ring is the set of units linked by TSesion::Siguiente (the units of one session, or one
// column block of a connection); it is placed and removed as a whole. Its position is that of
// its initial member; every member with a real line stands at ring position + (Desfase +
// OrdenUnidad) x unit length and spans Unidad slots. A room takes several rings at one slot in
// layers 0, 1, ... as its grid allows; occupied layers stay packed from layer 0.
//
// Placing is all or nothing: a ring whose member collides with another unit, or whose member
// would stand outside its start day, is not placed at all (every member's Posicion -1).
#include <string>

#include "model/Registros.h"

// Places the ring of unit s at position posicion; read the members' Posicion afterwards
// (-1 after a failure).
void ColocarSesiones(int s, int posicion);
// Places one member u (record of unit indice) for ring position inicio: 1 done; 0 refused (bad
// index: nothing changed) or failed (the whole ring has been removed).
int ColocarSesion(TSesion* u, int indice, int inicio, bool primero);
// Removes the ring of unit s: the position of the first member met that was placed, or -1.
int DescolocarSesiones(int s);
// Removes one member: returns posicion, or the member's former position when posicion is -1.
int DescolocarSesion(TSesion* u, int indice, int posicion);
// Applies record a of Alternativas: every ring moved is taken out, then put at its new place.
void AplicarAlternativa(int a);

int MismoAnillo(int a, int b);
int SesionInicialAnillo(int s);
int SesionRealAnillo(int s);
// Whether the members of ring a standing at p and those of ring b standing at q carry the same
// lines (the Celda variants: only members that involve entity e of arr, also comparing the
// effective group, teacher and, but for SinAula, room).
int MismasLineas(int a, int b, int p, int q);
int MismasSesionesCelda(int a, int b, int p, int q, const TEntidad* arr, int e);
int MismasSesionesCeldaSinAula(int a, int b, int p, int q, const TEntidad* arr, int e);

// Consistency of the whole timetable: the occupancy expected from the units' positions against
// the grids (both ways), and the room layers packed from layer 0. Empty when everything agrees,
// else a description of the first difference found.
std::string ComprobarOcupacion();
