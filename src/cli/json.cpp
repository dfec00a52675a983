#include "cli/json.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "cli/utf8_text.h"

namespace cli {
namespace {

// Whether any of eight bytes may need more than copying: a control character, a quote, a backslash or a
// byte above 0x7F (a false alarm only costs a look at each byte).
bool mayNeedLook(std::uint64_t bytes) {
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t highs = 0x8080808080808080;
    const auto hasZero = [](std::uint64_t v) { return ((v - ones) & ~v & highs) != 0; };
    const bool control = ((bytes - ones * 0x20) & ~bytes & highs) != 0;
    return control || (bytes & highs) != 0 || hasZero(bytes ^ (ones * '"')) || hasZero(bytes ^ (ones * '\\'));
}

// The end of the run from `pos` of bytes copied as they are: ASCII other than controls, quotes and
// backslashes, and two-byte characters (Cyrillic among them). Eight bytes at a time where they are ASCII.
std::size_t plainRunEnd(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    while (pos < text.size()) {
        if (text.size() - pos >= 8) {
            std::uint64_t bytes;
            std::memcpy(&bytes, text.data() + pos, 8);
            if (!mayNeedLook(bytes)) {
                pos += 8;
                continue;
            }
        }
        for (const std::size_t stop = std::min(text.size(), pos + 8); pos < stop;) {
            const unsigned char c = byte(pos);
            if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') ++pos;
            else if (c >= 0xC2 && c <= 0xDF && pos + 1 < text.size() && (byte(pos + 1) & 0xC0) == 0x80) pos += 2;
            else return pos;
        }
    }
    return pos;
}

}  // namespace

// Runs of bytes that need no escape are copied whole.
std::string jsonString(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    std::size_t copied = 0;
    std::size_t pos = 0;
    const auto replaceAt = [&](std::string_view replacement) {
        out.append(text, copied, pos - copied);
        out += replacement;
        copied = ++pos;
    };
    while ((pos = plainRunEnd(text, pos)) < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[pos]);
        if (c >= 0x80) {
            if (const std::size_t length = characterLength(text, pos); length > 0) pos += length;
            else replaceAt(replacementCharacter);
            continue;
        }
        switch (c) {
            case '"': replaceAt("\\\""); break;
            case '\\': replaceAt("\\\\"); break;
            case '\n': replaceAt("\\n"); break;
            case '\r': replaceAt("\\r"); break;
            case '\t': replaceAt("\\t"); break;
            default:
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                replaceAt(escaped);
        }
    }
    out.append(text, copied);
    out += '"';
    return out;
}

}  // namespace cli
