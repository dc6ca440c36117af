#pragma once
// Code page 1252, the code page of every text in the model and in the program's files.
#include <cstdint>
#include <string>

// Unicode code point of one Windows-1252 byte (bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D map to themselves).
char32_t Cp1252ACodigo(unsigned char c);
// Windows-1252 byte of a code point, or '?' when the code page has none.
unsigned char CodigoACp1252(char32_t c);

std::string Cp1252AUtf8(const std::string& texto);
std::string Utf8ACp1252(const std::string& texto);  // invalid UTF-8 bytes become '?'

// Upper and lower case of Windows-1252 text, accented letters included.
unsigned char MayusculaCp1252(unsigned char c);
unsigned char MinusculaCp1252(unsigned char c);
std::string MayusculasCp1252(std::string texto);
// Equal texts but for the case of their letters.
bool IgualesSinMayusculas(const std::string& a, const std::string& b);
