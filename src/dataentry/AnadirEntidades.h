#pragma once
// What the add-teachers and add-rooms dialogs do to the working tables. Each works on its
// scratch twin of the working table (proftemp.dbf, aulatemp.dbf, the data module's
// TablaProfTemp and TablaAulaTemp): the scratch table starts as a copy of every working row,
// the user adds rows one by one or in numbered blocks, and "OK" writes every scratch row
// into the working table, updating the row of the same abbreviation or adding one. The model
// learns of new rows only when the data-entry window reads the working table back.
#include <cstdint>
#include <string>

enum class TipoAltas { Profesores, Aulas };

// Opening: the lone row that a first teacher (room) leaves with an empty name is deleted
// through the working table, whose own delete event runs; the scratch table is emptied and
// receives a copy of every working row, in the working table's current order, up to the
// capacity of that kind.
void PrepararAltas(TipoAltas tipo);

// A block pattern. A block's abbreviations are the prefix followed by the lowest number
// (two digits at least) that neither table holds; its names the name prefix, a blank and
// that number.
struct BloqueAltas {
  int Numero = 5;
  std::string Abrev;
  std::string Nombre;
  std::string Departamento;  // teachers
  std::string Edificio;      // rooms: one character kept
  int MaxAlumnos = 40;       // rooms
};

// Appends the block's rows to the scratch table and returns how many it appended: fewer
// than asked when no abbreviation of the pattern is left that fits the abbreviation field
// (one cut to the field's width would repeat another), so the search always ends.
int AnadirBloqueAltas(TipoAltas tipo, const BloqueAltas& bloque);

// "OK": every scratch row, in abbreviation order, written into the working table. A new
// abbreviation adds a row with N = 10 x (rows + 1) and the lowest model slot that is free
// and not yet handed out by this write; a known one updates its row, whose N and ID stay.
// The write stops at the kind's capacity; Omitidas counts the scratch rows left out.
struct ResultadoAltas {
  int Escritas = 0;
  int Omitidas = 0;
};
ResultadoAltas EscribirAltas(TipoAltas tipo);

// The department appended to the departments table when none bears that exact name; an
// empty name is no department.
void AsegurarDepartamento(const std::string& departamento);
