/*
 * Looks up records by abbreviation and matches '*' patterns against names. It also trims and
 * splices texts, and parses hours and sessions texts into half-hour values. BuscaEntidad scans
 * only as many records as the count CuentaBusqueda points at, capped by the array's capacity, so
 * the caller must aim that pointer at the matching count before each search. Line searches compare
 * the subject, group and teacher parts one by one and return the first match in index order.
 */
#include "model/Busquedas.h"

#include <cstring>
#include <string>

#include "model/Modelo.h"
#include "platform/Cp1252.h"

// A null pointer makes BuscaEntidad search no records. The pointer is not reset after a search, so
// it keeps bounding later searches until it is changed.
int32_t* CuentaBusqueda;

namespace {

// CoincideAbreviatura reads at most this many bytes of each text, so a field without a terminator
// is never read past it.
constexpr size_t MAX_PATRON = 127;

// The count to search in arr: the caller's count, never past the capacity of a model array.
int CuentaDe(const TEntidad* arr) {
  // A capacity of 0 or less means the array is not a known model array, and the caller's count is
  // then used as it is. For example, a count of 300 on an array of 250 searches 250 records, and a
  // negative count searches none.
  int n = CuentaBusqueda ? *CuentaBusqueda : 0;
  const int capacidad = CapacidadEntidades(arr);
  if (capacidad > 0 && n > capacidad) n = capacidad;
  return n < 0 ? 0 : n;
}

// The subject, group or teacher part of a line matches its text.
template <typename T>
bool ParteCoincide(int32_t idx, const T* arr, int capacidad, const char* texto) {
  // An unused part matches only an empty text.
  if (idx == NO_USADO) return texto[0] == 0;
  if (idx >= 0 && idx < capacidad) return std::strcmp(arr[idx].ABREV, texto) == 0;
  // Any other index outside 0..capacidad-1 matches whatever text is given.
  return true;  // open (29998)
}

bool LineaCoincide(const TLineaAsig& l, const char* asig, const char* grup, const char* prof) {
  // Lines whose Numero is NO_USADO never match.
  return l.Numero != NO_USADO && ParteCoincide(l.IdxAsig, NomAsigs, MaxNomAsig, asig) &&
         ParteCoincide(l.IdxGrupo, Grupos, MaxGrupos, grup) && ParteCoincide(l.IdxProf, Profesores, MaxProfesores, prof);
}

bool EsBlanco(char c) { return c == ' '; }

}  // namespace

// An exact match takes precedence over a pattern match. The pattern pass also checks the skipped
// index, and it does not fold case.
int BuscaEntidad(const TEntidad* arr, const char* texto, int saltar) {
  if (arr == nullptr || texto == nullptr || texto[0] == 0) return NO_USADO;
  const int n = CuentaDe(arr);
  for (int i = 0; i < n; i++) {
    if (i != saltar && std::strcmp(arr[i].ABREV, texto) == 0) return arr[i].Numero;
  }
  for (int i = 0; i < n; i++) {
    if (CoincideAbreviatura(texto, arr[i].ABREV, false)) return INDETERMINADO;
  }
  return NO_USADO;
}

int BuscaAsignatura(const char* texto, int saltar) {
  if (texto == nullptr || texto[0] == 0) return NO_USADO;
  // Subject names have no wildcards, so only an exact match counts.
  const int n = NumNomAsig < MaxNomAsig ? NumNomAsig : MaxNomAsig;
  for (int i = 0; i < n; i++) {
    if (i != saltar && std::strcmp(NomAsigs[i].ABREV, texto) == 0) return NomAsigs[i].Numero;
  }
  return NO_USADO;
}

int BuscaLinea(const char* asig, const char* grup, const char* prof) {
  const int n = LineasARecorrer();
  for (int i = 0; i < n; i++) {
    if (LineaCoincide(LineasAsig[i], asig, grup, prof)) return LineasAsig[i].Numero;
  }
  return NO_USADO;
}

int BuscaLineaConexion(const char* asig, const char* grup, const char* prof, int16_t ncon) {
  const int n = LineasARecorrer();
  for (int i = 0; i < n; i++) {
    if (LineasAsig[i].NCON == ncon && LineaCoincide(LineasAsig[i], asig, grup, prof)) return LineasAsig[i].Numero;
  }
  // When no line of that connection matches, this falls back to the first matching line of any
  // connection.
  return BuscaLinea(asig, grup, prof);
}

int CoincideAbreviatura(const char* patron, const char* nombre, bool plegar) {
  std::string p(patron, strnlen(patron, MAX_PATRON));
  std::string n(nombre, strnlen(nombre, MAX_PATRON));
  if (plegar) {
    p = MayusculasCp1252(p);
    n = MayusculasCp1252(n);
  }
  // Worked cases: "AB*" against "ABC" gives ultima 2, and the first two bytes agree, so the result
  // is 1. "*BC" against "ABC" finds "BC", so it is 1. "A*C" has its star in the middle, so it is 0
  // unless the two texts are equal.
  if (p == n) return 1;
  if (p == "*") return 1;
  const size_t ultima = p.rfind('*');
  if (ultima == std::string::npos) return 0;
  if (ultima == 0) return n.find(p.substr(1)) != std::string::npos ? 1 : 0;
  if (ultima == p.size() - 1) return n.compare(0, ultima, p, 0, ultima) == 0 && n.size() >= ultima ? 1 : 0;
  return 0;
}

char* RecortarDerecha(char* texto) {
  size_t n = std::strlen(texto);
  while (n > 0 && EsBlanco(texto[n - 1])) texto[--n] = 0;
  return texto;
}

char* RecortarIzquierda(char* texto) {
  size_t i = 0;
  while (EsBlanco(texto[i])) i++;
  // memmove is used because the source and the destination overlap. The terminator is moved along
  // with the text.
  if (i > 0) std::memmove(texto, texto + i, std::strlen(texto + i) + 1);
  return texto;
}

void CopiarTextoEn(char* buffer, const char* texto, int desplazamiento) {
  // No terminator is written, so the buffer must already hold bytes from desplazamiento +
  // strlen(texto) on.
  std::memcpy(buffer + desplazamiento, texto, std::strlen(texto));
}

std::string ClaveTextos(const char* a, const char* b, const char* c) {
  std::string k(a);
  // The separator keeps ("a","bc") and ("ab","c") as different keys.
  k += '\x01';
  k += b;
  k += '\x01';
  k += c;
  return k;
}

int HorasAMedias(const char* texto) {
  // Only the first 3 bytes count. For example, "3½" gives valor 3 with conMedia set, so 7 half
  // hours, and "12" gives 24.
  std::string t(texto, strnlen(texto, 3));
  while (!t.empty() && EsBlanco(t.back())) t.pop_back();
  while (!t.empty() && EsBlanco(t.front())) t.erase(0, 1);
  const char media = static_cast<char>(MEDIA);
  size_t k = 0;
  while (k < t.size() && ((t[k] >= '0' && t[k] <= '9') || t[k] == media)) k++;
  t.resize(k);
  const size_t m = t.find(media);
  // A half mark that is not last cuts the text before it, so "½3" keeps nothing and gives 0.
  if (m != std::string::npos && m + 1 < t.size()) t.resize(m);
  int valor = 0;
  bool conMedia = false;
  for (char c : t) {
    if (c == media)
      conMedia = true;
    else
      valor = valor * 10 + (c - '0');
  }
  return valor * 2 + (conMedia ? 1 : 0);
}

int8_t ElementoSesiones(const char* texto, int n) {
  const auto* t = reinterpret_cast<const unsigned char*>(texto);
  int elemento = 0;
  // elemento counts elements, not bytes: a digit followed by the half mark takes two bytes but is
  // one element. For example, "2½(3)" yields 5, '(', 6, ')'.
  for (size_t i = 0; t[i] != 0; i++, elemento++) {
    unsigned char c = t[i];
    int valor;
    if (c == '(' || c == ')' || c == '.') {
      valor = c;
    } else if (c >= '0' && c <= '9' && t[i + 1] == MEDIA) {
      valor = 2 * (c - '0') + 1;
      i++;
    } else {
      valor = 2 * (c - '0');
    }
    if (elemento == n) return static_cast<int8_t>(valor);
  }
  return 0;
}

int SumaSesiones(const char* texto) {
  int suma = 0;
  // A 0 element ends the sum, and at most 64 elements are read.
  for (int k = 0; k < 64; ++k) {
    const int e = ElementoSesiones(texto, k);
    if (e == 0) break;
    // Brackets and dots come back as their own byte values, so they are excluded by value.
    if (e != '(' && e != ')' && e != '.') suma += e;
  }
  return suma;
}

int SiguienteCombinacion(int32_t* c, int limite, int k) {
  if (k <= 0) return 0;  // no index to step
  int i = 0;
  while (i < k - 1 && c[i + 1] == c[i] + 1) i++;
  for (int j = 0; j < i; j++) c[j] = j;
  c[i] = c[i] + 1;
  return limite - c[i];
}
