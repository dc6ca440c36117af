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

std::string BuscarSinMayusculas(const std::string& ruta) {
  fs::path p(ruta);
  std::error_code ec;
  if (fs::exists(p, ec)) return ruta;
  fs::path hecho = p.root_path();
  bool buscando = true;
  for (const fs::path& parte : p.relative_path()) {
    fs::path siguiente = hecho / parte;
    if (buscando && !fs::exists(siguiente, ec)) {
      bool hallado = false;
      fs::path carpeta = hecho.empty() ? fs::path(".") : hecho;
      for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
        if (IgualesSinMayusculas(it->path().filename().string(), parte.string())) {
          siguiente = hecho / it->path().filename();
          hallado = true;
          break;
        }
      }
      buscando = hallado;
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
  std::string buscado = MayusculasCp1252(nombre);
  for (fs::directory_iterator it(carpeta.empty() ? "." : carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
    std::string n = it->path().filename().string();
    if (MayusculasCp1252(n) == buscado) return base + n;
  }
  return base + nombre;
}
