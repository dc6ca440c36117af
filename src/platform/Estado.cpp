/*
 * Keeps the last status text, cursor state and progress percent in file-local variables and passes
 * each change to the display callback installed for it, if any. The readers return the remembered
 * values whether or not a display is installed.
 */
#include "platform/Estado.h"

#include <utility>

namespace {
std::function<void(const std::string&)> MostrarTexto;
std::function<void(bool)> MostrarCursor;
std::function<void(int)> MostrarProgreso;
std::string Texto;
bool Espera = false;
int Progreso = 0;
}  // namespace

void InstalarEstado(std::function<void(const std::string&)> texto, std::function<void(bool)> cursorEspera) {
  MostrarTexto = std::move(texto);
  MostrarCursor = std::move(cursorEspera);
}

void PonerTextoEstado(const std::string& texto) {
  Texto = texto;
  if (MostrarTexto) MostrarTexto(texto);
}

void PonerCursorEspera(bool espera) {
  Espera = espera;
  if (MostrarCursor) MostrarCursor(espera);
}

void InstalarProgreso(std::function<void(int)> mostrar) { MostrarProgreso = std::move(mostrar); }

// The percent is stored and passed on as given; no range is enforced here.
void PonerProgreso(int porcentaje) {
  Progreso = porcentaje;
  if (MostrarProgreso) MostrarProgreso(porcentaje);
}

const std::string& TextoEstado() { return Texto; }
bool CursorEnEspera() { return Espera; }
int ProgresoActual() { return Progreso; }
