#pragma once
// The program's Windows-style path texts on this machine: backslashes become slashes,
// "\VTEMP" (a folder at the root of the drive on Windows) becomes a folder of our own,
// and file names are found without regard to case ("castellano.idi" finds "Castellano.IDI").
#include <string>

#include "platform/Cp1252.h"  // IgualesSinMayusculas: names here compare without regard to case

// The folder that stands for "\VTEMP"; relative "VTEMP" until the program sets it.
void FijarCarpetaVTemp(const std::string& carpeta);
const std::string& CarpetaVTemp();

// "\VTEMP\MATIB.DBF" -> <CarpetaVTemp>/MATIB.DBF; "a\b" -> "a/b"; other texts unchanged.
std::string RutaLocal(const std::string& ruta);

// The existing entry that matches the path without regard to case, component by
// component; where nothing matches, the path as given from that component on.
std::string BuscarSinMayusculas(const std::string& ruta);

// carpeta + '/' + the name of the entry of carpeta equal to nombre without regard to case
// (an exact match first); carpeta + '/' + nombre when there is none.
std::string RutaSinCaso(const std::string& carpeta, const std::string& nombre);
