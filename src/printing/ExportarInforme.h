#pragma once
// A laid-out report as HTML or plain text (both UTF-8): the same pages the preview shows.
#include <string>

#include "printing/MotorInforme.h"

// One positioned block per page, each text and frame where the page has it; pictures by
// their file path.
std::string InformeAHtml(const Documento& documento);
// The texts of each page in reading order: items whose tops lie within 8 report pixels
// (half a line of a 10-point font) of a line's first item share that line, each at its
// column (a character for every 7 report pixels right of the page's leftmost text) or one
// blank after the text before it. Pages are separated by a form feed.
std::string InformeATexto(const Documento& documento);
