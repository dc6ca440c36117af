#pragma once
// Random numbers of the generator. The source can be replaced, so that a run can be
// seeded and repeated exactly (tests, benchmarks) or fed a fixed sequence.
#include <cstdint>
#include <functional>

// Seeds the generator's own source with the current time in seconds.
void SembrarAzar();
// Seeds the generator's own source with a given value: same seed, same run.
void SembrarAzarCon(uint32_t semilla);
// Replaces the source by a function giving non-negative 31-bit values; an empty
// function gives the generator's own source back.
void InstalarFuenteAzar(std::function<int32_t()> fuente);
// 0 when n is 0 (or less); otherwise the next value of the source modulo n.
int32_t NumeroAzar(int32_t n);
