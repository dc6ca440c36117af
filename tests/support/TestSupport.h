#pragma once
// Small helpers shared by the tests.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

// A fresh empty folder under the system temporary folder, removed when the object goes.
// Given a relative path (such as "Año/José", the system's bytes), the folder is that path
// made under a fresh one.
class CarpetaTemporal {
 public:
  explicit CarpetaTemporal(const std::string& nombre = "") {
    static int contador = 0;
    raiz_ = std::filesystem::temp_directory_path() /
            ("vantorel-test-" + std::to_string(::getpid()) + "-" + std::to_string(++contador));
    ruta_ = nombre.empty() ? raiz_ : raiz_ / nombre;
    std::filesystem::remove_all(raiz_);
    std::filesystem::create_directories(ruta_);
  }
  ~CarpetaTemporal() {
    std::error_code ec;
    std::filesystem::remove_all(raiz_, ec);
  }
  const std::filesystem::path& ruta() const { return ruta_; }
  std::string str() const { return ruta_.string(); }

 private:
  std::filesystem::path raiz_, ruta_;
};

// The whole file as bytes ("" when it cannot be read), and a file written with exactly these bytes.
inline std::string LeerArchivoPrueba(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}
inline void EscribirArchivoPrueba(const std::filesystem::path& ruta, const std::string& bytes) {
  std::ofstream(ruta, std::ios::binary) << bytes;
}

// A file of `tamano` bytes that starts with `principio` and takes no disk for the rest (a
// sparse file): a huge file for a reader to refuse, at no cost to write.
inline void EscribirArchivoGrande(const std::filesystem::path& ruta, const std::string& principio, uintmax_t tamano) {
  EscribirArchivoPrueba(ruta, principio);
  std::filesystem::resize_file(ruta, tamano);
}

// The bytes this process has read from files so far ("rchar" of /proc/self/io): two
// readings around a call tell how much of a file it read. 0 where the system keeps no count.
inline uintmax_t BytesLeidosPorElProceso() {
  std::ifstream f("/proc/self/io");
  std::string clave;
  uintmax_t valor = 0;
  while (f >> clave >> valor)
    if (clave == "rchar:") return valor;
  return 0;
}
