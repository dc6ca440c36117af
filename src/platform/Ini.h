#pragma once
// INI files read and written the way the Windows profile functions do it: sections and
// keys found without regard to case, values returned raw (the blanks around them trimmed and
// a pair of double quotes around them removed; no escapes or lists interpreted), Windows-1252
// bytes passed through. A value written with blanks at its ends is written in double quotes.
// Every write rewrites the file at once, in place: the changed line keeps its position
// and every other line (comments, blank lines, lines we do not understand) stays as it is.
// Reading a file with a malformed line keeps every sound line; the malformed one is
// ignored, and so are the keys under a section header that has no closing bracket.
// Several objects may work on one file: each read notices a change on disk and re-reads.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class TIniFile {
 public:
  explicit TIniFile(std::string ruta);

  const std::string& Ruta() const { return ruta_; }

  // The value of clave in seccion, or porDefecto when either is missing.
  std::string ReadString(const std::string& seccion, const std::string& clave, const std::string& porDefecto) const;
  // A value that does not read wholly as a decimal (or 0x hexadecimal) number gives porDefecto.
  int32_t ReadInteger(const std::string& seccion, const std::string& clave, int32_t porDefecto) const;
  bool ReadBool(const std::string& seccion, const std::string& clave, bool porDefecto) const;

  // Section names in file order (a section written twice is listed once).
  std::vector<std::string> ReadSections() const;
  // Keys of a section in file order.
  std::vector<std::string> ReadSection(const std::string& seccion) const;
  // key=value pairs of a section in file order.
  std::vector<std::pair<std::string, std::string>> ReadSectionValues(const std::string& seccion) const;
  bool SectionExists(const std::string& seccion) const;
  bool ValueExists(const std::string& seccion, const std::string& clave) const;

  // Writes and saves at once. A text that would break the file's lines (a line break in
  // any part, '=' in the key, ']' in the section) is refused. False when refused or when
  // the file cannot be written.
  bool WriteString(const std::string& seccion, const std::string& clave, const std::string& valor);
  bool WriteInteger(const std::string& seccion, const std::string& clave, int32_t valor);
  bool WriteBool(const std::string& seccion, const std::string& clave, bool valor);
  bool DeleteKey(const std::string& seccion, const std::string& clave);
  bool EraseSection(const std::string& seccion);

 private:
  struct Linea {
    std::string texto;    // the line as in the file, without its line break
    int tipo = 0;         // 0 other, 1 section header, 2 key=value
    std::string nombre;   // section name or key (as written)
    std::string valor;    // value, trimmed
    int seccion = -1;     // header line it falls under (a header: itself); -1 none, -2 a malformed one
  };

  void Actualizar() const;
  void Analizar(const std::string& contenido) const;
  bool Guardar();
  int BuscarSeccion(const std::string& seccion) const;  // line index of the header, -1
  int BuscarClave(const std::string& seccion, const std::string& clave) const;  // line index, -1

  std::string ruta_;
  mutable std::vector<Linea> lineas_;
  // Upper-case section name -> its first header; "SECTION\nKEY" -> the key's first line.
  mutable std::unordered_map<std::string, int> indice_;
  mutable uint64_t leidas_ = UINT64_MAX;  // writes of this process seen at the last reading
  mutable std::string salto_ = "\r\n";
  mutable bool finalConSalto_ = true;
  mutable bool existe_ = false;
  mutable int64_t segundos_ = 0, nanos_ = 0;  // modification time
  mutable uintmax_t tamano_ = 0;
};
