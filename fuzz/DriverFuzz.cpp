// A small stand-in for libFuzzer where only g++ is at hand: runs every file of a corpus
// folder, then random mutations of them. A crashing input is saved as "fallo-<n>.bin".
//   fuzz_dbf <corpus folder> [iterations, or seconds as "600s"] [seed]
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define CON_SANITIZER 1
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano);

namespace {

std::string actual;

void Guardar() {
  static int n = 0;
  std::string nombre = "fallo-" + std::to_string(++n) + ".bin";
  std::ofstream(nombre, std::ios::binary).write(actual.data(), std::streamsize(actual.size()));
  std::fprintf(stderr, "input saved as %s (%zu bytes)\n", nombre.c_str(), actual.size());
}

void AlFallar(int senal) {
  Guardar();
  std::signal(senal, SIG_DFL);
  std::raise(senal);
}

void Ejecutar(const std::string& bytes) {
  actual = bytes;
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(actual.data()), actual.size());
}

std::string Mutar(std::string b, const std::vector<std::string>& corpus, std::mt19937& azar) {
  static const uint8_t interesantes[] = {0x00, 0x01, 0x03, 0x0D, 0x1A, 0x20, 0x2A, 0x2E, 0x7F, 0x80, 0xFF};
  // Counts, indices and markers of the records: around 0, the capacities and the markers.
  static const int32_t enteros[] = {-1, 0, 1, 2, 6, 7, 20, 255, 256, 279, 280, 999, 1000, 19999, 20000, 29998, 29999, 32767, -32768, 0x7FFFFFFF};
  int cambios = 1 + int(azar() % 6);
  // Half the inputs keep their length: a file must end where its blocks say, and a change of
  // length is refused before anything past the first change is tried.
  const bool enSitio = azar() % 2 == 0;
  for (int k = 0; k < cambios; ++k) {
    size_t n = b.size();
    static const unsigned enSitioCasos[] = {0, 1, 8};
    switch (enSitio ? enSitioCasos[azar() % 3] : azar() % 9) {
      case 0: if (n) b[azar() % n] ^= char(1u << (azar() % 8)); break;
      case 1: if (n) b[azar() % n] = char(interesantes[azar() % sizeof interesantes]); break;
      case 2: b.insert(b.begin() + std::ptrdiff_t(n ? azar() % (n + 1) : 0), char(azar())); break;
      case 3: if (n) b.erase(azar() % n, 1 + azar() % 16); break;
      case 4: if (n) b.resize(azar() % n); break;
      case 5: {  // a header number: record count, header length or record length
        static const size_t lugares[] = {4, 5, 6, 7, 8, 9, 10, 11};
        size_t p = lugares[azar() % 8];
        if (p < n) b[p] = char(interesantes[azar() % sizeof interesantes] + (azar() % 3) - 1);
        break;
      }
      case 6: {  // a field descriptor's type, width or decimals
        size_t campo = 32 + 32 * (azar() % 8) + std::vector<size_t>{11, 16, 17}[azar() % 3];
        if (campo < n) b[campo] = char(std::string("CNFLDMBI0@\x00\x01\xFF")[azar() % 13]);
        break;
      }
      case 7: {  // splice with another input
        const std::string& otro = corpus[azar() % corpus.size()];
        if (!otro.empty()) b = b.substr(0, n ? azar() % n : 0) + otro.substr(azar() % otro.size());
        break;
      }
      default: {  // a 16- or 32-bit little-endian value in place
        const size_t ancho = azar() % 2 ? 4 : 2;
        if (n < ancho) break;
        const uint32_t v = uint32_t(enteros[azar() % (sizeof enteros / sizeof enteros[0])]);
        const size_t p = azar() % (n - ancho + 1);
        for (size_t i = 0; i < ancho; ++i) b[p + i] = char(v >> (8 * i));
      }
    }
  }
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "use: %s <corpus folder> [iterations] [seed]\n", argv[0]);
    return 2;
  }
  long iteraciones = argc > 2 ? std::atol(argv[2]) : 200000;
  // "600s": as many mutations as ten minutes allow.
  const bool porTiempo = argc > 2 && std::string(argv[2]).back() == 's';
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(porTiempo ? iteraciones : 0);
  unsigned semilla = argc > 3 ? unsigned(std::atol(argv[3])) : std::random_device{}();
  std::signal(SIGSEGV, AlFallar);
  std::signal(SIGABRT, AlFallar);
  std::signal(SIGFPE, AlFallar);
#ifdef CON_SANITIZER
  __sanitizer_set_death_callback(Guardar);
#endif
  std::vector<std::string> corpus;
  for (const auto& e : std::filesystem::directory_iterator(argv[1])) {
    std::ifstream f(e.path(), std::ios::binary);
    corpus.emplace_back((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  }
  if (corpus.empty()) corpus.emplace_back();
  for (const auto& c : corpus) Ejecutar(c);
  std::mt19937 azar(semilla);
  long hechas = 0;
  for (; porTiempo ? std::chrono::steady_clock::now() < fin : hechas < iteraciones; ++hechas)
    Ejecutar(Mutar(corpus[azar() % corpus.size()], corpus, azar));
  std::printf("%zu corpus inputs and %ld mutations ran clean (seed %u)\n", corpus.size(), hechas, semilla);
  return 0;
}
