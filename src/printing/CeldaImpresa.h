#pragma once
// What the two printed timetable reports share: the page-header items of the layout record
// placed as labels, the session lines and free texts of a cell part laid out on its line
// bands (texts composed by the screen cells' own code, solutions/ComposicionCelda), and the
// fonts, logo and table order they print with.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "printing/MotorInforme.h"
#include "shell/ConfCelda.h"
#include "solutions/ComposicionCelda.h"

// A font slot of a layout record, or the window library's font when the slot is empty.
DatosFuente FuenteCelda(const std::optional<DatosFuente>& fuente);

// The texts of the page-header items, by kind (index 1 "VLZ" to 10 "Tut"; 0 unused). The
// page-number item gets the page number after its text where the band lands.
using TextosCabecera = std::array<std::string, 11>;

// The texts both reports give the program's name, the school's name, the title and the
// page number ("P.: ", the number follows where the band lands).
TextosCabecera TextosCabeceraComunes(int32_t vista, const std::string& centro);

// Places the header items of the record on the band: each placed code's label at the left
// of its box + 80 (the logo's room) and its top, in its font, as wide as its text and cut at
// `limite`. The all-entity report knows only "VLZ", "Cen", "Tit" and "Pag". The program's and
// the school's names print also when the layout leaves them out: at the band's top right and
// beside the logo.
void ColocarCabecera(Banda& banda, const TConfCelda& conf, bool unaEntidad, const TextosCabecera& textos,
                     const Medidor& medidor, double limite);

// Where the bands of a printed cell go: the cell's column starts at x (its left edge), its
// first band at y; the all-entity report's boxes differ by a pixel or two from the others'.
struct LugarCelda {
  double x = 0, y = 0;
  double anchoColumna = 0;
  bool todas = false;   // the all-entity report
  bool enColor = true;  // subject colours on the bands
};

// Lays out a composed part: a white band under each band that holds something (the subject's
// colour and brush under a session line when printing in colour), the element texts of the
// session lines and marks in their boxes and fonts (the subject's text colour in colour,
// black otherwise), and the free-text lines across the band. Bands are placed from
// `primeraBanda` on.
void LineasCeldaImpresa(Banda& banda, const TConfCelda& conf, const TParteCelda& parte, const LugarCelda& lugar,
                        int32_t primeraBanda, const DatosFuente& fuenteTextos);

// The report logo: "logovl.jpg" of the program folder, else "logovl.bmp" (names found
// without regard to case); empty when neither exists.
std::string LogoInforme();

// The entity of the array whose ABREV is the text (BuscaEntidad over the kind's count);
// NO_USADO or INDETERMINADO when no one record is named.
int32_t EntidadDeAbreviatura(const TEntidad* entidades, const std::string& abrev);

// The ABREV of each row of the teachers', groups' or rooms' working table (by the entity
// array) in the order the data-entry window shows it, the open entity's "*" row included;
// the model's records in index order when the table holds no rows.
std::vector<std::string> FilasTablaEntidades(const TEntidad* entidades);
