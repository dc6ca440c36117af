#pragma once
// What a run does for each mode word: the preparation (a new timetable, or the existing one
// brought in line with the data) and one driver per mode that walks the session stack from
// the top and hands each ring it selects to ColocarAnillo, reading the run state after each
// ring to go on, skip, stop or report a failure. A full run ends with up to two reviews.
#include <cstdint>
#include <string>

// Generar, and the automatic restart: a fresh start prepares, a resume goes on.
void BGenerarClick();

void NuevaGeneracion();
int PrepararRegeneracion();

void EjecutarPonerTodas();
void EjecutarPonerNoColocadas();
void EjecutarPonerEditada(int32_t sesion);
void EjecutarPonerDesplazadas();
void EjecutarMoverEditada(int32_t sesion);
void EjecutarMoverNoCondic();
void EjecutarMoverMarcadas();
void RepasarGeneracion();

// The start of every run (what the generation entry does before the dialog opens): the mode
// word, the last ring treated, the teacher caches and the incidents reset.
void IniciarModo(const std::string& modo);

// A whole run without a dialog, for tests, the benchmark and batch use: the run is created,
// Generar pressed, and a ring that fails is retried by the automatic restart (without its
// pause) up to `reintentos` times before it is given up, where the run dialog would retry it
// until the user skips it (ReanudarTrasFallo). Returns when the run ended, was stopped by the
// user or the dialog would have closed.
void GenerarSinDialogo(const std::string& modo, int reintentos);
