#include "platform/Rutas.h"

#include <filesystem>

#include "platform/Cp1252.h"

std::string RutaSinCaso(const std::string& carpeta, const std::string& nombre) {
  namespace fs = std::filesystem;
  std::string base = carpeta;
  if (!base.empty() && base.back() != '/') base += '/';
  std::error_code ec;
  if (fs::exists(base + nombre, ec)) return base + nombre;
  std::string buscado = MayusculasCp1252(nombre);
  for (fs::directory_iterator it(carpeta.empty() ? "." : carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
    std::string n = it->path().filename().string();
    if (MayusculasCp1252(n) == buscado) return base + n;
  }
  return base + nombre;
}
