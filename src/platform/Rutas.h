#pragma once
// The program's Windows-style path texts on this machine: backslashes become slashes,
// "\VTEMP" (a folder at the root of the drive on Windows) becomes a folder of our own,
// and file names are found without regard to case ("castellano.idi" finds "Castellano.IDI").
//
// A path is a name of the file system, not a text of the model: the program keeps it in the
// system's own bytes (UTF-8 here, "/home/jos\xC3\xA9/A\xC3\xB1o") from the moment it gets one
// (the current folder, a file dialog) to the moment it opens the file. It becomes
// Windows-1252 only where it is shown or kept in one of our files, and a name of the model
// (a text typed in a window) becomes a path only where a file is named by it.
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

// The Windows-1252 text that shows a path in a message, a caption or the status line ('?' for
// a character the code page lacks).
std::string TextoDeRuta(const std::string& ruta);
// The path a Windows-1252 text names: a file name typed in a window, a name kept in the settings.
std::string RutaDeTexto(const std::string& texto);

// A path as our settings files keep it ("VANTOREL.CFG", "Vantorel.ini"): in Windows-1252, as
// those files have always held it, unless the code page lacks one of its characters; such a
// path is kept in its own bytes, which the code page could not give back.
std::string RutaParaGuardar(const std::string& ruta);
// A path read from one of our settings files: bytes that read as UTF-8 with a character beyond
// ASCII are the path's own (kept so above, or by an older build that wrote the system's bytes);
// any other text is Windows-1252, as the files of the Windows program hold it.
std::string RutaGuardada(const std::string& guardada);
