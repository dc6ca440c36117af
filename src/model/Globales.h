#pragma once
// Program-wide values the main window, the settings and the data set file set, and every
// floor from the model up reads.
#include <cstdint>
#include <functional>
#include <string>

// The current directory when the program started: the folder of every program file.
extern std::string DirPrograma;
// Drive part passed with DirPrograma when paths are built; always empty here.
extern std::string UnidadPrograma;

// Translated message-box captions ("Atención", "Advertencia", "Información"); each holds
// at most LARGO_TITULO characters.
constexpr size_t LARGO_TITULO = 49;
extern std::string TituloAtencion;
extern std::string TituloAdvertencia;
extern std::string TituloInformacion;
// Reads the three captions again from the open language file (at most 49 characters each).
void TraducirTitulos();

// The data changed since the last save; the line keys must be resolved again.
extern uint8_t ModificacionDatos;
extern uint8_t ClavesPendientes;
// The sessions are in step with the data.
extern int32_t ReorganizacionHecha;
// Setting "reorganise automatically" (menu MReorganizarAutomat; kept in the settings files).
extern uint8_t ReorganizacionAutomatica;
// Layout version of the last data set file read (the ninth character of its first word):
// older versions lack some fields of the sessions. 'Q' when none was read.
extern char VersionArchivo;

// Builds "<carpeta>\<nombre>.<ext>" the program's way, with '/' as separator here:
// a folder without a final separator gets one, an extension without a point gets one.
std::string ConstruirRuta(const std::string& carpeta, const std::string& nombre, const std::string& extension = "");

// At most `largo` characters of `texto`: fields of fixed size never overflow.
std::string Recortar(const std::string& texto, size_t largo);
// `texto` without the blanks before and after it.
std::string SinBlancos(const std::string& texto);

// Lower case of a Windows-1252 text (accented capitals included).
std::string Minusculas(const std::string& texto);

// "MEMORIA INSUFICIENTE " followed by the stage; the caller then returns failure.
void AvisoMemoria(const std::string& etapa);

// A command that this build does not offer yet says so, instead of doing nothing.
void AvisoNoDisponible();
