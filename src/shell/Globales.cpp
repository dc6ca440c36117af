#include "shell/Globales.h"

#include "model/Traduccion.h"
#include "platform/Dialogos.h"

std::string DirPrograma = ".";
std::string TituloAtencion = "Atenci\xF3n";
std::string TituloAdvertencia = "Advertencia";
std::string TituloInformacion = "Informaci\xF3n";

std::string ConstruirRuta(const std::string& carpeta, const std::string& nombre, const std::string& extension) {
  std::string ruta = carpeta;
  if (!ruta.empty() && ruta.back() != '/' && ruta.back() != '\\') ruta += '/';
  ruta += nombre;
  if (!extension.empty()) ruta += (extension[0] == '.' ? "" : ".") + extension;
  return ruta;
}

void AvisoMemoria(const std::string& etapa) {
  MensajeDlg(Traduce("SMemoriaInsuf", "MEMORIA INSUFICIENTE ") + etapa, TituloAtencion, IconoDialogo::Atencion);
}

void TraducirTitulos() {
  TituloAtencion = Traduce("SAtencion", "Atenci\xF3n").substr(0, 49);
  TituloAdvertencia = Traduce("SAdvertencia", "Advertencia").substr(0, 49);
  TituloInformacion = Traduce("SInformacion", "Informaci\xF3n").substr(0, 49);
}
