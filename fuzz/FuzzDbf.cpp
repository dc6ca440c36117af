// Fuzz target of the .DBF reader: any bytes must give either a whole table or an
// ErrorBaseDatos, never a crash; a table that is read must write and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Dbf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  std::string bytes(reinterpret_cast<const char*>(datos), tamano);
  ContenidoDbf c;
  try {
    c = InterpretarDbf(bytes, "fuzz.dbf");
  } catch (const ErrorBaseDatos&) {
    return 0;
  }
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
  ContenidoDbf otra = InterpretarDbf(escrito, "fuzz.dbf");
  if (otra.registros != c.registros || otra.campos.size() != c.campos.size()) std::abort();
  return 0;
}
