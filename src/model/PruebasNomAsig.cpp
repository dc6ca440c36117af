#include "model/PruebasNomAsig.h"

#include <iterator>
#include <string>
#include <unordered_map>

#include "model/Busquedas.h"
#include "model/Error.h"
#include "model/Modelo.h"

namespace {

// How many subject records carry each abbreviation: a look-up per record that skips
// itself would cost subjects² comparisons.
std::unordered_map<std::string, int> usosAbrev;

void ContarAbreviaturas() {
  usosAbrev.clear();
  for (int32_t i = 0; i < NumNomAsig; ++i)
    if (NomAsigs[i].ABREV[0] != '\0') ++usosAbrev[NomAsigs[i].ABREV];
}

void ComprobarRegistro(int i) {
  TNomAsig& a = NomAsigs[i];
  if (a.Numero == NO_USADO) return;
  RecortarDerecha(a.ABREV);
  RecortarDerecha(a.NOMBRE);
  const int32_t r = FilaMostrada(LineaNomAsg[i], false);
  auto hallazgo = [&](const char* clave, const char* porDefecto, int32_t item) {
    AnadirErrorRegistro(MensajeFormateado(clave, porDefecto, {r + 1}), TABLA_NOMASG, r, item);
  };
  if (a.ABREV[0] == '\0') hallazgo("SErrSinNomAsig", "Sin abreviatura en l\xEDnea n\xBA %d", 0);
  else if (usosAbrev[a.ABREV] > 1) hallazgo("SErrAbrevRep", "Abreviatura repetida en n\xBA %d", 0);
  if (a.POND < 1 || a.POND > 5) hallazgo("SErrPond", "Ponderaci\xF3n err\xF3nea en l\xEDnea n\xBA %d (entre 1 y 5)", 2);
}

}  // namespace

void ComprobarAsignatura(int i) {
  if (i < 0 || i >= NumNomAsig) return;
  RecortarDerecha(NomAsigs[i].ABREV);
  ContarAbreviaturas();
  ComprobarRegistro(i);
}

void ComprobarNomAsg() {
  if (!ValidacionActiva) return;
  PasoComprobacion paso;
  if (auto ids = IdsTabla(TABLA_NOMASG)) NumerarFilas(*ids, MaxNomAsig, LineaNomAsg, std::size(LineaNomAsg));
  AnadirCabecera("SErrNomAsig", "EN NOMBRES DE ASIGNATURAS", TABLA_NOMASG);
  // Every abbreviation is trimmed before any is compared, so two that differ only by
  // trailing blanks are both reported.
  for (int32_t i = 0; i < NumNomAsig; ++i)
    if (NomAsigs[i].Numero != NO_USADO) RecortarDerecha(NomAsigs[i].ABREV);
  ContarAbreviaturas();
  for (int32_t i = 0; i < NumNomAsig; ++i) ComprobarRegistro(i);
}
