#include "platform/Estado.h"

#include <utility>

namespace {
std::function<void(const std::string&)> MostrarTexto;
std::function<void(bool)> MostrarCursor;
std::string Texto;
bool Espera = false;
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

const std::string& TextoEstado() { return Texto; }
bool CursorEnEspera() { return Espera; }
