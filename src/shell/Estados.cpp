/*
 * Writes, lists, deletes and restores the saved states of the open data set in the folder of
 * ArchivoActual. Each operation starts from ListarEstados, which keeps the regular files whose
 * names NumeroEstado accepts. Their numbers then pick the free slot to write, the files to delete
 * or the file to read.
 */
#include "shell/Estados.h"

#include <strings.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"
#include "shell/ArchivoDatos.h"
#include "shell/ImagenDatos.h"

namespace fs = std::filesystem;

namespace {

// When CarpetaDeRuta gives nothing, the states are looked for in the working directory.
std::string CarpetaActual() {
  std::string c = CarpetaDeRuta(ArchivoActual);
  return c.empty() ? "." : c;
}

}  // namespace

int NumeroEstado(const std::string& nombreArchivo) {
  size_t punto = nombreArchivo.find_last_of('.');
  if (punto == std::string::npos) return 0;
  // Only the last point splits the name, and the base must equal NombreArchivo in any case: with
  // "centro", "CENTRO.v07" passes but "centro.bak.V07" does not.
  if (strcasecmp(nombreArchivo.substr(0, punto).c_str(), NombreArchivo.c_str()) != 0) return 0;
  std::string ext = nombreArchivo.substr(punto + 1);
  // The extension is V and one to three digits: "V7" and "V007" give 7, while "V100" gives 100 and
  // is refused below, as is "V0".
  if (ext.size() < 2 || ext.size() > 4 || (ext[0] != 'V' && ext[0] != 'v')) return 0;
  int n = 0;
  for (size_t i = 1; i < ext.size(); i++) {
    if (ext[i] < '0' || ext[i] > '9') return 0;
    n = n * 10 + (ext[i] - '0');
  }
  return n >= 1 && n <= MAX_ESTADOS ? n : 0;
}

bool ListarEstados(std::vector<EstadoGuardado>& estados) {
  estados.clear();
  std::error_code ec;
  fs::directory_iterator it(CarpetaActual(), ec);
  if (ec) return false;
  for (const fs::directory_entry& e : it) {
    if (!e.is_regular_file(ec)) continue;
    int n = NumeroEstado(e.path().filename().string());
    if (n == 0) continue;
    EstadoGuardado est;
    est.numero = n;
    est.ruta = e.path().string();
    struct stat datos;
    if (::stat(est.ruta.c_str(), &datos) == 0) est.fecha = datos.st_mtime;
    estados.push_back(est);
  }
  return true;
}

std::string RutaEstado(int numero) {
  char ext[8];
  std::snprintf(ext, sizeof ext, ".V%02d", numero);
  return ConstruirRuta(CarpetaActual(), NombreArchivo + ext);
}

std::string LineaEstado(const EstadoGuardado& e) {
  char fecha[32] = "";
  std::tm local{};
  if (localtime_r(&e.fecha, &local) != nullptr) std::strftime(fecha, sizeof fecha, "%Y-%m-%d  %H:%M:%S", &local);
  char linea[64];
  std::snprintf(linea, sizeof linea, "%02d   %s", e.numero, fecha);
  return linea;
}

int SalvarEstadoActual() {
  std::vector<EstadoGuardado> estados;
  if (!ListarEstados(estados)) return 0;
  bool tomado[MAX_ESTADOS + 1] = {};
  for (const EstadoGuardado& e : estados) tomado[e.numero] = true;
  // The lowest free number is taken, not the one after the highest: with states 1, 2 and 4, the
  // new one is 3.
  int n = 1;
  while (n <= MAX_ESTADOS && tomado[n]) n++;
  if (n > MAX_ESTADOS) {
    MensajeDlg(Traduce("SLimiteEstados",
                       "Se ha alcanzado el limite de estados \nDeben ser borrados algunos de los existentes"),
               TituloAtencion, IconoDialogo::Advertencia);
    return 0;
  }
  return EscribirCopiaDatos(RutaEstado(n));
}

void BorrarEstados(int n) {
  std::error_code ec;
  // Zero and negative numbers other than -1 do nothing; a file that cannot be removed is passed
  // over through ec.
  if (n <= 0 && n != -1) return;
  std::vector<EstadoGuardado> estados;
  if (!ListarEstados(estados)) return;
  for (const EstadoGuardado& e : estados)
    if (n == -1 || e.numero == n) fs::remove(e.ruta, ec);
}

int RecuperarEstado(int n, void (*antesDeInstalar)()) {
  std::vector<EstadoGuardado> estados;
  if (!ListarEstados(estados)) return 0;
  std::string ruta;
  for (const EstadoGuardado& e : estados)
    if (e.numero == n) ruta = e.ruta;
  if (ruta.empty()) return 0;
  ImagenDatos img;
  // The whole state is parsed before the callback and the install, so a refused file leaves the
  // windows and the model as they were.
  if (!CargarArchivoDatos(ruta, img)) return 0;
  if (antesDeInstalar) antesDeInstalar();
  // The state becomes the current file (its settings are the data set's, as it shares its
  // base name): a later save writes into it.
  InstalarArchivoDatos(ruta, img);
  return 1;
}
