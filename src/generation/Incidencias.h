#pragma once
// Incidents of a generation run: at most one per assignment line, kept in order. The
// incidents table of the data set is filled from here; a writer can be installed so
// that every new incident also goes straight to the table.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TIncidencia {
  int32_t Linea;
  std::string Texto;  // Windows-1252
};

// Adds the incident unless the line already has one; 1 when added.
int AnadirIncidencia(int32_t linea, const std::string& texto);
void VaciarIncidencias();
const std::vector<TIncidencia>& Incidencias();
void InstalarEscritorIncidencias(std::function<void(const TIncidencia&)> escritor);
