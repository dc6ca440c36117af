#pragma once
// The translation service. Every message is looked up by a key ("SNoHayAsig") with its
// Spanish text as default; the language file `<DirPrograma>/<Idioma>.IDI` holds the
// translations: section "Otros" for messages and shared words, one section per window.
// Texts are Windows-1252 bytes, like every text of the model.
//
// A translation comes from a file the user can edit: never hand it to printf as a format.
// Use FormatearTexto, which fills %s, %d and the like from typed values and copies any
// other '%' sequence as it stands.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/Ini.h"

constexpr int LONGITUD_TRADUCCION = 500;  // buffer size: at most 499 characters and a terminator

// The language whose texts are built in; its file "Castellano.IDI" holds every key.
inline constexpr const char* IDIOMA_POR_DEFECTO = "Castellano";
// Current language: the base name of its language file; "Castellano" by default.
extern std::string Idioma;
// The open language file, read by Traduce and TraduceSeccion; none until it is opened.
extern std::unique_ptr<TIniFile> ArchivoIdioma;
// The shared buffer most callers ask for the text in.
extern char TextoTraducido[LONGITUD_TRADUCCION];

// `<DirPrograma>/<idioma>.IDI`, found without regard to case.
std::string RutaIdiomaDe(const std::string& idioma);
// `<DirPrograma>/<idioma>.INI`: the unchanged copy that comes with each language file.
std::string RutaCopiaIdiomaDe(const std::string& idioma);
// RutaIdiomaDe(Idioma), "Castellano" when Idioma is empty.
std::string RutaArchivoIdioma();
// Opens ArchivoIdioma on RutaArchivoIdioma(); an empty Idioma becomes "Castellano" first.
// A file that does not exist reads as empty, so every look-up gives its default.
void AbrirArchivoIdioma();
void CerrarArchivoIdioma();

// The value of clave in section "Otros" (or seccion) of ArchivoIdioma, or porDefecto when
// the value is empty, the key is missing or no language file is open. The result is the
// raw text: a backslash-n stays two characters. buffer (LONGITUD_TRADUCCION bytes)
// receives the same text as shown: at most 499 characters, each backslash-n turned into a
// blank and a line feed. Without a language file buffer is left untouched.
std::string Traduce(const std::string& clave, const std::string& porDefecto, char* buffer);
std::string TraduceSeccion(const std::string& seccion, const std::string& clave, const std::string& porDefecto,
                           char* buffer);
// The same, returning the text as shown (what the buffer would receive).
std::string Traduce(const std::string& clave, const std::string& porDefecto);
std::string TraduceSeccion(const std::string& seccion, const std::string& clave, const std::string& porDefecto);

// A raw translation as shown: cut to 499 characters, backslash-n as blank and line feed.
std::string TextoMostrado(const std::string& crudo);

// The language-file section of a window: its name up to the first "_", a leading "Form"
// and then a leading "Marco" dropped, "Soluc" read as "Soluciones", "MainForm" as "Menu".
std::string SeccionDeFormulario(const std::string& nombre);

// Accented letters made plain, signs turned into '-' (for file names); at most 99 characters.
std::string SimplificarTexto(const std::string& texto);

// One value for FormatearTexto.
struct ArgFormato {
  enum Tipo { Entero, Real, Texto } tipo;
  long long entero = 0;
  double real = 0;
  std::string texto;
  ArgFormato(int v) : tipo(Entero), entero(v) {}
  ArgFormato(long v) : tipo(Entero), entero(v) {}
  ArgFormato(long long v) : tipo(Entero), entero(v) {}
  ArgFormato(unsigned v) : tipo(Entero), entero(v) {}
  ArgFormato(double v) : tipo(Real), real(v) {}
  ArgFormato(const char* v) : tipo(Texto), texto(v ? v : "") {}
  ArgFormato(std::string v) : tipo(Texto), texto(std::move(v)) {}
};

// printf-style formatting that is safe with an untrusted format: each conversion
// (%s %d %i %u %x %X %o %c %f %e %g, with flags, width and precision) takes the next value
// and shows it as that conversion asks, whatever its type; "%%" gives '%'; a conversion
// without a value left, "%n", "%p", "*" widths and anything unknown are copied as typed.
std::string FormatearTexto(const std::string& formato, std::initializer_list<ArgFormato> valores);
