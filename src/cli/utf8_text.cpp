/*
 * Checks and decodes UTF-8 by hand. characterAt decodes one character or rejects it, and
 * singleCharacter accepts a text only when that character fills it; validUtf8 walks a whole text
 * and repairs it.
 */
#include "cli/utf8_text.h"

namespace cli {
namespace {

struct Decoded {
    char32_t codePoint;
    std::size_t length;
};

// The well-formed character that starts at `pos`: no overlong form, no surrogate, nothing above
// U+10FFFF. Nothing when the bytes there do not form one.
std::optional<Decoded> characterAt(std::string_view text, std::size_t pos) {
    // Goes through unsigned char because plain char may be signed, and a byte such as 0xD0 would
    // then be negative and pass for ASCII. `pos` must be inside the text.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) return Decoded{lead, 1};

    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    // The lead byte gives the length and the top bits. C0 and C1 are left out, as they could only
    // start overlong forms. D0 A1 starts with 0x10, and the second byte makes it 0x10 << 6 | 0x21
    // = 0x421.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, codePoint = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, codePoint = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, codePoint = lead & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() - pos < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) return std::nullopt;
        codePoint = (codePoint << 6) | (byte(pos + i) & 0x3F);
    }
    // Catches what the lead byte alone cannot: E0 80 80 decodes to 0, below 0x800, and F4 90 80 80
    // to 0x110000.
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return std::nullopt;
    return Decoded{codePoint, length};
}

}  // namespace

// Copies the text in runs of well-formed characters, replacing each byte between them.
std::string validUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;
        } else if (const std::size_t length = characterLength(text, pos); length > 0) {
            pos += length;
        } else {
            out.append(text, copied, pos - copied);
            out += replacementCharacter;
            // Moves on by one byte only, so the next byte gets its own chance to start a
            // character. For "a", FF, "b" this writes "a" and the replacement, and the append
            // after the loop adds "b".
            copied = ++pos;
        }
    }
    out.append(text, copied);
    return out;
}

std::optional<char32_t> singleCharacter(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::optional<Decoded> character = characterAt(text, 0);
    if (!character || character->length != text.size()) return std::nullopt;
    return character->codePoint;
}

}  // namespace cli
