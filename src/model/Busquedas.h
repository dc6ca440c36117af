#pragma once
// Look-ups by abbreviation, with the wildcard patterns that leave a teacher or room open, and
// the small text and ordering helpers the model relies on. Texts are Windows-1252 bytes.
#include <cstdint>
#include <cstring>
#include <string>

#include "model/Registros.h"

// Count that bounds the next BuscaEntidad: point it at NumGrupos, NumProfesores or NumAulas
// just before searching the matching array.
extern int32_t* CuentaBusqueda;

// Numero of the record of arr whose ABREV equals texto (index saltar skipped, -1 none);
// INDETERMINADO when none does but texto read as a pattern matches one; NO_USADO otherwise and
// for an empty text.
int BuscaEntidad(const TEntidad* arr, const char* texto, int saltar);
// Numero of the subject name whose ABREV equals texto (no wildcards), NO_USADO otherwise.
int BuscaAsignatura(const char* texto, int saltar);
// Numero of the first line whose subject, group and teacher match the texts; NO_USADO none.
int BuscaLinea(const char* asig, const char* grup, const char* prof);
// As BuscaLinea, preferring a line whose NCON is ncon.
int BuscaLineaConexion(const char* asig, const char* grup, const char* prof, int16_t ncon);

// 1 when the pattern ("*", "ABC*", "*ABC" or a plain text) matches the name; plegar folds case.
int CoincideAbreviatura(const char* patron, const char* nombre, bool plegar);

// Remove trailing / leading blanks in place; return texto.
char* RecortarDerecha(char* texto);
char* RecortarIzquierda(char* texto);
// Copies texto without its terminator into buffer from byte desplazamiento on.
void CopiarTextoEn(char* buffer, const char* texto, int desplazamiento);
// Puts texto into a record's text field: cut to the field, terminated, the rest zero.
template <size_t N>
void PonerCadena(char (&campo)[N], const std::string& texto) {
  size_t n = texto.size() < N - 1 ? texto.size() : N - 1;
  texto.copy(campo, n);
  for (size_t i = n; i < N; ++i) campo[i] = 0;
}
// A record's text field as a string, even when its bytes lack the terminator.
template <size_t N>
std::string LeerCadena(const char (&campo)[N]) {
  return std::string(campo, strnlen(campo, N));
}
// The texts joined by byte 1 (which no typed text holds) into one key for a map or a set.
std::string ClaveTextos(const char* a, const char* b, const char* c = "");

// An hours text (NHORAS, "2½") as half hours.
int HorasAMedias(const char* texto);
// Element n (from 0) of a sessions text (SESI, SESICON): '(' ')' '.' stand for themselves, a
// digit d for 2 x d half hours, d followed by '½' for 2 x d + 1; 0 past the end.
int8_t ElementoSesiones(const char* texto, int n);
// Sum of the session lengths of a sessions text, '(' ')' '.' left out (its first 64 elements).
int SumaSesiones(const char* texto);

// Shell sort of n items held by the caller, ascending by comparar(i, j) (> 0: i after j).
template <typename Comparar, typename Intercambiar>
void OrdenarShell(int n, Comparar comparar, Intercambiar intercambiar) {
  for (int salto = n / 2; salto > 0; salto /= 2) {
    for (int i = 1; i <= n - salto; i++) {
      for (int j = i; j >= 1 && comparar(j - 1, j - 1 + salto) > 0; j -= salto) intercambiar(j - 1, j - 1 + salto);
    }
  }
}

// Steps the k ascending indexes of c to the next combination of k out of limite (colexicographic
// order); returns limite - the raised index, 0 (or less) once past the last combination.
int SiguienteCombinacion(int32_t* c, int limite, int k);
