#pragma once
// Solutions: the old solution files of the data sets of the letters '2' to 'G' (<name>.R??
// beside the data set, with their free texts in <name>.T??), and the command
// "N&ueva Solución", which throws the current sessions away and builds a fresh unplaced set.
#include <cstddef>
#include <cstdint>
#include <string>

// Full path of the chosen old solution file, in capitals.
extern std::string ArchivoSolucion;

// Reads an old solution file and its free texts into the sessions (checked first: a refused
// file is reported and leaves the sessions as they were). 1 read, 0 not.
int AbrirSolucion(const std::string& ruta);
// The checks of the chosen name: the data set's base name ("SIgualNombre") and an extension
// starting with 'R' ("SPriLetraR"). False after saying why.
bool NombreSolucionValido(const std::string& ruta);

enum class ResultadoNuevaSolucion {
  Cancelada,   // nothing changed
  ErrorDatos,  // the sessions were cleared, the data checks refused the data
  ErrorApila,  // the sessions were cleared, they could not be stacked
  Hecha
};

// The questions (save the modified data set? "La solución actual será eliminada.
// ¿Continuar?"), then `cerrarSoluciones` (the windows close there), the sessions cleared,
// the checks and the stacking.
ResultadoNuevaSolucion PrepararNuevaSolucion(void (*cerrarSoluciones)());
