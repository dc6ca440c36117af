#include "shell/EscrituraSegura.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/Cp1252.h"

namespace fs = std::filesystem;

namespace {
bool fallarProxima = false;

std::string CarpetaDe(const std::string& ruta) {
  size_t sep = ruta.find_last_of('/');
  if (sep == std::string::npos) return ".";
  if (sep == 0) return "/";
  return ruta.substr(0, sep);
}

// The file a name leads to: a symbolic link is followed (links to links too), so that the
// link stays and its target gets the new bytes. A loop of links is left as it is.
std::string Destino(const std::string& ruta) {
  fs::path p(ruta);
  std::error_code ec;
  for (int saltos = 0; saltos < 40 && fs::is_symlink(p, ec); saltos++) {
    fs::path objetivo = fs::read_symlink(p, ec);
    if (ec) break;
    p = objetivo.is_absolute() ? objetivo : p.parent_path() / objetivo;
  }
  return p.string();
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

constexpr char kPrefijoTemporal[] = ".vantorel-";

// A name mkstemp gives from our pattern: the prefix and six letters or digits.
bool NombreTemporal(const std::string& nombre) {
  const size_t prefijo = sizeof kPrefijoTemporal - 1;
  if (nombre.size() != prefijo + 6 || nombre.compare(0, prefijo, kPrefijoTemporal) != 0) return false;
  for (size_t i = prefijo; i < nombre.size(); i++)
    if (!std::isalnum(static_cast<unsigned char>(nombre[i]))) return false;
  return true;
}

bool Fallo(std::string* motivo, int error) {
  if (motivo) *motivo = Utf8ACp1252(std::strerror(error));
  return false;
}
}  // namespace

void SimularFalloEscritura(bool fallar) { fallarProxima = fallar; }

void QuitarTemporalesAbandonados(const std::string& carpeta) {
  std::error_code ec;
  const auto ahora = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
    if (!NombreTemporal(it->path().filename().string())) continue;
    std::error_code ec2;
    if (!fs::is_regular_file(fs::symlink_status(it->path(), ec2))) continue;
    // A write keeps its file locked, and recently touched, until it is renamed: a file that
    // is neither belongs to a write that was killed.
    const auto escrito = fs::last_write_time(it->path(), ec2);
    if (ec2 || ahora - escrito < std::chrono::minutes(1)) continue;
    const std::string ruta = it->path().string();
    int fd = ::open(ruta.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(ruta.c_str());
    ::close(fd);
  }
}

bool EscribirArchivoSeguro(const std::string& ruta, const uint8_t* datos, size_t largo, std::string* motivo) {
  if (ruta.empty()) return Fallo(motivo, ENOENT);
  const std::string destino = Destino(ruta);
  // A short name of its own in the target's folder: the rename stays within one file system,
  // and a target whose name is as long as the system allows still gets a temporary file.
  QuitarTemporalesAbandonados(CarpetaDe(destino));
  std::string plantilla = CarpetaDe(destino) + "/" + kPrefijoTemporal + "XXXXXX";
  std::vector<char> nombre(plantilla.begin(), plantilla.end());
  nombre.push_back('\0');
  int fd = ::mkstemp(nombre.data());
  if (fd < 0) return Fallo(motivo, errno);
  std::string temporal(nombre.data());
  ::flock(fd, LOCK_EX | LOCK_NB);  // ours while it is written

  // The new file keeps the permissions of the one it replaces.
  struct stat previo;
  if (::stat(destino.c_str(), &previo) == 0) ::fchmod(fd, previo.st_mode & 07777);
  else ::fchmod(fd, 0644);

  int error = 0;
  if (fallarProxima) {
    fallarProxima = false;
    EscribirTodo(fd, datos, largo / 2);
    error = ENOSPC;
  } else if (!EscribirTodo(fd, datos, largo) || ::fsync(fd) != 0) {
    error = errno;
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporal.c_str(), destino.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporal.c_str());
    return Fallo(motivo, error);
  }
  // The rename itself reaches the disk with the folder.
  int dir = ::open(CarpetaDe(destino).c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}
