/*
 * Drives the autosave. AutoGuardar is ticked from the idle handler and writes the whole model
 * through EscribirRespaldo once the interval has passed. The backup path is built from
 * NombreRespaldo in the process's current directory, with extension "DAT".
 */
#include "shell/Respaldo.h"

#include <ctime>
#include <filesystem>

#include "model/Globales.h"
#include "model/Modelo.h"
#include "platform/Rutas.h"
#include "shell/ArchivoDatos.h"

std::string NombreRespaldo = "RESPALDO";
double MinutosRespaldo = 10.0;

int64_t SegundosAhora() { return static_cast<int64_t>(std::time(nullptr)); }

void IniciarReloj(TRelojRespaldo& reloj, int64_t ahora) { reloj.UltimoTic = reloj.UltimaCopia = ahora; }

bool AutoGuardar(TRelojRespaldo& reloj, bool generacionAbierta, int64_t ahora) {
  // Ticks within the same calendar second do nothing.
  if (ahora == reloj.UltimoTic) return false;
  reloj.UltimoTic = ahora;
  // With no data set open, UltimaCopia is not moved on, so the first tick after one opens can
  // write at once if the interval has already passed.
  if (!DatosAbiertos) return false;
  // Example: at 10 minutes the limit is 600 s. With UltimaCopia 1000, a tick at 1600 does not
  // write and a tick at 1601 does.
  if (static_cast<double>(ahora - reloj.UltimaCopia) <= MinutosRespaldo * 60.0) return false;
  // Reset before the generation check, so a backup skipped during a run waits a whole new
  // interval.
  reloj.UltimaCopia = ahora;
  if (generacionAbierta) return false;
  return EscribirRespaldo() == 1;
}

namespace {

// The backup's name is a text of the settings; the file is named by it.
std::string EnCarpetaActual(const std::string& nombre) {
  std::error_code error;
  return ConstruirRuta(std::filesystem::current_path(error).string(), RutaDeTexto(nombre), "DAT");
}

}  // namespace

std::string RutaRespaldo() { return EnCarpetaActual(NombreRespaldo); }

std::string RutaRespaldoCortado() { return EnCarpetaActual(NombreRespaldo + "-CORTADO"); }

int EscribirRespaldo() { return EscribirCopiaDatos(RutaRespaldo()); }
