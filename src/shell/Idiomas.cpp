#include "shell/Idiomas.h"

#include <filesystem>

#include "model/Globales.h"
#include "platform/Rutas.h"

std::vector<std::string> IdiomasDisponibles(const std::string& carpeta) {
  std::vector<std::string> idiomas;
  std::error_code ec;
  for (const auto& entrada : std::filesystem::directory_iterator(carpeta.empty() ? "." : carpeta, ec)) {
    std::error_code ec2;
    if (!entrada.is_regular_file(ec2)) continue;
    std::string nombre = entrada.path().filename().string();
    if (nombre.size() < 4 || !IgualesSinMayusculas(nombre.substr(nombre.size() - 4), ".IDI")) continue;
    idiomas.push_back(Minusculas(nombre.substr(0, nombre.size() - 4)));
  }
  return idiomas;
}

