#include "generation/Azar.h"

#include <ctime>

namespace {
// Park and Miller's minimal standard generator: small, portable and the same on every
// machine, so a seed names one run everywhere.
uint32_t estado = 1;
std::function<int32_t()> fuenteInstalada;

int32_t Siguiente() {
  if (fuenteInstalada) return fuenteInstalada() & 0x7FFFFFFF;
  // The product modulo 2^31 - 1 without a division: its high and low 31 bits added, once
  // reduced.
  const uint64_t producto = static_cast<uint64_t>(estado) * 48271u;
  uint64_t resto = (producto & 0x7FFFFFFFu) + (producto >> 31);
  if (resto >= 0x7FFFFFFFu) resto -= 0x7FFFFFFFu;
  estado = static_cast<uint32_t>(resto);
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
