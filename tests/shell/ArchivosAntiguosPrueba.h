#pragma once
// Builds data set files of the older layouts byte by byte, from the documented offsets.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace archivos_antiguos {

// One stored record: a run of zero bytes with fields put at their offsets.
class Registro {
 public:
  explicit Registro(size_t tam) : b_(tam, 0) {}
  Registro& Texto(size_t off, const std::string& t) {
    std::memcpy(b_.data() + off, t.data(), t.size());
    return *this;
  }
  Registro& I32(size_t off, int32_t v) {
    for (int k = 0; k < 4; k++) b_[off + k] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k));
    return *this;
  }
  Registro& I16(size_t off, int16_t v) {
    b_[off] = static_cast<uint8_t>(v);
    b_[off + 1] = static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8);
    return *this;
  }
  Registro& U8(size_t off, uint8_t v) {
    b_[off] = v;
    return *this;
  }
  const std::vector<uint8_t>& Bytes() const { return b_; }

 private:
  std::vector<uint8_t> b_;
};

// A file: the marker and its header values as text, then the binary blocks.
class Archivo {
 public:
  Archivo(const std::string& marca, const std::vector<int>& valores) {
    std::string c = marca;
    for (int v : valores) c += " " + std::to_string(v);
    c += " ";
    b_.assign(c.begin(), c.end());
  }
  Archivo& Poner(const Registro& r) {
    b_.insert(b_.end(), r.Bytes().begin(), r.Bytes().end());
    return *this;
  }
  Archivo& Texto(const std::string& t) {
    b_.insert(b_.end(), t.begin(), t.end());
    return *this;
  }
  Archivo& Ceros(size_t n) {
    b_.insert(b_.end(), n, 0);
    return *this;
  }
  const std::vector<uint8_t>& Bytes() const { return b_; }
  // Writes the file at `ruta` and returns the path.
  std::string Guardar(const std::string& ruta) const {
    std::ofstream f(ruta, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b_.data()), static_cast<std::streamsize>(b_.size()));
    return ruta;
  }

 private:
  std::vector<uint8_t> b_;
};

// The 30 values of the newer header: 5 days, 6 hours and the given counts.
inline std::vector<int> Cabecera30(int asig, int grupos, int profes, int aulas, int lineas, int lineasProf,
                                   int ultimaSesion, int textos, int lineasDepart) {
  std::vector<int> v(30, 0);
  v[0] = 5;
  v[1] = 6;
  v[2] = asig;
  v[3] = grupos;
  v[4] = profes;
  v[5] = aulas;
  v[6] = lineas;
  v[7] = lineasProf;
  v[8] = ultimaSesion;
  v[9] = textos;
  v[16] = 5;
  v[17] = 2;
  v[26] = lineasDepart;
  return v;
}

}  // namespace archivos_antiguos
