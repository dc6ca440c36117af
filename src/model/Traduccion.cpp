/*
 * Holds the current language and its open language file, and turns keys into texts. Traduce and
 * TraduceSeccion read a key from ArchivoIdioma and fall back to the given default. They return
 * either the raw text or the shown text, which TextoMostrado derives. Until AbrirArchivoIdioma
 * runs, every look-up gives its default. FormatearTexto parses a printf-like format itself and
 * hands snprintf one rebuilt conversion at a time, always with a value of the type that conversion
 * reads.
 */
#include "model/Traduccion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "model/Globales.h"
#include "platform/Rutas.h"

std::string Idioma = IDIOMA_POR_DEFECTO;
std::unique_ptr<TIniFile> ArchivoIdioma;
char TextoTraducido[LONGITUD_TRADUCCION] = {};

std::string RutaIdiomaDe(const std::string& idioma) { return RutaSinCaso(DirPrograma, idioma + ".IDI"); }
std::string RutaCopiaIdiomaDe(const std::string& idioma) { return RutaSinCaso(DirPrograma, idioma + ".INI"); }

std::string RutaArchivoIdioma() { return RutaIdiomaDe(Idioma.empty() ? IDIOMA_POR_DEFECTO : Idioma); }

void AbrirArchivoIdioma() {
  if (Idioma.empty()) Idioma = IDIOMA_POR_DEFECTO;
  ArchivoIdioma = std::make_unique<TIniFile>(RutaArchivoIdioma());
}

void CerrarArchivoIdioma() { ArchivoIdioma.reset(); }

std::string TextoMostrado(const std::string& crudo) {
  // The text is cut to 499 so that it and a terminator fit a LONGITUD_TRADUCCION buffer. The
  // replacement keeps the length: "a\nb" typed as four characters becomes 'a', blank, line feed,
  // 'b'.
  std::string r = crudo.substr(0, LONGITUD_TRADUCCION - 1);
  for (size_t i = 0; i + 1 < r.size(); ++i)
    if (r[i] == '\\' && r[i + 1] == 'n') {
      r[i] = ' ';
      r[i + 1] = '\n';
    }
  return r;
}

std::string TraduceSeccion(const std::string& seccion, const std::string& clave, const std::string& porDefecto,
                           char* buffer) {
  // With no file open, the buffer is left as it was.
  if (!ArchivoIdioma) return porDefecto;
  std::string valor = ArchivoIdioma->ReadString(seccion, clave, "");
  // An empty value counts as absent, so a key present but blank still gives the default.
  if (valor.empty()) valor = porDefecto;
  if (buffer) {
    std::string mostrado = TextoMostrado(valor);
    // The shown text is at most 499 bytes, so the copy plus its terminator fits the 500-byte
    // buffer.
    std::memcpy(buffer, mostrado.data(), mostrado.size());
    buffer[mostrado.size()] = '\0';
  }
  return valor;
}

std::string Traduce(const std::string& clave, const std::string& porDefecto, char* buffer) {
  return TraduceSeccion("Otros", clave, porDefecto, buffer);
}

std::string TraduceSeccion(const std::string& seccion, const std::string& clave, const std::string& porDefecto) {
  return TextoMostrado(TraduceSeccion(seccion, clave, porDefecto, nullptr));
}

std::string Traduce(const std::string& clave, const std::string& porDefecto) {
  return TraduceSeccion("Otros", clave, porDefecto);
}

std::string SeccionDeFormulario(const std::string& nombre) {
  if (nombre == "MainForm") return "Menu";
  // With no '_' in the name, find gives npos and the whole name is kept. Example: "FormSoluc_Ver"
  // becomes "FormSoluc", then "Soluc", then "Soluciones".
  std::string s = nombre.substr(0, nombre.find('_'));
  // rfind(x, 0) == 0 tests whether the text starts with x; substr(4, 50) keeps at most 50
  // characters after the prefix.
  if (s.rfind("Form", 0) == 0) s = s.substr(4, 50);
  if (s.rfind("Marco", 0) == 0) s = s.substr(5, 50);
  if (s == "Soluc") s = "Soluciones";
  return s;
}

std::string SimplificarTexto(const std::string& texto) {
  // Windows-1252 bytes: vowels with acute, diaeresis, circumflex and grave accents.
  static const char* const kVocales[][2] = {
      {"\xE1\xE4\xE2\xE0", "a"}, {"\xE9\xEB\xEA\xE8", "e"}, {"\xED\xEF\xEE\xEC", "i"}, {"\xF3\xF6\xF4\xF2", "o"},
      {"\xFA\xFC\xFB\xF9", "u"}, {"\xC1\xC4\xC2\xC0", "A"}, {"\xC9\xCB\xCA\xC8", "E"}, {"\xCD\xCF\xCE\xCC", "I"},
      {"\xD3\xD6\xD4\xD2", "O"}, {"\xDA\xDC\xDB\xD9", "U"}, {"\xF1", "n"},             {"\xD1", "N"},
      {"\xE7", "c"},             {"\xC7", "C"}};
  static const std::string kSignos = "\xAA\xBA!\xA1|@#$~%&\xAC/')(=?\xBF][+*}{,;><:\x80";
  std::string r = texto.substr(0, 99);
  for (char& c : r) {
    // The zero check is needed because strchr matches the terminator of any string when asked for
    // '\0'.
    if (c != '\0' && kSignos.find(c) != std::string::npos) {
      c = '-';
      continue;
    }
    // A byte found in a group's list becomes that group's plain letter.
    for (auto& v : kVocales)
      if (c != '\0' && std::strchr(v[0], c)) c = v[1][0];
  }
  return r;
}

namespace {

// One conversion of a format, as parsed.
struct Conversion {
  std::string banderas;
  int ancho = -1;
  int precision = -1;
  char tipo = 0;
};

// Padding uses blanks only, on the right under the '-' flag and on the left otherwise; a width at
// or below the length changes nothing.
std::string Rellenar(std::string s, const Conversion& c) {
  if (c.ancho > 0 && static_cast<int>(s.size()) < c.ancho) {
    std::string relleno(c.ancho - s.size(), ' ');
    s = c.banderas.find('-') != std::string::npos ? s + relleno : relleno + s;
  }
  return s;
}

// A real shown by an integer conversion: its whole part, clamped to the integers the
// conversion takes (a text may ask %d of any value; converting one out of range is undefined).
long long EnteroDeReal(double v) {
  // Values at or above 2^63 become the largest long long. -2^63 itself converts exactly, and
  // anything below it becomes the smallest. NaN gives 0.
  constexpr double kLimite = 9223372036854775808.0;  // 2^63
  if (std::isnan(v)) return 0;
  if (v >= kLimite) return std::numeric_limits<long long>::max();
  if (v < -kLimite) return std::numeric_limits<long long>::min();
  return static_cast<long long>(v);
}

// Rebuilds one conversion from flags and the already-capped width and precision, for example
// "%-5.2" followed by 'f'.
std::string Numero(const Conversion& c, const ArgFormato& a) {
  std::string prefijo(1, '%');
  prefijo += c.banderas;
  if (c.ancho >= 0) prefijo += std::to_string(c.ancho);
  if (c.precision >= 0) {
    prefijo += '.';
    prefijo += std::to_string(c.precision);
  }
  // snprintf never writes past sizeof buf; a longer result is cut.
  char buf[700];
  bool real = std::strchr("fFeEgGaA", c.tipo) != nullptr;
  if (real) {
    // A real conversion shows an integer value converted to double.
    double v = a.tipo == ArgFormato::Real ? a.real : static_cast<double>(a.entero);
    std::snprintf(buf, sizeof buf, (prefijo + c.tipo).c_str(), v);
  } else if (c.tipo == 'c') {
    // %c shows the low byte of the integer value.
    std::snprintf(buf, sizeof buf, (prefijo + 'c').c_str(), static_cast<int>(static_cast<unsigned char>(a.entero)));
  } else {
    long long v = a.tipo == ArgFormato::Real ? EnteroDeReal(a.real) : a.entero;
    // The "ll" length matches the long long passed, whatever length the format typed, because
    // those letters were skipped while parsing.
    std::snprintf(buf, sizeof buf, (prefijo + "ll" + c.tipo).c_str(), v);
  }
  return buf;
}

}  // namespace

std::string FormatearTexto(const std::string& formato, std::initializer_list<ArgFormato> valores) {
  std::string r;
  auto siguiente = valores.begin();
  size_t i = 0;
  while (i < formato.size()) {
    char ch = formato[i];
    if (ch != '%') {
      r += ch;
      ++i;
      continue;
    }
    // "%%" gives a single '%' and takes no value.
    if (i + 1 < formato.size() && formato[i + 1] == '%') {
      r += '%';
      i += 2;
      continue;
    }
    // Parse %[flags][width][.precision][length]type; widths are capped so no value can
    // make the text grow without bound.
    size_t j = i + 1;
    Conversion c;
    while (j < formato.size() && std::strchr("-+ #0", formato[j]) && formato[j]) c.banderas += formato[j++];
    auto leerNumero = [&](int& destino) {
      int n = 0;
      bool hay = false;
      while (j < formato.size() && formato[j] >= '0' && formato[j] <= '9') {
        // The number stops growing at 999, so no digit string can overflow int; then it is capped
        // at 300. "%5000d" gives width 300.
        n = std::min(n * 10 + (formato[j++] - '0'), 999);
        hay = true;
      }
      if (hay) destino = std::min(n, 300);
    };
    leerNumero(c.ancho);
    if (j < formato.size() && formato[j] == '.') {
      ++j;
      // A '.' with no digits means precision 0, as "%.f" does in printf.
      c.precision = 0;
      leerNumero(c.precision);
    }
    while (j < formato.size() && std::strchr("hlLqjzt", formato[j]) && formato[j]) ++j;
    char tipo = j < formato.size() ? formato[j] : 0;
    bool conocida = tipo && std::strchr("diouxXcsfFeEgGaA", tipo);
    if (!conocida || siguiente == valores.end()) {
      // An unknown type or no value left copies the sequence as typed: "%n" stays "%n". A '%' at
      // the end (tipo 0) is copied up to the end.
      r += formato.substr(i, (tipo ? j + 1 : j) - i);  // copied as typed, never executed
      i = tipo ? j + 1 : j;
      continue;
    }
    c.tipo = tipo;
    const ArgFormato& a = *siguiente++;
    // A text value is shown as text under any conversion. Under %s, an integer is shown with
    // to_string and a real as %g does.
    if (tipo == 's' || a.tipo == ArgFormato::Texto) {
      std::string s = a.tipo == ArgFormato::Texto ? a.texto
                      : a.tipo == ArgFormato::Entero ? std::to_string(a.entero)
                                                     : Numero(Conversion{"", -1, -1, 'g'}, a);
      // Precision cuts only %s texts: "%.3s" of "abcdef" gives "abc".
      if (tipo == 's' && c.precision >= 0 && static_cast<int>(s.size()) > c.precision) s.resize(c.precision);
      r += Rellenar(s, c);
    } else {
      r += Numero(c, a);
    }
    i = j + 1;
  }
  return r;
}
