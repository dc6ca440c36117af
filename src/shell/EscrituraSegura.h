#pragma once
// Writing a whole file without ever losing the previous one: the bytes go to a temporary
// file in the same folder, are flushed to the disk, and only then replace the target.
#include <cstddef>
#include <cstdint>
#include <string>

// true when `ruta` now holds exactly the `largo` bytes; false leaves any previous file whole
// and puts the system's reason (Windows-1252) into `motivo` when given. A symbolic link
// stays: the file it leads to is the one replaced.
bool EscribirArchivoSeguro(const std::string& ruta, const uint8_t* datos, size_t largo,
                           std::string* motivo = nullptr);

// Every temporary file of the safe write in `carpeta` that a write killed halfway left
// behind (no write holds it and it has not been touched for a minute) is removed. Each safe
// write does this in its own folder first, so such files do not pile up.
void QuitarTemporalesAbandonados(const std::string& carpeta);

// Test seam: the next write fails halfway through its temporary file, as on a full disk.
void SimularFalloEscritura(bool fallar);
