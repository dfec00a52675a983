#include "shell/report_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <unordered_map>

#include "formats/atomic_file.h"
#include "formats/file_messages.h"
#include "formats/windows_1251.h"
#include "shell/system_path.h"

namespace shell {
namespace {

// The Windows-1251 byte of one character (a code point, or a lone surrogate), or nothing when the code
// page has none: the byte must read back as the very same character, so no substitute or look-alike
// passes.
std::optional<char> windows1251Byte(QStringView character) {
    QStringEncoder encoder("windows-1251", QStringConverter::Flag::Stateless);
    // A Qt without the code page (the Windows build's) takes the program's own table of it.
    if (!encoder.isValid()) return formats::windows1251Byte(character.toUcs4().value(0, 0xFFFD));
    const QByteArray encoded = encoder.encode(character);
    if (encoder.hasError() || encoded.size() != 1) return std::nullopt;
    QStringDecoder decoder("windows-1251", QStringConverter::Flag::Stateless);
    const QString decoded = decoder.decode(encoded);
    if (decoder.hasError() || decoded != character) return std::nullopt;
    return encoded.front();
}

}  // namespace

ReportFileBytes reportFileBytes(const QString& panelText) {
    QString text = panelText;
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    ReportFileBytes file;
    file.bytes.reserve(text.size());
    std::unordered_map<char32_t, std::optional<char>> known;
    for (qsizetype i = 0; i < text.size();) {
        const QChar unit = text[i];
        if (unit.unicode() < 0x80) {
            file.bytes += static_cast<char>(unit.unicode());
            ++i;
            continue;
        }
        const bool pair = unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        const char32_t codePoint = pair ? QChar::surrogateToUcs4(unit, text[i + 1]) : unit.unicode();
        auto [entry, isNew] = known.try_emplace(codePoint);
        if (isNew) entry->second = windows1251Byte(QStringView(text).sliced(i, length));
        if (entry->second) {
            file.bytes += *entry->second;
        } else {
            file.bytes += '?';
            ++file.replaced;
        }
        i += length;
    }
    return file;
}

QString replacedCharactersMessage(qsizetype replaced) {
    return QStringLiteral("Символов, которые нельзя записать в кодировке Windows-1251: %1. Они заменены знаком «?».")
        .arg(replaced);
}

std::optional<QString> writeReportFile(const QString& path, const QByteArray& bytes, survey::Messages messages) {
    const std::optional<WriteFailure> failure = writeFileAtomically(path, bytes);
    if (!failure) return std::nullopt;
    const QString shownPath = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (messages == survey::Messages::original) return QStringLiteral("Cannot create file %1.").arg(shownPath);
    return QString::fromStdString(
        formats::fileNotWritten(shownPath.toStdString(), formats::writeFailureInRussian(*failure)));
}

std::optional<WriteFailure> writeFileAtomically(const QString& path, const QByteArray& bytes) {
    return formats::writeFileAtomically(systemPath(QFileInfo(path).absoluteFilePath()),
                                        std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

QString writeFailureReason(const WriteFailure& failure) {
    return QString::fromStdString(formats::writeFailureInRussian(failure));
}

}  // namespace shell
