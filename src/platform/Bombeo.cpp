/*
 * Keeps one installed pump callback; Bombear runs it, or does nothing when unset.
 */
#include "platform/Bombeo.h"

namespace {
std::function<void()> bombeoInstalado;
}

void InstalarBombeo(std::function<void()> bombeo) { bombeoInstalado = std::move(bombeo); }

void Bombear() {
  if (bombeoInstalado) bombeoInstalado();
}
