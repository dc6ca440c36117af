/*
 * Maps the place the print command came from to a report kind. ElegirInforme checks the incidents
 * window first, then the data-entry window, then the solution window. It hands page names to
 * InformeDatos or InformeSoluc, which compare them with fixed component names and return Ninguno
 * for any other.
 */
#include "printing/Informes.h"

#include "model/Globales.h"
#include "model/Traduccion.h"
#include "platform/Dialogos.h"

namespace {

// Exact, case-sensitive comparison against each name.
bool Es(const std::string& pagina, std::initializer_list<const char*> nombres) {
  for (const char* n : nombres)
    if (pagina == n) return true;
  return false;
}

TipoInforme InformeDatos(const std::string& pagina) {
  if (pagina == "TabConex") return TipoInforme::ConexPrint;
  if (Es(pagina, {"TabNomAsg", "TabAsig", "TabAsigProf"})) return TipoInforme::Listas;
  if (Es(pagina, {"TabProfes", "TabGrupos", "TabAulas"})) {
    // The user is asked while the report is being chosen; any answer but Yes gives the plain list.
    int b = MensajeDlg(Traduce("SIncluirListAsig", "\xBFIncluir lista de asignaturas?"), TituloAtencion,
                       IconoDialogo::Pregunta, BotonSi | BotonNo);
    return b == BotonSi ? TipoInforme::EstructPr : TipoInforme::Listas;
  }
  if (pagina == "TabResPref") return TipoInforme::Listasb;
  if (pagina == "TabPGA") return TipoInforme::Listasc;
  return TipoInforme::Ninguno;
}

TipoInforme InformeSoluc(const std::string& pagina, const std::string& otros) {
  if (Es(pagina, {"TabProfe", "TabGrupo", "TabAula"})) return TipoInforme::Horario;
  if (Es(pagina, {"TabProfes", "TabGrupos", "TabAulas"})) return TipoInforme::Horarios;
  if (Es(pagina, {"TabSinColocar", "TabColocadas"})) return TipoInforme::Listasd;
  // Any other page: the sub-page last shown under "Otros informes" decides.
  if (Es(otros, {"TabFijas", "TabMarcadas", "TabLibres", "TabNoProhib", "TabNoPrefer", "TabNoAlter"}))
    return TipoInforme::Listasd;
  if (Es(otros, {"TabInfHorProf", "TabProfDisp", "TabAulasDisp"})) return TipoInforme::ListasE;
  return TipoInforme::Ninguno;
}

}  // namespace

TipoInforme ElegirInforme(const ContextoImpresion& c) {
  if (c.incidenciasActiva) return TipoInforme::Listas;
  // A focused errors grid takes precedence over the active page.
  if (c.datosActual) return c.erroresConFoco ? TipoInforme::Listas : InformeDatos(c.paginaDatos);
  if (c.solucActual) return InformeSoluc(c.paginaSoluc, c.paginaOtros);
  return TipoInforme::Ninguno;
}
