#include "platform/Rutas.h"

#include <filesystem>

#include "platform/Cp1252.h"

namespace fs = std::filesystem;

namespace {
std::string& VTemp() {
  static std::string carpeta = "VTEMP";
  return carpeta;
}
}  // namespace

void FijarCarpetaVTemp(const std::string& carpeta) { VTemp() = carpeta; }
const std::string& CarpetaVTemp() { return VTemp(); }

std::string RutaLocal(const std::string& ruta) {
  std::string r = ruta;
  for (char& c : r)
    if (c == '\\') c = '/';
  const std::string vtemp = "/VTEMP";
  if (r.size() >= vtemp.size() && IgualesSinMayusculas(r.substr(0, vtemp.size()), vtemp) &&
      (r.size() == vtemp.size() || r[vtemp.size()] == '/'))
    r = CarpetaVTemp() + r.substr(vtemp.size());
  return r;
}

namespace {
// The name of the entry of carpeta (empty: the current folder) equal to nombre without regard
// to case; empty when there is none.
std::string EntradaSinCaso(const fs::path& carpeta, const std::string& nombre) {
  std::error_code ec;
  for (fs::directory_iterator it(carpeta.empty() ? fs::path(".") : carpeta, ec), fin; !ec && it != fin;
       it.increment(ec)) {
    std::string n = it->path().filename().string();
    if (IgualesSinMayusculas(n, nombre)) return n;
  }
  return "";
}
}  // namespace

std::string BuscarSinMayusculas(const std::string& ruta) {
  fs::path p(ruta);
  std::error_code ec;
  if (fs::exists(p, ec)) return ruta;
  fs::path hecho = p.root_path();
  bool buscando = true;
  for (const fs::path& parte : p.relative_path()) {
    fs::path siguiente = hecho / parte;
    if (buscando && !fs::exists(siguiente, ec)) {
      std::string hallado = EntradaSinCaso(hecho, parte.string());
      if (!hallado.empty()) siguiente = hecho / hallado;
      buscando = !hallado.empty();
    }
    hecho = siguiente;
  }
  return hecho.string();
}

std::string RutaSinCaso(const std::string& carpeta, const std::string& nombre) {
  std::string base = carpeta;
  if (!base.empty() && base.back() != '/') base += '/';
  std::error_code ec;
  if (fs::exists(base + nombre, ec)) return base + nombre;
  std::string hallado = EntradaSinCaso(carpeta, nombre);
  return base + (hallado.empty() ? nombre : hallado);
}
