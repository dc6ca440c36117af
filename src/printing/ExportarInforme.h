#pragma once
// A laid-out report as HTML or plain text (both UTF-8): the same pages the preview shows;
// and the report read as rows and cells, for the exports that keep its texts rather than
// its drawing (ExportarDocumento.h, ExportarHoja.h).
#include <string>
#include <vector>

#include "printing/MotorInforme.h"

// One positioned block per page, each text and frame where the page has it; pictures by
// their file path.
std::string InformeAHtml(const Documento& documento);
// A Windows-1252 text in UTF-8 for XML or HTML: & < > and " as entities, each line break as
// `salto`, no other control character but tab (XML holds none).
std::string TextoXml(const std::string& texto, const std::string& salto);
// "font-family:'<name>',sans-serif" for a style attribute: the name a CSS string (a quote or
// backslash in it escaped, control characters left out), then written as TextoXml does.
std::string FamiliaCss(const std::string& nombre);
// The texts of each page in reading order: items whose tops lie within 8 report pixels
// (half a line of a 10-point font) of a line's first item share that line, each at its
// column (a character for every 7 report pixels right of the page's leftmost text) or one
// blank after the text before it. Pages are separated by a form feed.
std::string InformeATexto(const Documento& documento);

// Each page's texts in reading order: a row for the texts whose tops lie within 8 report
// pixels of the row's first text (the lines of the text export), each text in the column of
// its left edge. The columns are the whole report's: left edges within 3 report pixels of a
// column's first one fall into it, so that a list's columns stay the same columns on every
// page. Two texts of one row in one column are joined by a blank. Frames and pictures are
// left out.
struct CeldaTabla {
  int columna = 0;
  int abarca = 1;     // columns its box covers, up to the next text of its row (at least its own)
  std::string texto;  // Windows-1252; its lines split by '\n'
  DatosFuente fuente;
  Alineacion alineacion = Alineacion::Izquierda;
};
using FilaTabla = std::vector<CeldaTabla>;  // by column
struct TablaInforme {
  std::vector<double> izquierdas;  // of each column, report pixels
  std::vector<double> anchos;      // of each column, to the next; the last to the end of its widest text
  std::vector<std::vector<FilaTabla>> paginas;
};
TablaInforme LeerTabla(const Documento& documento);
