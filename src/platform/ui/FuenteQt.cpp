#include "platform/ui/FuenteQt.h"

#include "platform/ui/TextoQt.h"

QFont FuenteQt(const DatosFuente& f) {
  QFont fuente(DesdeCp1252(f.nombre), f.tamano > 0 ? f.tamano : 8);
  fuente.setBold(f.estilo & 1);
  fuente.setItalic(f.estilo & 2);
  fuente.setUnderline(f.estilo & 4);
  fuente.setStrikeOut(f.estilo & 8);
  return fuente;
}

DatosFuente DatosDeFuenteQt(const QFont& f, uint32_t color) {
  DatosFuente d;
  d.nombre = ACp1252(f.family());
  d.tamano = f.pointSize() > 0 ? f.pointSize() : 8;
  d.estilo = (f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) | (f.underline() ? 4 : 0) | (f.strikeOut() ? 8 : 0);
  d.color = color;
  return d;
}

QColor ColorQt(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

uint32_t ColorDeQt(const QColor& c) {
  return static_cast<uint32_t>(c.red() | (c.green() << 8) | (c.blue() << 16));
}
