#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>

#include "formats/windows_1251.h"

namespace {

// Qt's byte for the character when it reads back as the very character, as the report's writer takes it.
std::optional<char> qtByte(char32_t character) {
    const QString text = QString::fromUcs4(&character, 1);
    QStringEncoder encoder("windows-1251", QStringConverter::Flag::Stateless);
    const QByteArray encoded = encoder.encode(text);
    if (encoder.hasError() || encoded.size() != 1) return std::nullopt;
    QStringDecoder decoder("windows-1251", QStringConverter::Flag::Stateless);
    const QString decoded = decoder.decode(encoded);
    if (decoder.hasError() || decoded != text) return std::nullopt;
    return encoded.front();
}

// The program's own table of the code page serves where Qt has none (the Windows build): it must give the bytes
// and characters Qt's codec gives where Qt has it, so that reports and catalogues are the same on every system.
TEST(Windows1251Table, AgreesWithQtsCodecOnEveryCharacterAndByte) {
    if (!QStringEncoder("windows-1251").isValid()) GTEST_SKIP() << "this Qt has no Windows-1251 codec to compare with";
    for (char32_t character = 1; character < 0x10000; ++character) {
        if (character >= 0xD800 && character <= 0xDFFF) continue;
        ASSERT_EQ(formats::windows1251Byte(character), qtByte(character)) << std::hex << unsigned(character);
    }
    for (int byte = 1; byte < 256; ++byte) {
        QStringDecoder decoder("windows-1251", QStringConverter::Flag::Stateless);
        const QString decoded = decoder.decode(QByteArray(1, char(byte)));
        ASSERT_EQ(decoded.toStdU32String(), std::u32string(1, formats::windows1251Character(static_cast<unsigned char>(byte))))
            << std::hex << byte;
    }
}

}  // namespace
