/*
 * Reads, checks and writes dBASE tables, and reads and writes single field values inside a record.
 * LeerDbf reads only a file's header and declared records. InterpretarDbf checks the header and
 * the field descriptors and returns the field definitions with the live records, each without its
 * deletion byte. ComponerDbf builds a whole file in memory from definitions and records, and
 * EscribirDbf writes it with EscribirArchivoSeguro. The field readers and writers take a pointer
 * to a field's bytes within a record, found with Desplazamientos, and convert between text,
 * numbers and logical values according to the field's TipoCampo.
 */
#include "platform/Dbf.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>

#include "platform/Cp1252.h"
#include "platform/Rutas.h"
#include "platform/EscrituraSegura.h"

namespace {

constexpr unsigned char kFinCabecera = 0x0D;
constexpr unsigned char kFinArchivo = 0x1A;
constexpr unsigned char kCodigoPagina1252 = 0x03;
constexpr int kAnchoCorto = 6;    // -32768 .. 32767
constexpr int kAnchoEntero = 11;  // every int32
// F fields are 20 wide with 6 decimals, as Campo sets them.
constexpr int kAnchoReal = 20;
constexpr int kDecimalesReal = 6;

std::string Error(const std::string& nombre, const std::string& que) {
  return "La tabla \"" + TextoDeRuta(nombre) + "\" no se puede leer: " + que + ".";
}

// Little-endian, the byte order of the counts and sizes in the header.
uint32_t Leer32(const std::string& b, size_t p) {
  return uint32_t(uint8_t(b[p])) | uint32_t(uint8_t(b[p + 1])) << 8 | uint32_t(uint8_t(b[p + 2])) << 16 |
         uint32_t(uint8_t(b[p + 3])) << 24;
}
uint16_t Leer16(const std::string& b, size_t p) { return uint16_t(uint8_t(b[p]) | uint8_t(b[p + 1]) << 8); }

void Poner32(std::string& b, size_t p, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[p + i] = char((v >> (8 * i)) & 0xFF);
}
void Poner16(std::string& b, size_t p, uint16_t v) {
  b[p] = char(v & 0xFF);
  b[p + 1] = char(v >> 8);
}

// dBASE III+/IV and the FoxPro family share this header and 32-byte field descriptors;
// dBASE 7 (version 4) does not.
bool VersionAdmitida(unsigned char v) {
  // The low three bits 011 admit 0x03 and its variants with high flag bits, such as 0x83; the
  // other versions are named one by one.
  return (v & 0x07) == 0x03 || v == 0x30 || v == 0x31 || v == 0x32 || v == 0xF5 || v == 0xFB;
}

std::string Recortar(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

// A full number in text, blanks around it allowed; a comma counts as the decimal point.
bool ParsearNumero(std::string texto, double& valor) {
  texto = Recortar(texto);
  if (texto.empty()) return false;
  for (char& c : texto)
    if (c == ',') c = '.';
  const char* ini = texto.c_str();
  char* fin = nullptr;
  errno = 0;
  double v = std::strtod(ini, &fin);
  if (fin == ini || *fin != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
  valor = v;
  return true;
}

}  // namespace

bool EsNumerico(const DefCampo& c) {
  return c.tipo == TipoCampo::Corto || c.tipo == TipoCampo::Entero || c.tipo == TipoCampo::Real;
}

// tipo is a letter, with a width after it for C: "C30" is text 30 wide, "S" short, "I" integer,
// "F" real, "L" logical and "D" date, in either case. A bare "C", a width outside 1..254, any
// other letter and a name that is empty or longer than 10 bytes all throw.
DefCampo Campo(const std::string& nombre, const std::string& tipo) {
  DefCampo c;
  c.nombre = nombre;
  char t = tipo.empty() ? '?' : char(std::toupper(static_cast<unsigned char>(tipo[0])));
  switch (t) {
    case 'C':
      c.tipo = TipoCampo::Texto;
      c.ancho = tipo.size() > 1 ? std::atoi(tipo.c_str() + 1) : 0;
      if (c.ancho < 1 || c.ancho > 254) throw ErrorBaseDatos("Ancho de campo no v\xE1lido: " + nombre + " " + tipo);
      c.tipoDbf = 'C';
      break;
    case 'S': c.tipo = TipoCampo::Corto; c.ancho = kAnchoCorto; c.tipoDbf = 'N'; break;
    case 'I': c.tipo = TipoCampo::Entero; c.ancho = kAnchoEntero; c.tipoDbf = 'N'; break;
    case 'F':
      c.tipo = TipoCampo::Real;
      c.ancho = kAnchoReal;
      c.decimales = kDecimalesReal;
      c.tipoDbf = 'F';
      break;
    case 'L': c.tipo = TipoCampo::Logico; c.ancho = 1; c.tipoDbf = 'L'; break;
    case 'D': c.tipo = TipoCampo::Fecha; c.ancho = 8; c.tipoDbf = 'D'; break;
    default: throw ErrorBaseDatos("Tipo de campo no v\xE1lido: " + nombre + " " + tipo);
  }
  if (nombre.empty() || nombre.size() > 10) throw ErrorBaseDatos("Nombre de campo no v\xE1lido: \"" + nombre + "\"");
  return c;
}

// The first character is the TipoCampo value cast to char; text fields add their width.
std::string CodigoTipo(const DefCampo& c) {
  std::string r(1, static_cast<char>(c.tipo));
  if (c.tipo == TipoCampo::Texto) r += std::to_string(c.ancho);
  return r;
}

// The sum of the field widths, without the one-byte deletion flag that each stored record adds.
int LongitudRegistro(const std::vector<DefCampo>& campos) {
  int n = 0;
  for (const auto& c : campos) n += c.ancho;
  return n;
}

// Offsets within a record as InterpretarDbf returns it, with the deletion byte excluded: widths
// 10, 6 and 1 give offsets 0, 10 and 16.
std::vector<int> Desplazamientos(const std::vector<DefCampo>& campos) {
  std::vector<int> d;
  int n = 0;
  for (const auto& c : campos) {
    d.push_back(n);
    n += c.ancho;
  }
  return d;
}

// `b` holds the file's first bytes: its header and declared records when the file has them
// (a reader stops there), so a file shorter than its records leaves `b` short of them too.
ContenidoDbf InterpretarDbf(const std::string& b, const std::string& nombre) {
  if (b.size() < 32) throw ErrorBaseDatos(Error(nombre, "la cabecera est\xE1 incompleta"));
  if (!VersionAdmitida(uint8_t(b[0]))) throw ErrorBaseDatos(Error(nombre, "no es un archivo dBASE admitido"));
  // The record count sits at byte 4, the header size at byte 8 and the record length at byte 10;
  // descriptors start at byte 32.
  const uint64_t registros = Leer32(b, 4);
  const size_t cabecera = Leer16(b, 8);
  const size_t longitud = Leer16(b, 10);
  // 33 is the 32-byte fixed part plus the end mark, the least a header can hold.
  if (cabecera < 33 || cabecera > b.size()) throw ErrorBaseDatos(Error(nombre, "la cabecera est\xE1 da\xF1" "ada"));

  ContenidoDbf r;
  size_t p = 32;
  // Descriptors are read until the end mark 0x0D or the declared header size. Each takes 32 bytes:
  // the name in the first 11 (padded with NULs), the type at 11, the width at 16 and the decimals
  // at 17.
  while (p < cabecera && uint8_t(b[p]) != kFinCabecera) {
    if (p + 32 > cabecera) throw ErrorBaseDatos(Error(nombre, "la lista de campos est\xE1 da\xF1" "ada"));
    DefCampo c;
    size_t largo = 0;
    while (largo < 11 && b[p + largo] != '\0') ++largo;
    c.nombre = b.substr(p, largo);
    for (unsigned char ch : c.nombre)
      if (ch <= 0x20 || ch == 0x7F) throw ErrorBaseDatos(Error(nombre, "un nombre de campo no es v\xE1lido"));
    if (c.nombre.empty()) throw ErrorBaseDatos(Error(nombre, "un campo no tiene nombre"));
    // Names compare without regard to case, so a file with both NAME and name is refused.
    for (const auto& otro : r.campos)
      if (IgualesSinMayusculas(otro.nombre, c.nombre)) throw ErrorBaseDatos(Error(nombre, "el campo " + c.nombre + " est\xE1 repetido"));
    c.tipoDbf = char(std::toupper(uint8_t(b[p + 11])));
    c.ancho = uint8_t(b[p + 16]);
    c.decimales = uint8_t(b[p + 17]);
    bool valido = c.ancho > 0;
    switch (c.tipoDbf) {
      case 'C': c.tipo = TipoCampo::Texto; c.decimales = 0; break;
      case 'N':
      case 'F':
        valido = valido && c.ancho <= 32 && c.decimales < c.ancho;
        // An N field with decimals, or wider than 11, becomes Real; otherwise a width up to 6 is
        // Corto and 7..11 is Entero. Example: N 4.0 is Corto, N 9.0 is Entero, and N 12.0 and N
        // 8.2 are Real.
        if (c.tipoDbf == 'F' || c.decimales > 0 || c.ancho > kAnchoEntero) c.tipo = TipoCampo::Real;
        else c.tipo = c.ancho <= kAnchoCorto ? TipoCampo::Corto : TipoCampo::Entero;
        break;
      case 'L': c.tipo = TipoCampo::Logico; valido = c.ancho == 1; break;
      case 'D': c.tipo = TipoCampo::Fecha; valido = c.ancho == 8; break;
      default: c.tipo = TipoCampo::Otro; break;  // memo and foreign kinds: carried along unread
    }
    if (!valido) throw ErrorBaseDatos(Error(nombre, "el campo " + c.nombre + " tiene un tama\xF1o no v\xE1lido"));
    r.campos.push_back(c);
    p += 32;
  }
  // Reaching the declared header size without the end mark means the descriptors run into the
  // data.
  if (p >= cabecera) throw ErrorBaseDatos(Error(nombre, "la cabecera no termina donde dice"));
  if (r.campos.empty()) throw ErrorBaseDatos(Error(nombre, "no tiene campos"));
  const size_t suma = size_t(LongitudRegistro(r.campos));
  // The declared record length must equal the field widths plus the deletion byte.
  if (suma + 1 != longitud)
    throw ErrorBaseDatos(Error(nombre, "la longitud de registro no coincide con sus campos"));
  // registros is 64-bit, so a count near 2^32 times the record length cannot wrap.
  if (uint64_t(cabecera) + registros * longitud > b.size())
    throw ErrorBaseDatos(Error(nombre, "el archivo tiene menos bytes que los registros que declara"));

  r.registros.reserve(size_t(registros));
  for (uint64_t i = 0; i < registros; ++i) {
    size_t ini = cabecera + size_t(i) * longitud;
    // Records skipped here do not appear in r.registros, so its indexes count live records only.
    if (b[ini] == '*') continue;  // deleted
    // Each kept record drops its flag byte, so field offsets start at 0.
    r.registros.push_back(b.substr(ini + 1, suma));
  }
  return r;
}

namespace {

// Appends up to `cuantos` more bytes of `f` to `bytes`; false when the read failed.
bool LeerMas(std::ifstream& f, std::string& bytes, uint64_t cuantos) {
  // The string is grown first and cut back to gcount afterwards, so a short read at the end of the
  // file keeps only the bytes that arrived. Only badbit counts as failure, including when the
  // stream throws; eof and failbit do not.
  const size_t antes = bytes.size();
  bytes.resize(antes + size_t(cuantos));
  try {
    f.read(bytes.data() + antes, std::streamsize(cuantos));
  } catch (const std::ios_base::failure&) {
    f.setstate(std::ios::badbit);
  }
  bytes.resize(antes + size_t(std::max<std::streamsize>(f.gcount(), 0)));
  return !f.bad();
}

}  // namespace

ContenidoDbf LeerDbf(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) throw ErrorBaseDatos("No se encuentra la tabla \"" + TextoDeRuta(ruta) + "\".");
  const std::string noSeLee = "No se puede leer la tabla \"" + TextoDeRuta(ruta) + "\".";
  // The first bytes tell a file that is no table, and the header the size a table has: a
  // file picked by mistake is refused without reading it, and no byte past the records is
  // read (a folder where the file should be fails its first read).
  std::string bytes;
  if (!LeerMas(f, bytes, 32)) throw ErrorBaseDatos(noSeLee);
  // When the file is too short or has another version, InterpretarDbf throws on these bytes with
  // its own message.
  if (bytes.size() < 32 || !VersionAdmitida(uint8_t(bytes[0]))) return InterpretarDbf(bytes, ruta);
  // The size of the file opened, not of the name: a write of another program may put a new
  // file in its place meanwhile.
  f.seekg(0, std::ios::end);
  const std::streamoff fin = f.tellg();
  f.seekg(std::streamoff(bytes.size()));
  if (fin < 0 || !f) throw ErrorBaseDatos(noSeLee);
  const uint64_t tamano = uint64_t(fin);
  // A header size larger than the file is clamped to the file size, so the read below stays inside
  // the file, and InterpretarDbf then judges the header.
  const uint64_t cabecera = std::min<uint64_t>(Leer16(bytes, 8), tamano);
  const uint64_t declarado = cabecera + uint64_t(Leer32(bytes, 4)) * Leer16(bytes, 10);
  // Records the file lacks are refused once the header is checked, without reading them.
  const uint64_t hasta = declarado <= tamano ? declarado : cabecera;
  if (hasta > bytes.size() && !LeerMas(f, bytes, hasta - bytes.size())) throw ErrorBaseDatos(noSeLee);
  return InterpretarDbf(bytes, ruta);
}

std::string ComponerDbf(const ContenidoDbf& c) {
  const size_t n = c.campos.size();
  const size_t longitud = size_t(LongitudRegistro(c.campos)) + 1;
  // 32 fixed bytes, 32 per field and the end mark: 3 fields give 129.
  const size_t cabecera = 32 + 32 * n + 1;
  // Both sizes must fit the 16-bit header slots written below.
  if (cabecera > 0xFFFF || longitud > 0xFFFF) throw ErrorBaseDatos("Demasiados campos para una tabla dBASE.");
  // A name is at most 10 bytes in the file; cutting a longer one could make two fields one.
  for (size_t i = 0; i < n; ++i) {
    if (c.campos[i].nombre.empty() || c.campos[i].nombre.size() > 10)
      throw ErrorBaseDatos("El nombre de campo \"" + c.campos[i].nombre + "\" no cabe en una tabla dBASE.");
    for (size_t j = 0; j < i; ++j)
      if (IgualesSinMayusculas(c.campos[i].nombre, c.campos[j].nombre))
        throw ErrorBaseDatos("El campo " + c.campos[i].nombre + " est\xE1 repetido.");
  }
  std::string b(cabecera, '\0');
  // Version 0x03 is one that VersionAdmitida accepts, so LeerDbf reads back what this writes.
  b[0] = 0x03;
  std::time_t ahora = std::time(nullptr);
  std::tm t{};
  localtime_r(&ahora, &t);
  // The year is stored as years since 1900 modulo 256, then the month 1..12 and the day, one byte
  // each.
  b[1] = char(t.tm_year % 256);
  b[2] = char(t.tm_mon + 1);
  b[3] = char(t.tm_mday);
  Poner32(b, 4, uint32_t(c.registros.size()));
  Poner16(b, 8, uint16_t(cabecera));
  Poner16(b, 10, uint16_t(longitud));
  b[28] = 0;  // no production index
  b[29] = char(kCodigoPagina1252);
  size_t desp = 1;
  for (size_t i = 0; i < n; ++i) {
    const DefCampo& f = c.campos[i];
    size_t p = 32 + 32 * i;
    // Names were checked above to be 1..10 bytes; the rest of the 11-byte slot stays NUL from the
    // zero-filled header.
    std::memcpy(&b[p], f.nombre.data(), std::min<size_t>(f.nombre.size(), 10));
    b[p + 11] = f.tipoDbf;
    // Each descriptor carries the field's offset in the stored record, counted from 1 to step over
    // the deletion byte.
    Poner32(b, p + 12, uint32_t(desp));
    b[p + 16] = char(f.ancho);
    b[p + 17] = char(f.decimales);
    desp += size_t(f.ancho);
  }
  b[cabecera - 1] = char(kFinCabecera);
  b.reserve(cabecera + c.registros.size() * longitud + 1);
  for (const auto& r : c.registros) {
    // Each record is written as live (flag ' ') and padded with blanks to the record length when
    // shorter.
    b += ' ';
    b += r;
    if (r.size() + 1 != longitud) b.resize(b.size() + longitud - 1 - r.size(), ' ');
  }
  b += char(kFinArchivo);
  return b;
}

void EscribirDbf(const std::string& ruta, const ContenidoDbf& contenido) {
  const std::string bytes = ComponerDbf(contenido);
  // The whole file is composed in memory first, so a bad name or size throws before anything is
  // written.
  if (!EscribirArchivoSeguro(ruta, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), nullptr, false))
    throw ErrorBaseDatos("No se puede escribir la tabla \"" + TextoDeRuta(ruta) + "\".");
}

// bytes points at the field within a record and must hold c.ancho bytes.
std::string LeerTextoCampo(const DefCampo& c, const char* bytes) {
  std::string s(bytes, size_t(c.ancho));
  switch (c.tipo) {
    case TipoCampo::Texto: {
      size_t fin = s.find_last_not_of(' ');
      s.erase(fin == std::string::npos ? 0 : fin + 1);
      // A NUL ends the text, as other writers pad with it.
      size_t nul = s.find('\0');
      if (nul != std::string::npos) s.erase(nul);
      return s;
    }
    case TipoCampo::Logico:
      // strchr would match the string's terminator when s[0] is '\0', hence the s[0] test. T, Y
      // and S read as true and F and N as false; anything else, such as a blank or '?', reads as
      // empty.
      if (std::strchr("TtYySs", s[0]) && s[0]) return "T";
      if (std::strchr("FfNn", s[0]) && s[0]) return "F";
      return "";
    case TipoCampo::Otro: return "";
    // Numbers and dates come back as their trimmed text.
    default: return Recortar(s);
  }
}

bool CampoNulo(const DefCampo& c, const char* bytes) {
  // A logical '?' means unknown and counts as null, as does any field made only of blanks and
  // NULs.
  if (c.tipo == TipoCampo::Logico && bytes[0] == '?') return true;
  for (int i = 0; i < c.ancho; ++i)
    if (bytes[i] != ' ' && bytes[i] != '\0') return false;
  return true;
}

double LeerNumeroCampo(const DefCampo& c, const char* bytes) {
  if (c.tipo == TipoCampo::Logico) return LeerLogicoCampo(c, bytes) ? 1 : 0;
  double v = 0;
  // An empty field, or text that is not a whole number, reads as 0.
  return ParsearNumero(LeerTextoCampo(c, bytes), v) ? v : 0;
}

bool LeerLogicoCampo(const DefCampo& c, const char* bytes) {
  if (c.tipo == TipoCampo::Logico) return LeerTextoCampo(c, bytes) == "T";
  // Numeric kinds read true for any nonzero value; text reads true for T, TRUE, S, Y or 1, in any
  // case.
  if (EsNumerico(c)) return LeerNumeroCampo(c, bytes) != 0;
  std::string t = MayusculasCp1252(LeerTextoCampo(c, bytes));
  return t == "T" || t == "TRUE" || t == "S" || t == "Y" || t == "1";
}

void EscribirNumeroCampo(const DefCampo& c, char* bytes, double valor) {
  if (c.tipo == TipoCampo::Logico) return EscribirLogicoCampo(c, bytes, valor != 0);
  if (!EsNumerico(c)) {
    char buf[64];
    // Non-numeric fields take whole numbers below 1e15 without decimals ("42") and other values in
    // %g form ("0.5", "1e+20"), written through EscribirTextoCampo.
    if (valor == std::floor(valor) && std::fabs(valor) < 1e15) std::snprintf(buf, sizeof buf, "%.0f", valor);
    else std::snprintf(buf, sizeof buf, "%g", valor);
    return EscribirTextoCampo(c, bytes, buf);
  }
  if (!std::isfinite(valor)) throw ErrorBaseDatos("Valor no v\xE1lido para el campo " + c.nombre + ".");
  // Integer kinds round first, so std::round takes 2.5 to 3 and -2.5 to -3, and refuse values
  // outside the 16-bit or 32-bit range.
  if (c.tipo == TipoCampo::Corto || c.tipo == TipoCampo::Entero) {
    double entero = std::round(valor);
    double limite = c.tipo == TipoCampo::Corto ? 32767.0 : 2147483647.0;
    if (entero > limite || entero < -limite - 1)
      throw ErrorBaseDatos("El valor " + std::to_string((long long)entero) + " no cabe en el campo " + c.nombre + ".");
    valor = entero;
  }
  char buf[80];
  int dec = c.decimales;
  int n = 0;
  // The value is right-aligned in c.ancho, and decimals are dropped one at a time while it prints
  // wider. Example: width 8 with 2 decimals turns 123456.7 into "123456.70", which is 9
  // characters, so it retries with 1 decimal and gets "123456.7".
  for (;;) {
    n = std::snprintf(buf, sizeof buf, "%*.*f", c.ancho, dec, valor);
    if (n > 0 && n <= c.ancho) break;
    if (dec == 0) throw ErrorBaseDatos("El valor no cabe en el campo " + c.nombre + ".");
    --dec;  // fewer decimals before giving up
  }
  // The loop ends only when the printed length equals c.ancho, so exactly the field's bytes are
  // copied, without the terminator.
  std::memcpy(bytes, buf, size_t(c.ancho));
}

void EscribirLogicoCampo(const DefCampo& c, char* bytes, bool valor) {
  if (c.tipo != TipoCampo::Logico) {
    if (EsNumerico(c)) return EscribirNumeroCampo(c, bytes, valor ? 1 : 0);
    return EscribirTextoCampo(c, bytes, valor ? "T" : "F");
  }
  bytes[0] = valor ? 'T' : 'F';
}

void EscribirTextoCampo(const DefCampo& c, char* bytes, const std::string& valor) {
  switch (c.tipo) {
    case TipoCampo::Texto:
    case TipoCampo::Fecha: {
      // Text and dates are cut to the width or padded with blanks; a date is stored as given.
      size_t n = std::min(valor.size(), size_t(c.ancho));
      std::memcpy(bytes, valor.data(), n);
      std::memset(bytes + n, ' ', size_t(c.ancho) - n);
      return;
    }
    case TipoCampo::Logico: {
      std::string t = MayusculasCp1252(Recortar(valor));
      // A blank value stores ' ', which CampoNulo reads as null and LeerTextoCampo as empty.
      if (t.empty()) bytes[0] = ' ';
      else if (t == "T" || t == "TRUE" || t == "S" || t == "SI" || t == "Y" || t == "1") bytes[0] = 'T';
      else if (t == "F" || t == "FALSE" || t == "N" || t == "NO" || t == "0") bytes[0] = 'F';
      else throw ErrorBaseDatos("\"" + valor + "\" no es un valor l\xF3gico v\xE1lido para el campo " + c.nombre + ".");
      return;
    }
    case TipoCampo::Otro: throw ErrorBaseDatos("El campo " + c.nombre + " no se puede escribir.");
    default: {
      // A blank value fills a numeric field with blanks, which CampoNulo reads as null.
      if (Recortar(valor).empty()) {
        std::memset(bytes, ' ', size_t(c.ancho));
        return;
      }
      double v = 0;
      // Other text goes through ParsearNumero, so "3,5" stores 3.5; rounding and range checks then
      // happen in EscribirNumeroCampo.
      if (!ParsearNumero(valor, v))
        throw ErrorBaseDatos("\"" + valor + "\" no es un n\xFAmero v\xE1lido para el campo " + c.nombre + ".");
      EscribirNumeroCampo(c, bytes, v);
    }
  }
}
