// Fuzz target of the .DBF reader: any bytes must give either a whole table or an
// ErrorBaseDatos, never a crash; a table that is read must write and read back the same.
// A file of the same bytes, which the reader reads only as far as its header says, must
// get the same verdict as the bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Dbf.h"

namespace {

// What one reading gives: "" with the table in `c`, or the message that refused the input.
template <typename Leer>
std::string Veredicto(Leer leer, ContenidoDbf& c) {
  try {
    c = leer();
    return "";
  } catch (const ErrorBaseDatos& e) {
    return e.what();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  // One file of each process's own (fuzzing runs side by side), removed when it ends.
  static const std::string ruta =
      (std::filesystem::temp_directory_path() / ("vantorel-fuzz-" + std::to_string(::getpid()) + ".dbf")).string();
  static const int quitar = std::atexit([] { std::remove(ruta.c_str()); });  // runs before `ruta` goes
  (void)quitar;
  std::string bytes(reinterpret_cast<const char*>(datos), tamano);
  ContenidoDbf c, delArchivo;
  const std::string error = Veredicto([&] { return InterpretarDbf(bytes, ruta); }, c);
  std::ofstream(ruta, std::ios::binary | std::ios::trunc) << bytes;
  if (Veredicto([&] { return LeerDbf(ruta); }, delArchivo) != error || delArchivo.registros != c.registros) std::abort();
  if (!error.empty()) return 0;
  auto desp = Desplazamientos(c.campos);
  for (const auto& r : c.registros) {
    if (r.size() != size_t(LongitudRegistro(c.campos))) std::abort();
    for (size_t i = 0; i < c.campos.size(); ++i) {
      const char* b = r.data() + desp[i];
      (void)LeerTextoCampo(c.campos[i], b);
      (void)LeerNumeroCampo(c.campos[i], b);
      (void)LeerLogicoCampo(c.campos[i], b);
      (void)CampoNulo(c.campos[i], b);
    }
  }
  // Field names of foreign files may not fit our writer (over 10 bytes, odd kinds): only
  // tables it accepts are written back.
  std::string escrito;
  try {
    escrito = ComponerDbf(c);
  } catch (const ErrorBaseDatos&) {
    return 0;
  }
  ContenidoDbf otra = InterpretarDbf(escrito, ruta);
  if (otra.registros != c.registros || otra.campos.size() != c.campos.size()) std::abort();
  return 0;
}
