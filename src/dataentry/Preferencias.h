#pragma once
// What the preference window, its wizard and the data-entry window work out about
// availability without a window: what a kind of record keeps of a preference text, the
// totals under each grid, the terms the wizard adds and the table of the preference
// summary page.
//
// Kinds of the preference window: 's' an assignment line, 'p' a teacher, 'g' a group,
// 'a' a room. Texts are Windows-1252 bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// ---- Preference texts ----

// The text as the preference code holds it: read and written back (at most 10 items, the
// day letters in capitals, the items the reading does not take left out).
std::string NormalizarTextoPref(const std::string& texto);

// A text made fit for its kind before it is read: alternation is an item of lines only, so
// "Alt" ends a teacher's, group's or room's text; and a room's capacity items are passed over.
std::string AdaptarTextoPref(char tipo, std::string texto);

// The preference text and grid of teacher, group or room `id` ('p', 'g', 'a'), or of line
// `id` ('s', its text only), written into its row of the working table, so that the tables
// (their exports among them) hold what the model holds. A cursor of the data module that is
// editing that row takes them into its own edit; otherwise the row is written at once.
void EscribirPreferenciasFila(char tipo, int32_t id);

// ---- Totals of the preference window ----

// What is loaded in the window: the abbreviations of the line's subject, of the teacher,
// group and room (empty: none), the line's text, and the model's line (-1: none).
struct CargaPref {
  std::string AbrevAsig, AbrevProf, AbrevGrup, AbrevAula;
  std::string TextoLinea;
  int Linea = -1;
};

// The heading and the line of totals of one kind: "Tot" the hours its lines ask for,
// "Real" the class hours the timetable gives it, "Disp" the hours its grid and text leave
// usable. Empty texts: nothing to show.
struct RecuentoPref {
  std::string Cabecera;
  std::string Totales;
};
struct RecuentosPref {
  RecuentoPref Linea, Prof, Grup, Aula;
  int AnchoLeyenda = 0;  // width of the legend of marks: 0, 82 (the seven marks) or 186 (all)
};
RecuentosPref CalcularRecuentosPref(const CargaPref& carga);

// ---- The preference wizard ----

// The choices of the wizard: the kind (0 "z", 1 "x", 2 "p", 3 "a", 4 "d", 5 "o", -1 none),
// the hours as typed, and the days: every day, a number of days, or the days ticked.
struct EleccionAsistentePref {
  int Tipo = 1;
  std::string Desde = "0", Hasta;
  bool TodosLosDias = true;
  bool NumeroDeDias = false;
  std::string Dias = "6";
  bool Dia[7] = {};
};
// The text with the terms of the choices appended, then normalised.
std::string AnadirTerminosPref(const std::string& texto, const EleccionAsistentePref& eleccion);

// ---- Preference summary page ----

// The summary grid: column 0 the labels, two columns per day (first and second half hour);
// rows 0 to 2 the headings, then one row per hour with "usable/prohibited" counts.
struct ResumenPref {
  int Columnas = 0, Filas = 0;
  std::vector<std::string> Celdas;  // row by row
  const std::string& Celda(int columna, int fila) const { return Celdas[static_cast<size_t>(fila * Columnas + columna)]; }
};
// Kind 0 lines, 1 groups, 2 teachers, 3 rooms; the patterns cut to 10 characters and trimmed.
ResumenPref CalcularResumenPref(int tipo, std::string asig, std::string grupo, std::string prof, std::string aula);
