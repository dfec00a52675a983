#pragma once

#include <optional>
#include <string>
#include <string_view>

// Windows-1251, the single-byte Cyrillic code page of Russian Windows: a DXF R12 drawing holds its texts in the
// code page its header names, and the reports and catalogues of surveyors' Windows programs are in it. Written out
// here because the Windows build's Qt has no code pages but Unicode ones.
namespace formats {

// The UTF-8 text in Windows-1251, one byte a character: '?' for a character that code page does not hold
// and for each byte that is not part of a well-formed UTF-8 character.
std::string windows1251(std::string_view utf8);

// The byte of one character; none for a character the code page does not hold.
std::optional<char> windows1251Byte(char32_t character);
// The character of one byte.
char32_t windows1251Character(unsigned char byte);

}  // namespace formats
