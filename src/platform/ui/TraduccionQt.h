#pragma once
// The toolkit's own texts (the standard buttons of message boxes: "Sí", "No", "Aceptar",
// "Cancelar" in Spanish) in the program's language, from Qt's translations installed on
// the machine.
#include <string>

// Loads Qt's translations for the language of that code ("es", "en", "ca" ...), replacing
// those of the language before; with an empty or unknown code, or without the translation
// files, the toolkit's texts stay in English. True when a translation was loaded.
// The default QLocale follows the same code, so that dates and numbers are written in the
// program's language (the system's locale when the code is empty).
bool InstalarTraduccionQt(const std::string& codigo);
