#include "formats/windows_1251.h"

#include <algorithm>
#include <array>

#include "formats/utf8.h"

namespace formats {
namespace {

// The characters of bytes 80 to BF; 98, which Windows leaves unassigned, is the control character of its number,
// as in Qt's (ICU's) table. From C0 on come А to я in order.
constexpr std::array<char32_t, 64> upperHalf{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};
constexpr char32_t cyrillicA = 0x0410;
constexpr char32_t cyrillicYa = 0x044F;

char32_t decoded(std::string_view character) {
    const auto byte = [&](std::size_t i) { return char32_t(static_cast<unsigned char>(character[i])); };
    switch (character.size()) {
    case 1: return byte(0);
    case 2: return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
    case 3: return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    default: return (byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
    }
}

}  // namespace

std::optional<char> windows1251Byte(char32_t character) {
    if (character < 0x80) return char(character);
    if (character >= cyrillicA && character <= cyrillicYa) return char(0xC0 + (character - cyrillicA));
    const auto found = std::find(upperHalf.begin(), upperHalf.end(), character);
    if (found == upperHalf.end()) return std::nullopt;
    return char(0x80 + (found - upperHalf.begin()));
}

char32_t windows1251Character(unsigned char byte) {
    if (byte < 0x80) return byte;
    if (byte >= 0xC0) return cyrillicA + (byte - 0xC0);
    return upperHalf[byte - 0x80];
}

std::string windows1251(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t length = formats::characterLength(utf8, pos);
        if (length == 0) {
            text += '?';
            ++pos;
            continue;
        }
        text += windows1251Byte(decoded(utf8.substr(pos, length))).value_or('?');
        pos += length;
    }
    return text;
}

}  // namespace formats
