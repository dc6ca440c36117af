#include "shell/Instalacion.h"

#include "model/Globales.h"
#include "platform/Ini.h"
#include "platform/Rutas.h"

std::string RutaInstalacion() { return RutaSinCaso(DirPrograma, ARCHIVO_INSTALACION); }

std::string NombreCentroInstalacion() {
  return TIniFile(RutaInstalacion()).ReadString("Centro", "NombreCentro", "");
}

std::string ValorClaveInstalacion(const std::string& valor) {
  TIniFile ini(RutaInstalacion());
  for (const char* lugar : {"SOFTWARE", "Wow6432Node"})
    if (ini.SectionExists(lugar)) return ini.ReadString(lugar, valor, "");
  return "";
}
