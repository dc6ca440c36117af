#include "platform/EscrituraSegura.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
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

// A name mkostemps gives from our pattern: the prefix, six letters or digits, the suffix.
// Nothing else: a user's ".vantorel-backup" or ".vantorel-notas.txt" is not ours.
bool NombreTemporal(const std::string& nombre) {
  const size_t prefijo = sizeof PREFIJO_TEMPORAL - 1, sufijo = sizeof SUFIJO_TEMPORAL - 1;
  if (nombre.size() != prefijo + 6 + sufijo || nombre.compare(0, prefijo, PREFIJO_TEMPORAL) != 0 ||
      nombre.compare(prefijo + 6, sufijo, SUFIJO_TEMPORAL) != 0)
    return false;
  for (size_t i = prefijo; i < prefijo + 6; i++)
    if (!std::isalnum(static_cast<unsigned char>(nombre[i]))) return false;
  return true;
}

// A record lock on the file (a POSIX one of any process, this one included, or an open file
// description's), which flock does not see. When the system cannot tell, the file counts
// as locked.
bool BloqueoDeRegistros(int fd) {
  for (int orden : {F_OFD_GETLK, F_GETLK}) {
    struct flock l {};
    l.l_type = F_WRLCK;
    l.l_whence = SEEK_SET;
    if (::fcntl(fd, orden, &l) == 0) return l.l_type != F_UNLCK;
  }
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
  const std::time_t ahora = std::time(nullptr);
  for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
    if (!NombreTemporal(it->path().filename().string())) continue;
    const std::string ruta = it->path().string();
    // Without waiting: a FIFO of that name, or a file another program holds a lease on.
    int fd = ::open(ruta.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat st;
    // A write keeps its file locked, and recently touched, until it is renamed: a file that
    // is neither, ours and with no other name (a hard link would lose a name the user made)
    // belongs to a write that was killed.
    const bool abandonado = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 &&
                            st.st_uid == ::geteuid() && ahora - st.st_mtim.tv_sec >= 60;
    if (abandonado && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && !BloqueoDeRegistros(fd)) {
      // The name must still lead to the file looked at.
      struct stat ahoraSt;
      if (::lstat(ruta.c_str(), &ahoraSt) == 0 && ahoraSt.st_dev == st.st_dev && ahoraSt.st_ino == st.st_ino)
        ::unlink(ruta.c_str());
    }
    ::close(fd);
  }
}

bool EscribirArchivoSeguro(const std::string& ruta, const uint8_t* datos, size_t largo, std::string* motivo,
                           bool aDisco) {
  if (ruta.empty()) return Fallo(motivo, ENOENT);
  const std::string destino = Destino(ruta);
  // A short name of its own in the target's folder: the rename stays within one file system,
  // and a target whose name is as long as the system allows still gets a temporary file.
  QuitarTemporalesAbandonados(CarpetaDe(destino));
  // Its own name for each write: two writes of one file at once never share a temporary.
  std::string plantilla = CarpetaDe(destino) + "/" + PREFIJO_TEMPORAL + "XXXXXX" + SUFIJO_TEMPORAL;
  std::vector<char> nombre(plantilla.begin(), plantilla.end());
  nombre.push_back('\0');
  int fd = ::mkostemps(nombre.data(), sizeof SUFIJO_TEMPORAL - 1, O_CLOEXEC);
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
  } else if (!EscribirTodo(fd, datos, largo) || (aDisco && ::fsync(fd) != 0)) {
    error = errno;
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporal.c_str(), destino.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporal.c_str());
    return Fallo(motivo, error);
  }
  if (!aDisco) return true;
  // The rename itself reaches the disk with the folder.
  int dir = ::open(CarpetaDe(destino).c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}
