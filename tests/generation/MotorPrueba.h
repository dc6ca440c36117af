#pragma once
// The model and the engine's settings as a fresh run finds them, for the fixtures of the
// generation tests; the random sequence starts from a fixed seed so that runs repeat.
#include <cstdint>

#include "generation/Ajustes.h"
#include "generation/Azar.h"
#include "generation/Incidencias.h"
#include "model/ModeloPrueba.h"
#include "shell/Configuracion.h"

inline void ReiniciarMotorPrueba(uint32_t semilla) {
  ReiniciarModeloPrueba();
  AjustesPorDefecto();
  PesoHuecos = PesoProhib = PesoPrefer = PesoPonder = PesoAlter = 0;
  VaciarIncidencias();
  InstalarFuenteAzar(nullptr);
  SembrarAzarCon(semilla);
}
