#pragma once
// Settings of a generation run and the values of the attempt in hand. The conditions of
// the run dialog set them before every ring; the search, the evaluation of positions,
// the graded rules and the valuation only read them.
#include <cstdint>

// Levels are bytes compared as signed numbers; level 0 switches a rule off.
extern uint8_t Potencia;                 // search power 1 to 6
extern int8_t NivelPonderacionIni, NivelPonderacionFin;
extern int8_t NivelAlternanciaIni, NivelAlternanciaFin;
extern int8_t NivelContiguidadIni, NivelContiguidadFin;
extern int8_t NivelPreferenciasIni, NivelPreferenciasFin;
extern uint8_t RespetarProhibiciones;
extern uint8_t MostrarCambios;
extern char PosicionPonderadas;          // '?' anywhere, 'P' start, 'F' end, 'A' alternate
extern uint8_t CambioEdificioEnCortes;   // a teacher changes building only at a break
extern uint8_t MinimoSesionesProfesor;   // first teacher level
extern int32_t TiempoMaxSesion;          // minutes per ring, 0 no limit
extern int32_t TiempoParada;             // seconds before an automatic restart
extern int32_t GeneracionAvanzada;

// The attempt in hand.
extern uint8_t PotenciaActual;
extern int8_t NivelProfesorActual;
// 1 while a driver that places unplaced rings runs, 0 while a move driver runs.
extern int32_t RecorridoEnCurso;

// Per teacher, worked out on first use in a run and reset to -1 when a run starts:
// class half hours, and days whose grid leaves fewer usable half hours than the minimum.
constexpr int MAX_PROF_CACHE = 1000;
extern int32_t CargaProfesor[MAX_PROF_CACHE];
extern int32_t DiasSinMinimoProf[MAX_PROF_CACHE];
void ReiniciarCachesProfesor();

// Back to the values the program starts with.
void AjustesPorDefecto();
