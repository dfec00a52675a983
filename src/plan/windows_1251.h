#pragma once

#include <string>
#include <string_view>

// Texts for programs that read a single-byte Cyrillic code page: a DXF R12 drawing holds its texts in the
// code page its header names, and CAD programs take Russian names from Windows-1251.
namespace plan {

// The UTF-8 text in Windows-1251, one byte a character: '?' for a character that code page does not hold
// and for each byte that is not part of a well-formed UTF-8 character.
std::string windows1251(std::string_view utf8);

}  // namespace plan
