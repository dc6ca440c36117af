#pragma once
// The toolkit's own texts (the standard buttons of message boxes: "Sí", "No", "Aceptar",
// "Cancelar" in Spanish) in the program's language, from Qt's translations installed on
// the machine.
#include <string>

// Loads Qt's translations for the language of that code ("es", "en", "ca" ...), replacing
// those of the language before; with an empty or unknown code, or without the translation
// files, the toolkit's texts stay in English. True when a translation was loaded.
bool InstalarTraduccionQt(const std::string& codigo);
