/*
 * Maps the program's Windows-style path texts onto this file system and converts them between the
 * system's bytes and Windows-1252. Three steps do the mapping: backslashes become slashes, a
 * leading "\VTEMP" becomes the folder set through FijarCarpetaVTemp, and names are matched by
 * scanning folders without regard to case. The other functions convert a path to Windows-1252 for
 * display and for the settings files, and convert it back to the system's bytes when it is read.
 */
#include "platform/Rutas.h"

#include <filesystem>

#include "platform/Cp1252.h"

namespace fs = std::filesystem;

namespace {
// The folder is a function-local static, so it is ready on first use whatever order the program's
// statics start in.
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
  // The prefix only matches as a whole component after the slash conversion. "\VTEMP\MATIB.DBF"
  // becomes "/VTEMP/MATIB.DBF" and then <CarpetaVTemp>/MATIB.DBF, and "/vtemp" matches too, but
  // "/VTEMPX" does not.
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
  // A folder that cannot be read ends the scan with "". If several entries differ only in case,
  // the first one in directory order wins.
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
  // Once a component has no match, buscando stays false and every later component is appended as
  // given, because nothing can be found beneath a folder that is not there.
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
  // An empty carpeta scans the current folder, and the result then has no leading slash.
  std::string hallado = EntradaSinCaso(carpeta, nombre);
  return base + (hallado.empty() ? nombre : hallado);
}

std::string TextoDeRuta(const std::string& ruta) { return Utf8ACp1252(ruta); }

std::string RutaDeTexto(const std::string& texto) { return Cp1252AUtf8(texto); }

namespace {
// Well-formed UTF-8 that holds a byte beyond ASCII. A Windows-1252 path reads so only where an
// accented letter is followed by signs such as "\xA9" or "\xB1", which folder names do not hold.
bool Utf8ConAcentos(const std::string& bytes) {
  bool acentos = false;
  for (size_t i = 0; i < bytes.size();) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    // The lead byte gives the sequence length. Stray continuation bytes, C0, C1 and bytes above F4
    // give 0, which rejects the text.
    const size_t largo = b < 0x80                ? 1
                         : b >= 0xC2 && b <= 0xDF ? 2
                         : b >= 0xE0 && b <= 0xEF ? 3
                         : b >= 0xF0 && b <= 0xF4 ? 4
                                                  : 0;
    if (largo == 0 || i + largo > bytes.size()) return false;
    for (size_t k = 1; k < largo; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    acentos = acentos || largo > 1;
    i += largo;
  }
  // Pure ASCII gives false, which sends it through RutaDeTexto, where it comes back the same.
  return acentos;
}
}  // namespace

std::string RutaParaGuardar(const std::string& ruta) {
  const std::string texto = TextoDeRuta(ruta);
  // This is a round trip: if the text converts back to the same bytes, the code page holds every
  // character. Otherwise a '?' would stand in for one, so the system's bytes are kept instead.
  return RutaDeTexto(texto) == ruta ? texto : ruta;
}

std::string RutaGuardada(const std::string& guardada) {
  return Utf8ConAcentos(guardada) ? guardada : RutaDeTexto(guardada);
}
