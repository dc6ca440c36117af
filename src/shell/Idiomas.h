#pragma once
// The language files of the program folder, as the language dialog lists them.
#include <string>
#include <vector>

// One entry per ordinary file of `carpeta` whose extension is ".IDI" (any case), in the
// order the folder gives them: the file name in lower case without its point and extension.
std::vector<std::string> IdiomasDisponibles(const std::string& carpeta);

// `<DirPrograma>/<idioma>.IDI`, found without regard to case.
std::string RutaIdiomaDe(const std::string& idioma);
// `<DirPrograma>/<idioma>.INI`: the unchanged copy that comes with each language file.
std::string RutaCopiaIdiomaDe(const std::string& idioma);
