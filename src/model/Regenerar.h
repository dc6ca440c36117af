#pragma once
// Regeneration after data changes: the session set is rebuilt from the current data and the
// placements of the old solution are carried over to the new sessions (exact matches first,
// then any match), with their teacher and room choices, marks and fixes where they still fit.
// Double bookings that result are removed by unplacing, and the user is told when fewer
// sessions are placed than before.
#include <cstdint>

#include "model/Registros.h"

// 1 rebuilt; 0 no memory for the copy, or the preparation failed (the old sessions are then
// put back as they were).
int Regenerar();

// The copy of the sessions as they were on entry (only during Regenerar).
extern TSesion* CopiaSesiones;
extern int32_t UltimaSesionCopia;

constexpr int MAX_ANILLO_REGENERAR = 110;

// The current ring matching the saved ring that starts at `guardada` (n members): its
// sessions in `actuales` and, for each, the saved member (0 .. n-1) it comes from in
// `guardadas`. modo 1 asks every member to match exactly, modo 2 only in part. The smallest
// comparison mask among the members, 0 when no ring matches.
int BuscaAnilloEquivalente(int32_t guardada, int32_t* actuales, int32_t* guardadas, int32_t& n, int modo);
int BuscaAnilloPorOrden(int32_t guardada, int32_t* actuales, int32_t* guardadas, int32_t& n, int modo);
// Current session c against saved session s: 0 no match; otherwise 1 same subject + 2 same
// group + 4 same teacher + 8 same room (15 for two empty connection cells).
int CompararSesion(int32_t c, int32_t s);
int CompararSesionSimple(int32_t c, int32_t s);
