/*
 * Packs whole files into a new zip archive and unpacks a chosen set of entries from one, through
 * libzip. Extraction runs in three steps. First it scans every entry, refusing unsafe names,
 * duplicates and stated sizes above the limit, and finds each expected entry. Then it copies each
 * found entry into a ".part" file beside its target, counting the bytes actually read against the
 * same limit. Only then does it rename the temporaries onto their targets, so a failure before the
 * renames removes every temporary and leaves the targets as they were.
 */
#include "platform/Zip.h"

#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/Cp1252.h"

namespace {

struct CerrarZip {
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct CerrarEntrada {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};
struct CerrarArchivo {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// A name that could lead out of the folder it is extracted into.
bool NombrePeligroso(const std::string& n) {
  // Splits on both slash kinds and refuses only a whole segment equal to "..": "a/../b" is
  // refused, while "a/..b" and "a..b" are not. After the last segment inicio becomes size()+1,
  // which ends the loop.
  if (n.empty()) return false;
  if (n[0] == '/' || n[0] == '\\') return true;
  if (n.size() >= 2 && n[1] == ':') return true;  // "C:..."
  size_t inicio = 0;
  while (inicio <= n.size()) {
    size_t fin = n.find_first_of("/\\", inicio);
    if (fin == std::string::npos) fin = n.size();
    if (n.compare(inicio, fin - inicio, "..") == 0 && fin - inicio == 2) return true;
    inicio = fin + 1;
  }
  return false;
}

// Copies one entry into `destino`, at most maxBytes.
FalloZip Copiar(zip_t* z, zip_uint64_t i, const std::string& destino, int64_t maxBytes) {
  std::unique_ptr<zip_file_t, CerrarEntrada> entrada(zip_fopen_index(z, i, 0));
  if (!entrada) return FalloZip::Danado;
  std::unique_ptr<std::FILE, CerrarArchivo> salida(std::fopen(destino.c_str(), "wb"));
  if (!salida) return FalloZip::Escribir;
  char buffer[65536];
  int64_t total = 0;
  for (;;) {
    zip_int64_t n = zip_fread(entrada.get(), buffer, sizeof buffer);
    if (n < 0) return FalloZip::Danado;
    if (n == 0) break;
    // Bytes are counted before they are written, so a chunk that crosses maxBytes is never
    // written; the partial file is left for the caller to remove.
    total += n;
    if (total > maxBytes) return FalloZip::Grande;
    if (std::fwrite(buffer, 1, static_cast<size_t>(n), salida.get()) != static_cast<size_t>(n))
      return FalloZip::Escribir;
  }
  // The stream is released before closing so its deleter does not close it a second time, and a
  // failing close, which can lose buffered bytes, counts as a write error.
  if (std::fclose(salida.release()) != 0) return FalloZip::Escribir;
  return FalloZip::Ninguno;
}

}  // namespace

bool CrearZip(const std::string& rutaZip, const std::vector<ArchivoZip>& archivos, std::string& error) {
  int codigo = 0;
  std::unique_ptr<zip_t, CerrarZip> z(zip_open(rutaZip.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &codigo));
  if (!z) {
    error = "no se puede crear " + rutaZip;
    return false;
  }
  for (const ArchivoZip& a : archivos) {
    zip_source_t* fuente = zip_source_file(z.get(), a.ruta.c_str(), 0, -1);
    if (!fuente) {
      error = "no se puede leer " + a.ruta;
      return false;
    }
    // When the add fails, the source still belongs to the caller and is freed here; after a
    // successful add the archive owns it.
    if (zip_file_add(z.get(), a.nombre.c_str(), fuente, ZIP_FL_OVERWRITE) < 0) {
      zip_source_free(fuente);
      error = "no se puede a\xF1" "adir " + a.nombre;
      return false;
    }
  }
  // zip_close does the actual reading and writing. If it fails, the handle stays open for
  // zip_strerror and the deleter discards it. If it succeeds, the handle is already freed, which
  // is why it is released.
  if (zip_close(z.get()) != 0) {
    error = zip_strerror(z.get());
    return false;
  }
  z.release();
  return true;
}

FalloZip ExtraerZip(const std::string& rutaZip, std::vector<EntradaEsperada>& esperadas, int64_t maxBytes,
                    std::string& detalle) {
  for (EntradaEsperada& e : esperadas) e.extraida = false;
  int codigo = 0;
  // ZIP_CHECKCONS makes libzip check the archive's consistency on opening. Failures to open or
  // read the file map to Abrir; any other refusal maps to Danado.
  std::unique_ptr<zip_t, CerrarZip> z(zip_open(rutaZip.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &codigo));
  if (!z) {
    detalle = rutaZip;
    return codigo == ZIP_ER_OPEN || codigo == ZIP_ER_NOENT || codigo == ZIP_ER_READ ? FalloZip::Abrir
                                                                                     : FalloZip::Danado;
  }
  const zip_int64_t cuantas = zip_get_num_entries(z.get(), 0);
  std::vector<zip_int64_t> indices(esperadas.size(), -1);
  for (zip_int64_t i = 0; i < cuantas; ++i) {
    const char* crudo = zip_get_name(z.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
    if (!crudo) return FalloZip::Danado;
    const std::string nombre = crudo;
    // Checked for every entry, expected or not, so a single unsafe name refuses the whole archive.
    if (NombrePeligroso(nombre)) {
      detalle = nombre;
      return FalloZip::Ruta;
    }
    for (size_t k = 0; k < esperadas.size(); ++k) {
      if (!IgualesSinMayusculas(nombre, esperadas[k].nombre)) continue;
      if (indices[k] >= 0) {
        detalle = nombre;
        return FalloZip::Repetida;
      }
      zip_stat_t st;
      if (zip_stat_index(z.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0) return FalloZip::Danado;
      // The stated size is trusted only when libzip marks it valid; Copiar still checks the real
      // byte count.
      if ((st.valid & ZIP_STAT_SIZE) && st.size > static_cast<zip_uint64_t>(maxBytes)) {
        detalle = nombre;
        return FalloZip::Grande;
      }
      indices[k] = i;
    }
  }
  for (size_t k = 0; k < esperadas.size(); ++k)
    if (indices[k] < 0 && esperadas[k].obligatoria) {
      detalle = esperadas[k].nombre;
      return FalloZip::Falta;
    }

  // Each entry into a temporary file beside its target; the targets change only at the end.
  std::vector<std::string> temporales(esperadas.size());
  auto borrarTemporales = [&] {
    std::error_code ec;
    for (const std::string& t : temporales)
      if (!t.empty()) std::filesystem::remove(t, ec);
  };
  for (size_t k = 0; k < esperadas.size(); ++k) {
    if (indices[k] < 0) continue;
    temporales[k] = esperadas[k].destino + ".part";
    FalloZip f = Copiar(z.get(), static_cast<zip_uint64_t>(indices[k]), temporales[k], maxBytes);
    if (f != FalloZip::Ninguno) {
      detalle = esperadas[k].nombre;
      borrarTemporales();
      return f;
    }
  }
  for (size_t k = 0; k < esperadas.size(); ++k) {
    if (temporales[k].empty()) continue;
    std::error_code ec;
    // Renames start only after every copy has succeeded. If a rename fails, the temporaries still
    // waiting are removed, while targets already renamed keep their new bytes and stay marked as
    // extraida.
    std::filesystem::rename(temporales[k], esperadas[k].destino, ec);
    if (ec) {
      detalle = esperadas[k].destino;
      borrarTemporales();
      return FalloZip::Escribir;
    }
    temporales[k].clear();
    esperadas[k].extraida = true;
  }
  return FalloZip::Ninguno;
}
