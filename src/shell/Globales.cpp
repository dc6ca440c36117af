/*
 * Holds the program-wide folder, captions and flags, together with small text helpers: path
 * building, clipping, trimming, lower-casing of single-byte text, and message boxes whose captions
 * come from the open language file. The Spanish captions stay until TraducirTitulos replaces them.
 */
#include "shell/Globales.h"

#include "model/Traduccion.h"
#include "platform/Dialogos.h"

std::string DirPrograma = ".";
std::string UnidadPrograma;
std::string TituloAtencion = "Atenci\xF3n";
std::string TituloAdvertencia = "Advertencia";
std::string TituloInformacion = "Informaci\xF3n";

uint8_t ModificacionDatos = 0;
uint8_t ClavesPendientes = 1;
int32_t ReorganizacionHecha = 0;

std::string ConstruirRuta(const std::string& carpeta, const std::string& nombre, const std::string& extension) {
  std::string ruta = carpeta;
  // Either separator counts as final, and an empty folder adds none: ("d", "x", "CFG") and ("d/",
  // "x", ".CFG") both give "d/x.CFG".
  if (!ruta.empty() && ruta.back() != '/' && ruta.back() != '\\') ruta += '/';
  ruta += nombre;
  if (!extension.empty()) ruta += (extension[0] == '.' ? "" : ".") + extension;
  return ruta;
}

std::string Recortar(const std::string& texto, size_t largo) { return texto.substr(0, largo); }

std::string SinBlancos(const std::string& texto) {
  // Only spaces are trimmed; a text of nothing but spaces gives an empty one.
  size_t a = texto.find_first_not_of(' ');
  if (a == std::string::npos) return std::string();
  return texto.substr(a, texto.find_last_not_of(' ') - a + 1);
}

std::string Minusculas(const std::string& texto) {
  std::string r = texto;
  for (char& c : r) {
    unsigned char u = static_cast<unsigned char>(c);
    // A to Z, and 0xC0 to 0xDE except 0xD7, move up by 0x20, so 'A' (0x41) gives 'a' (0x61); every
    // other byte stays as it is.
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) c = static_cast<char>(u + 0x20);
    else if (u == 0x8A || u == 0x8C || u == 0x8E) c = static_cast<char>(u + 0x10);  // Š Œ Ž
    else if (u == 0x9F) c = static_cast<char>(0xFF);                                  // Ÿ
  }
  return r;
}

void AvisoMemoria(const std::string& etapa) {
  MensajeDlg(Traduce("SMemoriaInsuf", "MEMORIA INSUFICIENTE ") + etapa, TituloAtencion, IconoDialogo::Atencion);
}

void TraducirTitulos() {
  // The limit of 49 counts bytes of the translated text.
  TituloAtencion = Traduce("SAtencion", "Atenci\xF3n").substr(0, 49);
  TituloAdvertencia = Traduce("SAdvertencia", "Advertencia").substr(0, 49);
  TituloInformacion = Traduce("SInformacion", "Informaci\xF3n").substr(0, 49);
}

void AvisoNoDisponible() {
  MensajeDlg(Traduce("SNoDisponible", "Esta orden todav\xED" "a no est\xE1 disponible en esta versi\xF3n del programa."),
             TituloInformacion, IconoDialogo::Informacion);
}
