#pragma once
// Program-wide values the main window sets at start-up and every subsystem reads.
#include <string>

// The current directory when the program started: the folder of every program file.
extern std::string DirPrograma;

// Translated message-box captions ("Atención", "Advertencia", "Información").
extern std::string TituloAtencion;
extern std::string TituloAdvertencia;
extern std::string TituloInformacion;
// Reads the three captions again from the open language file (at most 49 characters each).
void TraducirTitulos();

// Builds "<carpeta>\<nombre>.<ext>" the program's way, with '/' as separator here:
// a folder without a final separator gets one, an extension without a point gets one.
std::string ConstruirRuta(const std::string& carpeta, const std::string& nombre, const std::string& extension = "");

// "MEMORIA INSUFICIENTE " followed by the stage; the caller then returns failure.
void AvisoMemoria(const std::string& etapa);
