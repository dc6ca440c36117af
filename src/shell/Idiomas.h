#pragma once
// The language files of the program folder, as the language dialog lists them.
#include <string>
#include <vector>

// One entry per ordinary file of `carpeta` whose extension is ".IDI" (any case), in the
// order the folder gives them: the file name in lower case without its point and extension.
std::vector<std::string> IdiomasDisponibles(const std::string& carpeta);

