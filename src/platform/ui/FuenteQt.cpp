/*
 * Converts between model font records and QFont, with the style as bit flags (1 bold, 2 italic, 4
 * underline, 8 strike-out). It also converts between colours 0x00BBGGRR and QColor. The colour is
 * not part of QFont, so DatosDeFuente takes it back from the caller.
 */
#include "platform/ui/FuenteQt.h"

#include <QHeaderView>
#include <QTableView>

#include "platform/ui/TextoQt.h"

QFont FuenteQt(const DatosFuente& f, int tamanoPorDefecto) {
  // A size of 0 or less falls back to the default, so a record without a size still gives a usable
  // font.
  QFont fuente(DesdeCp1252(f.nombre), f.tamano > 0 ? f.tamano : tamanoPorDefecto);
  fuente.setBold(f.estilo & 1);
  fuente.setItalic(f.estilo & 2);
  fuente.setUnderline(f.estilo & 4);
  fuente.setStrikeOut(f.estilo & 8);
  return fuente;
}

void PonerFuenteRejilla(QTableView* rejilla, const QFont& fuente) {
  if (!rejilla) return;
  rejilla->setFont(fuente);
  rejilla->horizontalHeader()->setFont(fuente);
}

DatosFuente DatosDeFuente(const QFont& f, uint32_t color) {
  DatosFuente r;
  r.nombre = ACp1252(f.family());
  r.tamano = f.pointSize();
  r.estilo = (f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) | (f.underline() ? 4 : 0) | (f.strikeOut() ? 8 : 0);
  r.color = color;
  return r;
}

// Red sits in the low byte: 0x0000FF is pure red and 0xFF0000 pure blue.
QColor ColorQt(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

uint32_t ColorDeQt(const QColor& c) {
  // Alpha is dropped; the high byte is always zero.
  return static_cast<uint32_t>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

Qt::BrushStyle EstiloPincelQt(int32_t estilo) {
  switch (estilo) {
    case 0: return Qt::SolidPattern;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::FDiagPattern;
    case 5: return Qt::BDiagPattern;
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    // Style 1 comes here, as does every value outside 0 to 7.
    default: return Qt::NoBrush;
  }
}
