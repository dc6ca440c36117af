/*
 * Lists the language files of a folder and turns a language's name into a two-letter code. Names
 * come back lower-cased by Minusculas, and CodigoIdioma folds them again, so a listed name can be
 * passed to it as it is.
 */
#include "shell/Idiomas.h"

#include <filesystem>

#include "model/Globales.h"
#include "platform/Rutas.h"

std::vector<std::string> IdiomasDisponibles(const std::string& carpeta) {
  std::vector<std::string> idiomas;
  std::error_code ec;
  // An empty folder name means the working directory; a folder that cannot be opened gives an
  // empty list.
  for (const auto& entrada : std::filesystem::directory_iterator(carpeta.empty() ? "." : carpeta, ec)) {
    std::error_code ec2;
    if (!entrada.is_regular_file(ec2)) continue;
    std::string nombre = entrada.path().filename().string();
    // Only the last four characters are checked, in any case; a file called just ".IDI" gives an
    // empty name.
    if (nombre.size() < 4 || !IgualesSinMayusculas(nombre.substr(nombre.size() - 4), ".IDI")) continue;
    idiomas.push_back(Minusculas(nombre.substr(0, nombre.size() - 4)));
  }
  return idiomas;
}


std::string CodigoIdioma(const std::string& idioma) {
  // Letters folded to plain lower case, so that "Inglés" reads "ingles".
  std::string plano;
  // The folding runs after Minusculas, and the cases list the capitals as well, so each accented
  // letter reaches its plain letter.
  for (char c : Minusculas(idioma)) {
    switch (static_cast<unsigned char>(c)) {
      case 0xC1: case 0xC0: case 0xE1: case 0xE0: case 0xE2: case 0xE4: plano += 'a'; break;
      case 0xC9: case 0xC8: case 0xE9: case 0xE8: case 0xEA: case 0xEB: plano += 'e'; break;
      case 0xCD: case 0xCC: case 0xED: case 0xEC: case 0xEE: case 0xEF: plano += 'i'; break;
      case 0xD3: case 0xD2: case 0xF3: case 0xF2: case 0xF4: case 0xF6: plano += 'o'; break;
      case 0xDA: case 0xD9: case 0xFA: case 0xF9: case 0xFB: case 0xFC: plano += 'u'; break;
      case 0xC7: case 0xE7: plano += 'c'; break;
      case 0xD1: case 0xF1: plano += 'n'; break;
      default: plano += c;
    }
  }
  static const std::pair<const char*, const char*> kIdiomas[] = {
      {"castellano", "es"}, {"espanol", "es"},   {"spanish", "es"},  {"ingles", "en"},    {"english", "en"},
      {"catalan", "ca"},    {"catala", "ca"},    {"valencia", "ca"}, {"valenciano", "ca"}, {"frances", "fr"},
      {"francais", "fr"},   {"french", "fr"},    {"aleman", "de"},   {"deutsch", "de"},  {"german", "de"},
      {"italiano", "it"},   {"italian", "it"},   {"portugues", "pt"}, {"portuguese", "pt"}, {"gallego", "gl"},
      {"galego", "gl"},     {"euskera", "eu"},   {"euskara", "eu"},  {"vasco", "eu"},
  };
  // Names are matched whole: "Inglés" becomes "ingles" and gives "en", while "Ingles UK" matches
  // no entry and gives an empty code.
  for (auto [nombre, codigo] : kIdiomas)
    if (plano == nombre) return codigo;
  return "";
}
