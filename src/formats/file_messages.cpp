#include "formats/file_messages.h"

namespace formats {

std::string fileNotWritten(std::string_view path, std::string_view reason) {
    return "Файл " + std::string(path) + " не записан: " + std::string(reason) + ".";
}

std::string fileNotRead(std::string_view path, std::string_view reason) {
    return "Не удалось прочитать файл " + std::string(path) + ": " + std::string(reason) + ".";
}

}  // namespace formats
