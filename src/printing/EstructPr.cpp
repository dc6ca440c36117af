/*
 * Lays out the structure list for teachers, groups or rooms. Subject names are looked up from
 * nomasg. Every assignment line of asig is filed by the linking field of the chosen kind, with its
 * rooms joined into one text. Each row of entidades then becomes a group on its own page, headed
 * by its abbreviation and name and holding the lines filed under that abbreviation. A custom
 * titles band adds a right-aligned number heading in front of the subject column.
 */
#include "printing/EstructPr.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "model/Traduccion.h"
#include "platform/Tabla.h"

Documento MaquetarEstructura(EntidadEstructura tipo, Tabla& entidades, Tabla& asig, Tabla& nomasg,
                             const ImpresionLista& impresion, const Medidor& medidor) {
  const char* titulo[] = {"SListaProf", "Lista de profesores", "SListaGrup", "Lista de grupos", "SListaAulas",
                          "Lista de aulas"};
  // The enum's order picks the key and fallback pair from titulo: Grupos (1) gives entries 2 and
  // 3.
  const int t = static_cast<int>(tipo);
  ListaInforme lista = NuevaLista(impresion, Traduce(titulo[2 * t], titulo[2 * t + 1]));
  lista.Cabecera.Situar(57, 54, 55, 76, 77, 341, 606);
  const DatosFuente arial8{"Arial", 8, 0, 0};
  lista.Estilo.fuente = lista.Estilo.fuenteTitulos = arial8;
  lista.Estilo.separacion = 2;
  lista.AltoFila = 24;
  lista.TitulosEnGrupos = true;
  lista.PaginaPorGrupo = true;
  SituarColumnas(lista,
                 {{Traduce("SAsig", "Asig."), 2},
                  {Traduce("SGrupo", "Grupo"), 229},
                  {Traduce("SProf", "Prof."), 327},
                  {Traduce("SAula", "Aula"), 429},
                  {"N\xBAH", 616},
                  {Traduce("SSesiones", "Sesiones"), 638},
                  {"NALUM", 761},
                  {"TIPO", 787},
                  {"NCon", 802},
                  {"NConFlex", 835},
                  {Traduce("SNivel", "Nivel"), 880},
                  {Traduce("SSesiones", "Sesiones") + Traduce("SCon", "Con"), 925}},
                 67);
  // The number's heading is right-aligned from x 3 (a longer translation grows to the left),
  // and the subject's title stands after it, at x 35 over the subject's name.
  lista.Titulos = [&medidor, estilo = lista.Estilo](const std::vector<ColumnaLista>& columnas) {
    Banda b = BandaTitulosLista(medidor, columnas, estilo);
    if (b.elementos.empty() || b.elementos[0].tipo != TipoElemento::Texto) return b;
    ElementoInforme& asig = b.elementos[0];
    // The subject heading shifts right by its spare width, at most 33. A box 120 wide with a text
    // 40 wide moves 33 and shrinks to 87; a text wider than its box does not move.
    const double desplazar = std::clamp(asig.ancho - medidor.Ancho(estilo.fuenteTitulos, asig.texto), 0.0, 33.0);
    asig.x += desplazar;
    asig.ancho -= desplazar;
    const std::string numero = Traduce("SNum", "N\xBA");
    // The right edge comes from the untranslated heading's width, and x is clamped at 0.
    const double derecha = 3 + medidor.Ancho(estilo.fuenteTitulos, "N\xBA");
    const double x = std::max(0.0, derecha - medidor.Ancho(estilo.fuenteTitulos, numero));
    const double alto = medidor.Alto(estilo.fuenteTitulos);
    b.Texto(x, asig.y + asig.alto - alto, derecha - x, alto, numero, estilo.fuenteTitulos).alineacion =
        Alineacion::Derecha;
    return b;
  };

  std::map<std::string, std::string> nombres;  // of the subjects, by abbreviation
  for (int f = 0, filas = nomasg.NumeroRegistros(); f < filas; ++f)
    nombres.emplace(nomasg.TextoVisible(f, "ABREV"), nomasg.TextoVisible(f, "NOMBRE"));
  // The lines of each entity, by the field that links them.
  const char* enlace = tipo == EntidadEstructura::Profesores ? "PROF" : tipo == EntidadEstructura::Grupos ? "GRUP" : "AULA0";
  std::map<std::string, std::vector<std::vector<std::string>>> lineas;
  for (int f = 0, filas = asig.NumeroRegistros(); f < filas; ++f) {
    std::string aulas;
    // Up to five rooms, with the empty ones skipped, are joined by single blanks.
    for (const char* a : {"AULA0", "AULA1", "AULA2", "AULA3", "AULA4"}) {
      const std::string aula = asig.TextoVisible(f, a);
      if (aula.empty()) continue;
      aulas += (aulas.empty() ? "" : " ") + aula;
    }
    auto nombre = nombres.find(asig.TextoVisible(f, "ASIG"));
    // The first cell is the subject's full name, empty when nomasg lacks it; the remaining cells
    // follow the order of the columns.
    lineas[asig.TextoVisible(f, enlace)].push_back({nombre == nombres.end() ? "" : nombre->second,
                                                    asig.TextoVisible(f, "GRUP"), asig.TextoVisible(f, "PROF"), aulas,
                                                    asig.TextoVisible(f, "NHORAS"), asig.TextoVisible(f, "SESI"),
                                                    asig.TextoVisible(f, "NALUM"), asig.TextoVisible(f, "TIPO"),
                                                    asig.TextoVisible(f, "NCON"), asig.TextoVisible(f, "NCONFLEX"),
                                                    asig.TextoVisible(f, "NIVELCON"), asig.TextoVisible(f, "SESICON")});
  }
  const DatosFuente negrita{"Arial", 9, 1, 0};
  const double alto = medidor.Alto(negrita);
  // The header's width is the list's printable width less 10 mm on each side, rounded down.
  const double ancho = std::floor(GeometriaLista(impresion.Papel).ancho - 2 * MmAPixeles(10));
  for (int f = 0, filas = entidades.NumeroRegistros(); f < filas; ++f) {
    const std::string abrev = entidades.TextoVisible(f, "ABREV");
    std::string nombre;
    if (tipo == EntidadEstructura::Grupos) {
      // Turn, level, course and group are joined by two blanks, with no leading blanks when the
      // turn is set: M, 1, B, A gives "M  1  B  A". An empty turn leaves two leading blanks.
      for (const char* c : {"TURNO", "NIVEL", "CURSO", "GRUPO"}) nombre += (nombre.empty() && *c == 'T' ? "" : "  ") + entidades.TextoVisible(f, c);
    } else {
      nombre = entidades.TextoVisible(f, "NOMBRE");
    }
    GrupoLista& g = lista.Grupos.emplace_back();
    g.Cabecera.alto = 26;
    g.Cabecera.Recuadro(0, 0, ancho, 1, 0xFFFFFF, PINCEL_LIMPIO, LadoArriba);
    // Both texts are cut to their boxes: the abbreviation to 116 pixels, the name to the width
    // left after x 128.
    g.Cabecera.Texto(8, 8, 116, alto, RecortarAAncho(medidor, negrita, abrev, 116), negrita);
    g.Cabecera.Texto(128, 6, ancho - 128, alto, RecortarAAncho(medidor, negrita, nombre, ancho - 128), negrita);
    // The key is the entity's ABREV exactly as shown, with no blanks stripped, so it must equal
    // the linking field's text.
    if (auto it = lineas.find(abrev); it != lineas.end()) g.Filas = it->second;
  }
  return MaquetarLista(lista, medidor);
}
