#pragma once
// Saved states: full copies of the open data set, <folder>/<name>.V01 to .V99 beside its file,
// taken on demand and restored or deleted later. A state shares the data set's settings file.
#include <ctime>
#include <string>
#include <vector>

constexpr int MAX_ESTADOS = 99;

struct EstadoGuardado {
  int numero = 0;       // 1 to 99
  std::string ruta;     // the file as found in the folder
  std::time_t fecha{};  // its modification time
};

// The states of the current data set in its folder, in the order the folder lists them;
// false when the folder cannot be listed.
bool ListarEstados(std::vector<EstadoGuardado>& estados);
// The number of a state file of the current data set ("centro.v07" gives 7), or 0.
int NumeroEstado(const std::string& nombreArchivo);
// <folder of ArchivoActual>/<NombreArchivo>.Vnn
std::string RutaEstado(int numero);
// A list line: the number in two digits, three blanks, the local date and time.
std::string LineaEstado(const EstadoGuardado& e);

// "Salvar &estado actual": the model written as the lowest free state. 1 written; 0 when the
// folder cannot be listed (silently), when all 99 exist ("SLimiteEstados") or the write failed.
// A state is a copy: the data set stays modified until it is saved itself.
int SalvarEstadoActual();
// Deletes state n, or every state of the data set with -1.
void BorrarEstados(int n);
// Reads state n into the model; the state file becomes the current file (a later save writes
// into it; the settings file stays the data set's, of the same base name). 1 restored; 0 when
// the state is missing or the reader refused it (the open data set is untouched).
// `antesDeInstalar` runs once the state is known good, before the model changes (the windows
// close there).
int RecuperarEstado(int n, void (*antesDeInstalar)() = nullptr);
