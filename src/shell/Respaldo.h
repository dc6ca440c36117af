#pragma once
// Autosave: while a data set is open, a copy of the whole model is written now and then to
// <current directory>/<NombreRespaldo>.DAT. The data set's own file is not touched, and the
// data set stays modified: only saving it clears that.
#include <cstdint>
#include <ctime>
#include <string>

// Base name of the backup file, without extension ("RESPALDO" by default; at most 255 bytes).
extern std::string NombreRespaldo;
// Interval in minutes (10 by default; 1 to 100000 after reading a settings file).
extern double MinutosRespaldo;

constexpr size_t LARGO_NOMBRE_RESPALDO = 255;

struct TRelojRespaldo {
  int32_t UltimoTic = 0;    // second of the last idle tick handled
  int32_t UltimaCopia = 0;  // second of the last autosave, or of the clock's start
};

void IniciarReloj(TRelojRespaldo& reloj, std::time_t ahora = std::time(nullptr));
// One idle tick: at most once a second; once the interval has passed since the last copy,
// the backup is written unless a generation is running (the interval starts again either way).
// 1 when a copy was written.
int AutoGuardar(TRelojRespaldo& reloj, bool hayGeneracion, std::time_t ahora = std::time(nullptr));
// <current directory>/<NombreRespaldo>.DAT
std::string RutaRespaldo();
// Writes the backup file (autosave, and the end of a generation run). 1 written.
int EscribirRespaldo();
