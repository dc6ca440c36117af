#pragma once
// What the fuzz targets share to say why an input failed their check: the first fault found,
// and the stop that makes the driver keep the input.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace comprobacion {

inline std::string fallo;

// Records what is wrong, with up to two values; false, so a check can return it.
inline bool Falla(const char* que, double a = 0, double b = 0) {
  char t[160];
  std::snprintf(t, sizeof t, "%s (%.17g, %.17g)", que, a, b);
  fallo = t;
  return false;
}

[[noreturn]] inline void Parar(const char* cuando) {
  std::fprintf(stderr, "%s: %s\n", cuando, fallo.c_str());
  std::abort();  // the driver keeps the input
}

template <size_t N>
bool Terminado(const char (&t)[N]) {
  return std::memchr(t, 0, N) != nullptr;
}

}  // namespace comprobacion
