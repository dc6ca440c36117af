#pragma once
// Autosave: a copy of the whole model written now and then to <current dir>/<NombreRespaldo>.DAT.
#include <cstdint>
#include <string>

// Base name of the backup file, without extension ("RESPALDO" by default; at most 255 bytes).
extern std::string NombreRespaldo;
// Interval in minutes (10 by default; 1 to 100000 after reading a settings file).
extern double MinutosRespaldo;

// The autosave clock, owned by the main window and ticked from its idle handler.
struct TRelojRespaldo {
  int64_t UltimoTic = 0;    // calendar second of the last tick handled
  int64_t UltimaCopia = 0;  // calendar second of the last autosave, or of the clock's start
};

// Calendar time in whole seconds.
int64_t SegundosAhora();
// The interval counts from now.
void IniciarReloj(TRelojRespaldo& reloj, int64_t ahora = SegundosAhora());
// One idle tick: at most once a second; while a data set is open, once more than the
// interval has passed, the model is written to <current directory>/<NombreRespaldo>.DAT
// unless a generation run is under way (the interval starts again either way). The backup
// is a copy: the data set's own file is not written, so its unsaved changes stay marked.
// True when a backup was written.
bool AutoGuardar(TRelojRespaldo& reloj, bool generacionAbierta = false, int64_t ahora = SegundosAhora());

// <current directory>/<NombreRespaldo>.DAT
std::string RutaRespaldo();
// <current directory>/<NombreRespaldo>-CORTADO.DAT: the backups of a data set read cut, until
// it is saved (the whole backup stays as it was).
std::string RutaRespaldoCortado();
// Writes the backup file as a copy (autosave, and the end of a generation run): the data
// set's flags, its settings file and the recent-files list stay as they are. 1 written.
int EscribirRespaldo();
