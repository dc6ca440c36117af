#pragma once
// Picture masks of table fields, as the grids check what a user types: '#' a digit,
// '?' a letter, '@' any character, ';' takes the next character literally, "[x]" makes x
// optional, "{a,b}" and "[a,b]" offer alternatives, "*n" repeats what follows n times
// ("*" alone: any number of times); any other character stands for itself.
// Examples: "#[#][#]" one to three digits; "*3[#,\xBD]" up to three digits or '½'.
#include <string>

// True when the whole text fits the mask; an empty text always fits (the field stays empty).
// A mask that cannot be read accepts nothing.
bool CumpleMascara(const std::string& mascara, const std::string& texto);
