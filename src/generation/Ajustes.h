#pragma once
// Settings of a generation run and the values of the attempt in hand. The conditions of
// the run dialog set them before every ring; the search, the evaluation of positions,
// the graded rules and the valuation only read them.
#include <cstdint>

// One run's settings, in one place: the run dialog, the wizard and the conditions tree write
// them; the search, the evaluation, the graded rules and the valuation read them. Levels are
// bytes compared as signed numbers; level 0 switches a rule off.
struct TAjustesEjecucion {
  uint8_t Potencia = 2;  // search power 1 to 6
  int8_t NivelPonderacionIni = 0, NivelPonderacionFin = 0;
  int8_t NivelAlternanciaIni = 0, NivelAlternanciaFin = 0;
  int8_t NivelContiguidadIni = 0, NivelContiguidadFin = 0;
  int8_t NivelPreferenciasIni = 0, NivelPreferenciasFin = 0;
  uint8_t RespetarProhibiciones = 1;
  uint8_t MostrarCambios = 0;
  char PosicionPonderadas = '?';       // '?' anywhere, 'P' start, 'F' end, 'A' alternate
  uint8_t CambioEdificioEnCortes = 1;  // a teacher changes building only at a break
  uint8_t MinimoSesionesProfesor = 0;  // first teacher level
  int32_t TiempoMaxSesion = 0;         // minutes per ring, 0 no limit
  int32_t TiempoParada = 10;           // seconds before an automatic restart
  int32_t GeneracionAvanzada = 0;
};
extern TAjustesEjecucion AjustesEjecucion;

// Each setting under its own name, as the code of the run reads it: a field of AjustesEjecucion.
inline uint8_t& Potencia = AjustesEjecucion.Potencia;
inline int8_t& NivelPonderacionIni = AjustesEjecucion.NivelPonderacionIni;
inline int8_t& NivelPonderacionFin = AjustesEjecucion.NivelPonderacionFin;
inline int8_t& NivelAlternanciaIni = AjustesEjecucion.NivelAlternanciaIni;
inline int8_t& NivelAlternanciaFin = AjustesEjecucion.NivelAlternanciaFin;
inline int8_t& NivelContiguidadIni = AjustesEjecucion.NivelContiguidadIni;
inline int8_t& NivelContiguidadFin = AjustesEjecucion.NivelContiguidadFin;
inline int8_t& NivelPreferenciasIni = AjustesEjecucion.NivelPreferenciasIni;
inline int8_t& NivelPreferenciasFin = AjustesEjecucion.NivelPreferenciasFin;
inline uint8_t& RespetarProhibiciones = AjustesEjecucion.RespetarProhibiciones;
inline uint8_t& MostrarCambios = AjustesEjecucion.MostrarCambios;
inline char& PosicionPonderadas = AjustesEjecucion.PosicionPonderadas;
inline uint8_t& CambioEdificioEnCortes = AjustesEjecucion.CambioEdificioEnCortes;
inline uint8_t& MinimoSesionesProfesor = AjustesEjecucion.MinimoSesionesProfesor;
inline int32_t& TiempoMaxSesion = AjustesEjecucion.TiempoMaxSesion;
inline int32_t& TiempoParada = AjustesEjecucion.TiempoParada;
inline int32_t& GeneracionAvanzada = AjustesEjecucion.GeneracionAvanzada;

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
