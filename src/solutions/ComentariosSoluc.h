#pragma once
// The comments page of the solution windows: the private comment on the whole solution, and
// the comment of one teacher, group or room (printed with its timetable when asked for),
// which can be given at once to every entity of the kind whose abbreviation matches a
// pattern ("1*" those starting with 1, "*" all). Texts are Windows-1252, line breaks CR LF.
#include <string>

#include "model/Registros.h"

constexpr size_t LARGO_COMENTARIO_SOLUCION = 1190;  // characters the solution comment keeps
constexpr size_t LARGO_COMENTARIO_INDIVIDUAL = 300;  // characters the memo takes (299 are kept)
constexpr size_t LARGO_PATRON_COMENTARIO = 10;       // characters of the pattern used

// Reads every teacher's, group's and room's comment once, so that a comment stored twice for
// one entity is kept only once.
void DepurarComentariosIndividuales();
// The solution comment, and its new text (cut to what it keeps): whether it changed.
std::string ComentarioDeSolucion();
bool PonerComentarioSolucion(const std::string& texto);
// The comment of record i of the array; empty when it has none.
std::string ComentarioDeEntidad(const TEntidad* entidades, int i);
// Stores the text (its first 300 characters) as the comment of every record of the array's
// kind whose abbreviation the pattern (its first 10 characters) matches, case kept. An empty
// text stores nothing and leaves the comments there are. Whether a stored comment changed.
bool AplicarComentario(const TEntidad* entidades, const std::string& texto, const std::string& patron);
