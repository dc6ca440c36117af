#pragma once
// Candidate positions of a ring, in the order the search tries them: days spread from
// the teacher's least loaded day, obligatory marks first, free half hours from a random
// point of the day, beginning and end marks from their own ends, avoided and prohibited
// half hours last; absolute prohibitions never.
#include <cstdint>

// Fills `lista` (NumDias x HorasDia x 2 entries) with the positions for the ring of
// `sesion`, followed by -1 entries; returns how many positions it holds.
int32_t PosicionesCandidatas(int32_t sesion, int32_t* lista);
// The day from which the scan starts: the teacher's least loaded day from a random start.
int32_t DiaInicial(int32_t sesion);
// Offers half hour h of `dia` when the grid holds `marca` there; the cell is then spent.
void AnadirCandidata(int32_t sesion, int32_t dia, int32_t h, char* cuadro, char marca, int32_t* lista, int32_t& cuenta);
// 1 when the member fits in its day from half hour h.
int CabeEnDia(int32_t miembro, int32_t h);
