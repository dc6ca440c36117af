/*
 * Converts between Windows-1252 bytes and Unicode code points, and through that between
 * Windows-1252 and UTF-8 text. Bytes 0x80..0x9F go through the kAltos table in both directions;
 * every other byte is its own code point. Upper case, lower case and case-blind comparison work
 * byte by byte on Windows-1252 text, never on UTF-8.
 */
#include "platform/Cp1252.h"

namespace {
// 0x80..0x9F; the rest of the code page is Latin-1.
const char32_t kAltos[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

char32_t Cp1252ACodigo(unsigned char c) {
  if (c >= 0x80 && c <= 0x9F) return kAltos[c - 0x80];
  return c;
}

unsigned char CodigoACp1252(char32_t c) {
  // The reverse lookup is a linear search of the 32 table entries; a code point found in neither
  // range nor table gives '?'.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  for (int i = 0; i < 32; ++i)
    if (kAltos[i] == c) return static_cast<unsigned char>(0x80 + i);
  return '?';
}

std::string Cp1252AUtf8(const std::string& texto) {
  std::string r;
  r.reserve(texto.size() + texto.size() / 4);
  for (unsigned char b : texto) {
    char32_t c = Cp1252ACodigo(b);
    if (c < 0x80) {
      r += static_cast<char>(c);
    } else if (c < 0x800) {
      r += static_cast<char>(0xC0 | (c >> 6));
      r += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      r += static_cast<char>(0xE0 | (c >> 12));
      r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      r += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return r;
}

std::string Utf8ACp1252(const std::string& texto) {
  std::string r;
  r.reserve(texto.size());
  size_t i = 0;
  while (i < texto.size()) {
    unsigned char b = texto[i];
    // The lead byte gives the length: 0xxxxxxx gives 1, 110xxxxx gives 2, 1110xxxx gives 3 and
    // 11110xxx gives 4. Any other lead byte, such as a stray continuation byte, counts as invalid.
    int largo = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (largo == 0 || i + largo > texto.size()) {
      r += '?';
      ++i;
      continue;
    }
    // 0x7F >> largo keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three
    // and 0x07 for four.
    char32_t c = largo == 1 ? b : b & (0x7F >> largo);
    bool valido = true;
    for (int k = 1; k < largo; ++k) {
      unsigned char s = texto[i + k];
      if ((s & 0xC0) != 0x80) valido = false;
      c = (c << 6) | (s & 0x3F);
    }
    // An invalid sequence costs one '?' and skips only its lead byte, so the bytes after it are
    // decoded again on their own.
    if (!valido) {
      r += '?';
      ++i;
      continue;
    }
    r += static_cast<char>(CodigoACp1252(c));
    i += largo;
  }
  return r;
}

unsigned char MayusculaCp1252(unsigned char c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  // Latin-1 letters 0xE0..0xFE sit 32 above their capitals; 0xF7 (÷) is left alone, as 0xD7 (×) is
  // in MinusculaCp1252.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (c == 0x9A || c == 0x9C || c == 0x9E) return c - 16;  // š œ ž
  if (c == 0xFF) return 0x9F;                              // ÿ
  return c;
}

unsigned char MinusculaCp1252(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x8A || c == 0x8C || c == 0x8E) return c + 16;
  if (c == 0x9F) return 0xFF;
  return c;
}

std::string MayusculasCp1252(std::string texto) {
  for (char& c : texto) c = static_cast<char>(MayusculaCp1252(static_cast<unsigned char>(c)));
  return texto;
}

bool IgualesSinMayusculas(const std::string& a, const std::string& b) {
  // Texts of different lengths are unequal at once, since case folding here never changes a
  // length.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (MayusculaCp1252(static_cast<unsigned char>(a[i])) != MayusculaCp1252(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}
