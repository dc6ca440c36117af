/*
 * Keeps the recent-files list in places 0 to 4 of HistoriaArchivos, oldest to newest.
 * ActualizarHistoria runs the current file through Califica and, when it passes, Entrar puts it in
 * the newest place. NormalizarHistoria tidies the places just read from the settings, and
 * RutasHistoria gives them back newest first. Paths match on letters A to Z regardless of case,
 * and entered paths are stored with those letters in lower case.
 */
#include "shell/Recientes.h"

#include <algorithm>

#include "platform/Rutas.h"
#include "shell/ArchivoDatos.h"

std::array<std::string, PLAZAS_HISTORIA> HistoriaArchivos;

namespace {

constexpr int PLAZAS_LISTA = 5;

// Letters A to Z in lower case; every other byte as it is.
std::string MinusculasAZ(std::string t) {
  for (char& c : t)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return t;
}

bool IgualAZ(const std::string& a, const std::string& b) { return MinusculasAZ(a) == MinusculasAZ(b); }

// Of exact repeats the newer one goes; the rest close up towards the newest place in order.
void QuitarRepetidosYCerrar() {
  std::vector<std::string> quedan;
  for (int i = 0; i < PLAZAS_LISTA; i++) {
    const std::string& r = HistoriaArchivos[i];
    if (r.empty() || std::find(quedan.begin(), quedan.end(), r) != quedan.end()) continue;
    quedan.push_back(r);
  }
  for (int i = 0; i < PLAZAS_LISTA; i++) HistoriaArchivos[i].clear();
  int k = PLAZAS_LISTA - static_cast<int>(quedan.size());
  for (const std::string& r : quedan) HistoriaArchivos[k++] = r;
}

// Any earlier entry of the same path is cleared and the list closes up, so place 0 is empty unless
// five different paths remain. The shift then drops place 0: the oldest path goes only when the
// list was full of other paths.
void Entrar(const std::string& ruta) {
  for (int i = 0; i < PLAZAS_LISTA; i++)
    if (IgualAZ(HistoriaArchivos[i], ruta)) HistoriaArchivos[i].clear();
  QuitarRepetidosYCerrar();
  for (int i = 0; i < PLAZAS_LISTA - 1; i++) HistoriaArchivos[i] = HistoriaArchivos[i + 1];
  HistoriaArchivos[PLAZAS_LISTA - 1] = ruta;
}

bool Califica(const std::string& ruta) {
  if (ruta.empty() || RutaParaGuardar(ruta).size() > LARGO_RUTA_HISTORIA) return false;
  size_t punto = ruta.find_last_of('.');
  size_t sep = ruta.find_last_of("/\\");
  // The last dot must come after the last separator, so a dot in a folder name is not taken as the
  // extension.
  if (punto == std::string::npos || (sep != std::string::npos && punto < sep)) return false;
  if (!IgualAZ(ruta.substr(punto), ".dat")) return false;
  // A path that is already the newest is refused, so opening it again leaves the list unchanged.
  if (IgualAZ(ruta, HistoriaArchivos[PLAZAS_LISTA - 1])) return false;
  std::string carpeta = CarpetaDeRuta(ruta);
  for (char& c : carpeta)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return carpeta.find("NUBE") == std::string::npos;
}

}  // namespace

void ActualizarHistoria() {
  // CarpetaDatos is set even when the file does not qualify.
  if (Califica(ArchivoActual)) Entrar(MinusculasAZ(ArchivoActual));
  CarpetaDatos = CarpetaDeRuta(ArchivoActual);
}

void NormalizarHistoria() {
  const std::string& sexta = HistoriaArchivos[PLAZAS_HISTORIA - 1];
  // Place 6 is entered without the Califica checks and without being put in lower case. Place 6
  // itself is left as it was, because Entrar only touches places 0 to 4.
  if (!sexta.empty()) Entrar(sexta);
  // Still needed when place 6 is empty, because Entrar, which also closes up, is then skipped.
  QuitarRepetidosYCerrar();
}

std::vector<std::string> RutasHistoria() {
  std::vector<std::string> r;
  for (int i = PLAZAS_LISTA - 1; i >= 0; i--)
    if (!HistoriaArchivos[i].empty()) r.push_back(HistoriaArchivos[i]);
  return r;
}
