#pragma once
// The UI edge of fonts: the model's font records (face, points, style bits, colour) as Qt
// fonts and back.
#include <QFont>

#include "platform/Dialogos.h"

// A screen font (a size of 0 or less gives `tamanoPorDefecto` points).
QFont FuenteQt(const DatosFuente& fuente, int tamanoPorDefecto = 8);
// The record of a Qt font, with the colour given.
DatosFuente DatosDeFuente(const QFont& fuente, uint32_t color);
