/*
 * Lays reports out in report pixels. Banda builders add drawing items in band coordinates, and
 * Maquetador places whole bands down the report columns and pages, shifting their items into page
 * coordinates and filling in page numbers. It asks for each page's header and footer bands when
 * that page starts. The text helpers use a Medidor to cut or wrap texts, and the list helpers
 * build a titles band and row bands with them. Bands are fed through Anadir, AnadirJuntas,
 * NuevaColumna and NuevaPagina, and Terminar comes last because it moves the document out.
 */
#include "printing/MotorInforme.h"

#include <algorithm>

// 0.6 and 1.2 of the size in pixels (4/3 of the points), written so that whole points give
// whole pixels.
double MedidorFijo::Ancho(const DatosFuente& fuente, std::string_view texto) const {
  return fuente.tamano * 4.0 / 5.0 * static_cast<double>(texto.size());
}

double MedidorFijo::Alto(const DatosFuente& fuente) const { return fuente.tamano * 8.0 / 5.0; }

namespace {

// The returned reference points into the band's vector, so adding another item to the same band
// may invalidate it; callers set any extra fields right away.
ElementoInforme& Nuevo(Banda& b, TipoElemento tipo, double x, double y, double ancho, double alto) {
  ElementoInforme& e = b.elementos.emplace_back();
  e.tipo = tipo;
  e.x = x;
  e.y = y;
  e.ancho = ancho;
  e.alto = alto;
  return e;
}

}  // namespace

ElementoInforme& Banda::Texto(double x, double y, double ancho, double alto, std::string texto,
                              const DatosFuente& fuente) {
  ElementoInforme& e = Nuevo(*this, TipoElemento::Texto, x, y, ancho, alto);
  e.texto = std::move(texto);
  e.fuente = fuente;
  return e;
}

ElementoInforme& Banda::Recuadro(double x, double y, double ancho, double alto, uint32_t color,
                                 int32_t estiloPincel, uint8_t lados) {
  ElementoInforme& e = Nuevo(*this, TipoElemento::Recuadro, x, y, ancho, alto);
  e.colorFondo = color;
  e.estiloPincel = estiloPincel;
  e.lados = lados;
  return e;
}

ElementoInforme& Banda::Imagen(double x, double y, double ancho, double alto, std::string ruta) {
  ElementoInforme& e = Nuevo(*this, TipoElemento::Imagen, x, y, ancho, alto);
  e.texto = std::move(ruta);
  return e;
}

GeometriaPagina GeometriaMm(double ancho, double alto, double izq, double sup, double der, double inf, int columnas,
                            double espacioColumnas) {
  GeometriaPagina g;
  g.ancho = MmAPixeles(ancho);
  g.alto = MmAPixeles(alto);
  g.margenIzq = MmAPixeles(izq);
  g.margenSup = MmAPixeles(sup);
  g.margenDer = MmAPixeles(der);
  g.margenInf = MmAPixeles(inf);
  // Clamped so that a geometry never divides its width by zero or fewer columns. A4 paper, 210 mm,
  // gives 210 * 96 / 25.4 = 793.7 pixels.
  g.columnas = std::max(1, columnas);
  g.espacioColumnas = MmAPixeles(espacioColumnas);
  return g;
}

// ---- Band flow ----

Maquetador::Maquetador(const GeometriaPagina& geometria) : g_(geometria) {
  // Clamped again here because a GeometriaPagina may also be filled in directly rather than
  // through GeometriaMm.
  g_.columnas = std::max(1, g_.columnas);
  documento_.ancho = g_.ancho;
  documento_.alto = g_.alto;
}

double Maquetador::AnchoColumna() const {
  // With A4 (793.7), 10 mm margins (37.8 each), two columns and a 5 mm gap (18.9): (793.7 - 75.6 -
  // 18.9) / 2 = 349.6. The result is 0 when the margins and gaps take more than the paper.
  double util = g_.ancho - g_.margenIzq - g_.margenDer - g_.espacioColumnas * (g_.columnas - 1);
  return std::max(0.0, util / g_.columnas);
}

double Maquetador::AltoColumna() const {
  double cabecera = altoCabecera_, pie = altoPie_;
  // Before a page starts, its header and footer are not known yet, so the callbacks are called for
  // the next page number just to learn their heights; they should give the same heights when the
  // page really starts.
  if (!pagina_) {
    int siguiente = PaginaActual() + 1;
    cabecera = CabeceraPagina ? CabeceraPagina(siguiente).alto : 0;
    pie = PiePagina ? PiePagina(siguiente).alto : 0;
  }
  return g_.alto - g_.margenSup - g_.margenInf - cabecera - pie;
}

double Maquetador::Disponible() const { return pagina_ ? AltoColumna() - usado_ : AltoColumna(); }

namespace {

void Trasladar(const Banda& banda, double x, double y, int pagina, std::vector<ElementoInforme>& destino) {
  for (const ElementoInforme& e : banda.elementos) {
    ElementoInforme& c = destino.emplace_back(e);
    c.x += x;
    c.y += y;
    // The flag is cleared on the copy so the number is appended once only; a header text "Pag: "
    // placed on page 3 becomes "Pag: 3".
    if (c.numeroPagina) {
      c.texto += std::to_string(pagina);
      c.numeroPagina = false;
    }
  }
}

}  // namespace

void Maquetador::EmpezarPagina() {
  documento_.paginas.emplace_back();
  pagina_ = true;
  columna_ = 0;
  usado_ = 0;
  // The page was just appended, so the page count is its number, counted from 1.
  int numero = PaginaActual();
  auto& elementos = documento_.paginas.back().elementos;
  // Reset before the callbacks so that a missing header or footer counts as height 0 in
  // AltoColumna and Colocar.
  altoCabecera_ = altoPie_ = 0;
  if (CabeceraPagina) {
    Banda cabecera = CabeceraPagina(numero);
    altoCabecera_ = cabecera.alto;
    Trasladar(cabecera, g_.margenIzq, g_.margenSup, numero, elementos);
  }
  if (PiePagina) {
    Banda pie = PiePagina(numero);
    altoPie_ = pie.alto;
    // The footer is placed so that its bottom edge sits on the bottom margin.
    Trasladar(pie, g_.margenIzq, g_.alto - g_.margenInf - pie.alto, numero, elementos);
  }
}

void Maquetador::Colocar(const Banda& banda) {
  // With the widths above, column 1 starts at 37.8 + 1 * (349.6 + 18.9) = 406.3.
  double x = g_.margenIzq + columna_ * (AnchoColumna() + g_.espacioColumnas);
  double y = g_.margenSup + altoCabecera_ + usado_;
  Trasladar(banda, x, y, PaginaActual(), documento_.paginas.back().elementos);
  usado_ += banda.alto;
}

void Maquetador::Anadir(const Banda& banda) {
  if (!pagina_) EmpezarPagina();
  // The test on usado_ keeps a band taller than a whole column from moving on forever: in an empty
  // column it is placed anyway.
  if (usado_ > 0 && banda.alto > Disponible()) {
    NuevaColumna();
    // NuevaColumna clears pagina_ after the last column, so the band then opens a new page.
    if (!pagina_) EmpezarPagina();
  }
  Colocar(banda);
}

void Maquetador::AnadirJuntas(const std::vector<Banda>& bandas) {
  double total = 0;
  for (const Banda& b : bandas) total += b.alto;
  // A group taller than a whole column would not fit an empty one either, so it does not force a
  // new column and flows band by band instead. With 100 left, bands of 60 and 60 and a column of
  // 500, the group moves on as a whole.
  if (!ColumnaVacia() && total > Disponible() && total <= AltoColumna()) NuevaColumna();
  for (const Banda& b : bandas) Anadir(b);
}

void Maquetador::NuevaColumna() {
  // An empty column, or no page at all, stays where it is, so repeated calls never leave blank
  // columns or pages.
  if (ColumnaVacia()) return;
  usado_ = 0;
  // columna_ is not reset here; EmpezarPagina resets it when the next band starts the page.
  if (++columna_ >= g_.columnas) pagina_ = false;
}

void Maquetador::NuevaPagina() {
  // No page, or a page whose first column is still empty, stays as it is.
  if (!pagina_ || (columna_ == 0 && usado_ == 0)) return;
  pagina_ = false;
}

Documento Maquetador::Terminar() {
  // The document is moved out, so nothing may be added after this call.
  pagina_ = false;
  return std::move(documento_);
}

// ---- Text ----

std::string RecortarAAncho(const Medidor& medidor, const DatosFuente& fuente, const std::string& texto, double ancho) {
  // A text that already fits is returned whole, which also covers the empty text.
  if (medidor.Ancho(fuente, texto) <= ancho) return texto;
  // The longest start that fits, by halving: widths grow with the length.
  size_t bajo = 1, alto = texto.size();
  while (bajo < alto) {
    // Rounding the middle up makes bajo = medio always move forward, so the loop ends.
    size_t medio = (bajo + alto + 1) / 2;
    if (medidor.Ancho(fuente, std::string_view(texto).substr(0, medio)) <= ancho) bajo = medio;
    else alto = medio - 1;
  }
  return texto.substr(0, bajo);
}

std::vector<std::string> PartirEnLineas(const Medidor& medidor, const DatosFuente& fuente, const std::string& texto,
                                        double ancho) {
  std::vector<std::string> lineas;
  size_t inicio = 0;
  while (true) {
    size_t fin = texto.find('\n', inicio);
    std::string parrafo = texto.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
    // Drops the carriage return of a CRLF line end so that it is neither measured nor drawn.
    if (!parrafo.empty() && parrafo.back() == '\r') parrafo.pop_back();
    std::string linea;
    size_t p = 0;
    bool alguna = false;
    while (p < parrafo.size()) {
      // Words are split at single blanks; two blanks in a row give an empty word, which adds only
      // a blank to the line.
      size_t q = parrafo.find(' ', p);
      std::string palabra = parrafo.substr(p, q == std::string::npos ? std::string::npos : q - p);
      p = q == std::string::npos ? parrafo.size() : q + 1;
      std::string prueba = linea.empty() ? palabra : linea + " " + palabra;
      if (medidor.Ancho(fuente, prueba) <= ancho) {
        linea = std::move(prueba);
        continue;
      }
      if (!linea.empty()) {
        lineas.push_back(linea);
        alguna = true;
      }
      // A word wider than the box is cut between characters, after a sign when one falls
      // within the part that fits ("Prof.~" / "Reasig").
      while (!palabra.empty() && medidor.Ancho(fuente, palabra) > ancho) {
        std::string trozo = RecortarAAncho(medidor, fuente, palabra, ancho);
        size_t signo = trozo.find_last_of(".~/-,)");
        // The cut goes just after the last sign in the part that fits, and only when that sign is
        // not the first character. In 8 characters, "Prof.~Reasig" gives "Prof.~" and leaves
        // "Reasig".
        if (signo != std::string::npos && signo > 0 && signo + 1 < trozo.size()) trozo.resize(signo + 1);
        lineas.push_back(trozo);
        alguna = true;
        palabra.erase(0, trozo.size());
      }
      // What is left of the word fits, so it starts the next line.
      linea = palabra;
    }
    // A paragraph that produced no line still gives one empty line, so blank lines are kept and an
    // empty text is one empty line.
    if (!linea.empty() || !alguna) lineas.push_back(linea);
    if (fin == std::string::npos) break;
    inicio = fin + 1;
  }
  return lineas;
}

// ---- Lists ----

namespace {

std::string Unir(const std::vector<std::string>& lineas) {
  std::string r;
  for (size_t i = 0; i < lineas.size(); ++i) {
    // Lines are joined with '\n' because the painter draws one line per line feed and never wraps.
    if (i) r += '\n';
    r += lineas[i];
  }
  return r;
}

}  // namespace

Banda BandaTitulosLista(const Medidor& medidor, const std::vector<ColumnaLista>& columnas, const EstiloLista& estilo) {
  Banda b;
  const double alto = medidor.Alto(estilo.fuenteTitulos);
  double x = estilo.x;
  std::vector<double> xs;
  for (const ColumnaLista& c : columnas) {
    xs.push_back(x);
    // After the loop x is past the last column and its separation, which the rule under the titles
    // spans.
    x += c.ancho + estilo.separacion;
  }
  struct Titulo {
    double x, ancho;
    std::vector<std::string> lineas;
    Alineacion alineacion;
  };
  std::vector<Titulo> titulos;
  size_t lineas = 1;
  for (size_t i = 0; i < columnas.size(); ++i) {
    const ColumnaLista& c = columnas[i];
    Titulo t{xs[i], c.ancho, {}, c.alineacion};
    if (estilo.ajustarTitulos) {
      // Over the columns after it that have no title of their own.
      for (size_t j = i + 1; j < columnas.size() && columnas[j].titulo.empty(); ++j)
        t.ancho = xs[j] + columnas[j].ancho - xs[i];
      t.lineas = PartirEnLineas(medidor, estilo.fuenteTitulos, c.titulo, t.ancho);
    } else {
      t.lineas = {RecortarAAncho(medidor, estilo.fuenteTitulos, c.titulo, c.ancho)};
    }
    lineas = std::max(lineas, t.lineas.size());
    titulos.push_back(std::move(t));
  }
  // Two lines at 12 pixels give a band of 28. Each title is written at its bottom, at 28 - 3 -
  // height: a one-line title at y = 13, a two-line title at y = 1.
  b.alto = alto * static_cast<double>(lineas) + 4;
  for (const Titulo& t : titulos) {
    const double altoTexto = alto * static_cast<double>(t.lineas.size());
    ElementoInforme& e = b.Texto(t.x, b.alto - 3 - altoTexto, t.ancho, altoTexto, Unir(t.lineas), estilo.fuenteTitulos);
    e.alineacion = t.alineacion;
  }
  // A 1-pixel frame drawing only its bottom side, with a clear brush, just above the band's bottom
  // edge.
  if (estilo.lineaBajoTitulos) b.Recuadro(estilo.x, b.alto - 2, x - estilo.x, 1, 0xFFFFFF, PINCEL_LIMPIO, LadoAbajo);
  return b;
}

Banda BandaFilaLista(const Medidor& medidor, const std::vector<ColumnaLista>& columnas, const EstiloLista& estilo,
                     const std::vector<std::string>& celdas) {
  Banda b;
  double altoCeldas = medidor.Alto(estilo.fuente);
  double x = estilo.x;
  for (size_t i = 0; i < columnas.size(); ++i) {
    const ColumnaLista& c = columnas[i];
    // A row with fewer cells than columns leaves the rest empty.
    const std::string& texto = i < celdas.size() ? celdas[i] : std::string();
    const DatosFuente& fuente = c.fuente ? *c.fuente : estilo.fuente;
    const double altoLinea = medidor.Alto(fuente);
    std::vector<std::string> partes;
    if (c.ajustar) {
      partes = PartirEnLineas(medidor, fuente, texto, c.ancho);
    } else {
      // Without wrapping, only the text's first line is shown, cut at the column's edge.
      std::string primera = texto.substr(0, texto.find('\n'));
      partes.push_back(RecortarAAncho(medidor, fuente, primera, c.ancho));
    }
    const double altoTexto = altoLinea * static_cast<double>(partes.size());
    // The row is at least one line of the list's font high, even when every cell is empty or uses
    // a smaller font.
    altoCeldas = std::max(altoCeldas, altoTexto);
    ElementoInforme& e = b.Texto(x, 1, c.ancho, altoTexto, Unir(partes), fuente);
    e.alineacion = c.alineacion;
    x += c.ancho + estilo.separacion;
  }
  // The cells are placed at y = 1, and the extra 2 leave 1 pixel above and 1 below them.
  b.alto = altoCeldas + 2;
  return b;
}
