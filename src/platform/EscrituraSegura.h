#pragma once
// Writing a whole file without ever losing the previous one: the bytes go to a temporary
// file of its own in the same folder, and only then replace the target. Two writes of one
// file at once (two programs, or one program twice) each use their own temporary file: the
// last to finish leaves its bytes whole, and neither fails for the other.
#include <cstddef>
#include <cstdint>
#include <string>

// true when `ruta` now holds exactly the `largo` bytes; false leaves any previous file whole
// and puts the system's reason (Windows-1252) into `motivo` when given. A symbolic link
// stays: the file it leads to is the one replaced. With `aDisco` the bytes and the rename
// are on the disk before it returns (the user's files); the working tables, scratch made
// again at every start, skip that wait.
bool EscribirArchivoSeguro(const std::string& ruta, const uint8_t* datos, size_t largo,
                           std::string* motivo = nullptr, bool aDisco = true);

// Every temporary file of the safe write in `carpeta` that a write killed halfway left
// behind is removed: only a file the program can tell is its own (its name is exactly the
// temporary pattern, it is ours, has one name and no lock of any kind, and has not been
// touched for a minute). Each safe write does this in its own folder first, so such files
// do not pile up.
void QuitarTemporalesAbandonados(const std::string& carpeta);

// The name pattern of the temporary files: the prefix, six letters or digits, the suffix.
inline constexpr char PREFIJO_TEMPORAL[] = ".vantorel-";
inline constexpr char SUFIJO_TEMPORAL[] = ".temporal";

// Test seam: the next write fails halfway through its temporary file, as on a full disk.
void SimularFalloEscritura(bool fallar);
