#pragma once
// The working tables of a program folder belong to one running program: a second one
// started from the same folder would make them again under the first one's feet and write
// over its rows. The program that starts first holds a lock on the file "Vantorel.lck" of
// the folder until it ends or dies (the system drops the lock of a process that is gone).
#include <string>

inline constexpr const char* ARCHIVO_BLOQUEO_TABLAS = "Vantorel.lck";

enum class ResultadoBloqueo {
  Nuestras,    // this program holds the folder's working tables
  EnUso,       // another running program holds them
  SinBloqueo,  // the folder cannot be written: nobody can make tables there, so none need a lock
  Imposible    // the folder can be written but its lock cannot be taken (the lock file is a link, a
               // folder, a file this user cannot open...): the tables may be in use
};

// Takes the lock on the working tables of `carpeta` (the system's path bytes). Taking it again for the same folder
// keeps it; another folder's lock is let go first.
ResultadoBloqueo TomarTablasTrabajo(const std::string& carpeta);
// Start-up, before any table is made: false, after telling the user, when another running
// program holds the working tables of `carpeta`, or when their lock cannot be taken in a folder
// the program could write; the program then ends touching nothing.
bool TablasTrabajoLibres(const std::string& carpeta);
// Lets the lock go (the end of the program does it too).
void SoltarTablasTrabajo();
