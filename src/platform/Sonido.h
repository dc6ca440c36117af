#pragma once
// Sounds of the program ("eureka.wav", "nopuedo.wav"), played to their end before the call
// returns. Silent where the machine has no sound device, no player or no such file.
#include <functional>
#include <string>

void TocarSonido(const std::string& ruta);

// Test seam: every later TocarSonido calls this instead; an empty function restores the
// real player.
void InstalarReproductor(std::function<void(const std::string&)> reproductor);
