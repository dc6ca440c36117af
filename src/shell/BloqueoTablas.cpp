#include "shell/BloqueoTablas.h"

#include <fcntl.h>
#include <sys/file.h>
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

}  // namespace

ResultadoBloqueo TomarTablasTrabajo(const std::string& carpeta) {
  if (bloqueo >= 0 && carpetaBloqueada == carpeta) return ResultadoBloqueo::Nuestras;
  SoltarTablasTrabajo();
  const std::string ruta = ConstruirRuta(carpeta, ARCHIVO_BLOQUEO_TABLAS);
  int fd = ::open(ruta.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);  // another user's file
  if (fd < 0) return ResultadoBloqueo::SinBloqueo;
  int r;
  do r = ::flock(fd, LOCK_EX | LOCK_NB);
  while (r != 0 && errno == EINTR);
  if (r != 0) {
    const bool enUso = errno == EWOULDBLOCK;
    ::close(fd);
    return enUso ? ResultadoBloqueo::EnUso : ResultadoBloqueo::SinBloqueo;
  }
  bloqueo = fd;
  carpetaBloqueada = carpeta;
  return ResultadoBloqueo::Nuestras;
}

bool TablasTrabajoLibres(const std::string& carpeta) {
  if (TomarTablasTrabajo(carpeta) != ResultadoBloqueo::EnUso) return true;
  MensajeDlg(FormatearTexto(Traduce("STablasEnUso",
                                    "Vantorel ya est\xE1 abierto desde la carpeta \"%s\" y usa sus tablas de "
                                    "trabajo. Trabaje en esa ventana, o ci\xE9rrela antes de abrir el programa "
                                    "otra vez desde esta carpeta."),
                            {Utf8ACp1252(carpeta)}),
             TituloAtencion, IconoDialogo::Atencion);
  return false;
}

void SoltarTablasTrabajo() {
  if (bloqueo < 0) return;
  ::close(bloqueo);
  bloqueo = -1;
  carpetaBloqueada.clear();
}
