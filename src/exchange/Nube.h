#pragma once
// The cloud folder: timetables kept as "<name>.zip" (the data set file and its settings file)
// in the school's folder of an FTP server, with the local folder "nube" of the program
// folder holding the archives and data sets on their way.
//
// The server and its account are the installation's ([Nube] of Instalacion.ini); the
// school's folder is named after the installation's school identifier. Every failure is
// told to the user here; a cancelled transfer is not a failure and says nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Red.h"

constexpr int MAX_ARCHIVOS_NUBE = 20;
// Largest archive downloaded, and largest file taken out of it (128 MB, far above the largest
// data set; tests lower it).
extern int64_t LimiteBytesNube;

// The school identifier, name of the school's folder on the server.
extern std::string IdCentroNube;
// The lines of the last listing of the school's folder, as the server sent them.
extern std::vector<std::string> ListaNube;

// A file of a listing: its line (1-based), its name and the date the server gave.
struct EntradaNube {
  int numero = 0;
  std::string nombre;  // with its extension
  std::string base;    // without the extension
  std::string fecha;
};

// The plain files of a detailed listing, Unix ("-rw-r--r-- 1 u g 123 Jan 12 10:30 name") or
// DOS ("01-12-24  10:30AM  123 name") style; folders, links, summary lines, lines of another
// shape and names that are not plain (a separator, a control character) give none.
std::vector<EntradaNube> ArchivosListados(const std::vector<std::string>& lineas);
// Of those, the timetables: names with the extension ".zip" exactly.
std::vector<EntradaNube> HorariosListados(const std::vector<std::string>& lineas);
// The first timetable of the listing whose base name is `base` (with or without regard to
// case); null when none.
const EntradaNube* BuscarHorario(const std::vector<EntradaNube>& horarios, const std::string& base, bool sinCaso);

// The name to save under, from what was typed: accents and signs made plain (`simplificado`,
// shown back to the user), lower case, blanks as "_", without a folder part or extension.
// Empty when nothing is left.
std::string NombreParaGuardar(const std::string& tecleado, std::string& simplificado);
// The base name of what was typed (no folder part, no extension).
std::string NombreParaAbrir(const std::string& tecleado);

// "<program folder>/nube", created when missing.
std::string CarpetaNube();

// The cloud server of the installation and IdCentroNube; false (told) when either is missing.
bool PrepararNube(DatosServidor& servidor);

// Each of these works on an FTP session with the server and tells what went wrong.
// Lists the school's folder into ListaNube.
bool ListarNube(ClienteFtp& ftp);
// Writes the open data set into the local folder as "<base>.dat" with its settings file
// (for that moment as the current file, so saving clears the modified flags) and uploads
// both as "<base>.zip", replacing an archive of that name.
bool GuardarEnNube(ClienteFtp& ftp, const std::string& base);
// Downloads a listed timetable and takes the data set and its settings file out of it into
// the local folder; `rutaDatos` is the data set file to open. `rechazado`, when given, tells
// a failure of the archive itself (a path outside the folder, an entry too large, ...) from
// one of the transfer.
bool TraerDeNube(ClienteFtp& ftp, const EntradaNube& horario, std::string& rutaDatos, bool* rechazado = nullptr);
bool BorrarDeNube(ClienteFtp& ftp, const EntradaNube& horario);
