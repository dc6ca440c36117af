/*
 * Lays out the connections list. It first files every line of asig under its NCON and under its
 * NCONFLEX. It then walks conex in file order, making one group per connection with a bold header
 * of its kind and number. Each group's rows are the lines filed under that number in the field
 * that matches its kind, and MaquetarLista paginates the result.
 */
#include "printing/ConexPr.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "model/Globales.h"
#include "model/Modelo.h"
#include "model/Traduccion.h"
#include "platform/Tabla.h"

Documento MaquetarListaConexiones(Tabla& conex, Tabla& asig, const ImpresionLista& impresion, const Medidor& medidor) {
  ListaInforme lista = NuevaLista(impresion, Traduce("SConexiones", "Conexiones"));
  lista.Cabecera.Situar(74, 65, 73, 87, 86, 341, 606);
  const DatosFuente arial8{"Arial", 8, 0, 0};
  lista.Estilo.fuente = lista.Estilo.fuenteTitulos = arial8;
  lista.Estilo.separacion = 2;
  lista.AltoFila = 25;
  lista.TitulosEnGrupos = true;
  SituarColumnas(lista,
                 {{Traduce("SNum", "N\xBA"), 1},
                  {Traduce("SAsig", "Asig"), 38},
                  {Traduce("SGrup", "Grup"), 122},
                  {Traduce("SProf", "Prof"), 207},
                  {Traduce("SAula", "Aula"), 292},
                  {"NALUM", 377},
                  {"N\xBAH", 408},
                  {Traduce("SSesiones", "Sesiones"), 432},
                  {"TIPO", 504},
                  {Traduce("SCon", "Con"), 517},
                  {Traduce("SCon", "Con") + Traduce("SFlex", "Flex"), 550},
                  {Traduce("SNiv", "Niv") + Traduce("SCon", "Con"), 593},
                  {Traduce("SSesiones", "Sesiones"), 638}},
                 76);
  lista.Columnas[0].alineacion = Alineacion::Derecha;
  const char* campos[] = {"N",    "ASIG", "GRUP", "PROF",     "AULA0",    "NALUM",  "NHORAS",
                          "SESI", "TIPO", "NCON", "NCONFLEX", "NIVELCON", "SESICON"};

  // The lines of each connection number, by the field that links them.
  std::map<std::string, std::vector<std::vector<std::string>>> porNcon, porNconflex;
  for (int f = 0, filas = asig.NumeroRegistros(); f < filas; ++f) {
    std::vector<std::string> celdas;
    // A line's cells are the fields of campos, in order, one per column above.
    for (const char* c : campos) celdas.push_back(asig.TextoVisible(f, c));
    const std::string ncon = SinBlancos(asig.TextoVisible(f, "NCON"));
    const std::string nconflex = SinBlancos(asig.TextoVisible(f, "NCONFLEX"));
    // A line with both fields set appears under both numbers. It is copied for NCON and moved for
    // NCONFLEX, which is why the copy has to come first.
    if (!ncon.empty()) porNcon[ncon].push_back(celdas);
    if (!nconflex.empty()) porNconflex[nconflex].push_back(std::move(celdas));
  }
  DatosFuente negrita{"Arial", 9, 1, 0};
  const double alto = medidor.Alto(negrita);
  // An empty index name keeps the table in record order, so connections come in file order.
  conex.EstablecerIndice("");
  for (int f = 0, filas = conex.NumeroRegistros(); f < filas; ++f) {
    const std::string abrev = SinBlancos(conex.TextoVisible(f, "ABREV"));
    const int numero = std::atoi(abrev.c_str());
    // The kind is read from the model's Conexiones entry only for numbers 1 to 999. A non-numeric
    // ABREV (atoi gives 0), an out-of-range number or a missing Conexiones counts as a normal
    // connection.
    const bool flexible = Conexiones && numero >= 1 && numero <= 999 && Conexiones[numero].Tipo != 0;
    GrupoLista& g = lista.Grupos.emplace_back();
    g.Cabecera.alto = 34;
    const std::string texto = flexible ? Traduce("SConexionFlex", "Conexi\xF3n flexible") : Traduce("SConexion", "Conexi\xF3n");
    const std::string rotulo = texto + " n\xBA:";
    const double ancho = std::ceil(medidor.Ancho(negrita, rotulo)) + 2;
    g.Cabecera.Texto(6, 11, ancho, alto, rotulo, negrita);
    // The number starts at x 148, or 6 pixels past the label when the label is longer: a label 160
    // wide puts it at 172.
    g.Cabecera.Texto(std::max(148.0, 6 + ancho + 6), 11, 100, alto, abrev, negrita);
    auto& porCampo = flexible ? porNconflex : porNcon;
    // The lookup uses ABREV with blanks stripped, as the keys were; a connection with no lines
    // keeps an empty group.
    if (auto it = porCampo.find(abrev); it != porCampo.end()) g.Filas = it->second;
  }
  return MaquetarLista(lista, medidor);
}
