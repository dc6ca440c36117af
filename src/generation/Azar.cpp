#include "generation/Azar.h"

#include <ctime>

namespace {
// Park and Miller's minimal standard generator: small, portable and the same on every
// machine, so a seed names one run everywhere.
uint32_t estado = 1;
std::function<int32_t()> fuenteInstalada;

int32_t Siguiente() {
  if (fuenteInstalada) return fuenteInstalada() & 0x7FFFFFFF;
  estado = static_cast<uint32_t>((static_cast<uint64_t>(estado) * 48271u) % 2147483647u);
  return static_cast<int32_t>(estado);
}
}  // namespace

void SembrarAzarCon(uint32_t semilla) {
  estado = semilla % 2147483647u;
  if (estado == 0) estado = 1;
}

void SembrarAzar() { SembrarAzarCon(static_cast<uint32_t>(std::time(nullptr))); }

void InstalarFuenteAzar(std::function<int32_t()> fuente) { fuenteInstalada = std::move(fuente); }

int32_t NumeroAzar(int32_t n) {
  if (n <= 0) return 0;
  return Siguiente() % n;
}
