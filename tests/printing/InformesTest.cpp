/*
 * Checks which report ElegirInforme picks for a print context, by running a table of cases through
 * it. Datos builds a context with a data window current on a named page, and Soluc one with a
 * solution window current, optionally with a sub-page. Before each case the dialog queue is
 * cleared, and where a question is expected one button answer is queued. Each case then checks the
 * report returned and that exactly one question was asked when an answer was queued, and none
 * otherwise.
 */
#include "printing/Informes.h"

#include <gtest/gtest.h>

#include "platform/Dialogos.h"

namespace {

// One row of the table: the context passed in, the queued button and the report it must yield.
struct Caso {
  const char* nombre;
  ContextoImpresion contexto;
  int respuesta;  // answer to the question on the teachers, groups and rooms pages; 0 none asked
  TipoInforme esperado;
};

// Context with the data window current on the named page; errores sets erroresConFoco, which in
// the cases turns a connections page into Listas instead of ConexPrint.
ContextoImpresion Datos(const char* pagina, bool errores = false) {
  ContextoImpresion c;
  c.datosActual = true;
  c.erroresConFoco = errores;
  c.paginaDatos = pagina;
  return c;
}

// Context with the solution window current; otros names the sub-page, which the cases show decides
// the report for TabComent and TabOtros.
ContextoImpresion Soluc(const char* pagina, const char* otros = "") {
  ContextoImpresion c;
  c.solucActual = true;
  c.paginaSoluc = pagina;
  c.paginaOtros = otros;
  return c;
}

// The incidents case is on the teachers page yet yields Listas with no question, so that rule must
// be checked before the page rules.
TEST(ElegirInforme, TheFirstRuleThatAppliesDecides) {
  ContextoImpresion incidencias = Datos("TabProfes", true);
  incidencias.incidenciasActiva = true;
  const Caso casos[] = {
      {"incidents whatever is current", incidencias, 0, TipoInforme::Listas},
      {"errors grid focused", Datos("TabConex", true), 0, TipoInforme::Listas},
      {"connections", Datos("TabConex"), 0, TipoInforme::ConexPrint},
      {"subject names", Datos("TabNomAsg"), 0, TipoInforme::Listas},
      {"lines", Datos("TabAsig"), 0, TipoInforme::Listas},
      {"teachers, No", Datos("TabProfes"), BotonNo, TipoInforme::Listas},
      {"groups, Yes", Datos("TabGrupos"), BotonSi, TipoInforme::EstructPr},
      {"rooms, dismissed", Datos("TabAulas"), BotonCancelar, TipoInforme::Listas},
      {"preferences", Datos("TabResPref"), 0, TipoInforme::Listasb},
      {"Pr/Gr/As", Datos("TabPGA"), 0, TipoInforme::Listasc},
      {"departments: nothing", Datos("TabDepart"), 0, TipoInforme::Ninguno},
      {"one teacher", Soluc("TabProfe"), 0, TipoInforme::Horario},
      {"all rooms", Soluc("TabAulas"), 0, TipoInforme::Horarios},
      {"unplaced", Soluc("TabSinColocar"), 0, TipoInforme::Listasd},
      {"comments page, fixed sub-page last", Soluc("TabComent", "TabFijas"), 0, TipoInforme::Listasd},
      {"other reports, availability", Soluc("TabOtros", "TabAulasDisp"), 0, TipoInforme::ListasE},
      {"comments page, no report", Soluc("TabComent", "TabOtra"), 0, TipoInforme::Ninguno},
      {"no window current", ContextoImpresion{}, 0, TipoInforme::Ninguno},
  };
  for (const Caso& c : casos) {
    LimpiarDialogos();
    // Only cases that expect a question queue an answer, so the count below shows a question asked
    // when none was expected, or one missed.
    if (c.respuesta) EncolarBoton(c.respuesta);
    EXPECT_EQ(ElegirInforme(c.contexto), c.esperado) << c.nombre;
    EXPECT_EQ(PeticionesHechas().size(), c.respuesta ? 1u : 0u) << c.nombre;
  }
  // Leaves the queue empty so no answer carries over into later tests.
  LimpiarDialogos();
}

}  // namespace
