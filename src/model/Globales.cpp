/*
 * Holds program-wide settings and dialog titles with their Spanish defaults, and small text
 * helpers for paths, trimming and lowercasing in code page 1252. TraducirTitulos replaces the
 * titles with their translations, so dialogs shown before it runs use the defaults.
 */
#include "model/Globales.h"

#include <utility>

#include "model/Traduccion.h"
#include "platform/Cp1252.h"
#include "platform/Dialogos.h"

std::string DirPrograma = ".";
std::string UnidadPrograma;
std::string TituloAtencion = "Atenci\xF3n";
std::string TituloAdvertencia = "Advertencia";
std::string TituloInformacion = "Informaci\xF3n";

uint8_t ModificacionDatos = 0;
uint8_t ClavesPendientes = 1;
int32_t ReorganizacionHecha = 0;
uint8_t ReorganizacionAutomatica = 1;
char VersionArchivo = 'Q';

std::string ConstruirRuta(const std::string& carpeta, const std::string& nombre, const std::string& extension) {
  std::string ruta = carpeta;
  // A separator is added only when the folder is non-empty and lacks one, a dot only when the
  // extension lacks it: ("datos", "x", "dbf") gives "datos/x.dbf".
  if (!ruta.empty() && ruta.back() != '/' && ruta.back() != '\\') ruta += '/';
  ruta += nombre;
  if (!extension.empty()) ruta += (extension[0] == '.' ? "" : ".") + extension;
  return ruta;
}

std::string Recortar(const std::string& texto, size_t largo) { return texto.substr(0, largo); }

std::string SinBlancos(const std::string& texto) {
  // Only spaces are trimmed, not tabs; an all-space or empty text gives an empty string.
  size_t a = texto.find_first_not_of(' ');
  if (a == std::string::npos) return std::string();
  return texto.substr(a, texto.find_last_not_of(' ') - a + 1);
}

std::string Minusculas(const std::string& texto) {
  std::string r = texto;
  for (char& c : r) c = static_cast<char>(MinusculaCp1252(static_cast<unsigned char>(c)));
  return r;
}

void AvisoMemoria(const std::string& etapa) {
  MensajeDlg(Traduce("SMemoriaInsuf", "MEMORIA INSUFICIENTE ") + etapa, TituloAtencion, IconoDialogo::Atencion);
}

void TraducirTitulos() {
  // Each translated title is cut to 49 characters.
  TituloAtencion = Traduce("SAtencion", "Atenci\xF3n").substr(0, 49);
  TituloAdvertencia = Traduce("SAdvertencia", "Advertencia").substr(0, 49);
  TituloInformacion = Traduce("SInformacion", "Informaci\xF3n").substr(0, 49);
}

void AvisoNoDisponible() {
  MensajeDlg(Traduce("SNoDisponible", "Esta orden todav\xED" "a no est\xE1 disponible en esta versi\xF3n del programa."),
             TituloInformacion, IconoDialogo::Informacion);
}

