#pragma once
// The data set file <name>.DAT: its file-name state, its reader (every version) and its
// writer (the current version), and the open and save commands' core.
#include <string>

// Full path of the current data set file, and its parts (refreshed by PartirArchivoActual):
// drive (always empty here), folder with final separator, base name, extension with point.
extern std::string ArchivoActual;
extern std::string UnidadArchivo;
extern std::string DirArchivo;
extern std::string NombreArchivo;
extern std::string ExtArchivo;

// Folder of the last data set opened or saved, without final separator (at most 80 bytes
// in the settings file).
extern std::string CarpetaDatos;

// Marker written at the head of data set, settings and solution files.
extern const char* const CabeceraVersion;
// First word of the last data set file read, and its ninth character (the layout version).
extern std::string CabeceraLeida;
extern char VersionArchivo;

// Splits ArchivoActual into UnidadArchivo, DirArchivo, NombreArchivo and ExtArchivo.
void PartirArchivoActual();
// Folder of a path without its final separator ("" when the path has none).
std::string CarpetaDeRuta(const std::string& ruta);
