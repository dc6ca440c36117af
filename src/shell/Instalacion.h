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
//
// The servers the program talks to are the installation's too, one section each ([Nube] the
// cloud folder, [AsistelWeb] and [AsistelFtp] the attendance product), and the waits in
// [Red]. Passwords are only read from here: never shown, logged or written back.
//
//   [Nube]
//   Servidor=nube.example.org
//   Puerto=21
//   Usuario=cuenta
//   Clave=secreto
//   [Red]
//   EsperaConexionMs=15000
//   EsperaRespuesta=30
#include <string>

#include "platform/Red.h"

inline constexpr const char* ARCHIVO_INSTALACION = "Instalacion.ini";

// `<DirPrograma>/Instalacion.ini`, the name matched without regard to case.
std::string RutaInstalacion();

// The school's name; empty without the file or the value.
std::string NombreCentroInstalacion();
// A value of the key ("IdCentroFH", "IdCentro"): from [SOFTWARE] when that section exists,
// otherwise from [Wow6432Node]; empty when neither exists or the value is missing.
std::string ValorClaveInstalacion(const std::string& valor);

// The server of a section; an empty host when the section or its Servidor is missing.
DatosServidor ServidorInstalacion(const std::string& seccion);
