// Fuzz target: the data set reader, from any bytes to a model that can be written again.
#include <cstddef>
#include <cstdint>

#include "model/Modelo.h"
#include "shell/ArchivoDatos.h"
#include "shell/ImagenDatos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  static const bool reservado = ReservarModelo() == 1;
  if (!reservado) return 0;
  ImagenDatos img;
  if (AnalizarArchivoDatos(datos, largo, img) != ResultadoLectura::Correcto) return 0;
  // A file the reader takes must also go into the model and be written back whole.
  InstalarArchivoDatos("/nonexistent-folder/fuzz.dat", img);
  std::vector<uint8_t> escrito = ImagenModelo();
  ImagenDatos otra;
  if (AnalizarArchivoDatos(escrito.data(), escrito.size(), otra) != ResultadoLectura::Correcto) __builtin_trap();
  return 0;
}
