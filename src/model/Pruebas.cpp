/*
 * Runs the data-set checks before a generation and then fills the figures the ordering reads.
 * Pruebas clears the errors table and numbers the lines as the user sees them. It runs each check
 * with HayErrores lowered before it and ORs what each check found into a mark. It then resolves
 * the keys again and calls CalcularCifras; the mark decides the result after the optional
 * warnings.
 */
#include "model/Pruebas.h"

#include <algorithm>

#include "model/Avisos.h"
#include "model/Claves.h"
#include "model/CodigosPref.h"
#include "model/Globales.h"
#include "model/Recuentos.h"
#include "model/Distribucion.h"
#include "model/Error.h"
#include "model/Modelo.h"
#include "model/Preparacion.h"
#include "model/PruebasAsig.h"
#include "model/PruebasAsigProf.h"
#include "model/PruebasEntidades.h"
#include "model/PruebasNomAsig.h"
#include "platform/Dialogos.h"

uint8_t EsPonerTodas = 0;

namespace {

RenumeradorLineas renumerador;
AjusteDePaneles ajustePaneles;

// Usable cells of a line's grid combined with those of its teacher, group and room (or of
// its whole connection).
int CeldasLinea(const TLineaAsig& l) {
  char rejilla[CASILLAS_SEMANA];
  std::fill(rejilla, rejilla + CASILLAS_SEMANA, MARCA_LIBRE);
  RejillaLinea(&l, rejilla, 0);
  return CuentaCeldasLibres(rejilla, nullptr);
}

void CalcularCifras() {
  // Every loop stops at the smaller of the count and the allocated size; unused entries keep the
  // zeros of their allocation.
  for (int32_t g = 0; g < NumGrupos && g < TamPreparacion.HorasPorGrupo; ++g)
    if (Grupos[g].Numero != NO_USADO) HorasPorGrupo[g] = HorasClase(1, g);
  for (int32_t t = 0; t < NumProfesores && t < TamPreparacion.DisponibleProf; ++t)
    if (Profesores[t].Numero != NO_USADO) DisponibleProf[t] = HorasClase(2, t);
  for (int32_t a = 0; a < NumAulas && a < TamPreparacion.HorasPorAula; ++a)
    if (Aulas[a].Numero != NO_USADO) HorasPorAula[a] = HorasClase(3, a);
  ClavesPendientes = 1;
  for (int32_t i = 0; i < NumLineasAsig && i < TamPreparacion.OrdenLineas; ++i) {
    // Each OrdenLineas entry starts as its own line, which the difficulty sort relies on.
    OrdenLineas[i].Linea = i;
    if (LineasAsig[i].Numero != NO_USADO) OrdenLineas[i].Celdas = CeldasLinea(LineasAsig[i]);
  }
  // Index 0 is left at zero; counting starts at connection 1.
  if (LineasPorConexion)
    for (int n = 1; n < MAX_CONEXIONES; ++n) LineasPorConexion[n] = CuentaLineasConexion(n);
}

}  // namespace

void InstalarRenumeradorLineas(RenumeradorLineas r) { renumerador = std::move(r); }
void InstalarAjusteDePaneles(AjusteDePaneles a) { ajustePaneles = std::move(a); }

int NumerarLineasYResolver() {
  std::optional<std::vector<int32_t>> ids;
  {
    PasoComprobacion paso;
    ids = renumerador ? renumerador() : IdsTabla(TABLA_ASIG);
  }
  if (!AsignaClav()) return 0;
  if (ids && LineasAux) {
    int32_t fila = 0;
    // Rows are numbered from 1 in the order of the IDs; an ID outside the lines takes no number.
    for (int32_t id : *ids)
      if (id >= 0 && id < MaxLineasAsig) LineasAux[id].FilaTabla = ++fila;
  }
  return 1;
}

int Pruebas() {
  VaciarTablaErrores();
  if (ajustePaneles) ajustePaneles();
  // With no subject the checks are refused with the flag down and no error row.
  if (NumNomAsig < 1) {
    HayErrores = 0;
    return 0;
  }
  AnadirCabecera("SErrores", "ERRORES:", TABLA_NINGUNA);
  bool marca = false;
  if (NumLineasAsig < 1) {
    AnadirError(TextoMensaje("SNoHayAsig", "No hay asignaturas para colocar.").c_str(), TABLA_NINGUNA, -1, -1);
    HayErrores = 1;
    return 0;
  }
  if (!NumerarLineasYResolver()) return 0;

  // Every pass starts with the flag down; the mark keeps what any of them found.
  HayErrores = 0;
  ComprobarNomAsg();
  marca |= HayErrores != 0;
  HayErrores = 0;
  ComprobarAsig();
  marca |= HayErrores != 0;
  HayErrores = 0;
  CompletarAsigProf();
  ComprobarAsigProf();
  marca |= HayErrores != 0;
  // The flag is not lowered between the three entity passes; the mark comes out the same either
  // way.
  for (const char* tipo : {"Grup", "Prof", "Aula"}) {
    ComprobarEntidades(tipo, -1);
    marca |= HayErrores != 0;
  }

  ClavesPendientes = 1;
  if (!AsignaClav()) return 0;
  ClavesPendientes = 0;
  CalcularCifras();

  if (EsPonerTodas) {
    const int respuesta = MensajeDlg(TextoMensaje("SHacerComprob", " \xBF HACER COMPROBACIONES ? "), TituloAtencion,
                                     IconoDialogo::Pregunta, BotonSi | BotonNo);
    if (respuesta == BotonSi) {
      if (!ComprobarAvisos()) return 0;
    } else {
      // Declining the warnings clears the flag, so only the mark decides.
      HayErrores = 0;
    }
  }
  if (marca) {
    HayErrores = 1;
    return 0;
  }
  return HayErrores ? 0 : 1;
}
