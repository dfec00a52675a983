#include "cli/json.h"

#include <cstdio>

#include "cli/utf8_text.h"

namespace cli {

// One pass over the text: runs of characters that need no escape are copied whole.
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
    while (pos < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[pos]);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++pos;
            continue;
        }
        // Two-byte characters (Cyrillic among them) without the general decoding.
        if (c >= 0xC2 && c <= 0xDF && pos + 1 < text.size() && (static_cast<unsigned char>(text[pos + 1]) & 0xC0) == 0x80) {
            pos += 2;
            continue;
        }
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
