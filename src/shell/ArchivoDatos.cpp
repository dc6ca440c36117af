#include "shell/ArchivoDatos.h"

std::string ArchivoActual;
std::string UnidadArchivo;
std::string DirArchivo;
std::string NombreArchivo;
std::string ExtArchivo;
std::string CarpetaDatos;
const char* const CabeceraVersion = "VANTOR-VQ.00E";
std::string CabeceraLeida;
char VersionArchivo = 'Q';

namespace {
size_t UltimoSeparador(const std::string& ruta) { return ruta.find_last_of("/\\"); }
}  // namespace

void PartirArchivoActual() {
  UnidadArchivo.clear();
  size_t sep = UltimoSeparador(ArchivoActual);
  DirArchivo = sep == std::string::npos ? std::string() : ArchivoActual.substr(0, sep + 1);
  std::string nombre = sep == std::string::npos ? ArchivoActual : ArchivoActual.substr(sep + 1);
  size_t punto = nombre.find_last_of('.');
  if (punto == std::string::npos) {
    NombreArchivo = nombre;
    ExtArchivo.clear();
  } else {
    NombreArchivo = nombre.substr(0, punto);
    ExtArchivo = nombre.substr(punto);
  }
}

std::string CarpetaDeRuta(const std::string& ruta) {
  size_t sep = UltimoSeparador(ruta);
  if (sep == std::string::npos) return std::string();
  if (sep == 0) return ruta.substr(0, 1);  // the root keeps its separator
  return ruta.substr(0, sep);
}
