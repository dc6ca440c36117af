#include "model/CodigosPref.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "model/Busquedas.h"
#include "model/Modelo.h"

namespace {

constexpr size_t LIMITE_LECTURA = 80;  // the parse looks at the first 80 bytes of the text
const char LETRAS_DIA[] = "LMXJVSD";   // Monday .. Sunday as typed

// Days and slots per day held to the grid's capacity, whatever the parameters say.
int Dias() { return NumDias < 0 ? 0 : NumDias > MAX_DIAS ? MAX_DIAS : NumDias; }
int SlotsDia() { return HorasDia < 0 ? 0 : HorasDia > MAX_HORAS_DIA ? 2 * MAX_HORAS_DIA : 2 * HorasDia; }

bool EsMarca(char k) {
  return k == '.' || k == 'p' || k == 'x' || k == 'z' || k == 'o' || k == 'a' || k == 'd' || (k >= '1' && k <= '9');
}

// Half hours written in hours: "3", "½", "2½".
std::string Horas(int medias) {
  char b[16];
  if (medias % 2 == 0)
    std::snprintf(b, sizeof b, "%d", medias / 2);
  else if (medias == 1)
    std::snprintf(b, sizeof b, "\xbd");
  else
    std::snprintf(b, sizeof b, "%d\xbd", medias / 2);
  return b;
}

char LetraDia(char d) { return LETRAS_DIA[d - 'A']; }

// Day byte of a typed letter (upper case), CADA_DIA when it is none.
char DiaDeLetra(char c) {
  const char* p = c ? std::strchr(LETRAS_DIA, c) : nullptr;
  return p ? static_cast<char>('A' + (p - LETRAS_DIA)) : CADA_DIA;
}

char Mayuscula(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Reads the parse's texts by position; nothing past the terminator is ever read.
struct Lectura {
  char* texto;
  size_t largo;

  size_t Buscar(const char* que, size_t desde) const {
    if (desde >= largo) return std::string::npos;
    const char* p = std::strstr(texto + desde, que);
    return p ? static_cast<size_t>(p - texto) : std::string::npos;
  }
  // The text from position p, empty when p is past the end.
  const char* Desde(size_t p) const { return p <= largo ? texto + p : ""; }

  // Day of the item whose "(" is at p: the character two before it, in upper case (put back
  // in the text when it is a day letter).
  char Dia(size_t p, bool conCuenta) const {
    if (p < 2) return CADA_DIA;
    char c = Mayuscula(texto[p - 2]);
    if (conCuenta && c >= '1' && c <= '0' + NumDias) return c;
    char d = DiaDeLetra(c);
    if (d != CADA_DIA) texto[p - 2] = c;
    return d;
  }

  // Start and end of the window whose "(" is at p, as '0' + half hours within the day.
  void Ventana(size_t p, char& inicio, char& fin) const {
    int a = HorasAMedias(Desde(p + 1));
    size_t coma = Buscar(",", p + 1);
    size_t siguiente = Buscar("(", p + 1);
    int b = coma != std::string::npos && coma < siguiente ? HorasAMedias(Desde(coma + 1)) : HorasAMedias(Desde(p + 3));
    const int maximo = SlotsDia();
    if (a > maximo) a = maximo;
    if (b > maximo) b = maximo;
    if (a > b) std::swap(a, b);
    inicio = static_cast<char>('0' + a);
    fin = static_cast<char>('0' + b);
  }
};

}  // namespace

int CasillasRejilla() { return Dias() * SlotsDia(); }

void CodigoATexto(const char* codigo, char* texto) {
  std::memset(texto, 0, TAM_TEXTO_CODIGO);
  std::string salida;
  for (int i = 0; i < ITEMS_CODIGO; i++) {
    const char* item = codigo + 4 * i;
    const char dia = item[0], tipo = item[1];
    const bool cuenta = dia >= '1' && dia <= '9', deDia = dia >= 'A' && dia <= 'G';
    if (!cuenta && !deDia && dia != CADA_DIA && dia != 'T') continue;
    const std::string separador = i == 0 ? "" : i % 3 == 0 ? "\r\n" : ",";
    std::string pieza;
    if (dia == 'T') {
      pieza = separador + "Alt";
    } else {
      std::string prefijo;
      if (cuenta)
        prefijo = {dia, tipo};
      else if (deDia)
        prefijo = tipo == 'i' ? std::string(1, LetraDia(dia)) : std::string{LetraDia(dia), tipo};
      else if (tipo != 'i')
        prefijo = std::string(1, tipo);
      if (tipo == 'B') {
        pieza = (i > 0 ? "\r\n" : "") + prefijo + "(" + std::to_string(item[2] - '0') + ")";
      } else {
        pieza = (tipo == 'i' ? "" : separador) + prefijo + "(" + Horas(item[2] - '0') + "," + Horas(item[3] - '0') + ")";
      }
    }
    // The buffer holds 79 characters: what does not fit is left out whole.
    if (salida.size() + pieza.size() > TAM_TEXTO_CODIGO - 1) break;
    salida += pieza;
  }
  std::memcpy(texto, salida.data(), salida.size());
}

void TextoACodigo(char* codigo, char* texto) {
  std::memset(codigo, 0, sizeof(TCodigoPref));
  Lectura l{texto, std::strlen(texto)};
  const size_t npos = std::string::npos;
  size_t pos = 0;
  int cuenta = 0;
  while (pos < LIMITE_LECTURA && cuenta < ITEMS_CODIGO) {
    char item[4] = {CADA_DIA, CADA_DIA, CADA_DIA, CADA_DIA};
    size_t alt = l.Buscar("Alt", pos);
    if (alt == npos) alt = l.Buscar("alt", pos);
    if (alt == npos) alt = l.Buscar("ALT", pos);
    const size_t p = l.Buscar("(", pos);
    if (alt == npos && p == npos) break;
    if (alt < LIMITE_LECTURA && (p == npos || alt < p)) {
      item[0] = 'T';
      std::memcpy(codigo + 4 * cuenta++, item, 4);
      pos = p == npos ? l.largo : p;
      continue;
    }
    if (p >= LIMITE_LECTURA) break;
    item[0] = l.Dia(p, true);
    if (p < 1) break;
    char tipo = Minuscula(texto[p - 1]);
    if (tipo == 'b' || tipo == 'i') tipo = Mayuscula(tipo);
    if (!EsMarca(tipo) && tipo != 'B' && tipo != 'I') break;
    item[1] = tipo;
    size_t siguiente = p + 1;
    if (tipo == 'B') {
      char c = p + 1 < l.largo ? texto[p + 1] : 0;
      item[2] = c < '1' ? '1' : c > '7' ? '7' : c;
      std::memcpy(codigo + 4 * cuenta++, item, 4);
    } else if (tipo != 'I') {
      l.Ventana(p, item[2], item[3]);
      std::memcpy(codigo + 4 * cuenta++, item, 4);
    } else {
      const size_t p2 = l.Buscar("(", p + 1);
      if (p2 >= LIMITE_LECTURA || cuenta + 2 > ITEMS_CODIGO) break;  // a pair is stored whole or not at all
      char segundo[4] = {CADA_DIA, 'i', CADA_DIA, CADA_DIA};
      segundo[0] = l.Dia(p2 + 1, false);  // the letter just before the second "("
      l.Ventana(p, item[2], item[3]);
      l.Ventana(p2, segundo[2], segundo[3]);
      if (item[0] == CADA_DIA || segundo[0] == CADA_DIA) item[0] = segundo[0] = CADA_DIA;
      std::memcpy(codigo + 4 * cuenta++, item, 4);
      std::memcpy(codigo + 4 * cuenta++, segundo, 4);
      // Go on after the second window: read from the first "(", the second window would be
      // taken for a new item and end the parse.
      siguiente = p2 + 1;
    }
    pos = siguiente;
  }
}

void ExpandirCodigo(char* cuadro, const char* codigo, int conAD) {
  const int dias = Dias(), h = SlotsDia();
  for (int i = 0; i < ITEMS_CODIGO; i++) {
    const char* item = codigo + 4 * i;
    const char dia = item[0], tipo = item[1];
    if (!EsMarca(tipo)) continue;  // 'B', 'I', 'i' and anything that is not a mark
    if (dia != CADA_DIA && !(dia >= 'A' && dia < 'A' + dias)) continue;
    if (!conAD && (tipo == 'a' || tipo == 'd' || tipo == 'o')) continue;
    int inicio = item[2] - '0', fin = item[3] - '0';
    if (inicio < 0) inicio = 0;
    if (fin > h) fin = h;
    const int desde = dia == CADA_DIA ? 0 : dia - 'A', hasta = dia == CADA_DIA ? dias - 1 : dia - 'A';
    for (int d = desde; d <= hasta; d++)
      for (int k = inicio; k < fin; k++) cuadro[d * h + k] = tipo;
  }
}

namespace {

// Whether the first n cells of a grid all hold the free mark.
bool TodoLibre(const char* cuadro, int n) {
  int k = 0;
  for (; k + 8 <= n; k += 8) {
    uint64_t w;
    std::memcpy(&w, cuadro + k, 8);
    if (w != 0x0101010101010101ull * static_cast<unsigned char>(MARCA_LIBRE)) return false;
  }
  for (; k < n; k++)
    if (cuadro[k] != MARCA_LIBRE) return false;
  return true;
}

// MezclarRejilla of a grid where every cell is free: that only lifts what stands below the free
// mark, and in mode 1 nothing. Most grids and codes leave every cell free.
void MezclarLibre(char* destino, int modo, int n) {
  if (modo == 1) return;
  for (int k = 0; k < n; k++) {
    unsigned char& d = reinterpret_cast<unsigned char&>(destino[k]);
    d = std::max(d, static_cast<unsigned char>(MARCA_LIBRE));
  }
}

}  // namespace

void MezclarRejilla(char* destino, const char* origen, int modo) {
  if (modo < 0 || modo > 2) return;
  const int n = CasillasRejilla();
  if (TodoLibre(origen, n)) {
    MezclarLibre(destino, modo, n);
    return;
  }
  for (int k = 0; k < n; k++) {
    const char o = origen[k];
    char& d = destino[k];
    if (o == '.' || o == 'p' || o == 'x' || o == 'z') {
      if (modo != 1 && static_cast<unsigned char>(o) > static_cast<unsigned char>(d)) d = o;
    } else if (modo == 0) {
      continue;
    } else if (o == 'a') {
      if (d == '.' || d == 'd') d = 'a';
    } else if (o == 'd') {
      if (modo == 1 ? d == 'a' : d == '.') d = 'd';
    } else if (o == 'o') {
      if (d == '.' || d == 'p' || d == 'a' || d == 'd') d = 'o';
    }
  }
}

void AplicarCodigo(char* destino, const char* codigo, int modo) {
  bool marcas = false;  // a code without marks expands to a free grid
  for (int i = 0; i < ITEMS_CODIGO && !marcas; i++) marcas = EsMarca(codigo[4 * i + 1]);
  if (!marcas) {
    if (modo >= 0 && modo <= 2) MezclarLibre(destino, modo, CasillasRejilla());
    return;
  }
  TCuadro fresco;
  std::memset(fresco, MARCA_LIBRE, sizeof fresco);
  ExpandirCodigo(fresco, codigo, modo != 0);
  MezclarRejilla(destino, fresco, modo);
}

void RejillaLinea(const TLineaAsig* linea, char* destino, int modo) {
  auto unaLinea = [destino, modo](const TLineaAsig& l) {
    MezclarRejilla(destino, l.Cuadro, modo);
    AplicarCodigo(destino, l.CodigoPref, modo);
    auto entidad = [&](int32_t idx, const TEntidad* arr, int capacidad) {
      if (idx < 0 || idx >= INDETERMINADO || idx >= capacidad) return;
      MezclarRejilla(destino, arr[idx].Cuadro, modo);
      AplicarCodigo(destino, arr[idx].CodigoPref, modo);
    };
    entidad(l.IdxProf, Profesores, MaxProfesores);
    entidad(l.IdxGrupo, Grupos, MaxGrupos);
    entidad(l.IdxAula, Aulas, MaxAulas);
    AplicarCodigo(destino, l.CodigoPref, modo);
  };
  if (linea->NCON == NO_USADO) {
    unaLinea(*linea);
    return;
  }
  const int n = LineasARecorrer();
  for (int i = 0; i < n; i++) {
    if (LineasAsig[i].NCON == linea->NCON) unaLinea(LineasAsig[i]);
  }
}

int CapacidadCeldas(const char* cuadro, int inicio, int n) {
  int c = 9;
  for (int k = inicio < 0 ? 0 : inicio; k < inicio + n && k < CASILLAS_SEMANA; k++) {
    const char m = cuadro[k];
    if (m == '.' || m == 'p' || m == 'x' || m == 'a' || m == 'd' || m == 'o' || m == '1') {
      if (c > 1) c = 1;
    } else if (m == 'z') {
      c = 0;
    } else if (m >= '2' && m <= '8') {
      if (c > m - '0') c = m - '0';
    }
  }
  return c;
}
