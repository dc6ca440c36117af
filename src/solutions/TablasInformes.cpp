/*
 * Maps each report's kind word to its data-module table, the table's component name and its grid,
 * all through the fixed list kInformes that every lookup here reads. RellenarTabla rebuilds a
 * table with its controls disabled and enables them again even when filling throws. OrdenarInforme
 * switches a table's index and records the sort in ClaveOrdenInforme, which TituloOrdenado
 * compares against.
 */
#include "solutions/TablasInformes.h"

#include <algorithm>

#include "platform/Cp1252.h"
#include "platform/Tabla.h"
#include "shell/Modulo.h"

int32_t RellenandoInforme = 0;
std::string ClaveOrdenInforme;

namespace {

struct Informe {
  const char* palabra;
  // A pointer to member, resolved against DataMod at each call, so the list holds no table of its
  // own.
  Tabla TDataMod::*tabla;
  const char* nombreTabla;
  const char* rejilla;
};

const Informe kInformes[] = {
    {"sincolocar", &TDataMod::TablaSinColocar, "TablaSinColocar", "DBGridSinColocar"},
    {"colocadas", &TDataMod::TablaColocadas, "TablaColocadas", "DBGridColocadas"},
    {"fijas", &TDataMod::TablaFijas, "TablaFijas", "DBGridFijas"},
    {"marcadas", &TDataMod::TablaMarcadas, "TablaMarcadas", "DBGridMarcadas"},
    {"libres", &TDataMod::TablaReasig, "TablaReasig", "DBGridReasig"},
    {"noprohib", &TDataMod::TablaNoProhib, "TablaNoProhib", "DBGridNoProhib"},
    {"nopref", &TDataMod::TablaNoPref, "TablaNoPref", "DBGridNoPref"},
    {"noalter", &TDataMod::TablaNoAlter, "TablaNoAlter", "DBGridNoAlter"},
    {"infoprof", &TDataMod::TablaInfoProf, "TablaInfoProf", "DBGridInfoProf"},
    {"profdisp", &TDataMod::TablaProfDisp, "TablaProfDisp", "DBGridProfDisp"},
    {"aulasdisp", &TDataMod::TablaAulasDisp, "TablaAulasDisp", "DBGridAulasDisp"},
};

// The comparison is exact and case-sensitive; an unknown word gives null.
const Informe* BuscarInforme(const std::string& palabra) {
  for (const Informe& i : kInformes)
    if (palabra == i.palabra) return &i;
  return nullptr;
}

bool TieneIndice(Tabla& t, const std::string& nombre) {
  // An open table is asked for its live indexes, a closed one for its defined ones.
  for (const DefIndice& i : t.Activa() ? t.Indices() : t.DefIndices)
    if (IgualesSinMayusculas(i.nombre, nombre)) return true;
  return false;
}

}  // namespace

Tabla* TablaDeInforme(const std::string& palabra) {
  const Informe* i = BuscarInforme(palabra);
  // Gives null when the word is unknown or there is no DataMod.
  return i && DataMod ? &(DataMod->*(i->tabla)) : nullptr;
}

std::string RejillaDeInforme(const std::string& palabra) {
  const Informe* i = BuscarInforme(palabra);
  return i ? i->rejilla : "";
}

std::string RejillaDeTabla(const std::string& nombreTabla) {
  for (const Informe& i : kInformes)
    if (IgualesSinMayusculas(nombreTabla, i.nombreTabla)) return i.rejilla;
  return "";
}

bool EsInformeSesiones(const std::string& palabra) {
  return std::any_of(std::begin(kPalabrasSesiones), std::end(kPalabrasSesiones),
                     [&](const char* p) { return palabra == p; });
}

void RellenarTabla(Tabla& tabla, const std::function<void(Tabla&)>& anadir, const std::string& indice) {
  tabla.DeshabilitarControles();
  try {
    tabla.Cerrar();
    // The file is emptied in place when it exists and created otherwise. The index is set before
    // opening, so the table opens under it.
    if (tabla.Existe()) tabla.VaciarTabla();
    else tabla.CrearTabla();
    tabla.EstablecerIndice(indice);
    tabla.Abrir();
    anadir(tabla);
    // Closed and opened again: written out, and every view starts on the first row.
    tabla.Cerrar();
  } catch (...) {
    // The controls are enabled again before the error is passed on, so a failed fill does not
    // leave the grids disabled.
    tabla.HabilitarControles();
    throw;
  }
  tabla.HabilitarControles();
  tabla.Abrir();
}

bool OrdenarInforme(const std::string& palabra, const std::string& campo) {
  Tabla* t = TablaDeInforme(palabra);
  // Only an open table with an index named after the field can sort. Otherwise nothing changes and
  // ClaveOrdenInforme keeps the previous sort.
  if (!t || !t->Activa() || !TieneIndice(*t, campo)) return false;
  t->EstablecerIndice(campo);
  // The key has no separator: table TablaColocadas and field NUM give "TablaColocadasNUM".
  ClaveOrdenInforme = t->Nombre + campo;
  return true;
}

bool TituloOrdenado(const std::string& palabra, const std::string& campo) {
  const Tabla* t = TablaDeInforme(palabra);
  // The same concatenation is compared ignoring case, so the title sorted last stays marked.
  return t && IgualesSinMayusculas(t->Nombre + campo, ClaveOrdenInforme);
}
