/*
 * Writes a report's table, as LeerTabla reads it, out as RTF or XHTML text. Both formats walk the
 * same pages and rows and split each row into stretches with Tramos. A text spanning several
 * columns becomes one merged cell, and each gap becomes one empty cell. Each cell's font, size,
 * bold, italic, underline and alignment are carried over.
 */
#include "printing/ExportarDocumento.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "platform/Cp1252.h"
#include "printing/ExportarInforme.h"

namespace {

// A stretch of a row's columns: one text over the columns it covers, or columns left empty.
struct Tramo {
  const CeldaTabla* celda;  // nullptr: empty
  int desde, hasta;         // columns, the last one excluded
};

// Expects the row's cells in column order without overlaps. With 5 columns and one cell at column
// 1 spanning 2, the result is empty 0-1, the cell 1-3, then empty 3-5.
std::vector<Tramo> Tramos(const FilaTabla& fila, int columnas) {
  std::vector<Tramo> r;
  int c = 0;
  for (const CeldaTabla& celda : fila) {
    if (celda.columna > c) r.push_back({nullptr, c, celda.columna});
    r.push_back({&celda, celda.columna, celda.columna + celda.abarca});
    c = celda.columna + celda.abarca;
  }
  if (c < columnas) r.push_back({nullptr, c, columnas});
  return r;
}

// ---- RTF ----

int Twips(double pixeles) { return static_cast<int>(std::lround(pixeles * 1440 / PIXELES_POR_PULGADA)); }

// RTF's special characters are escaped, and line breaks and tabs become control words. Bytes from
// 0x80 up become \'hh hex escapes in the document's code page, and the other bytes below a blank
// are dropped.
std::string Rtf(const std::string& texto) {
  std::string r;
  for (char c : texto) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '\\' || c == '{' || c == '}') r += std::string("\\") + c;
    else if (c == '\n') r += "\\line ";
    else if (c == '\t') r += "\\tab ";
    else if (b >= 0x80) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\'%02x", b);
      r += hex;
    } else if (b >= 0x20) r += c;
  }
  return r;
}

}  // namespace

std::string InformeARtf(const Documento& d) {
  const TablaInforme t = LeerTabla(d);
  const int columnas = static_cast<int>(t.izquierdas.size());
  // Each font name gets one entry; std::map keeps the names sorted, and the loop below numbers
  // them in that order for the \f references.
  std::map<std::string, int> fuentes;
  for (const auto& pagina : t.paginas)
    for (const FilaTabla& fila : pagina)
      for (const CeldaTabla& c : fila) fuentes.emplace(c.fuente.nombre, 0);
  std::string tabla = "{\\fonttbl";
  int n = 0;
  for (auto& [nombre, indice] : fuentes) {
    indice = n++;
    tabla += "{\\f" + std::to_string(indice) + "\\fnil\\fcharset0 " + Rtf(nombre) + ";}";
  }
  tabla += "}";
  // The left margin is the first column's left edge, so the cell edges are measured from it.
  const double izquierda = columnas ? t.izquierdas[0] : 0;
  std::string r = "{\\rtf1\\ansi\\ansicpg1252\\deff0" + tabla + "\n{\\info{\\title " + Rtf(d.titulo) + "}}\n";
  r += "\\paperw" + std::to_string(Twips(d.ancho)) + "\\paperh" + std::to_string(Twips(d.alto)) +
       (d.ancho > d.alto ? "\\landscape" : "") + "\\margl" + std::to_string(Twips(izquierda)) +
       "\\margr567\\margt567\\margb567\n";
  for (size_t p = 0; p < t.paginas.size(); ++p) {
    // A page break goes in its own tiny paragraph before every page except the first.
    if (p) r += "\\pard\\plain\\fs2\\page\\par\n";
    for (const FilaTabla& fila : t.paginas[p]) {
      const std::vector<Tramo> tramos = Tramos(fila, columnas);
      r += "\\trowd\\trgaph0\\trleft0";
      for (const Tramo& tr : tramos) {
        const size_t ultima = static_cast<size_t>(tr.hasta - 1);
        // A stretch's right edge is that of its last column (hasta - 1): its left plus its width,
        // less the margin.
        r += "\\cellx" + std::to_string(Twips(t.izquierdas[ultima] + t.anchos[ultima] - izquierda));
      }
      r += "\n";
      for (const Tramo& tr : tramos) {
        r += "\\pard\\intbl\\plain";
        if (const CeldaTabla* c = tr.celda) {
          // RTF sizes are in half-points, so a 9-point font becomes \fs18.
          r += "\\f" + std::to_string(fuentes[c->fuente.nombre]) + "\\fs" + std::to_string(2 * c->fuente.tamano);
          if (c->fuente.estilo & 1) r += "\\b";
          if (c->fuente.estilo & 2) r += "\\i";
          if (c->fuente.estilo & 4) r += "\\ul";
          if (c->alineacion == Alineacion::Centro) r += "\\qc";
          if (c->alineacion == Alineacion::Derecha) r += "\\qr";
          r += " " + Rtf(c->texto);
        }
        r += "\\cell\n";
      }
      r += "\\row\n";
    }
  }
  r += "}\n";
  return r;
}

// ---- XHTML ----

namespace {

std::string Xhtml(const std::string& texto) { return TextoXml(texto, "<br />"); }

std::string EstiloCelda(const CeldaTabla& c) {
  std::string r = FamiliaCss(c.fuente.nombre) + ";font-size:" + std::to_string(c.fuente.tamano) + "pt";
  if (c.fuente.estilo & 1) r += ";font-weight:bold";
  if (c.fuente.estilo & 2) r += ";font-style:italic";
  if (c.fuente.estilo & 4) r += ";text-decoration:underline";
  if (c.alineacion == Alineacion::Centro) r += ";text-align:center";
  if (c.alineacion == Alineacion::Derecha) r += ";text-align:right";
  return r;
}

}  // namespace

std::string InformeAXhtml(const Documento& d) {
  const TablaInforme t = LeerTabla(d);
  const int columnas = static_cast<int>(t.izquierdas.size());
  std::string r =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
      "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
      "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n"
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" />\n<title>" +
      Xhtml(d.titulo) +
      "</title>\n<style type=\"text/css\">table{border-collapse:collapse;margin-bottom:2em}"
      "td{vertical-align:top;padding:0 4px;white-space:pre-wrap}"
      "table.pagina{page-break-after:always}</style>\n</head>\n<body>\n";
  for (size_t p = 0; p < t.paginas.size(); ++p) {
    // Every table except the last carries the page-break class, so no blank page follows the end.
    r += p + 1 < t.paginas.size() ? "<table class=\"pagina\">\n" : "<table>\n";
    if (columnas) {
      r += "<colgroup>";
      for (double ancho : t.anchos) r += "<col style=\"width:" + std::to_string(std::lround(ancho)) + "px\" />";
      r += "</colgroup>\n";
    }
    for (const FilaTabla& fila : t.paginas[p]) {
      r += "<tr>";
      for (const Tramo& tr : Tramos(fila, columnas)) {
        r += "<td";
        // A stretch over more than one column is merged with colspan; empty stretches get no
        // style.
        if (tr.hasta - tr.desde > 1) r += " colspan=\"" + std::to_string(tr.hasta - tr.desde) + "\"";
        if (tr.celda) r += " style=\"" + EstiloCelda(*tr.celda) + "\">" + Xhtml(tr.celda->texto) + "</td>";
        else r += "></td>";
      }
      r += "</tr>\n";
    }
    // A table holds at least one row.
    if (t.paginas[p].empty()) r += "<tr><td></td></tr>\n";
    r += "</table>\n";
  }
  r += "</body>\n</html>\n";
  return r;
}
