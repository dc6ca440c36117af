#pragma once
// Autosave: a copy of the whole model written now and then to <current dir>/<NombreRespaldo>.DAT.
#include <string>

// Base name of the backup file, without extension ("RESPALDO" by default; at most 255 bytes).
extern std::string NombreRespaldo;
// Interval in minutes (10 by default; 1 to 100000 after reading a settings file).
extern double MinutosRespaldo;
