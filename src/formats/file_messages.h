#pragma once

#include <string>
#include <string_view>

// What a message says of a file that was not written or not read, with the reason in words ("нет прав на
// запись"): the same sentence in the windows' error boxes and in geotasks-cli's Russian messages.
namespace formats {

// "Файл <path> не записан: <reason>."
std::string fileNotWritten(std::string_view path, std::string_view reason);

// "Не удалось прочитать файл <path>: <reason>."
std::string fileNotRead(std::string_view path, std::string_view reason);

}  // namespace formats
