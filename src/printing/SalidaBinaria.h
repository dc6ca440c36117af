#pragma once
// Bytes of a binary file built in memory, numbers in little-endian order (the worksheets and
// metafiles the report exports to).
#include <cstdint>
#include <cstring>
#include <string>

struct SalidaBinaria {
  std::string bytes;

  void U8(uint32_t v) { bytes += static_cast<char>(v & 0xFF); }
  void U16(uint32_t v) {
    U8(v);
    U8(v >> 8);
  }
  void U32(uint32_t v) {
    U16(v);
    U16(v >> 16);
  }
  void I16(int32_t v) { U16(static_cast<uint32_t>(v)); }
  void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
  void F32(float v) {
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    U32(u);
  }
  void F64(double v) {
    uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    U32(static_cast<uint32_t>(u));
    U32(static_cast<uint32_t>(u >> 32));
  }
  void Texto(const std::string& t) { bytes += t; }
  size_t Tamano() const { return bytes.size(); }
  // Writes over bytes already put, at `posicion`.
  void PonerU32En(size_t posicion, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[posicion + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
  }
};
