#pragma once
// Free texts typed on the "Texto libre" pages of the session panel and the session editor:
// five lines given to a teacher, a group and a room and put into a timetable cell; every line
// typed is remembered in the list of cell texts (textocel.dbf) to be picked again.
#include <cstdint>
#include <string>

class Tabla;

struct TTextoTecleado {
  std::string Lineas[5];            // Windows-1252, at most 25 characters are kept
  std::string Prof, Grupo, Aula;    // typed abbreviations; empty: none
};

// The owners a typed text names. False, after the message "Profesor desconocido", "Grupo
// desconocido" or "Aula desconocido", when a typed abbreviation names no record (unknown, or
// a pattern); an empty one gives NO_USADO.
bool EntidadesTexto(const TTextoTecleado& texto, int32_t& prof, int32_t& grupo, int32_t& aula);
// Record t receives the lines and owners at slot `casilla`; a text given to nobody is cleared
// instead. The solution is marked modified.
void PonerTextoLibre(int32_t t, int32_t casilla, const TTextoTecleado& texto, int32_t prof, int32_t grupo,
                        int32_t aula);
// The message shown when no free-text record is left.
void AvisoLimiteTextos();

// Adds a line to the list of cell texts unless it is empty or already there (the list must be
// open on its index TEXTO).
void RecordarTextoCelda(Tabla& lista, const std::string& texto);
