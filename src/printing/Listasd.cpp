/*
 * Maps a report-kind word to its translated title and the data module's report table, and lays
 * that table out as a one-group list. The list has fourteen fixed columns whose titles come from
 * translations, and its cells are the visible texts of the table's rows, read field by field in
 * the same order.
 */
#include "printing/Listasd.h"

#include "model/Traduccion.h"
#include "platform/Tabla.h"
#include "solutions/TablasInformes.h"

bool InformeSesiones(const std::string& palabra, std::string& titulo, Tabla*& tabla) {
  struct Informe {
    const char *palabra, *clave, *defecto;
  };
  static const Informe informes[] = {
      {"sincolocar", "SSesSinColoc", "Sesiones sin colocar"},
      {"colocadas", "SSesColocadas", "Sesiones colocadas"},
      {"libres", "SSesReasig", "Sesiones reasignadas"},
      {"marcadas", "SSesMarcadas", "Sesiones marcadas"},
      {"fijas", "SSesFijadas", "Sesiones fijadas"},
      {"nopref", "SSesNoPref", "Sesiones que no cumplen preferencias"},
      {"noprohib", "SSesNoProhib", "Sesiones que no cumplen prohibiciones"},
      {"noalter", "SSesNoAlter", "Sesiones que no cumplen alternancia"},
  };
  // A linear scan over the eight entries. The comparison is exact, so a word in another case finds
  // nothing and leaves both out-parameters as they were.
  for (const Informe& i : informes)
    if (palabra == i.palabra) {
      titulo = Traduce(i.clave, i.defecto);
      tabla = TablaDeInforme(palabra);
      return true;
    }
  return false;
}

Documento MaquetarListaSesiones(const std::string& titulo, Tabla& datos, const ImpresionLista& impresion,
                                const Medidor& medidor) {
  ListaInforme lista = NuevaLista(impresion, titulo);
  lista.Cabecera.Situar(92, 51, 55, 77, 77, 379, 494);
  lista.Estilo.separacion = 2;
  lista.Estilo.fuente = DatosFuente{"Arial", 7, 0, 0};
  // The "~" joined to each reassigned column's title gives the line wrapping a sign to break after
  // when such a title is wider than its column, so "Prof.~Reasig" can split as "Prof.~" over
  // "Reasig".
  const std::string reasig = "~" + Traduce("SReasig", "Reasig");
  SituarColumnas(lista,
                 {{Traduce("SNum", "N\xBA"), 2},
                  {Traduce("SAsig", "Asig."), 43},
                  {Traduce("SProf", "Prof."), 97},
                  {Traduce("SProf", "Prof.") + reasig, 152},
                  {Traduce("SGrup", "Grup."), 207},
                  {Traduce("SGrup", "Grup.") + reasig, 262},
                  {Traduce("SAula", "Aula"), 317},
                  {Traduce("SAula", "Aula") + reasig, 372},
                  {Traduce("SSesiones", "Sesiones"), 426},
                  {Traduce("STipo", "Tipo"), 474},
                  {Traduce("SConexion", "Conexi\xF3n"), 522},
                  {Traduce("SCon", "Con") + Traduce("SFlex", "Flex"), 573},
                  {Traduce("SNivel", "Nivel"), 618},
                  {Traduce("SDia", "Dia") + " (" + Traduce("SHora", "Hora") + ")", 654}},
                 71);
  // Field names in the same order as the column titles above: cell i of each row goes under title
  // i, so the two lists must change together.
  const char* campos[] = {"NUM",  "ASIG",   "PROF", "PROFR", "GRUP",    "GRUPR",    "AULA",
                          "AULAR", "SESION", "TIPO", "CON",   "CONFLEX", "NIVELCON", "DIAHORA"};
  GrupoLista& g = lista.Grupos.emplace_back();
  const int filas = datos.NumeroRegistros();
  for (int f = 0; f < filas; ++f) {
    std::vector<std::string>& celdas = g.Filas.emplace_back();
    for (const char* c : campos) celdas.push_back(datos.TextoVisible(f, c));
  }
  return MaquetarLista(lista, medidor);
}
