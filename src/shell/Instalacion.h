#pragma once
// The installation's own settings, written by whoever installs the program and only read
// here: the school's name and its identifiers. They live in "Instalacion.ini" in the program
// folder, in place of the maker's registry key. The file has the key's two places as two
// sections, [SOFTWARE] and [Wow6432Node]; the first section that exists is the key, even
// when the value is missing from it. The school's name is in section [Centro].
//
//   [Centro]
//   NombreCentro=IES Ejemplo
//   [SOFTWARE]
//   IdCentroFH=12345
//   IdCentro=678
#include <string>

inline constexpr const char* ARCHIVO_INSTALACION = "Instalacion.ini";

// `<DirPrograma>/Instalacion.ini`, the name matched without regard to case.
std::string RutaInstalacion();

// The school's name; empty without the file or the value.
std::string NombreCentroInstalacion();
// A value of the key ("IdCentroFH", "IdCentro"): from [SOFTWARE] when that section exists,
// otherwise from [Wow6432Node]; empty when neither exists or the value is missing.
std::string ValorClaveInstalacion(const std::string& valor);
