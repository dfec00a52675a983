#include "shell/report_file.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cerrno>
#include <unordered_map>

#include "formats/atomic_file.h"
#include "formats/file_messages.h"
#include "formats/windows_1251.h"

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

#ifndef _WIN32
// Gives the new file the permission bits, owner and group of the file it replaces. The owner is set
// before the bits, as a change of owner clears the set-user-ID and set-group-ID bits. A process that may
// not give the file away keeps at least the group where it may; otherwise the file is the saver's, as a
// new file would be.
void keepModeAndOwner(int descriptor, const struct stat& replaced) {
    struct stat written {};
    if (fstat(descriptor, &written) != 0) return;
    // Written in place: the file is the one it replaces.
    if (written.st_dev == replaced.st_dev && written.st_ino == replaced.st_ino) return;
    if (fchown(descriptor, replaced.st_uid, replaced.st_gid) != 0) {
        [[maybe_unused]] const int groupKept = fchown(descriptor, static_cast<uid_t>(-1), replaced.st_gid);
    }
    fchmod(descriptor, replaced.st_mode & 07777);
}
#endif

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

#ifdef _WIN32
// The program's own atomic writer, whose Windows half refuses folders, devices and read-only files and says why a
// write failed, which QSaveFile does not tell there.
std::optional<WriteFailure> writeFileAtomically(const QString& path, const QByteArray& bytes) {
    return formats::writeFileAtomically(QFileInfo(path).absoluteFilePath().toStdString(),
                                        std::string_view(bytes.constData(), std::size_t(bytes.size())));
}
#else
std::optional<WriteFailure> writeFileAtomically(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    struct stat existing {};
    const bool exists = stat(QFile::encodeName(target.absoluteFilePath()).constData(), &existing) == 0;
    if (exists) {
        // Only a regular file is replaced: a device, a pipe, a socket or a folder of that name stays.
        if (S_ISDIR(existing.st_mode)) return WriteFailure{WriteFailure::Kind::folder};
        if (!S_ISREG(existing.st_mode)) return WriteFailure{WriteFailure::Kind::notRegular};
        // A file that nobody may write is not replaced behind the user's back, even where the system
        // would let the process write it anyway.
        if ((existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || !target.isWritable())
            return WriteFailure{WriteFailure::Kind::readOnly};
    }
    QSaveFile file(target.absoluteFilePath());
    file.setDirectWriteFallback(true);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) return WriteFailure{WriteFailure::Kind::system, errno};
    if (exists) keepModeAndOwner(file.handle(), existing);
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.commit()) return WriteFailure{WriteFailure::Kind::system, errno};
    return std::nullopt;
}
#endif

QString writeFailureReason(const WriteFailure& failure) {
    return QString::fromStdString(formats::writeFailureInRussian(failure));
}

}  // namespace shell
