#pragma once
// The UI edge of fonts and colours: the model's font records (face, points, style bits,
// colour) as Qt fonts and back, and colour values 0x00BBGGRR as Qt colours and back.
#include <QColor>
#include <QFont>
#include <cstdint>

#include "platform/Dialogos.h"

class QTableView;

// A screen font (a size of 0 or less gives `tamanoPorDefecto` points).
QFont FuenteQt(const DatosFuente& fuente, int tamanoPorDefecto = 8);
// The font of a grid's cells and of its column titles; nothing without a grid.
void PonerFuenteRejilla(QTableView* rejilla, const QFont& fuente);
// The record of a Qt font, with the colour given.
DatosFuente DatosDeFuente(const QFont& fuente, uint32_t color);
// A colour value 0x00BBGGRR, and back.
QColor ColorQt(uint32_t bgr);
uint32_t ColorDeQt(const QColor& c);
// A brush style 0 to 7 as stored with a subject's or a connection's colours (solid, none,
// horizontal, vertical, falling and rising diagonals, cross, diagonal cross); others none.
Qt::BrushStyle EstiloPincelQt(int32_t estilo);
