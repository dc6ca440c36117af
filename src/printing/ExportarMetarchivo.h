#pragma once
// The pages of a laid-out report as metafiles, one file per page: its texts, filled boxes and
// frames as drawing records (pictures are left out). Ten units to a report pixel (960 to the
// inch; fewer in a Windows metafile whose page would not fit its 16-bit coordinates), the
// page's paper as the picture's frame. Every character of a text is spaced as `medidor`
// measures it, so that each text takes the width the layout gave it, and is cut at its box
// like on the printed page.
#include <string>
#include <vector>

#include "printing/MotorInforme.h"

// Enhanced metafiles (.emf): texts in UTF-16.
std::vector<std::string> InformeAEmf(const Documento& documento, const Medidor& medidor);

// Windows metafiles (.wmf) with the placeable header that gives their size: texts in
// Windows-1252.
std::vector<std::string> InformeAWmf(const Documento& documento, const Medidor& medidor);
