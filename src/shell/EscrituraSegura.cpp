#include "shell/EscrituraSegura.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {
bool fallarProxima = false;

std::string CarpetaDe(const std::string& ruta) {
  size_t sep = ruta.find_last_of('/');
  if (sep == std::string::npos) return ".";
  if (sep == 0) return "/";
  return ruta.substr(0, sep);
}

bool EscribirTodo(int fd, const uint8_t* datos, size_t largo) {
  while (largo > 0) {
    ssize_t n = ::write(fd, datos, largo);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    datos += n;
    largo -= static_cast<size_t>(n);
  }
  return true;
}
}  // namespace

void SimularFalloEscritura(bool fallar) { fallarProxima = fallar; }

bool EscribirArchivoSeguro(const std::string& ruta, const uint8_t* datos, size_t largo) {
  if (ruta.empty()) return false;
  std::string plantilla = ruta + ".tmp-XXXXXX";
  std::vector<char> nombre(plantilla.begin(), plantilla.end());
  nombre.push_back('\0');
  int fd = ::mkstemp(nombre.data());
  if (fd < 0) return false;
  std::string temporal(nombre.data());

  // The new file keeps the permissions of the one it replaces.
  struct stat previo;
  if (::stat(ruta.c_str(), &previo) == 0) ::fchmod(fd, previo.st_mode & 07777);
  else ::fchmod(fd, 0644);

  bool bien;
  if (fallarProxima) {
    fallarProxima = false;
    EscribirTodo(fd, datos, largo / 2);
    bien = false;
  } else {
    bien = EscribirTodo(fd, datos, largo) && ::fsync(fd) == 0;
  }
  if (::close(fd) != 0) bien = false;
  if (bien && ::rename(temporal.c_str(), ruta.c_str()) != 0) bien = false;
  if (!bien) {
    ::unlink(temporal.c_str());
    return false;
  }
  // The rename itself reaches the disk with the folder.
  int dir = ::open(CarpetaDe(ruta).c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}
