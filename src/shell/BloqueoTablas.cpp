#include "shell/BloqueoTablas.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "model/Globales.h"
#include "model/Traduccion.h"
#include "platform/Cp1252.h"
#include "platform/Dialogos.h"

namespace {

// The lock lives as long as this descriptor is open.
int bloqueo = -1;
std::string carpetaBloqueada;

// A folder the program cannot write holds no working tables it could make, so it needs no lock.
bool CarpetaSinEscritura(const std::string& carpeta) {
  return ::faccessat(AT_FDCWD, carpeta.c_str(), W_OK | X_OK, AT_EACCESS) != 0;
}

}  // namespace

ResultadoBloqueo TomarTablasTrabajo(const std::string& carpeta) {
  if (bloqueo >= 0 && carpetaBloqueada == carpeta) return ResultadoBloqueo::Nuestras;
  SoltarTablasTrabajo();
  const std::string ruta = ConstruirRuta(carpeta, ARCHIVO_BLOQUEO_TABLAS);
  // Not through a link, and never waiting on a pipe put in the lock's place.
  const int modo = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  int fd = ::open(ruta.c_str(), O_RDWR | O_CREAT | modo, 0644);
  if (fd < 0) fd = ::open(ruta.c_str(), O_RDONLY | modo);  // another user's file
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
                              {Utf8ACp1252(carpeta)}),
               TituloAtencion, IconoDialogo::Atencion);
    return false;
  }
  MensajeDlg(FormatearTexto(Traduce("STablasSinBloqueo",
                                    "No se puede bloquear el archivo \"%s\" de la carpeta \"%s\": sus tablas de "
                                    "trabajo pueden estar en uso por otro Vantorel. Compruebe que ese archivo es "
                                    "un archivo normal en el que se puede escribir antes de abrir el programa otra "
                                    "vez desde esta carpeta."),
                            {ARCHIVO_BLOQUEO_TABLAS, Utf8ACp1252(carpeta)}),
             TituloAtencion, IconoDialogo::Atencion);
  return false;
}

void SoltarTablasTrabajo() {
  if (bloqueo < 0) return;
  ::close(bloqueo);
  bloqueo = -1;
  carpetaBloqueada.clear();
}
