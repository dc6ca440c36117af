#include "shell/Respaldo.h"

#include <unistd.h>

#include <vector>

#include "model/Modelo.h"
#include "shell/ArchivoDatos.h"
#include "shell/Globales.h"

std::string NombreRespaldo = "RESPALDO";
double MinutosRespaldo = 10.0;

void IniciarReloj(TRelojRespaldo& reloj, std::time_t ahora) {
  reloj.UltimoTic = reloj.UltimaCopia = static_cast<int32_t>(ahora);
}

std::string RutaRespaldo() {
  std::vector<char> carpeta(4096);
  std::string actual = getcwd(carpeta.data(), carpeta.size()) != nullptr ? carpeta.data() : DirPrograma;
  return ConstruirRuta(actual, NombreRespaldo, ".DAT");
}

int EscribirRespaldo() { return EscribirCopiaDatos(RutaRespaldo()); }

int AutoGuardar(TRelojRespaldo& reloj, bool hayGeneracion, std::time_t ahora) {
  const int32_t segundo = static_cast<int32_t>(ahora);
  if (segundo == reloj.UltimoTic) return 0;
  reloj.UltimoTic = segundo;
  if (!DatosAbiertos) return 0;
  if (static_cast<double>(segundo - reloj.UltimaCopia) <= MinutosRespaldo * 60.0) return 0;
  reloj.UltimaCopia = segundo;
  if (hayGeneracion) return 0;
  return EscribirRespaldo();
}
