/*
 * Lays out tabular list reports. MaquetarLista cuts the columns into slices when asked, sizes each
 * slice's columns to the printable width, and adds each group's heading and rows as bands,
 * starting a new page per slice. Its page-header callback stacks the fixed header from
 * BandaCabeceraLista over the current column titles and, when titles travel with groups, the
 * heading of the group being placed. Both of these are read from locals the loop updates. The
 * other functions are helpers for building a ListaInforme: paper geometry, band stacking, width
 * fitting and number tidying.
 */
#include "printing/ListaInforme.h"

#include <algorithm>
#include <cmath>
#include <numeric>

// A4 is 210 × 297 mm and A3 is 297 × 420. Landscape swaps the sides, and every margin is 10 mm.
GeometriaPagina GeometriaLista(const PapelLista& papel) {
  double corto = papel.A3 ? 297 : 210, largo = papel.A3 ? 420 : 297;
  if (papel.Apaisado) std::swap(corto, largo);
  return GeometriaMm(corto, largo, 10, 10, 10, 10);
}

// The lower band's elements are copied and moved down by the upper band's height, so the result is
// as tall as both.
Banda Apilar(const Banda& arriba, const Banda& abajo) {
  Banda b = arriba;
  for (ElementoInforme e : abajo.elementos) {
    e.y += arriba.alto;
    b.elementos.push_back(std::move(e));
  }
  b.alto = arriba.alto + abajo.alto;
  return b;
}

Banda BandaCabeceraLista(const CabeceraLista& c, const Banda& debajo, double ancho, const Medidor& medidor) {
  Banda b;
  // Without a logo the band is only as high as its texts.
  b.alto = c.Logo.empty() ? std::min(c.Alto, c.YCentro + medidor.Alto(c.Fuente) + 8) : c.Alto;
  if (!c.Logo.empty()) b.Imagen(0, 0, c.AnchoLogo, c.AltoLogo, c.Logo);
  DatosFuente negrita = c.Fuente;
  negrita.estilo |= 1;
  const double alto = medidor.Alto(c.Fuente);
  // Each text as far as the next one, cut there; the school's name across the page.
  auto texto = [&](double x, double y, double hasta, const std::string& t, const DatosFuente& f) {
    // A text ends 4 short of the next item's x or of the page edge, whichever comes first, and is
    // at least 1 wide. For example, a title at 0 with the date at 300 gets 296.
    const double w = std::max(1.0, std::min(hasta, ancho) - x - 4);
    b.Texto(x, y, w, alto, RecortarAAncho(medidor, f, t, w), f);
  };
  texto(c.XTitulo, c.YTitulo, c.XFecha, c.Titulo, negrita);
  texto(c.XCentro, c.YCentro, ancho, c.Centro, c.Fuente);
  texto(c.XFecha, c.YTitulo, c.XPrograma, c.Fecha, c.Fuente);
  texto(c.XPrograma, c.YTitulo + 1, ancho, "Vantorel Z14", c.Fuente);
  // The band below goes under the texts. Then 2 more units hold a one-unit rule along the foot.
  b = Apilar(b, debajo);
  b.alto += 2;
  b.Recuadro(0, b.alto - 1, ancho, 1, 0xFFFFFF, PINCEL_LIMPIO, LadoAbajo);
  return b;
}

double AnchoCaracter(const Medidor& medidor, const DatosFuente& fuente) {
  // The result is at least 1, so it is never zero when multiplied or divided by.
  return std::max(1.0, medidor.Ancho(fuente, "O") - 2);
}

void AjustarAnchos(std::vector<ColumnaLista>& columnas, double disponible, double separacion) {
  // Each column is charged one separation, the last one too, as in AnchoTotal.
  const double huecos = separacion * static_cast<double>(columnas.size());
  double total = huecos;
  for (const ColumnaLista& c : columnas) total += c.ancho;
  if (total <= disponible || columnas.empty()) return;
  // The widest come down to one width L, the others keep theirs: the L that fills the room.
  std::vector<double> anchos;
  for (const ColumnaLista& c : columnas) anchos.push_back(c.ancho);
  std::sort(anchos.begin(), anchos.end());
  // The room is never below one unit per column.
  const double sitio = std::max(disponible - huecos, static_cast<double>(columnas.size()));
  double estrechas = 0, tope = sitio / static_cast<double>(anchos.size());
  // Example: widths 20, 50 and 80 with 120 of room. The first step gives L = 40, and 20 keeps its
  // width. The second gives L = (120 − 20) / 2 = 50, which 50 reaches, so 80 is capped at 50 and
  // the total is 120.
  for (size_t i = 0; i < anchos.size(); ++i) {
    const double resto = static_cast<double>(anchos.size() - i);
    const double l = (sitio - estrechas) / resto;
    if (anchos[i] >= l) {
      tope = l;
      break;
    }
    estrechas += anchos[i];
  }
  // Only columns wider than the cap change, and the cap is floored to a whole unit.
  for (ColumnaLista& c : columnas) c.ancho = std::min(c.ancho, std::floor(tope));
}

std::string SinTildes(std::string titulo) {
  titulo.erase(std::remove(titulo.begin(), titulo.end(), '~'), titulo.end());
  return titulo;
}

std::string NumeroSencillo(const std::string& texto) {
  const size_t punto = texto.find('.');
  // A text is changed only if it has a point and consists solely of digits, points, minus signs
  // and spaces.
  if (punto == std::string::npos || texto.find_first_not_of("0123456789.- ") != std::string::npos) return texto;
  std::string r = texto;
  while (r.size() > punto && r.back() == '0') r.pop_back();
  if (r.size() == punto + 1) r.pop_back();
  return r;
}

ListaInforme NuevaLista(const ImpresionLista& impresion, std::string titulo) {
  ListaInforme l;
  l.Cabecera.Titulo = std::move(titulo);
  l.Cabecera.Centro = impresion.Centro;
  l.Cabecera.Fecha = impresion.Fecha;
  l.Cabecera.Logo = impresion.Logo;
  l.Papel = impresion.Papel;
  // Cells and titles start in the same base font, with title fitting turned on.
  l.Estilo.fuente = l.Estilo.fuenteTitulos = impresion.Base;
  l.Estilo.ajustarTitulos = true;
  return l;
}

void SituarColumnas(ListaInforme& lista, const std::vector<ColumnaSituada>& columnas, double anchoUltima) {
  if (columnas.empty()) return;
  lista.Estilo.x = columnas[0].x;
  for (size_t i = 0; i < columnas.size(); ++i) {
    // Each column runs to the next column's x, or for anchoUltima if it is last, less the
    // separation. Example: x 0, 40 and 100 with anchoUltima 30 and separation 4 give widths 36, 56
    // and 26.
    const double hasta = i + 1 < columnas.size() ? columnas[i + 1].x : columnas[i].x + anchoUltima;
    lista.Columnas.push_back({columnas[i].titulo, hasta - columnas[i].x - lista.Estilo.separacion});
  }
}

namespace {

// The width of the longest word of a title, in whole pixels.
double AnchoPalabraMasLarga(const Medidor& medidor, const DatosFuente& fuente, const std::string& texto) {
  std::string palabra;
  double anchoMejor = 0;
  // The extra pass at i == size measures the last word.
  for (size_t i = 0; i <= texto.size(); ++i) {
    if (i < texto.size() && texto[i] != ' ' && texto[i] != '\n') {
      palabra += texto[i];
      continue;
    }
    anchoMejor = std::max(anchoMejor, medidor.Ancho(fuente, palabra));
    palabra.clear();
  }
  return std::ceil(anchoMejor);
}

// Widens each titled column, with the untitled ones after it that its title runs over,
// to the longest word of the title.
void EnsancharATitulos(std::vector<ColumnaLista>& columnas, const Medidor& medidor, const EstiloLista& estilo) {
  for (size_t i = 0; i < columnas.size(); ++i) {
    if (columnas[i].titulo.empty()) continue;
    // A title can use its column plus each untitled column after it and the separations between
    // them. Example: 30 + 4 + 20 = 54 for a 60-wide word widens the titled column by 6.
    double tramo = columnas[i].ancho;
    for (size_t j = i + 1; j < columnas.size() && columnas[j].titulo.empty(); ++j)
      tramo += estilo.separacion + columnas[j].ancho;
    const double necesario = AnchoPalabraMasLarga(medidor, estilo.fuenteTitulos, columnas[i].titulo);
    if (necesario > tramo) columnas[i].ancho += necesario - tramo;
  }
}

// What each column's cells need (its widest cell unwrapped) and what its title needs (its
// longest word).
void AnchosNecesarios(const std::vector<ColumnaLista>& columnas, const ListaInforme& lista, const Medidor& medidor,
                      std::vector<double>& celdas, std::vector<double>& titulos) {
  const EstiloLista& estilo = lista.Estilo;
  for (size_t i = 0; i < columnas.size(); ++i) {
    const ColumnaLista& c = columnas[i];
    const DatosFuente& fuente = c.fuente ? *c.fuente : estilo.fuente;
    // Every column needs at least 3, even with no text.
    double necesario = 3;
    for (const GrupoLista& g : lista.Grupos)
      for (const std::vector<std::string>& fila : g.Filas) {
        if (i >= fila.size() || fila[i].empty()) continue;
        size_t inicio = 0;
        // Each line of a multi-line cell is measured on its own, plus 2. A trailing newline adds
        // an empty last line, and inicio passing the size ends the loop.
        while (inicio <= fila[i].size()) {
          const size_t fin = std::min(fila[i].find('\n', inicio), fila[i].size());
          necesario = std::max(necesario, std::ceil(medidor.Ancho(fuente, std::string_view(fila[i]).substr(inicio, fin - inicio))) + 2);
          inicio = fin + 1;
        }
      }
    celdas.push_back(necesario);
    // The title target is never below the cell target.
    if (!c.titulo.empty()) necesario = std::max(necesario, AnchoPalabraMasLarga(medidor, estilo.fuenteTitulos, c.titulo));
    titulos.push_back(necesario);
  }
}

// Gives the room, evenly, to the columns narrower than their target, none past it.
void Repartir(std::vector<ColumnaLista>& columnas, const std::vector<double>& objetivos, double sobra) {
  // Each round gives every column still under its target an equal whole share, capped at what that
  // column lacks. Example: 10 over three columns gives 3 each; if one needed only 1, the 3 left go
  // out next round at 1 each. Distribution stops when the share would be under 1 or no column is
  // short.
  while (sobra >= 1) {
    std::vector<size_t> cortas;
    for (size_t i = 0; i < columnas.size(); ++i)
      if (columnas[i].ancho < objetivos[i]) cortas.push_back(i);
    const double parte = cortas.empty() ? 0 : std::floor(sobra / static_cast<double>(cortas.size()));
    if (parte < 1) return;
    for (size_t i : cortas) {
      const double mas = std::min(parte, objetivos[i] - columnas[i].ancho);
      columnas[i].ancho += mas;
      sobra -= mas;
    }
  }
}

double AnchoTotal(const std::vector<ColumnaLista>& columnas, double separacion) {
  double total = 0;
  // A separation is counted after every column, the last included, so a row's width subtracts one.
  for (const ColumnaLista& c : columnas) total += c.ancho + separacion;
  return total;
}

// The columns of each slice: the fixed ones, then whole blocks as long as they fit.
std::vector<std::vector<size_t>> Trozos(const ListaInforme& lista, const std::vector<ColumnaLista>& columnas,
                                       double disponible) {
  // Fijas is clamped to 0..size. The fixed columns open every slice, and their width is charged to
  // each slice.
  const size_t fijas = std::min(columnas.size(), static_cast<size_t>(std::max(0, lista.Fijas)));
  const double sep = lista.Estilo.separacion;
  double anchoFijas = 0;
  for (size_t i = 0; i < fijas; ++i) anchoFijas += columnas[i].ancho + sep;
  // Columns past the end of Bloques are keyed by their own index.
  auto bloque = [&](size_t i) { return i < lista.Bloques.size() ? lista.Bloques[i] : static_cast<int>(i); };
  std::vector<std::vector<size_t>> trozos;
  std::vector<size_t> actual;
  double usado = anchoFijas;
  size_t i = fijas;
  while (i < columnas.size()) {
    size_t fin = i;
    double ancho = 0;
    while (fin < columnas.size() && bloque(fin) == bloque(i)) ancho += columnas[fin++].ancho + sep;
    // A block that would overflow starts a new slice unless the current slice is empty, so blocks
    // are never split. A block wider than the room still prints, alone.
    if (!actual.empty() && usado + ancho > disponible) {
      trozos.push_back(actual);
      actual.clear();
      usado = anchoFijas;
    }
    for (size_t k = i; k < fin; ++k) actual.push_back(k);
    usado += ancho;
    i = fin;
  }
  // With no non-fixed columns there is still one slice, holding the fixed columns only.
  if (!actual.empty() || trozos.empty()) trozos.push_back(actual);
  for (auto& t : trozos) {
    std::vector<size_t> con(fijas);
    std::iota(con.begin(), con.end(), size_t{0});
    con.insert(con.end(), t.begin(), t.end());
    t = std::move(con);
  }
  return trozos;
}

}  // namespace

Documento MaquetarLista(const ListaInforme& lista, const Medidor& medidor) {
  Maquetador maquetador(GeometriaLista(lista.Papel));
  const double ancho = std::floor(maquetador.AnchoColumna());
  // Widths are measured from the list's left edge Estilo.x to the floored printable width.
  const double disponible = ancho - lista.Estilo.x;
  const EstiloLista& estilo = lista.Estilo;
  bool algo = false;
  for (const GrupoLista& g : lista.Grupos) algo = algo || g.Cabecera.alto > 0 || !g.Filas.empty();
  // A list whose groups have no heading height and no rows gives a titled document without laying
  // out any band.
  if (!algo) {
    Documento vacio = maquetador.Terminar();
    vacio.titulo = lista.Cabecera.Titulo;
    return vacio;
  }

  std::vector<ColumnaLista> columnas = lista.Columnas;
  if (lista.EnsancharATitulos) EnsancharATitulos(columnas, medidor, estilo);
  std::vector<std::vector<size_t>> trozos;
  if (lista.Trocear) {
    trozos = Trozos(lista, columnas, disponible);
  } else {
    trozos.emplace_back(columnas.size());
    std::iota(trozos[0].begin(), trozos[0].end(), size_t{0});
  }

  const GrupoLista* enCurso = nullptr;  // the group whose rows are being placed
  Banda titulos;
  // The callback is built when each page starts. It reads titulos and enCurso as the loop leaves
  // them, so the header matches the slice and group being placed.
  maquetador.CabeceraPagina = [&](int) {
    Banda debajo;
    if (!lista.TitulosEnGrupos) debajo = titulos;
    else if (enCurso) debajo = Apilar(enCurso->Cabecera, titulos);
    return BandaCabeceraLista(lista.Cabecera, debajo, ancho, medidor);
  };
  for (const std::vector<size_t>& trozo : trozos) {
    std::vector<ColumnaLista> propias;
    for (size_t i : trozo) propias.push_back(columnas[i]);
    // Columns as wide as their texts need: first every cell whole (past the width given
    // when there is room), then the titles' words, then the widths given. Where the cells
    // alone do not fit, the widest columns narrow and their texts wrap.
    if (!lista.Trocear) {
      std::vector<double> celdas, titulos, dados;
      AnchosNecesarios(propias, lista, medidor, celdas, titulos);
      for (const ColumnaLista& c : propias) dados.push_back(c.ancho);
      std::vector<ColumnaLista> justas = propias;
      for (size_t i = 0; i < justas.size(); ++i) justas[i].ancho = celdas[i];
      if (AnchoTotal(justas, estilo.separacion) <= disponible) {
        propias = std::move(justas);
        // The titles' longest words are filled first, then the given widths, each only from the
        // room that remains.
        Repartir(propias, titulos, disponible - AnchoTotal(propias, estilo.separacion));
        Repartir(propias, dados, disponible - AnchoTotal(propias, estilo.separacion));
      } else {
        // Each column takes the smaller of its given width and its title target; whatever still
        // overflows is cut below.
        for (size_t i = 0; i < propias.size(); ++i) propias[i].ancho = std::min(dados[i], titulos[i]);
      }
    }
    // Any overflow left, in either mode, caps the widest columns through AjustarAnchos.
    if (AnchoTotal(propias, estilo.separacion) > disponible) AjustarAnchos(propias, disponible, estilo.separacion);
    // When the caller sets a Titulos function, it draws the title band instead of the default.
    titulos = lista.Titulos ? lista.Titulos(propias) : BandaTitulosLista(medidor, propias, estilo);
    const double anchoFila = AnchoTotal(propias, estilo.separacion) - estilo.separacion;
    maquetador.NuevaPagina();
    for (const GrupoLista& g : lista.Grupos) {
      if (lista.PaginaPorGrupo) maquetador.NuevaPagina();
      // While the heading and first row are added, the header leaves out the group heading, which
      // those bands already carry.
      enCurso = nullptr;
      std::vector<Banda> filas;
      for (const std::vector<std::string>& f : g.Filas) {
        std::vector<std::string> celdas;
        for (size_t i : trozo) celdas.push_back(i < f.size() ? f[i] : std::string());
        Banda b = BandaFilaLista(medidor, propias, estilo, celdas);
        b.alto = std::max(b.alto + 4, lista.AltoFila);  // wrapped rows kept apart too
        if (lista.LineaBajoFila) b.Recuadro(estilo.x, b.alto - 1, anchoFila, 1, 0xFFFFFF, PINCEL_LIMPIO, LadoAbajo);
        filas.push_back(std::move(b));
      }
      // With titles in groups, every group heading carries the column titles beneath it.
      Banda cabecera = lista.TitulosEnGrupos ? Apilar(g.Cabecera, titulos) : g.Cabecera;
      size_t primera = 0;
      // The heading keeps its first row with it.
      if (cabecera.alto > 0) {
        std::vector<Banda> juntas{cabecera};
        if (!filas.empty()) juntas.push_back(filas[primera++]);
        maquetador.AnadirJuntas(juntas);
      }
      // From here on, a page break repeats this group's heading in the header.
      enCurso = &g;
      for (size_t k = primera; k < filas.size(); ++k) maquetador.Anadir(filas[k]);
    }
    // Cleared so that the next slice's first page, started before any group, has no group heading.
    enCurso = nullptr;
  }
  Documento d = maquetador.Terminar();
  d.titulo = lista.Cabecera.Titulo;
  return d;
}
