#pragma once
// A laid-out report as one spreadsheet: the rows and cells that LeerTabla reads (texts in
// reading order, a list's columns as columns), every page's rows after those of the page
// before with an empty row between two pages. Whole numbers written as a spreadsheet writes
// them ("18", "-3"; not "007" or "+3") go in as numbers, every other text as text. The
// sheets that cannot show a line break within a cell (DIF, SYLK, Lotus, Quattro Pro) get a
// blank in its place.
#include <optional>
#include <string>

#include "printing/MotorInforme.h"

// Comma-separated values: UTF-8 with a byte-order mark (so that spreadsheets take the
// accents right), separator ",", lines ended by CR LF, a value with a comma, a quote or a
// line break within quotes (quotes doubled). A text that starts with "=", "+", "-", "@", a
// tab or a carriage return, and is no whole number, gets a leading "'": a spreadsheet opening
// the file reads it as text, never as a formula.
std::string InformeACsv(const Documento& documento);

// Data Interchange Format, Windows-1252: the title, then one tuple per row with as many
// values as the report has columns; quotes within a text doubled.
std::string InformeADif(const Documento& documento);

// Symbolic link (SYLK), Windows-1252: a cell record for each text, the columns as wide as
// the report's; semicolons within a text doubled, control bytes (which SYLK readers take for
// escapes) left out, a tab as a blank.
std::string InformeASylk(const Documento& documento);

// A worksheet of Lotus 1-2-3 release 2 (.wk1) or of Quattro Pro for DOS (.wq1): both hold
// at most 8192 rows of 256 columns, and a text of at most 240 characters (a longer one is
// cut there). Texts in code page 437, the one their readers take: a letter it lacks (the
// accented capitals but É) loses its accent; control bytes are left out, a tab is a blank. Nothing when the report has more rows or
// columns than the sheet.
enum class HojaLotus { Lotus123, QuattroPro };
constexpr int FILAS_LOTUS = 8192, COLUMNAS_LOTUS = 256, LARGO_LOTUS = 240;
std::optional<std::string> InformeAHojaLotus(const Documento& documento, HojaLotus hoja);

// An Excel workbook (.xlsx, Office Open XML) of one sheet, "Hoja1": texts with several lines
// wrapped within their cell, bold texts bold, the columns as wide as the report's. Nothing
// when the zip archive cannot be made.
std::optional<std::string> InformeAXlsx(const Documento& documento);
