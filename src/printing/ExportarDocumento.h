#pragma once
// A laid-out report as a text document: each page a table of the rows and cells LeerTabla
// reads (texts in reading order, a list's columns as columns, a text as wide as its box up to
// the next text of its row), in the texts' fonts, sizes, bold, italic, underline and
// alignment. Frames and pictures are left out.
#include <string>

#include "printing/MotorInforme.h"

// Rich Text Format, Windows-1252 (\ansicpg1252): the report's paper, a page break between
// pages, line breaks within a cell kept.
std::string InformeARtf(const Documento& documento);

// XHTML 1.0 Strict, UTF-8: one table per page, each column as wide as the report's; a printed
// page after each table.
std::string InformeAXhtml(const Documento& documento);
