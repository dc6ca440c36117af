#pragma once
// The main window's status line and busy cursor as the core library sees them: long model
// work shows "Trabajando" in the first status panel, the hourglass and the progress meter
// meanwhile. The main window installs the real ones; headless, the last values are only
// remembered.
#include <functional>
#include <string>

void InstalarEstado(std::function<void(const std::string&)> texto, std::function<void(bool)> cursorEspera);
// Text of the first status panel (Windows-1252), shown at once.
void PonerTextoEstado(const std::string& texto);
// true: hourglass cursor; false: the default cursor.
void PonerCursorEspera(bool espera);
// The hourglass for the life of the object, also when the work in between throws.
struct EsperaCursor {
  EsperaCursor() { PonerCursorEspera(true); }
  ~EsperaCursor() { PonerCursorEspera(false); }
  EsperaCursor(const EsperaCursor&) = delete;
  EsperaCursor& operator=(const EsperaCursor&) = delete;
};
// The progress meter beside the status panel, in percent (0 empties it).
void InstalarProgreso(std::function<void(int)> mostrar);
void PonerProgreso(int porcentaje);
// What the status panel shows now, whether the hourglass is on and the meter's percent (for tests).
const std::string& TextoEstado();
bool CursorEnEspera();
int ProgresoActual();
