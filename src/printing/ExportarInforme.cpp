/*
 * Renders a laid-out report's pages three ways: as HTML, with each item an absolutely placed block
 * inside a page box; as plain text, with texts grouped into lines by their tops and set at
 * character columns; and as a table of rows and cells whose columns are shared by all pages. The
 * text and table readers group lines the same way, through FinDeLinea and TieneTexto. TextoXml
 * turns Windows-1252 into escaped UTF-8 for both the HTML output and the CSS font names.
 */
#include "printing/ExportarInforme.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Cp1252.h"
#include "platform/Rutas.h"

namespace {

// The colour keeps red in its low byte, so 0x0000FF becomes "#ff0000".
std::string Css(uint32_t color) {
  char b[8];
  std::snprintf(b, sizeof b, "#%02x%02x%02x", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
  return b;
}

// One decimal place: 12.34 is written as "12.3".
std::string Num(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f", v);
  return b;
}

std::string Escapar(const std::string& texto) { return TextoXml(texto, "<br>"); }

// Nothing when the item has no sides or no pen. Otherwise one declaration per side, all in the
// same dotted or solid style.
std::string Bordes(const ElementoInforme& e) {
  if (!e.lados || e.pluma == EstiloPluma::Ninguna) return "";
  std::string estilo = e.pluma == EstiloPluma::Punteada ? "1px dotted #000" : "1px solid #000";
  std::string r;
  if (e.lados & LadoArriba) r += "border-top:" + estilo + ";";
  if (e.lados & LadoAbajo) r += "border-bottom:" + estilo + ";";
  if (e.lados & LadoIzquierda) r += "border-left:" + estilo + ";";
  if (e.lados & LadoDerecha) r += "border-right:" + estilo + ";";
  return r;
}

// Texts whose tops lie this close to a line's first text share the line: half a line of a
// 10-point font.
constexpr double MISMA_LINEA = 8;

// In items sorted by their tops, the end of the line that starts at `i`.
template <class T>
size_t FinDeLinea(const std::vector<T>& items, size_t i) {
  // Each candidate is measured against the line's first item, not the one before it, so a slow
  // drift of tops cannot chain into one long line. The items must be sorted by top. The result is
  // always at least i + 1.
  size_t j = i + 1;
  while (j < items.size() && items[j].y - items[i].y < MISMA_LINEA) ++j;
  return j;
}

bool TieneTexto(const ElementoInforme& e) {
  // A text holding only blanks and line breaks counts as empty; a tab counts as text.
  return e.tipo == TipoElemento::Texto && e.texto.find_first_not_of(" \n\r") != std::string::npos;
}

std::string Caja(const ElementoInforme& e) {
  return "left:" + Num(e.x) + "px;top:" + Num(e.y) + "px;width:" + Num(e.ancho) + "px;height:" + Num(e.alto) + "px;";
}

}  // namespace

std::string TextoXml(const std::string& texto, const std::string& salto) {
  std::string r;
  // Converted to UTF-8 before escaping, so multibyte sequences pass the >= 0x20 test untouched.
  // Every control byte but tab and '\n' is dropped, so a CR LF becomes a single `salto`.
  for (char c : Cp1252AUtf8(texto)) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      case '\n': r += salto; break;
      default:
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') r += c;
    }
  }
  return r;
}

std::string FamiliaCss(const std::string& nombre) {
  std::string css;
  for (char c : nombre) {
    // The quote and the backslash are escaped before control bytes are dropped. A line break never
    // gets through, which is why TextoXml is given an empty `salto`.
    if (c == '\'' || c == '\\') css += '\\';
    if (static_cast<unsigned char>(c) >= 0x20) css += c;
  }
  return "font-family:'" + TextoXml(css, "") + "',sans-serif";
}

std::string InformeAHtml(const Documento& d) {
  std::string r =
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + Escapar(d.titulo) +
      "</title>\n<style>.p{position:relative;overflow:hidden;background:#fff;margin:8px auto;"
      "box-shadow:0 0 4px #888}.p div,.p img{position:absolute;box-sizing:border-box;overflow:hidden;"
      "white-space:pre;line-height:1.15}</style></head>\n<body style=\"background:#ddd\">\n";
  // Each page is a relative box of the document's size, and its items are positioned inside it.
  for (const PaginaInforme& p : d.paginas) {
    r += "<div class=\"p\" style=\"width:" + Num(d.ancho) + "px;height:" + Num(d.alto) + "px\">\n";
    for (const ElementoInforme& e : p.elementos) {
      switch (e.tipo) {
        case TipoElemento::Imagen:
          r += "<img style=\"" + Caja(e) + "\" src=\"" + Escapar(TextoDeRuta(e.texto)) + "\" alt=\"\">\n";  // a path
          break;
        case TipoElemento::Recuadro: {
          // A box with PINCEL_LIMPIO gets no background, only its borders.
          std::string fondo = e.estiloPincel == PINCEL_LIMPIO ? "" : "background:" + Css(e.colorFondo) + ";";
          r += "<div style=\"" + Caja(e) + fondo + Bordes(e) + "\"></div>\n";
          break;
        }
        case TipoElemento::Texto: {
          std::string estilo = Caja(e) + FamiliaCss(e.fuente.nombre) + ";font-size:" +
                               std::to_string(e.fuente.tamano) + "pt;color:" + Css(e.fuente.color) + ";";
          // Style bits: 1 is bold, 2 italic, 4 underline. Any other bit is ignored here.
          if (e.fuente.estilo & 1) estilo += "font-weight:bold;";
          if (e.fuente.estilo & 2) estilo += "font-style:italic;";
          if (e.fuente.estilo & 4) estilo += "text-decoration:underline;";
          if (e.opaco) estilo += "background:" + Css(e.colorFondo) + ";";
          if (e.alineacion == Alineacion::Centro) estilo += "text-align:center;";
          if (e.alineacion == Alineacion::Derecha) estilo += "text-align:right;";
          r += "<div style=\"" + estilo + Bordes(e) + "\">" + Escapar(e.texto) + "</div>\n";
          break;
        }
      }
    }
    r += "</div>\n";
  }
  r += "</body></html>\n";
  return r;
}

std::string InformeATexto(const Documento& d) {
  constexpr double ANCHO_CARACTER = 7;
  struct Trozo {
    double y, x;
    std::string texto;
  };
  std::string r;
  for (size_t n = 0; n < d.paginas.size(); ++n) {
    // A form feed goes before every page but the first.
    if (n) r += '\f';
    std::vector<Trozo> trozos;
    for (const ElementoInforme& e : d.paginas[n].elementos) {
      if (e.tipo != TipoElemento::Texto || e.texto.empty()) continue;
      // Each line of a text on its own, one line height lower.
      double alto = 1.2 * PixelesFuente(e.fuente);
      size_t inicio = 0;
      for (int i = 0;; ++i) {
        size_t fin = e.texto.find('\n', inicio);
        std::string linea = e.texto.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
        // Lines that are empty or all blanks are skipped, but `i` still counts them, so the lines
        // after them keep their height.
        if (linea.find_first_not_of(' ') != std::string::npos) trozos.push_back({e.y + i * alto, e.x, linea});
        if (fin == std::string::npos) break;
        inicio = fin + 1;
      }
    }
    // The sort is stable, so texts with equal tops stay in the page's order.
    std::stable_sort(trozos.begin(), trozos.end(), [](const Trozo& a, const Trozo& b) { return a.y < b.y; });
    // Columns count from the leftmost text: the margin is no blank to read.
    double izquierda = 0;
    for (size_t i = 0; i < trozos.size(); ++i) izquierda = i ? std::min(izquierda, trozos[i].x) : trozos[i].x;
    for (size_t i = 0; i < trozos.size();) {
      // A line: the items whose tops lie within half a line of its first item's top.
      size_t j = FinDeLinea(trozos, i);
      std::stable_sort(trozos.begin() + static_cast<long>(i), trozos.begin() + static_cast<long>(j),
                       [](const Trozo& a, const Trozo& b) { return a.x < b.x; });
      std::string linea;
      for (size_t k = i; k < j; ++k) {
        // For example, with the leftmost text at x = 40, a text at x = 70 goes to column round(30
        // / 7) = 4. If the line already holds "Total" (5 characters), the text moves to column 6,
        // one blank after it.
        size_t columna = static_cast<size_t>(std::max(0.0, std::round((trozos[k].x - izquierda) / ANCHO_CARACTER)));
        if (!linea.empty()) columna = std::max(columna, linea.size() + 1);
        linea.resize(std::max(linea.size(), columna), ' ');
        linea += trozos[k].texto;
      }
      while (!linea.empty() && linea.back() == ' ') linea.pop_back();
      // Columns are counted on the Windows-1252 text, one byte per character, and the line is
      // converted only afterwards.
      r += Cp1252AUtf8(linea) + "\n";
      i = j;
    }
  }
  return r;
}

namespace {

// Left edges within this of a column's first one fall into that column.
constexpr double MISMA_COLUMNA = 3;

// The index of the last left edge at or before x, or -1 before the first. With edges {10, 50}, x =
// 52 gives 1.
int ColumnaDe(const std::vector<double>& izquierdas, double x) {
  return static_cast<int>(std::upper_bound(izquierdas.begin(), izquierdas.end(), x) - izquierdas.begin()) - 1;
}

}  // namespace

TablaInforme LeerTabla(const Documento& d) {
  TablaInforme t;
  // Left edges are gathered from every page, so a column means the same thing on all of them.
  std::vector<double> xs;
  for (const PaginaInforme& p : d.paginas)
    for (const ElementoInforme& e : p.elementos)
      if (TieneTexto(e)) xs.push_back(e.x);
  std::sort(xs.begin(), xs.end());
  for (double x : xs)
    if (t.izquierdas.empty() || x > t.izquierdas.back() + MISMA_COLUMNA) t.izquierdas.push_back(x);
  const size_t columnas = t.izquierdas.size();
  t.anchos.assign(columnas, 0);
  // Each width reaches to the next column's start. The last width is set from the texts that fall
  // in that column.
  for (size_t c = 0; c + 1 < columnas; ++c) t.anchos[c] = t.izquierdas[c + 1] - t.izquierdas[c];

  for (const PaginaInforme& p : d.paginas) {
    struct Texto {
      double y;
      const ElementoInforme* e;
    };
    std::vector<Texto> orden;
    for (const ElementoInforme& e : p.elementos)
      if (TieneTexto(e)) orden.push_back({e.y, &e});
    std::stable_sort(orden.begin(), orden.end(), [](const Texto& a, const Texto& b) { return a.y < b.y; });
    // Every page gets a row list, even a page with no text, so page indices match the document's.
    std::vector<FilaTabla>& filas = t.paginas.emplace_back();
    for (size_t i = 0; i < orden.size();) {
      const size_t j = FinDeLinea(orden, i);
      std::stable_sort(orden.begin() + static_cast<long>(i), orden.begin() + static_cast<long>(j),
                       [](const Texto& a, const Texto& b) { return a.e->x < b.e->x; });
      FilaTabla& fila = filas.emplace_back();
      std::vector<double> finales;  // where each cell's texts end
      for (size_t k = i; k < j; ++k) {
        const ElementoInforme& e = *orden[k].e;
        const int columna = ColumnaDe(t.izquierdas, e.x);
        // Texts are sorted by x, so two texts in one column sit next to each other. The second is
        // appended after a blank, and the cell's end grows to cover it.
        if (!fila.empty() && fila.back().columna == columna) {
          fila.back().texto += " " + e.texto;
          finales.back() = std::max(finales.back(), e.x + e.ancho);
        } else {
          fila.push_back({columna, 1, e.texto, e.fuente, e.alineacion});
          finales.push_back(e.x + e.ancho);
        }
        // The last column widens to the right end of its widest text.
        if (static_cast<size_t>(columna) + 1 == columnas)
          t.anchos.back() = std::max(t.anchos.back(), e.x + e.ancho - t.izquierdas.back());
      }
      // A cell reaches over every column that starts inside its box (a column starting where
      // the box ends, give or take rounding, is the next one), so that it is never narrower.
      for (size_t k = 0; k < fila.size(); ++k) {
        // A cell may reach at most up to the next cell's column, or up to the column count for the
        // row's last cell.
        const int siguiente = k + 1 < fila.size() ? fila[k + 1].columna : static_cast<int>(columnas);
        CeldaTabla& celda = fila[k];
        // With columns {10, 50, 90} and a last cell in column 0 ending at 95, the span grows to 3,
        // since 50 and 90 are both below 94.5. The same cell ending at 50.3 keeps a span of 1,
        // since 50 is not below 49.8.
        while (celda.columna + celda.abarca < siguiente &&
               t.izquierdas[static_cast<size_t>(celda.columna + celda.abarca)] < finales[k] - 0.5)
          ++celda.abarca;
      }
      i = j;
    }
  }
  // When no text reaches past the last column's left edge, that column gets a width of 64.
  if (columnas && t.anchos.back() <= 0) t.anchos.back() = 64;
  return t;
}
