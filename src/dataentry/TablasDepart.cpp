/*
 * Moves the department lines between TablaAsigDepart and the model's LineasAsigDepart, and keeps
 * the display number of each slot in a vector for the checks' messages. The writer empties the
 * table and appends every line in use while CargandoTablas is raised. The reader empties every
 * slot and reads each row into the slot its ID names, resolving the subject and teachers as it
 * goes. The totals and the mark switch collect bookmarks first and walk the table by them, because
 * posting a row can move it; a Recorrido keeps the current row.
 */
#include "dataentry/TablasDepart.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "dataentry/TablasDatos.h"
#include "dataentry/TablasLineas.h"
#include "model/Busquedas.h"
#include "model/Globales.h"
#include "model/Modelo.h"
#include "platform/Tabla.h"
#include "shell/Modulo.h"

namespace {

// The vector stays empty until the first PonerNumeroLineaDepart, which sizes it to the full
// capacity.
std::vector<int32_t> numeros;  // NumeroLineaDepart, sized to the model's capacity

// A row that stands for no line yet: the subject of a new row, or none.
bool EsMarcador(const std::string& asig) { return asig.empty() || asig == "-" || asig == "."; }

int32_t BuscarProfesor(const char* abrev) {
  // BuscaEntidad is given the teacher count through CuentaBusqueda before the search.
  CuentaBusqueda = &NumProfesores;
  return BuscaEntidad(Profesores, abrev, -1);
}

// Every row the table shows, as bookmarks: posting a row may move it in the table's order.
std::vector<uint32_t> Filas(Tabla& t) {
  std::vector<uint32_t> filas;
  for (t.Primero(); !t.Eof(); t.Siguiente()) filas.push_back(t.Marcador());
  return filas;
}

}  // namespace

// A slot that is negative or beyond the vector gives 0.
int32_t NumeroLineaDepart(int32_t slot) {
  return slot >= 0 && static_cast<size_t>(slot) < numeros.size() ? numeros[static_cast<size_t>(slot)] : 0;
}

void PonerNumeroLineaDepart(int32_t slot, int32_t n) {
  if (slot < 0 || slot >= MaxLineasAsigDepart) return;
  // The vector grows once to the full capacity and never shrinks.
  if (numeros.size() < static_cast<size_t>(MaxLineasAsigDepart)) numeros.resize(static_cast<size_t>(MaxLineasAsigDepart));
  numeros[static_cast<size_t>(slot)] = n;
}

void EscribirTablaAsigDepart() {
  Tabla& t = DataMod->TablaAsigDepart;
  t.Cerrar();
  DataMod->VaciarTabla(t);
  t.Abrir();
  t.DeshabilitarControles();
  {
    MarcaCargandoTablas cargando;
    int32_t n = 0;
    // The loop is bounded by both the count and the capacity. N counts only the rows written.
    for (int32_t i = 0; i < NumLineasAsigDepart && i < MaxLineasAsigDepart; ++i) {
      const TLineaAsigDepart& l = LineasAsigDepart[i];
      if (l.Numero < 0 || l.Numero >= MaxLineasAsigDepart) continue;
      t.Anadir();
      t.Campo("N").PonerEntero(++n);
      t.Campo("ID").PonerEntero(l.Numero);
      t.Campo("DEPART").PonerTexto(LeerCadena(l.DEPART));
      t.Campo("MARCA").PonerLogico(l.MARCA != 0);
      t.Campo("ASIG").PonerTexto(LeerCadena(l.ASIG));
      t.Campo("NIVEL").PonerTexto(LeerCadena(l.NIVEL));
      t.Campo("CURSO").PonerTexto(LeerCadena(l.CURSO));
      t.Campo("NHORAS").PonerTexto(LeerCadena(l.NHORAS));
      t.Campo("SESI").PonerTexto(LeerCadena(l.SESI));
      t.Campo("TIPO").PonerTexto(l.TIPO ? std::string(1, l.TIPO) : "");
      t.Campo("NGRUPOS").PonerEntero(l.NGRUPOS);
      t.Campo("THORAS").PonerReal(l.THORAS);
      t.Campo("GRUPOS").PonerTexto(LeerCadena(l.GRUPOS));
      t.Campo("PROFINDET").PonerLogico(l.PROFINDET != 0);
      for (int k = 0; k < MAX_PROF_LINEA; ++k) {
        const std::string s = std::to_string(k + 1);
        t.Campo("PR" + s).PonerTexto(LeerCadena(l.PR[k]));
        // A count the text field cannot hold is left empty rather than cut to another number;
        // a place with no teacher shows no count.
        const bool cuenta = l.NGR[k] >= 0 && l.NGR[k] <= 99 && (l.NGR[k] != 0 || l.PR[k][0] != '\0');
        // Example: 5 with a teacher gives "5", 0 with a teacher gives "0", and 0 with no teacher
        // or 120 gives "".
        t.Campo("NGR" + s).PonerTexto(cuenta ? std::to_string(l.NGR[k]) : "");
        t.Campo("GR" + s).PonerTexto(LeerCadena(l.GR[k]));
      }
      t.Grabar();
    }
  }
  t.Primero();
  t.HabilitarControles();
}

void LeerTablaAsigDepart() {
  Tabla& t = DataMod->TablaAsigDepart;
  // Every slot is emptied, so a line whose row is gone, or whose row is a placeholder, stays
  // empty.
  for (int32_t i = 0; i < MaxLineasAsigDepart; ++i) VaciarLineaAsigDepart(LineasAsigDepart[i]);
  NumLineasAsigDepart = 0;
  t.Abrir();  // nothing when it is open
  // A pending edit is posted so that its row is read as typed.
  if (t.EnEdicion()) t.Grabar();
  {
    Recorrido recorrido(t);
    // The filter is lifted so that the rows of every department are read; it is put back
    // afterwards.
    const bool filtrada = t.Filtrado();
    t.Filtrar(false);
    for (t.Primero(); !t.Eof(); t.Siguiente()) {
      const int32_t id = t.Campo("ID").Entero();
      if (id >= 0 && id < MaxLineasAsigDepart) LeerRegistroAsigDepart(id);
    }
    t.Filtrar(filtrada);
  }
  if (EnlaceTablas.AjustarPaneles) EnlaceTablas.AjustarPaneles();
}

void LeerRegistroAsigDepart(int32_t id) {
  if (id < 0 || id >= MaxLineasAsigDepart) return;
  Tabla& t = DataMod->TablaAsigDepart;
  const std::string asig = t.Campo("ASIG").Texto();
  // A placeholder row leaves the slot as it is.
  if (EsMarcador(SinBlancos(asig))) return;
  TLineaAsigDepart& l = LineasAsigDepart[id];
  VaciarLineaAsigDepart(l);
  l.Numero = id;
  PonerNumeroLineaDepart(id, t.Campo("N").Entero());
  l.MARCA = t.Campo("MARCA").Logico() ? 1 : 0;
  PonerCadena(l.DEPART, t.Campo("DEPART").Texto());
  PonerCadena(l.ASIG, asig);
  l.IdxAsig = BuscaAsignatura(l.ASIG, -1);
  PonerCadena(l.NIVEL, t.Campo("NIVEL").Texto());
  PonerCadena(l.CURSO, t.Campo("CURSO").Texto());
  PonerCadena(l.NHORAS, t.Campo("NHORAS").Texto());
  PonerCadena(l.SESI, t.Campo("SESI").Texto());
  const std::string tipo = t.Campo("TIPO").Texto();
  l.TIPO = tipo.empty() ? '\0' : tipo[0];
  l.NGRUPOS = t.Campo("NGRUPOS").Entero();
  // THORAS is truncated: 7.5 becomes 7.
  l.THORAS = static_cast<int32_t>(std::trunc(t.Campo("THORAS").Real()));
  PonerCadena(l.GRUPOS, t.Campo("GRUPOS").Texto());
  l.PROFINDET = t.Campo("PROFINDET").Logico() ? 1 : 0;
  for (int k = 0; k < MAX_PROF_LINEA; ++k) {
    const std::string n = std::to_string(k + 1);
    PonerCadena(l.PR[k], t.Campo("PR" + n).Texto());
    const int32_t p = BuscarProfesor(l.PR[k]);
    // NO_USADO and INDETERMINADO both leave the teacher text alone, with no number and no group
    // data.
    if (p == NO_USADO || p == INDETERMINADO) continue;
    l.IdxProf[k] = p;
    l.NGR[k] = t.Campo("NGR" + n).Entero();
    PonerCadena(l.GR[k], t.Campo("GR" + n).Texto());
  }
  NumLineasAsigDepart = std::max(NumLineasAsigDepart, id + 1);
}

TotalesDepartamento CalcularTotalesDepart(const std::string& dep) {
  TotalesDepartamento r;
  {
    Tabla profes;
    // A separate cursor is used, so the views of prof.dbf do not move during the count.
    AbrirCursorPropio(profes, DataMod->TablaProf, "N");
    // Each teacher whose DEPART text equals `dep` exactly adds one.
    for (profes.Primero(); !profes.Eof(); profes.Siguiente()) r.Profesores += profes.Campo("DEPART").Texto() == dep;
    profes.Cerrar();
  }
  Tabla& t = DataMod->TablaAsigDepart;
  // Without an open table, only the teacher count is returned.
  if (!t.Activa()) return r;
  Recorrido recorrido(t);
  for (uint32_t fila : Filas(t)) {
    if (!t.IrAMarcador(fila)) continue;
    const std::string nhoras = t.Campo("NHORAS").Texto();
    // Example: NGRUPOS 3 and a half-hour count of 5 give 3 × 5 × 0.5 = 7.5 hours.
    const double horas = t.Campo("NGRUPOS").Entero() * HorasAMedias(nhoras.c_str()) * 0.5;
    // The row is posted only when THORAS is null or different, so unchanged rows are not edited.
    if (t.Campo("THORAS").Nulo() || t.Campo("THORAS").Real() != horas) {
      t.Editar();
      t.Campo("THORAS").PonerReal(horas);
      t.Grabar();
    }
    r.Horas += static_cast<float>(horas);
  }
  return r;
}

void MarcarLineasDepart(bool activa) {
  Tabla& t = DataMod->TablaAsigDepart;
  if (!t.Activa()) return;
  Recorrido recorrido(t);
  for (uint32_t fila : Filas(t)) {
    if (!t.IrAMarcador(fila)) continue;
    t.Editar();
    t.Campo("MARCA").PonerLogico(activa);
    // A row that fails to post is not read back and does not set the modified flags.
    if (!t.Grabar()) continue;
    // The row is copied into its line at once, so the model follows each change.
    LeerRegistroAsigDepart(t.Campo("ID").Entero());
    ModificacionDatos = 1;
    AltasBajas = TablasModificadas = 1;
  }
}
