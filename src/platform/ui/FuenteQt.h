#pragma once
// Fonts and colours at the UI edge: the model keeps a font as DatosFuente (face name in
// Windows-1252, points, style bits, colour) and colours as 0x00BBGGRR.
#include <QColor>
#include <QFont>
#include <cstdint>

#include "platform/Dialogos.h"

QFont FuenteQt(const DatosFuente& f);
DatosFuente DatosDeFuenteQt(const QFont& f, uint32_t color);
// A colour value 0x00BBGGRR, and back.
QColor ColorQt(uint32_t bgr);
uint32_t ColorDeQt(const QColor& c);
