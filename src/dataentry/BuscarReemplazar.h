#pragma once
// Finding and replacing in one field of a working table, as the find window does over the
// column of the grid shown: row by row forward or backward from the current row, which is
// never tested itself; a replacement takes the whole field's value. The text sought is plain
// data: it is compared with each field's text as shown, never read as a filter or a pattern.
#include <string>

class Tabla;

struct OpcionesBusqueda {
  bool Atras = false;            // toward the first row
  bool PalabraCompleta = false;  // the whole field equals the text sought
  bool SinMayusculas = true;     // capitals and small letters alike ("Mayúsculas o minúsculas")
};

// Whether a field's text matches the text sought: the whole text with PalabraCompleta (an
// empty text sought then matches an empty field), else a part of it (an empty text sought
// matches nothing).
bool Coincide(const std::string& texto, const std::string& buscado, const OpcionesBusqueda& opciones);

// Moves the cursor to the next row (or previous, going back) whose field matches; without a
// match it rests on the last (first) row and returns false.
bool BuscarSiguiente(Tabla& tabla, const std::string& campo, const std::string& buscado,
                     const OpcionesBusqueda& opciones);

// The current row's field takes the replacement, checked as if typed (a text longer than a
// text field is cut to its width); false, with the reason in the message box, when the field
// refuses it, and the row then stays as it was.
bool ReemplazarFila(Tabla& tabla, const std::string& campo, const std::string& reemplazo);

// Every later matching row (earlier going back) takes the replacement; the current row is
// left as it is. Returns the rows changed; it stops at a value the field refuses.
int ReemplazarTodo(Tabla& tabla, const std::string& campo, const std::string& buscado,
                   const std::string& reemplazo, const OpcionesBusqueda& opciones);
