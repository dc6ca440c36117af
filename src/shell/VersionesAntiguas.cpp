/*
 * Converts data set records of older file layouts into the current model records. Records of the
 * letters 'H' onward are converted one at a time from raw bytes at fixed offsets that depend on
 * the layout letter. Files of the letters '2' to 'G' are read whole by AnalizarArchivoAntiguo,
 * which decodes the text header, fills ImagenDatos block by block from a FuenteBytes, and reports
 * a file that is cut short or whose blocks do not line up. Texts of files before 'B' are then
 * mapped from code page 850 to the Windows code page, using a 128-entry table plus look-alikes for
 * the characters that page lacks.
 */
#include "shell/VersionesAntiguas.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "model/RegistrosES.h"
#include "shell/ImagenDatos.h"

namespace {

int32_t I32(const uint8_t* p, size_t off) { return static_cast<int32_t>(TomarLE32(p + off)); }
int16_t I16(const uint8_t* p, size_t off) { return static_cast<int16_t>(TomarLE16(p + off)); }

template <size_t N>
void Txt(char (&campo)[N], const uint8_t* p, size_t off, size_t n) {
  // n is the width of the text area in the source record and N is the size of the destination
  // field; CopiarTexto receives both.
  CopiarTexto(campo, N, p + off, n);
}

// The first text area of an entity (a teacher's or room's name, a group's name parts), copied
// whole: a group keeps several texts in it, one after another's terminator.
void PrimerTexto(TEntidad& r, const uint8_t* p, size_t off, size_t n) {
  // The field is cleared first so that everything past the copied bytes is zero. At most sizeof
  // NOMBRE - 1 bytes are copied, so the last byte stays a terminator even when n is larger.
  std::memset(r.NOMBRE, 0, sizeof r.NOMBRE);
  std::memcpy(r.NOMBRE, p + off, std::min(n, sizeof r.NOMBRE - 1));
}

// CP850 0x80..0xFF as Unicode code points.
const char32_t kOem850[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

// Box-drawing characters, which the Windows code page lacks, as their plain look-alikes.
unsigned char ParecidoCaja(char32_t c) {
  // 0x2550 and 0x2551 lie inside the corner range 0x250C..0x256C. They must be tested before that
  // range, or they would become '+'.
  if (c == 0x2500 || c == 0x2550) return '-';
  if (c == 0x2502 || c == 0x2551) return '|';
  if (c >= 0x2591 && c <= 0x2593) return '#';
  if (c >= 0x2580 && c <= 0x25A0) return '#';
  if (c >= 0x250C && c <= 0x256C) return '+';
  if (c == 0x2017) return '_';
  if (c == 0x0131) return 'i';
  // Any other code point without a counterpart becomes '?'.
  return '?';
}

unsigned char CodigoAWindows(char32_t c) {
  // ASCII and 0xA0..0xFF keep their value, because the Windows code page holds those code points
  // at the same bytes; only other code points need a mapping.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  if (c == 0x0192) return 0x83;  // ƒ
  return ParecidoCaja(c);
}

template <size_t N>
void Oem(char (&t)[N]) {
  // Converts the whole array and stops at the first zero byte.
  OemAWindows(t, N);
}

}  // namespace

// ---- Letters 'H' to 'O' ----

size_t TamNomAsigAntigua(char v) { return v <= 'J' ? 72 : v <= 'N' ? 76 : 124; }

void ConvertirNomAsigAntigua(char v, TNomAsig& r, const uint8_t* p) {
  // The record is reset first, so any field that the older layout lacks keeps the record's
  // default.
  r = TNomAsig{};
  // Up to 'N' the name is 41 bytes and the abbreviations are 5 and 9. 'O' widens them to 81 and 11
  // and moves every later field, so its record is 124 bytes instead of 76.
  if (v <= 'N') {
    r.Numero = I32(p, 0);
    Txt(r.NOMBRE, p, 4, 41);
    Txt(r.ABREV, p, 45, 5);
    Txt(r.ABREV8, p, 50, 9);
    // The weight is a single byte, read as signed.
    r.POND = static_cast<int8_t>(p[59]);
    r.COLORFONDO = I32(p, 60);
    r.ESTILOFOND = I32(p, 64);
    r.COLORFUENT = I32(p, 68);
    if (v >= 'K') r.ACTIV = I32(p, 72);  // 'H' to 'J' end before the activity field
  } else {
    r.Numero = I32(p, 0);
    Txt(r.NOMBRE, p, 4, 81);
    Txt(r.ABREV, p, 85, 11);
    Txt(r.ABREV8, p, 96, 11);
    r.POND = static_cast<int8_t>(p[107]);
    r.COLORFONDO = I32(p, 108);
    r.ESTILOFOND = I32(p, 112);
    r.COLORFUENT = I32(p, 116);
    r.ACTIV = I32(p, 120);
  }
}

// From 'K' on, the record is 8 bytes longer; those bytes hold the two reserved values read at 432
// and 436.
size_t TamEntidadAntigua(char v) { return v <= 'J' ? 432 : 440; }

void ConvertirEntidadAntigua(char v, TEntidad& r, const uint8_t* p) {
  r = TEntidad{};
  r.Numero = I32(p, 0);
  r.N = I32(p, 4);
  PrimerTexto(r, p, 8, 40);
  Txt(r.ABREV, p, 49, 4);
  r.MAXHDIA = I32(p, 56);
  r.MINHDIA = I32(p, 60);
  Txt(r.DEPART, p, 64, 41);
  Txt(r.CodigoPref, p, 105, 41);
  // The week grid is copied raw from offset 146, CASILLAS_SEMANA bytes.
  std::memcpy(r.Cuadro, p + 146, CASILLAS_SEMANA);
  if (v >= 'K') {
    r.Reservado1 = I32(p, 432);
    r.Reservado2 = I32(p, 436);
  }
}

// 'K' and 'L' add 12 bytes, for ACTIV after the first room. 'M' and 'N' add 32, for four more
// rooms and ACTIV. These are the shifts d applied below.
size_t TamLineaAntigua(char v) { return v <= 'J' ? 156 : v <= 'L' ? 168 : 188; }

void ConvertirLineaAntigua(char v, TLineaAsig& r, const uint8_t* p) {
  r = TLineaAsig{};
  // The old record has no grid of its own, so every cell starts free.
  std::memset(r.Cuadro, MARCA_LIBRE, sizeof r.Cuadro);
  r.Numero = I32(p, 0);
  Txt(r.ASIG, p, 4, 5);
  Txt(r.GRUP, p, 9, 5);
  Txt(r.PROF, p, 14, 5);
  Txt(r.AULA0, p, 19, 5);
  // For example, EDIFICIO sits at 40 in 'J', at 52 in 'L' and at 72 in 'N'.
  size_t d = 0;  // how far the fields after the rooms lie
  if (v <= 'J') {
    d = 0;
  } else if (v <= 'L') {
    Txt(r.ACTIV, p, 24, 5);
    d = 12;
  } else {
    Txt(r.AULA1, p, 24, 5);
    Txt(r.AULA2, p, 29, 5);
    Txt(r.AULA3, p, 34, 5);
    Txt(r.AULA4, p, 39, 5);
    Txt(r.ACTIV, p, 44, 5);
    d = 32;
  }
  r.EDIFICIO = static_cast<char>(p[40 + d]);
  Txt(r.NHORAS, p, 41 + d, 4);
  Txt(r.SESI, p, 45 + d, 29);
  r.NALUM = I16(p, 74 + d);
  r.TIPO = static_cast<char>(p[76 + d]);
  r.NCON = I16(p, 78 + d);
  r.NCONFLEX = I16(p, 80 + d);
  r.Relleno3[0] = p[82 + d];
  r.NIVELCON = I16(p, 84 + d);
  Txt(r.SESICON, p, 86 + d, 29);
  Txt(r.CodigoPref, p, 115 + d, 41);
  // Only 'K' and 'L' leave IdxActiv as the reset record holds it; every other letter marks it
  // NO_USADO.
  if (v <= 'J' || v >= 'M') r.IdxActiv = NO_USADO;
}

void ConvertirLineaProfAntigua(TLineaAsigProf& r, const uint8_t* p) {
  r = TLineaAsigProf{};
  r.Numero = I32(p, 0);
  r.IdxAsig = I32(p, 4);
  Txt(r.ASIG, p, 8, 5);
  Txt(r.NIVEL, p, 13, 6);
  Txt(r.CURSO, p, 19, 4);
  // Each slot's index is a 4-byte value from offset 24, and its abbreviation is a 5-byte text from
  // offset 64.
  for (int i = 0; i < MAX_PROF_LINEA; i++) {
    r.IdxProf[i] = I32(p, 24 + 4 * i);
    Txt(r.PR[i], p, 64 + 5 * i, 5);
  }
  // NGR and CuentaGrupos hold one byte per slot and are copied raw.
  std::memcpy(r.NGR, p + 114, MAX_PROF_LINEA);
  std::memcpy(r.CuentaGrupos, p + 124, MAX_PROF_LINEA);
}

void ConvertirLineaDepartAntigua(TLineaAsigDepart& r, const uint8_t* p) {
  r = TLineaAsigDepart{};
  r.Numero = I32(p, 0);
  r.MARCA = p[4];
  r.IdxAsig = I32(p, 48);
  Txt(r.ASIG, p, 52, 5);
  Txt(r.NIVEL, p, 57, 6);
  Txt(r.CURSO, p, 63, 4);
  Txt(r.NHORAS, p, 67, 4);
  Txt(r.SESI, p, 71, 29);
  r.TIPO = static_cast<char>(p[100]);
  r.NGRUPOS = I32(p, 104);
  r.THORAS = I32(p, 108);
  Txt(r.GRUPOS, p, 112, 41);
  r.PROFINDET = p[153];
  // In each slot the index is at 156+4i, the abbreviation at 196+5i, the group count at 248+4i and
  // the group text at 288+21i; only the first 11 of the group text's 21 bytes are taken.
  for (int i = 0; i < MAX_PROF_LINEA; i++) {
    r.IdxProf[i] = I32(p, 156 + 4 * i);
    Txt(r.PR[i], p, 196 + 5 * i, 5);
    r.NGR[i] = I32(p, 248 + 4 * i);
    Txt(r.GR[i], p, 288 + 21 * i, 11);
  }
}

void ConvertirTextoLibreAntiguo(TTextoLibre& r, std::array<char, 15>& abrev, const uint8_t* p) {
  r = TTextoLibre{};
  r.Casilla = I16(p, 0);
  // The numeric owners stay NO_USADO; the 15 raw abbreviation bytes are handed to the caller in
  // abrev.
  r.Prof = r.Grupo = r.Aula = NO_USADO;
  std::memcpy(abrev.data(), p + 2, 15);
  // Five texts of 26 bytes each, from offset 17 up to 147.
  for (int k = 0; k < 5; k++) Txt(r.Textos[k], p, 17 + 26 * k, 26);
}

// ---- Letters '2' to 'G' ----

namespace {

size_t TamNomAsigMuyAntigua(const ImagenDatos& img) {
  const char v = img.version;
  // Up to '4' the record is 26 bytes. From '5' to 'B' it is 27 or 47, chosen by whether the
  // eleventh character of the header mark is '0'. 'C' uses 56 bytes and later letters use 68.
  if (v <= '4') return 26;
  if (v <= 'B') return img.marca.size() > 10 && img.marca[10] == '0' ? 27 : 47;
  return v == 'C' ? 56 : 68;
}

void ConvertirNomAsigMuyAntigua(const ImagenDatos& img, TNomAsig& r, const uint8_t* p, int indice) {
  const char v = img.version;
  // The name area is 41 bytes in the 47-byte and later records and 21 in the 26- and 27-byte ones.
  // For example, 'C' gives 41 + 5 + 9 + 1 = 56.
  const size_t nombre = TamNomAsigMuyAntigua(img) == 47 || v >= 'C' ? 41 : 21;
  r = TNomAsig{};
  r.Numero = indice;
  Txt(r.NOMBRE, p, 0, nombre);
  Txt(r.ABREV, p, nombre, 5);
  size_t pos = nombre + 5;
  if (v >= 'C') {
    Txt(r.ABREV8, p, pos, 9);
    pos += 9;
  }
  // Letters up to '4' store no weight, so it is set to 1; pos still advances, but nothing after it
  // is read for those letters.
  r.POND = v <= '4' ? 1 : static_cast<int8_t>(p[pos]);
  pos += 1;
  if (v >= 'D') {
    r.COLORFONDO = I32(p, pos);
    r.ESTILOFOND = I32(p, pos + 4);
    r.COLORFUENT = I32(p, pos + 8);
  } else {
    // Before 'D' the colours come from ColorPorDefecto of the record's position, with style 4 and
    // font colour 0.
    r.COLORFONDO = ColorPorDefecto(indice);
    r.ESTILOFOND = 4;
    r.COLORFUENT = 0;
  }
}

enum class Clase { Grupo, Profesor, Aula };

// 37 bytes up to '9', 98 for 'A', 100 for 'B' and 144 from 'C'. Each record's grid follows it in
// the file and is read by LeerEntidadesMuyAntiguas.
size_t TamEntidadMuyAntigua(char v) { return v <= '9' ? 37 : v == 'A' ? 98 : v == 'B' ? 100 : 144; }

void Limites(TEntidad& r, const uint8_t* p, size_t off) {
  // One byte each holds the daily maximum and minimum hours.
  r.MAXHDIA = p[off];
  r.MINHDIA = p[off + 1];
}

template <size_t N>
void Vaciar(char (&t)[N]) {
  std::memset(t, 0, N);
}

void ConvertirEntidadMuyAntigua(const ImagenDatos& img, Clase clase, TEntidad& r, const uint8_t* p, int indice) {
  const char v = img.version;
  r = TEntidad{};
  r.Numero = indice;
  // Every cell starts free; LeerEntidadesMuyAntiguas then fills the cells from the grid that
  // follows the record.
  std::memset(r.Cuadro, MARCA_LIBRE, sizeof r.Cuadro);
  if (v <= '9') {
    PrimerTexto(r, p, 0, 20);
    Txt(r.ABREV, p, 21, 4);
    Limites(r, p, 26);
  } else if (v <= 'B') {
    PrimerTexto(r, p, 0, 40);
    Txt(r.ABREV, p, 41, 4);
    Limites(r, p, 46);
    Txt(r.CodigoPref, p, 49, 41);
  } else {
    r.N = I16(p, 0);
    PrimerTexto(r, p, 2, 40);
    Txt(r.ABREV, p, 43, 4);
    Limites(r, p, 48);
    // The department and preference areas are read at the same offsets for every class. Rooms take
    // only 4 bytes of the department, and only groups take the 41-byte preference text.
    Txt(r.DEPART, p, 50, clase == Clase::Aula ? 4 : 41);
    Txt(r.CodigoPref, p, 92, clase == Clase::Grupo ? 41 : 4);
  }
  // Teachers of letter '2' take their limits from the file header, not from their record.
  if (v == '2' && clase == Clase::Profesor) {
    r.MAXHDIA = img.cab[CAB_MAX_HORAS];
    r.MINHDIA = img.cab[CAB_MIN_HORAS];
  }
  if (clase != Clase::Grupo) return;
  // Before '9' a group's name is dropped.
  if (v < '9') {
    Vaciar(r.NOMBRE);
  } else if (v == '9') {
    // For '9' the name is split into parts. For "ABCDEFGH" the parts are NIVEL "GH" (everything
    // after the sixth character), CURSO "ABCDEFG" (all but the last) and GRUPO "H" (the last).
    std::string nombre(r.NOMBRE);  // the old name of 20 characters
    Vaciar(r.NOMBRE);
    std::string nivel = nombre.size() > 6 ? nombre.substr(6) : std::string();
    std::string curso = nombre.empty() ? std::string() : nombre.substr(0, nombre.size() - 1);
    std::string grupo = nombre.empty() ? std::string() : nombre.substr(nombre.size() - 1);
    PonerCadena(r.NIVEL, nivel);
    PonerCadena(r.CURSO, curso);
    PonerCadena(r.GRUPO, grupo);
  }
  // When no part came out, the parts are built from an abbreviation of 1 to 4 characters. "ABCD"
  // gives NIVEL "AB", CURSO "C" and GRUPO "D"; "ABC" gives "A", "B", "C"; "AB" gives "A", "A",
  // "B".
  if (r.NIVEL[0] == 0 && r.CURSO[0] == 0 && r.GRUPO[0] == 0) {
    const std::string a(r.ABREV);
    const size_t l = a.size();
    if (l >= 1 && l <= 4) {
      Vaciar(r.TURNO);
      Vaciar(r.NIVEL);
      Vaciar(r.CURSO);
      Vaciar(r.GRUPO);
      r.NIVEL[0] = a[0];
      if (l == 4) r.NIVEL[1] = a[1];
      r.CURSO[0] = l <= 2 ? a[0] : l == 3 ? a[1] : a[2];
      r.GRUPO[0] = a[l - 1];
    }
  }
}

// False when the file ends first, `v` then holding the records read whole.
bool LeerEntidadesMuyAntiguas(FuenteBytes& f, ImagenDatos& img, Clase clase, std::vector<TEntidad>& v, int n) {
  // The number of hours in a week is days times hours from the header. Before '9' the grid stores
  // one byte per hour; later letters store two.
  const int32_t horas = img.cab[CAB_DIAS] * img.cab[CAB_HORAS];
  const bool porHora = img.version < '9';
  v.assign(static_cast<size_t>(n), TEntidad{});
  for (int i = 0; i < n; i++) {
    const uint8_t* p = f.Tomar(TamEntidadMuyAntigua(img.version));
    // The grid is taken only after the record itself. A missing record or a missing grid ends the
    // block.
    const uint8_t* cuadro = p ? f.Tomar(static_cast<size_t>(porHora ? horas : 2 * horas)) : nullptr;
    if (cuadro == nullptr) {
      // Only the i records that were read whole are kept.
      v.resize(static_cast<size_t>(i));
      return false;
    }
    TEntidad& r = v[static_cast<size_t>(i)];
    ConvertirEntidadMuyAntigua(img, clase, r, p, i);
    for (int k = 0; k < horas; k++) {
      if (porHora) {
        // A one-byte hour is written into both cells of its pair in the model's two-cell-per-hour
        // grid.
        r.Cuadro[2 * k] = r.Cuadro[2 * k + 1] = static_cast<char>(cuadro[k]);
      } else {
        r.Cuadro[2 * k] = static_cast<char>(cuadro[2 * k]);
        r.Cuadro[2 * k + 1] = static_cast<char>(cuadro[2 * k + 1]);
      }
    }
  }
  return true;
}

// 42 bytes up to '8', 100 up to 'A', 102 for 'B' and 'C', 106 for 'D' and 136 from 'E'.
size_t TamLineaMuyAntigua(char v) {
  if (v <= '8') return 42;
  if (v <= 'A') return 100;
  if (v <= 'C') return 102;
  return v == 'D' ? 106 : 136;
}

void ConvertirLineaMuyAntigua(char v, TLineaAsig& r, const uint8_t* p, int indice) {
  // A converted line starts as a cleared line of the model.
  VaciarLineaAsig(r);
  // The old record has no grid, so every cell starts free.
  std::memset(r.Cuadro, MARCA_LIBRE, sizeof r.Cuadro);
  r.Numero = indice;
  Txt(r.ASIG, p, 0, 5);
  Txt(r.GRUP, p, 5, 5);
  Txt(r.PROF, p, 10, 5);
  Txt(r.AULA0, p, 15, 5);
  // From 'E' on, the fields sit at fixed offsets. Earlier letters are walked with pos, because
  // fields appear and widen from one letter to the next.
  if (v >= 'E') {
    Txt(r.NHORAS, p, 21, 4);
    Txt(r.SESI, p, 25, 29);
    r.NALUM = I16(p, 54);
    r.TIPO = static_cast<char>(p[56]);
    r.NCON = I16(p, 58);
    r.NCONFLEX = I16(p, 60);
    r.Relleno3[0] = p[62];
    r.NIVELCON = I16(p, 64);
    Txt(r.SESICON, p, 66, 29);
    Txt(r.CodigoPref, p, 95, 41);
    return;
  }
  size_t pos = 20;
  if (v <= '8') {
    // Up to '8' the hours are a single byte, written out as decimal text; a byte of 12 gives "12".
    std::snprintf(r.NHORAS, sizeof r.NHORAS, "%u", static_cast<unsigned>(p[pos]));  // 0 to 255 fit
    pos += 1;
    Txt(r.SESI, p, pos, 8);
    pos += 8;
    r.NALUM = I16(p, pos);
    pos += 2;
    r.TIPO = static_cast<char>(p[pos]);
    pos += 1;
    r.NCON = I16(p, pos);
    pos += 2;
    Txt(r.SESICON, p, pos, 8);
    return;
  }
  if (v >= 'C') pos += 1;  // a byte before the hours
  Txt(r.NHORAS, p, pos, 4);
  pos += 4;
  Txt(r.SESI, p, pos, 15);
  pos += 15;
  if (v == 'B') pos += 1;  // a byte after the session lengths
  r.NALUM = I16(p, pos);
  pos += 2;
  r.TIPO = static_cast<char>(p[pos]);
  pos += 1;
  if (v >= 'B') pos += 1;  // a byte after the type
  r.NCON = I16(p, pos);
  pos += 2;
  if (v == 'D') {
    r.Relleno3[0] = p[pos];
    pos += 2;  // the kind and a byte not used
    r.NIVELCON = I16(p, pos);
    pos += 2;
    // In 'D', a kind of 'F' marks a flexible connection: its number moves to NCONFLEX and NCON
    // becomes NO_USADO.
    if (r.Relleno3[0] == 'F') {
      r.NCONFLEX = r.NCON;
      r.NCON = static_cast<int16_t>(NO_USADO);
    }
  }
  Txt(r.SESICON, p, pos, 15);
  pos += 15;
  Txt(r.CodigoPref, p, pos, 41);
  // In '9', each of the ten 4-byte preference entries starts with a day digit. A digit '1'..'9' is
  // rewritten as the letter 'A'..'I', so '3' becomes 'C'.
  if (v == '9') {
    for (int k = 0; k < 10; k++) {
      char& dia = r.CodigoPref[4 * k];
      if (dia >= '1' && dia <= '9') dia = static_cast<char>('A' + (dia - '1'));
    }
  }
}

// The blocks of a file of letter '2' to 'G', as far as the file goes.
ResultadoLectura LeerBloquesMuyAntiguos(FuenteBytes& f, ImagenDatos& img) {
  const char v = img.version;
  const int32_t* c = img.cab;
  // One byte comes before the first block. If even that byte is missing, the subject-name block is
  // reported as cut at 0.
  if (!f.Saltar(1)) return Cortado(img, BLOQUE_NOM_ASIG, 0, c[CAB_NOM_ASIG]);

  // The oldest records carry no number of their own: it is their place in the block.
  int indice = 0;
  // Cortado receives the number of records already read, so a block that is cut short reports how
  // far it got.
  if (!LeerBloque(f, img.nomAsigs, c[CAB_NOM_ASIG], TamNomAsigMuyAntigua(img),
                  [&](TNomAsig& r, const uint8_t* p) { ConvertirNomAsigMuyAntigua(img, r, p, indice++); }))
    return Cortado(img, BLOQUE_NOM_ASIG, img.nomAsigs.size(), c[CAB_NOM_ASIG]);
  if (!LeerEntidadesMuyAntiguas(f, img, Clase::Grupo, img.grupos, c[CAB_GRUPOS]))
    return Cortado(img, BLOQUE_GRUPOS, img.grupos.size(), c[CAB_GRUPOS]);
  if (!LeerEntidadesMuyAntiguas(f, img, Clase::Profesor, img.profesores, c[CAB_PROFESORES]))
    return Cortado(img, BLOQUE_PROFESORES, img.profesores.size(), c[CAB_PROFESORES]);
  if (!LeerEntidadesMuyAntiguas(f, img, Clase::Aula, img.aulas, c[CAB_AULAS]))
    return Cortado(img, BLOQUE_AULAS, img.aulas.size(), c[CAB_AULAS]);

  // The position count starts again at 0 for the lines.
  indice = 0;
  if (!LeerBloque(f, img.lineas, c[CAB_LINEAS], TamLineaMuyAntigua(v),
                  [&](TLineaAsig& r, const uint8_t* p) { ConvertirLineaMuyAntigua(v, r, p, indice++); }))
    return Cortado(img, BLOQUE_LINEAS, img.lineas.size(), c[CAB_LINEAS]);
  // Teacher lines are kept as raw 85-byte records. None are read when the header count is 0, which
  // AnalizarArchivoAntiguo sets for letters before 'A'.
  for (int i = 0; i < c[CAB_LINEAS_PROF]; i++) {
    std::array<uint8_t, 85> registro;
    const uint8_t* p = f.Tomar(registro.size());
    if (p == nullptr) return Cortado(img, BLOQUE_LINEAS_PROF, img.lineasProfAntiguas.size(), c[CAB_LINEAS_PROF]);
    std::memcpy(registro.data(), p, registro.size());
    img.lineasProfAntiguas.push_back(registro);
  }
  // A data comment of TAM_COMENTARIO_DATOS bytes is present from '4' on.
  if (v >= '4') {
    const uint8_t* p = f.Tomar(TAM_COMENTARIO_DATOS);
    if (p == nullptr) return Cortado(img, BLOQUE_COMENTARIO_DATOS, 0, 1);
    img.comentarioDatos.assign(p, p + TAM_COMENTARIO_DATOS);
  }

  // Every connection first gets its default colour with style 5. Files before 'D' keep these
  // defaults, as do the connections after the entries read.
  img.conexiones.assign(MAX_CONEXIONES, TConexion{});
  for (int n = 0; n < MAX_CONEXIONES; n++) {
    img.conexiones[static_cast<size_t>(n)].COLORFONDO = ColorPorDefecto(n);
    img.conexiones[static_cast<size_t>(n)].ESTILOFOND = 5;
  }
  if (v >= 'D') {
    // 'D' holds 16-byte records; the later letters were read into the 32-byte entries,
    // which fills connections 0 to 499. Only the colours count in either case.
    const size_t paso = v == 'D' ? 16 : 32;
    // Either way the area is 16000 bytes: 1000 entries of 16 bytes for 'D' and 500 of 32 bytes for
    // later letters.
    const int cuantas = static_cast<int>(16000 / paso);
    for (int n = 0; n < cuantas; n++) {
      const uint8_t* p = f.Tomar(paso);
      if (p == nullptr) return Cortado(img, BLOQUE_COLORES_CONEXIONES, static_cast<size_t>(n), cuantas);
      TConexion& e = img.conexiones[static_cast<size_t>(n)];
      e.COLORFONDO = I32(p, 4);
      e.ESTILOFOND = I32(p, 8);
      e.COLORFUENT = I32(p, 12);
    }
  }
  // The file ends with its last block: anything after it means the blocks did not line up.
  // A file of 'E' to 'G' may hold 1000 entries of 32 bytes, of which the 500 after those read
  // are left.
  const size_t sobra = f.Quedan();
  const bool entradasDejadas = v >= 'E' && sobra == 16000;
  // An 'F' file with exactly 16000 bytes left is accepted, while a 'D' file with any bytes left is
  // Incompatible.
  return sobra == 0 || entradasDejadas ? ResultadoLectura::Correcto : ResultadoLectura::Incompatible;
}

}  // namespace

ResultadoLectura AnalizarArchivoAntiguo(FuenteBytes& f, ImagenDatos& img) {
  int32_t v15[15];
  // The text header yields the mark and 15 values. A header that cannot be read means the file is
  // not of these layouts.
  if (!LeerCabeceraTexto(f, img.marca, v15, 15)) return ResultadoLectura::Incompatible;
  const char v = img.version;
  int32_t* c = img.cab;
  c[CAB_DIAS] = v15[0];
  c[CAB_HORAS] = v15[1];
  // Breaks five and six travel in the first two values, 21 apart.
  c[CAB_CORTE1] = v15[2] % 21;
  // For example, a value of 44 gives break one 2 and break five 2, since 44 = 2 × 21 + 2.
  c[CAB_CORTE5] = v15[2] / 21;
  c[CAB_CORTE2] = v15[3] % 21;
  c[CAB_CORTE6] = v15[3] / 21;
  c[CAB_MAX_HORAS] = v15[4];
  c[CAB_MIN_HORAS] = v15[5];
  c[CAB_NOM_ASIG] = v15[6];
  c[CAB_GRUPOS] = v15[7];
  c[CAB_PROFESORES] = v15[8];
  c[CAB_AULAS] = v15[9];
  c[CAB_LINEAS] = v15[10];
  c[CAB_CORTE3] = v15[11];
  c[CAB_CORTE4] = v15[12];
  c[CAB_MEDIAS] = v15[13];
  // Letters before 'A' have no teacher-line block, so its count is 0.
  c[CAB_LINEAS_PROF] = v >= 'A' ? v15[14] : 0;
  img.antiguo = true;
  // The header is checked before any block is read. A refused header returns while the image still
  // holds no records.
  ResultadoLectura r = ComprobarCabecera(img);
  if (r != ResultadoLectura::Correcto) return r;
  r = LeerBloquesMuyAntiguos(f, img);
  // What a file cut short holds is converted all the same.
  if (v < 'C') {
    // Before 'C' the entities carry no N of their own, so groups, teachers and rooms each get 10,
    // 20, 30 … by position.
    for (auto* arr : {&img.grupos, &img.profesores, &img.aulas})
      for (size_t i = 0; i < arr->size(); i++) (*arr)[i].N = static_cast<int32_t>(10 * (i + 1));
  }
  // Only files before 'B' hold OEM texts.
  if (v < 'B') ConvertirTextosOem(img);
  // The matrices start as MAX_CONEXIONES empty entries, whatever the reading result.
  img.matrices.assign(MAX_CONEXIONES, {});
  return r;
}

// ---- OEM code page ----

unsigned char OemAWindows(unsigned char c) { return c < 0x80 ? c : CodigoAWindows(kOem850[c - 0x80]); }

void OemAWindows(char* texto, size_t tam) {
  // The loop stops at the first zero byte or after tam bytes, so a full field with no terminator
  // is still bounded.
  for (size_t i = 0; i < tam && texto[i] != 0; i++)
    texto[i] = static_cast<char>(OemAWindows(static_cast<unsigned char>(texto[i])));
}

// The groups' names are not converted here, only their parts.
void ConvertirTextosOem(ImagenDatos& img) {
  for (TNomAsig& a : img.nomAsigs) {
    Oem(a.ABREV);
    Oem(a.NOMBRE);
  }
  for (TEntidad& g : img.grupos) {
    Oem(g.ABREV);
    Oem(g.TURNO);
    Oem(g.NIVEL);
    Oem(g.CURSO);
    Oem(g.GRUPO);
    Oem(g.CodigoPref);
  }
  for (auto* arr : {&img.profesores, &img.aulas}) {
    for (TEntidad& e : *arr) {
      Oem(e.ABREV);
      Oem(e.NOMBRE);
      Oem(e.CodigoPref);
    }
  }
  for (TLineaAsig& l : img.lineas) {
    Oem(l.ASIG);
    Oem(l.GRUP);
    Oem(l.PROF);
    // All the room fields of a line are converted.
    for (auto& aula : l.AULA) Oem(aula);
    Oem(l.CodigoPref);
  }
  // The data comment is mapped across its stored size and stops at its first zero byte.
  if (!img.comentarioDatos.empty()) OemAWindows(img.comentarioDatos.data(), img.comentarioDatos.size());
}
