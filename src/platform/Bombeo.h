#pragma once
// Long work (generation, printing, transfers) runs in the handler that started it and
// calls Bombear() between steps; the windows connect it to the Qt event loop.
#include <functional>

void InstalarBombeo(std::function<void()> bombeo);
void Bombear();
