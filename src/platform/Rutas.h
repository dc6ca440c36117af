#pragma once
// File names are matched without regard to case, as on the desktop the program's files
// were made for: "castellano.idi" finds "Castellano.IDI".
#include <string>

// carpeta + '/' + the name of the entry of carpeta equal to nombre without regard to case
// (an exact match first); carpeta + '/' + nombre when there is none.
std::string RutaSinCaso(const std::string& carpeta, const std::string& nombre);
