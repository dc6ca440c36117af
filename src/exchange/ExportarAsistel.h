#pragma once
// The export of teachers and their timetables to the attendance product Asistel: the maker's
// web service gives the school's identifier on Asistel's side, an XML file
// "fiexport<identifier>.xml" is written in the program folder and uploaded to Asistel's FTP
// server (folder "html"), and the web service is told to take it in.
//
// The servers and accounts are the installation's ([AsistelWeb], [AsistelFtp] of
// Instalacion.ini), and so is the initial password the teachers get ([Asistel] ClaveInicial).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Red.h"

class Tabla;

// Text for an XML element or attribute: the five special characters as entities, the
// letters 0x80-0x9F of code page 1252 as character references (the file declares
// ISO-8859-1), control characters that XML does not allow left out.
std::string EscaparXml(const std::string& texto);
// A number in its shortest form with that decimal separator ("1", "3,5").
std::string NumeroXml(double valor, char separador);
// An identifier from the web service that may become part of a file name: 1 to 64 letters,
// digits, '-' or '_'.
bool IdentificadorAsistelValido(const std::string& id);
// The answer of a web script as the program uses it: blanks and control characters cut
// from both ends.
std::string RecortarRespuesta(const std::string& respuesta);

// The XML file: every marked teacher of `profes` (the teachers table, in its order; the mark
// of a row is marcas[record number - 1], a row beyond the marks counts as marked) with its
// subject lines from `asigs` (the lines table, in its order), then every placed session unit
// that has a teacher, its hour and length with the decimal separator of the system's locale.
// `enviados` receives the number of teachers written.
std::string XmlAsistel(Tabla& profes, Tabla& asigs, const std::vector<uint8_t>& marcas, const std::string& curso,
                       const std::string& clave, int& enviados);

// The whole export, each failure told to the user; true when the web service took the file
// in (its answer shown as the summary). The hourglass shows from the writing of the file
// until the web service has answered; what is told comes after it.
bool ExportarAsistel(Tabla& profes, Tabla& asigs, const std::vector<uint8_t>& marcas, const std::string& curso,
                     const AvisoProgreso& progreso);
