#include "generation/Ajustes.h"

uint8_t Potencia = 2;
int8_t NivelPonderacionIni = 0, NivelPonderacionFin = 0;
int8_t NivelAlternanciaIni = 0, NivelAlternanciaFin = 0;
int8_t NivelContiguidadIni = 0, NivelContiguidadFin = 0;
int8_t NivelPreferenciasIni = 0, NivelPreferenciasFin = 0;
uint8_t RespetarProhibiciones = 1;
uint8_t MostrarCambios = 0;
char PosicionPonderadas = '?';
uint8_t CambioEdificioEnCortes = 1;
uint8_t MinimoSesionesProfesor = 0;
int32_t TiempoMaxSesion = 0;
int32_t TiempoParada = 10;
int32_t GeneracionAvanzada = 0;

uint8_t PotenciaActual = 0;
int8_t NivelProfesorActual = 0;
int32_t RecorridoEnCurso = 0;

int32_t CargaProfesor[MAX_PROF_CACHE];
int32_t DiasSinMinimoProf[MAX_PROF_CACHE];

void ReiniciarCachesProfesor() {
  for (int i = 0; i < MAX_PROF_CACHE; ++i) {
    CargaProfesor[i] = -1;
    DiasSinMinimoProf[i] = -1;
  }
}

namespace {
struct Inicio {
  Inicio() { ReiniciarCachesProfesor(); }
} inicio;
}  // namespace

void AjustesPorDefecto() {
  Potencia = 2;
  NivelPonderacionIni = NivelPonderacionFin = 0;
  NivelAlternanciaIni = NivelAlternanciaFin = 0;
  NivelContiguidadIni = NivelContiguidadFin = 0;
  NivelPreferenciasIni = NivelPreferenciasFin = 0;
  RespetarProhibiciones = 1;
  MostrarCambios = 0;
  PosicionPonderadas = '?';
  CambioEdificioEnCortes = 1;
  MinimoSesionesProfesor = 0;
  TiempoMaxSesion = 0;
  TiempoParada = 10;
  GeneracionAvanzada = 0;
  PotenciaActual = 0;
  NivelProfesorActual = 0;
  RecorridoEnCurso = 0;
  ReiniciarCachesProfesor();
}
