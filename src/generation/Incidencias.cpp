/*
 * Keeps the run's incidents in a file-local list, one per line number, in order of arrival. An
 * installed writer receives each newly added incident.
 */
#include "generation/Incidencias.h"

namespace {
std::vector<TIncidencia> lista;
std::function<void(const TIncidencia&)> escritor;
}  // namespace

int AnadirIncidencia(int32_t linea, const std::string& texto) {
  // A second incident for the same line is ignored, and the writer is not called for it.
  for (const TIncidencia& i : lista)
    if (i.Linea == linea) return 0;
  lista.push_back({linea, texto});
  if (escritor) escritor(lista.back());
  return 1;
}

void VaciarIncidencias() { lista.clear(); }

const std::vector<TIncidencia>& Incidencias() { return lista; }

void InstalarEscritorIncidencias(std::function<void(const TIncidencia&)> e) { escritor = std::move(e); }
