#pragma once
// Solutions: the command "N&ueva Solución", which throws the current sessions away and
// builds a fresh unplaced set from the data.
//
// Old solution files (<name>.R??, kept beside the data sets of the letters '2' to 'G') are
// not read yet: such a data set opens without sessions and gets a new solution.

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
