#pragma once
// The language files of the program folder, as the language dialog lists them.
#include <string>
#include <vector>

// One entry per ordinary file of `carpeta` whose extension is ".IDI" (any case), in the
// order the folder gives them: the file name in lower case without its point and extension.
std::vector<std::string> IdiomasDisponibles(const std::string& carpeta);


// The two-letter code of a language file's language ("Castellano" gives "es", "Ingles" and
// "English" "en"), named in Spanish or in the language itself, without regard to case or
// accents; empty for a name it does not know. The windows load their toolkit's own texts
// (the standard buttons of message boxes) in that language.
std::string CodigoIdioma(const std::string& idioma);
