// A small stand-in for libFuzzer, for compilers without it: runs every file of the corpus
// folders given, then random mutations of them. A fault stops the run through the sanitizers;
// the input that caused it is saved first as "fallo-<n>.bin" in the current folder.
//
//   fuzz_lector_datos CORPUS... [-runs=N] [-seed=S]
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo);
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace {

std::vector<uint8_t> actual;  // the input being run, saved if it kills the process

void GuardarActual() {
  static int n = 0;
  std::string nombre = "fallo-" + std::to_string(n++) + ".bin";
  if (FILE* f = std::fopen(nombre.c_str(), "wb")) {
    std::fwrite(actual.data(), 1, actual.size(), f);
    std::fclose(f);
    std::fprintf(stderr, "input saved as %s\n", nombre.c_str());
  }
}

void Ejecutar(const std::vector<uint8_t>& entrada) {
  actual = entrada;
  LLVMFuzzerTestOneInput(actual.data(), actual.size());
}

// A decimal number of the text header nudged to a nearby or extreme value.
void CambiarNumero(std::vector<uint8_t>& b, std::mt19937& azar) {
  size_t limite = std::min<size_t>(b.size(), 200);
  if (limite == 0) return;
  size_t i = azar() % limite;
  while (i < limite && !(b[i] >= '0' && b[i] <= '9')) i++;
  if (i >= limite) return;
  size_t j = i;
  while (j < b.size() && b[j] >= '0' && b[j] <= '9') j++;
  static const char* valores[] = {"0", "1", "-1", "2", "7", "8", "20", "21", "999", "1000", "1001",
                                  "4000", "4001", "9999", "10000", "19999", "20000", "2147483647", "99999999999"};
  std::string v = valores[azar() % std::size(valores)];
  b.erase(b.begin() + static_cast<long>(i), b.begin() + static_cast<long>(j));
  b.insert(b.begin() + static_cast<long>(i), v.begin(), v.end());
}

std::vector<uint8_t> Mutar(std::vector<uint8_t> b, std::mt19937& azar) {
  int cambios = 1 + static_cast<int>(azar() % 8);
  for (int c = 0; c < cambios; c++) {
    switch (azar() % 7) {
      case 0:  // flip a bit
        if (!b.empty()) b[azar() % b.size()] ^= static_cast<uint8_t>(1u << (azar() % 8));
        break;
      case 1: {  // an interesting 32-bit value somewhere
        static const int32_t v[] = {0, -1, 1, 29998, 29999, 30000, 255, 256, 280, 1000, 10000, 20000, 0x7fffffff,
                                    static_cast<int32_t>(0x80000000)};
        if (b.size() >= 4) {
          size_t i = azar() % (b.size() - 3);
          int32_t x = v[azar() % std::size(v)];
          std::memcpy(b.data() + i, &x, 4);
        }
        break;
      }
      case 2:  // cut the end
        if (!b.empty()) b.resize(azar() % b.size());
        break;
      case 3:  // a run of one byte
        if (!b.empty()) {
          size_t i = azar() % b.size();
          size_t n = std::min<size_t>(b.size() - i, 1 + azar() % 64);
          std::memset(b.data() + i, static_cast<int>(azar() % 256), n);
        }
        break;
      case 4:
        CambiarNumero(b, azar);
        break;
      case 5: {  // insert or remove a few bytes
        size_t i = b.empty() ? 0 : azar() % b.size();
        if (azar() % 2 && !b.empty()) b.erase(b.begin() + static_cast<long>(i));
        else b.insert(b.begin() + static_cast<long>(i), static_cast<uint8_t>(azar() % 256));
        break;
      }
      default:  // a random byte
        if (!b.empty()) b[azar() % b.size()] = static_cast<uint8_t>(azar() % 256);
    }
  }
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  long ejecuciones = 0;
  unsigned semilla = 1;
  std::vector<std::vector<uint8_t>> corpus;
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    if (a.rfind("-runs=", 0) == 0) {
      ejecuciones = std::atol(a.c_str() + 6);
    } else if (a.rfind("-seed=", 0) == 0) {
      semilla = static_cast<unsigned>(std::atol(a.c_str() + 6));
    } else {
      std::vector<std::filesystem::path> archivos;
      if (std::filesystem::is_directory(a)) {
        for (auto& e : std::filesystem::directory_iterator(a))
          if (e.is_regular_file()) archivos.push_back(e.path());
      } else {
        archivos.push_back(a);
      }
      std::sort(archivos.begin(), archivos.end());
      for (auto& p : archivos) {
        std::ifstream f(p, std::ios::binary);
        corpus.emplace_back(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
      }
    }
  }
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(GuardarActual);
  for (const auto& entrada : corpus) Ejecutar(entrada);
  std::printf("%zu corpus inputs run\n", corpus.size());
  if (corpus.empty()) corpus.emplace_back();
  std::mt19937 azar(semilla);
  for (long n = 0; n < ejecuciones; n++) {
    Ejecutar(Mutar(corpus[azar() % corpus.size()], azar));
    if ((n + 1) % 10000 == 0) std::printf("%ld mutations run\n", n + 1);
  }
  std::printf("done: %zu corpus inputs, %ld mutations, no fault\n", corpus.size(), ejecuciones);
  return 0;
}
