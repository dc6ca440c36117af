#pragma once
// Fixture for the lines, teacher lines and connections travelling between their working
// tables and the model: the data module in a fresh program folder, and small helpers that
// put records into the model.
#include <string>

#include "model/Busquedas.h"
#include "model/Modelo.h"
#include "platform/Tabla.h"
#include "shell/ModuloPrueba.h"
#include "support/EscuelaModelo.h"

class LineasPrueba : public ModuloPrueba {
 protected:
  static void Entidad(TEntidad* arr, int32_t& cuenta, int slot, const std::string& abrev, int32_t n) {
    NuevaEntidad(arr, cuenta, abrev, slot);
    arr[slot].N = n;
  }
  static void Asignatura(int slot, const std::string& abrev) { NuevaAsignatura(abrev, slot); }
  // A line in use with its texts resolved, as the key resolution leaves it.
  static TLineaAsig& Linea(int i, const std::string& asig, const std::string& grup, const std::string& prof,
                           const std::string& aula0 = "") {
    NuevaLinea(asig, grup, prof, aula0, i);
    TLineaAsig& l = LineasAsig[i];
    l.IdxAsig = BuscaAsignatura(l.ASIG, -1);
    CuentaBusqueda = &NumGrupos;
    l.IdxGrupo = BuscaEntidad(Grupos, l.GRUP, -1);
    CuentaBusqueda = &NumProfesores;
    l.IdxProf = prof == "*" ? INDETERMINADO : BuscaEntidad(Profesores, l.PROF, -1);
    CuentaBusqueda = &NumAulas;
    l.IdxAula = BuscaEntidad(Aulas, l.AULA0, -1);
    return l;
  }

  // The current row's field of a table.
  static std::string Texto(Tabla& t, const char* campo) { return t.Campo(campo).Texto(); }
  // Moves to the row whose ID is id (file order); false when none.
  static bool IrAId(Tabla& t, int32_t id) {
    for (t.Primero(); !t.Eof(); t.Siguiente())
      if (t.Campo("ID").Entero() == id) return true;
    return false;
  }
};
