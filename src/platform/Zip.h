#pragma once
// Zip archives of a few whole files (libzip). Packing stores each file under a plain name;
// unpacking takes out only the entries the caller expects, each into the path the caller
// gives, and refuses an archive that names a path outside its folder, an entry larger than
// allowed or damaged data. Nothing is written unless every expected entry came out whole.
#include <cstdint>
#include <string>
#include <vector>

enum class FalloZip { Ninguno, Abrir, Ruta, Grande, Danado, Falta, Repetida, Escribir };

struct ArchivoZip {
  std::string ruta;    // the local file
  std::string nombre;  // its name in the archive
};

// A new archive at rutaZip (an old one is replaced) holding the files.
bool CrearZip(const std::string& rutaZip, const std::vector<ArchivoZip>& archivos, std::string& error);

struct EntradaEsperada {
  std::string nombre;      // matched without regard to case, as a plain name (no folder)
  std::string destino;     // where its bytes go
  bool obligatoria = true;
  bool extraida = false;   // out: found and written
};

// Extracts the expected entries of rutaZip. Every entry of the archive is looked at: a name
// with "..", an absolute path or a drive refuses the whole archive (FalloZip::Ruta), and so
// does an expected entry of more than maxBytes, two entries for one expected name, or bytes
// that fail their check. `detalle` names the entry at fault.
FalloZip ExtraerZip(const std::string& rutaZip, std::vector<EntradaEsperada>& esperadas, int64_t maxBytes,
                    std::string& detalle);
