/*
 * Keeps an in-memory copy of an INI file as a list of lines plus an index from upper-cased names
 * to line positions, and re-reads the file whenever its stat stamp or the process-wide write
 * counter has changed. Every public read calls Actualizar first. Every write calls Actualizar,
 * edits only the texto of lines in lineas_ (or inserts or removes lines), then calls Guardar.
 * Guardar rewrites the whole file from texto, bumps the counter and forces a re-parse, so nombre,
 * valor, seccion and the index are always rebuilt by Analizar, never patched. The line-break
 * style, and whether the file ended with a break, are remembered so that a rewrite keeps them.
 */
#include "platform/Ini.h"

#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/Cp1252.h"

namespace {

// Bumped by every write of any TIniFile of this process: a write within one tick of the
// file clock, with an unchanged size, is still seen by the other objects on the file.
std::atomic<uint64_t> escriturasIni{0};

// Trims only spaces and tabs at both ends, so " \tab " gives "ab"; other characters such as '\r'
// stay, and an all-blank string gives "".
std::string Recortar(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
  return s.substr(a, b - a);
}

// Any CR or LF counts; WriteString uses this to refuse text that would split one line into two.
bool TieneSalto(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

// A value enclosed in double quotes is read without them, as the Windows profile functions
// read it: the only way a value keeps blanks at its ends (" - Trabajando . . .").
bool EntreComillas(const std::string& v) { return v.size() >= 2 && v.front() == '"' && v.back() == '"'; }

// Removes exactly one outer pair; a lone '"' is kept as it is, because EntreComillas needs at
// least two characters.
std::string SinComillas(const std::string& v) { return EntreComillas(v) ? v.substr(1, v.size() - 2) : v; }

// What is written for a value so that it reads back as given.
std::string ValorEscrito(const std::string& valor) {
  // Quotes when trimming would change the value, or when it already is quoted, so that reading
  // strips only the added pair: " a" is written as "\" a\"" and read back as " a", and "\"x\"" is
  // written as "\"\"x\"\"" and read back as "\"x\"".
  return Recortar(valor) != valor || EntreComillas(valor) ? "\"" + valor + "\"" : valor;
}

// The stamp Actualizar compares to decide whether to re-read: existence, modification time to the
// nanosecond, and size.
struct Sello {
  bool existe = false;
  int64_t segundos = 0, nanos = 0;
  uintmax_t tamano = 0;
};

// One stat() per look-up: the language file is asked for every message and control.
Sello SelloDe(const std::string& ruta) {
  Sello s;
  struct stat st;
  // A path that cannot be stat'ed, or that is a directory or other non-regular file, yields existe
  // false with zeros, which then reads as an empty file.
  if (::stat(ruta.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return s;
  s.existe = true;
  s.segundos = st.st_mtim.tv_sec;
  s.nanos = st.st_mtim.tv_nsec;
  s.tamano = static_cast<uintmax_t>(st.st_size);
  return s;
}

}  // namespace

// Reads at once; a missing file gives an empty object, and the first write creates it. leidas_
// starts at UINT64_MAX, which the counter never equals at first, so the first Actualizar always
// parses.
TIniFile::TIniFile(std::string ruta) : ruta_(std::move(ruta)) { Actualizar(); }

void TIniFile::Actualizar() const {
  uint64_t escrituras = escriturasIni.load();
  Sello s = SelloDe(ruta_);
  // Re-parsing is skipped only when this process has made no write since the last reading and the
  // stamp is identical. A change by another process within one clock tick and with equal size is
  // not noticed; a change by this process is, because the counter moved.
  if (escrituras == leidas_ && s.existe == existe_ && s.segundos == segundos_ && s.nanos == nanos_ &&
      s.tamano == tamano_)
    return;
  leidas_ = escrituras;
  existe_ = s.existe;
  segundos_ = s.segundos;
  nanos_ = s.nanos;
  tamano_ = s.tamano;
  std::string contenido;
  if (s.existe) {
    // Binary mode keeps the CR bytes and Windows-1252 bytes unchanged for Analizar.
    std::ifstream f(ruta_, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    contenido = o.str();
  }
  // An empty string clears the lines and the index, so a deleted file reads as having no sections.
  Analizar(contenido);
}

void TIniFile::Analizar(const std::string& contenido) const {
  lineas_.clear();
  indice_.clear();
  // Defaults for an empty file, so a file created by a write gets CRLF lines that end in a break.
  salto_ = "\r\n";
  finalConSalto_ = true;
  if (contenido.empty()) return;
  finalConSalto_ = contenido.back() == '\n';
  size_t primera = contenido.find('\n');
  // The break style comes from the first line only: "a\r\nb\n" keeps "\r\n", while "a\nb\r\n"
  // switches to "\n". A file with no '\n' at all keeps "\r\n".
  if (primera != std::string::npos && (primera == 0 || contenido[primera - 1] != '\r')) salto_.assign(1, '\n');

  int seccion = -1;  // -1 before any header, -2 under a header we cannot read
  size_t inicio = 0;
  while (inicio < contenido.size()) {
    size_t fin = contenido.find('\n', inicio);
    if (fin == std::string::npos) fin = contenido.size();
    Linea l;
    l.texto = contenido.substr(inicio, fin - inicio);
    // Dropping a trailing '\r' per line lets mixed endings parse alike; texto keeps everything
    // else, including leading blanks.
    if (!l.texto.empty() && l.texto.back() == '\r') l.texto.pop_back();
    // Stepping past the final '\n' means a file ending in a break yields no extra empty line;
    // finalConSalto_ restores that break on save.
    inicio = fin + 1;

    std::string t = Recortar(l.texto);
    if (!t.empty() && t[0] == '[') {
      // The last ']' closes the header, so "[ Datos ] x" names "Datos", and "[a]b]" names "a]b".
      size_t cierre = t.rfind(']');
      if (cierre != std::string::npos && cierre > 0) {
        l.tipo = 1;
        l.nombre = Recortar(t.substr(1, cierre - 1));
        // A header's seccion is its own index; keys under it use that index to reach the section
        // name.
        seccion = static_cast<int>(lineas_.size());
        l.seccion = seccion;
      } else {
        seccion = -2;  // malformed header: what follows belongs to no section we know
        l.seccion = seccion;
      }
    } else {
      l.seccion = seccion;
      size_t igual = t.find('=');
      // Comment lines (';'), lines with no key before '=', and keys before any header or under a
      // malformed one stay type 0. They are never found, but their text is written back unchanged.
      if (!t.empty() && t[0] != ';' && igual != std::string::npos && seccion >= 0) {
        std::string clave = Recortar(t.substr(0, igual));
        if (!clave.empty()) {
          l.tipo = 2;
          l.nombre = clave;
          // The value is the text after the first '=', trimmed and then unquoted, so "k = \" a=b
          // \"" gives " a=b ".
          l.valor = SinComillas(Recortar(t.substr(igual + 1)));
        }
      }
    }
    lineas_.push_back(std::move(l));
  }

  // Index: the first header of each section name, the first line of each key.
  for (size_t i = 0; i < lineas_.size(); ++i) {
    const Linea& l = lineas_[i];
    if (l.tipo == 1) {
      indice_.emplace(MayusculasCp1252(l.nombre), static_cast<int>(i));
    } else if (l.tipo == 2) {
      // Keys under a repeated header share one name: "[a]" with "x=1" followed by "[A]" with "y=2"
      // indexes both "A\nX" and "A\nY".
      std::string s = MayusculasCp1252(lineas_[l.seccion].nombre);
      indice_.emplace(s + '\n' + MayusculasCp1252(l.nombre), static_cast<int>(i));
    }
  }
}

int TIniFile::BuscarSeccion(const std::string& seccion) const {
  auto it = indice_.find(MayusculasCp1252(seccion));
  return it == indice_.end() ? -1 : it->second;
}

int TIniFile::BuscarClave(const std::string& seccion, const std::string& clave) const {
  auto it = indice_.find(MayusculasCp1252(seccion) + '\n' + MayusculasCp1252(clave));
  return it == indice_.end() ? -1 : it->second;
}

std::string TIniFile::ReadString(const std::string& seccion, const std::string& clave,
                                 const std::string& porDefecto) const {
  Actualizar();
  int i = BuscarClave(seccion, clave);
  return i < 0 ? porDefecto : lineas_[i].valor;
}

// Accepts an optional sign, then "$" or "0x"/"0X" for hexadecimal, then digits only: "-$1F"
// selects base 16 from index 2, parses 31 and returns -31, while "1.5" gives porDefecto.
int32_t TIniFile::ReadInteger(const std::string& seccion, const std::string& clave, int32_t porDefecto) const {
  std::string v = ReadString(seccion, clave, "");
  if (v.empty()) return porDefecto;
  int base = 10;
  size_t desde = 0;
  bool negativo = false;
  if (v[0] == '-' || v[0] == '+') {
    negativo = v[0] == '-';
    desde = 1;
  }
  if (v.compare(desde, 1, "$") == 0) {
    base = 16;
    desde += 1;
  } else if (v.size() > desde + 1 && v[desde] == '0' && (v[desde + 1] == 'x' || v[desde + 1] == 'X')) {
    base = 16;
    desde += 2;
  }
  // strtoll would itself accept a sign or leading blanks, so a second sign ("--5"), a blank after
  // the prefix, or nothing after it is refused here.
  if (desde >= v.size() || v[desde] == '-' || v[desde] == '+' || v[desde] == ' ') return porDefecto;
  errno = 0;
  char* fin = nullptr;
  long long n = std::strtoll(v.c_str() + desde, &fin, base);
  // errno catches overflow of long long; *fin catches any trailing character.
  if (errno != 0 || *fin != '\0') return porDefecto;
  if (negativo) n = -n;
  // The range check comes after negation, so "-2147483648" is accepted, while "0x80000000"
  // (2147483648) gives porDefecto.
  if (n < INT32_MIN || n > INT32_MAX) return porDefecto;
  return static_cast<int32_t>(n);
}

bool TIniFile::ReadBool(const std::string& seccion, const std::string& clave, bool porDefecto) const {
  // Any non-zero number is true; a word such as "true" is not a number and gives the default.
  return ReadInteger(seccion, clave, porDefecto ? 1 : 0) != 0;
}

// A header is kept only when it is the indexed (first) one for its name, so each name appears
// once, in order of first appearance, spelled as in its first header.
std::vector<std::string> TIniFile::ReadSections() const {
  Actualizar();
  std::vector<std::string> r;
  for (size_t i = 0; i < lineas_.size(); ++i)
    if (lineas_[i].tipo == 1 && BuscarSeccion(lineas_[i].nombre) == static_cast<int>(i)) r.push_back(lineas_[i].nombre);
  return r;
}

// Scans every line because one section's keys can be spread over repeated headers; a key is kept
// only when it is the indexed first occurrence, so each key appears once with the value ReadString
// would return.
std::vector<std::pair<std::string, std::string>> TIniFile::ReadSectionValues(const std::string& seccion) const {
  Actualizar();
  std::vector<std::pair<std::string, std::string>> r;
  if (BuscarSeccion(seccion) < 0) return r;
  for (size_t i = 0; i < lineas_.size(); ++i) {
    const Linea& l = lineas_[i];
    if (l.tipo == 2 && IgualesSinMayusculas(lineas_[l.seccion].nombre, seccion) &&
        BuscarClave(seccion, l.nombre) == static_cast<int>(i))
      r.emplace_back(l.nombre, l.valor);
  }
  return r;
}

std::vector<std::string> TIniFile::ReadSection(const std::string& seccion) const {
  std::vector<std::string> r;
  for (auto& par : ReadSectionValues(seccion)) r.push_back(par.first);
  return r;
}

bool TIniFile::SectionExists(const std::string& seccion) const {
  Actualizar();
  return BuscarSeccion(seccion) >= 0;
}

bool TIniFile::ValueExists(const std::string& seccion, const std::string& clave) const {
  Actualizar();
  return BuscarClave(seccion, clave) >= 0;
}

// Checks the text before reading the file, so a refused write touches nothing. The section and key
// are trimmed, and the value goes through ValorEscrito.
bool TIniFile::WriteString(const std::string& seccion, const std::string& clave, const std::string& valor) {
  if (TieneSalto(seccion) || TieneSalto(clave) || TieneSalto(valor)) return false;
  if (clave.find('=') != std::string::npos || seccion.find(']') != std::string::npos) return false;
  const std::string c = Recortar(clave), v = ValorEscrito(valor), s = Recortar(seccion);
  // A key starting with '[' would read back as a header, and one starting with ';' as a comment.
  if (c.empty() || c[0] == '[' || c[0] == ';') return false;
  Actualizar();

  int i = BuscarClave(s, c);
  if (i >= 0) {
    // The line keeps its place and the key keeps its spelling, but indentation and blanks around
    // '=' are dropped from the rebuilt text.
    lineas_[i].texto = lineas_[i].nombre + "=" + v;
    return Guardar();
  }
  Linea nueva;
  nueva.texto = c + "=" + v;
  int cabecera = BuscarSeccion(s);
  if (cabecera < 0) {
    // A new section goes at the end, after a blank separator line unless the file is empty or
    // already ends in a blank line.
    if (!lineas_.empty() && !Recortar(lineas_.back().texto).empty()) lineas_.push_back(Linea{});
    Linea l;
    l.texto = "[" + s + "]";
    lineas_.push_back(l);
    lineas_.push_back(nueva);
    finalConSalto_ = true;
    return Guardar();
  }
  // After the last key of the section, ahead of any blank lines that separate it from the next.
  size_t donde = cabecera + 1;
  for (size_t k = cabecera + 1; k < lineas_.size() && lineas_[k].seccion == cabecera; ++k)
    if (!Recortar(lineas_[k].texto).empty()) donde = k + 1;
  if (donde == lineas_.size()) finalConSalto_ = true;
  // The inserted line is type 0 with seccion -1, and later indices shift; Guardar re-parses before
  // any lookup sees this.
  lineas_.insert(lineas_.begin() + static_cast<long>(donde), nueva);
  return Guardar();
}

bool TIniFile::WriteInteger(const std::string& seccion, const std::string& clave, int32_t valor) {
  return WriteString(seccion, clave, std::to_string(valor));
}

bool TIniFile::WriteBool(const std::string& seccion, const std::string& clave, bool valor) {
  return WriteString(seccion, clave, valor ? "1" : "0");
}

// A missing key is success without a write. Only the first occurrence is removed, so a later
// duplicate then becomes the visible value.
bool TIniFile::DeleteKey(const std::string& seccion, const std::string& clave) {
  Actualizar();
  int i = BuscarClave(seccion, clave);
  if (i < 0) return true;
  lineas_.erase(lineas_.begin() + i);
  return Guardar();
}

// Drops every header with that name, in any case, and every line under them, including comments
// and blank lines. Lines before the first header or under a malformed one stay.
bool TIniFile::EraseSection(const std::string& seccion) {
  Actualizar();
  if (BuscarSeccion(seccion) < 0) return true;
  std::vector<Linea> quedan;
  for (size_t k = 0; k < lineas_.size(); ++k) {
    const Linea& l = lineas_[k];
    bool deLaSeccion = l.seccion >= 0 && IgualesSinMayusculas(lineas_[l.seccion].nombre, seccion);
    if (!deLaSeccion) quedan.push_back(l);
  }
  lineas_ = std::move(quedan);
  return Guardar();
}

// Joins each texto with salto_, adding a break after the last line only when finalConSalto_ is
// set.
bool TIniFile::Guardar() {
  std::string contenido;
  for (size_t k = 0; k < lineas_.size(); ++k) {
    contenido += lineas_[k].texto;
    if (k + 1 < lineas_.size() || finalConSalto_) contenido += salto_;
  }
  bool bien;
  {
    std::ofstream f(ruta_, std::ios::binary | std::ios::trunc);
    bien = static_cast<bool>(f);
    if (bien) bien = static_cast<bool>(f.write(contenido.data(), static_cast<std::streamsize>(contenido.size())));
  }
  // The counter moves even when the write failed.
  ++escriturasIni;
  // Read back what is now on disk, so that this object and the file agree whatever happened.
  leidas_ = escriturasIni.load() - 1;
  Actualizar();
  return bien;
}
