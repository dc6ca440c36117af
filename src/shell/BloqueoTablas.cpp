#include "shell/BloqueoTablas.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "model/Globales.h"
#include "model/Traduccion.h"
#include "platform/Rutas.h"
#include "platform/Dialogos.h"

namespace {

// The lock lives as long as this descriptor is open.
int bloqueo = -1;
std::string carpetaBloqueada;

// A folder the program cannot write holds no working tables it could make, so it needs no lock.
bool CarpetaSinEscritura(const std::string& carpeta) {
  return ::faccessat(AT_FDCWD, carpeta.c_str(), W_OK | X_OK, AT_EACCESS) != 0;
}

// The lock file tells whether a program runs, whoever made it: once made, whatever the umask,
// everybody may open it to lock it, and those who may write the folder (who could remove it and
// make it again anyway) may open it for writing, which some network file systems want for a
// lock. It holds nothing, so there is nothing to hide in it.
void AbrirALosDemas(int fd, const std::string& carpeta) {
  struct stat st;
  const mode_t escriben = ::stat(carpeta.c_str(), &st) == 0 ? st.st_mode & (S_IWGRP | S_IWOTH) : 0;
  ::fchmod(fd, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH | escriben);
}

}  // namespace

ResultadoBloqueo TomarTablasTrabajo(const std::string& carpeta) {
  if (bloqueo >= 0 && carpetaBloqueada == carpeta) return ResultadoBloqueo::Nuestras;
  SoltarTablasTrabajo();
  const std::string ruta = ConstruirRuta(carpeta, ARCHIVO_BLOQUEO_TABLAS);
  // Not through a link, and never waiting on a pipe put in the lock's place.
  const int modo = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  int fd = ::open(ruta.c_str(), O_RDWR | O_CREAT | O_EXCL | modo, 0600);
  if (fd >= 0) AbrirALosDemas(fd, carpeta);
  // A lock file already there, maybe another user's: for writing where allowed, else read-only,
  // which is enough to lock it.
  if (fd < 0) fd = ::open(ruta.c_str(), O_RDWR | modo);
  if (fd < 0) fd = ::open(ruta.c_str(), O_RDONLY | modo);
  if (fd < 0) return CarpetaSinEscritura(carpeta) ? ResultadoBloqueo::SinBloqueo : ResultadoBloqueo::Imposible;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return ResultadoBloqueo::Imposible;
  }
  int r;
  do r = ::flock(fd, LOCK_EX | LOCK_NB);
  while (r != 0 && errno == EINTR);
  if (r != 0) {
    const bool enUso = errno == EWOULDBLOCK;
    ::close(fd);
    return enUso ? ResultadoBloqueo::EnUso : ResultadoBloqueo::Imposible;
  }
  bloqueo = fd;
  carpetaBloqueada = carpeta;
  return ResultadoBloqueo::Nuestras;
}

bool TablasTrabajoLibres(const std::string& carpeta) {
  const ResultadoBloqueo r = TomarTablasTrabajo(carpeta);
  if (r == ResultadoBloqueo::Nuestras || r == ResultadoBloqueo::SinBloqueo) return true;
  if (r == ResultadoBloqueo::EnUso) {
    MensajeDlg(FormatearTexto(Traduce("STablasEnUso",
                                      "Vantorel ya est\xE1 abierto desde la carpeta \"%s\" y usa sus tablas de "
                                      "trabajo. Trabaje en esa ventana, o ci\xE9rrela antes de abrir el programa "
                                      "otra vez desde esta carpeta."),
                              {TextoDeRuta(carpeta)}),
               TituloAtencion, IconoDialogo::Atencion);
    return false;
  }
  MensajeDlg(FormatearTexto(Traduce("STablasSinBloqueo",
                                    "No se puede bloquear el archivo \"%s\": las tablas de trabajo de su carpeta "
                                    "pueden estar en uso por otro Vantorel. Si no hay ninguno abierto desde esa "
                                    "carpeta, borre ese archivo (o pida que lo borre quien pueda hacerlo) y abra "
                                    "el programa otra vez."),
                            {TextoDeRuta(ConstruirRuta(carpeta, ARCHIVO_BLOQUEO_TABLAS))}),
             TituloAtencion, IconoDialogo::Atencion);
  return false;
}

void SoltarTablasTrabajo() {
  if (bloqueo < 0) return;
  ::close(bloqueo);
  bloqueo = -1;
  carpetaBloqueada.clear();
}
