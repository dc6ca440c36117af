#pragma once
// Key resolution: the texts typed into every assignment line (subject, group, teacher, rooms,
// session lengths, connection numbers) turned into record numbers and session codes, the
// per-line working records (LineasAux), the member lists of every connection and, through
// Distribucion.h, every connection's distribution matrix.
#include <cstdint>

#include "model/Globales.h"  // ClavesPendientes: while 0, AsignaClav does nothing
#include "model/Modelo.h"

// Lines of each connection number 0 to 999 (at most 99: a 100th stops the preparation).
constexpr int MAX_LINEAS_CONEXION = 100;
extern uint8_t LineasConexion[MAX_CONEXIONES];

// Resolves every line. 1 on success, and at once when ClavesPendientes is 0; 0 when memory
// ran out (reported) or a connection has 100 lines (message shown, working records cleared).
int AsignaClav();
// Frees LineasAux; the next AsignaClav allocates it again.
void LiberarLineasAux();

// Codes a line's connected sessions can reach: a SESICON field of 28 characters, each one an
// element. (Its sessions are at most 14, but parentheses and dots are elements too.)
constexpr int MAX_CODIGOS_CONEX = sizeof(TLineaAux::CodigosConex) - 1;

// The session codes of a sessions text (SESI, SESICON) of at most `largo` bytes into codigos
// (capacidad + 1 bytes, zero-terminated); elements past capacidad are left out (the line checks
// refuse a SESI of more than 14). Returns the number kept.
int CodigosSesiones(const char* texto, size_t largo, char* codigos, int capacidad);
