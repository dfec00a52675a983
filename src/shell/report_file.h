#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "formats/atomic_file.h"
#include "survey/messages.h"

namespace shell {

// The bytes of a report file: the panel's text with CR LF line ends in Windows-1251, no byte-order mark.
// A character that Windows-1251 cannot hold is written as "?" and counted.
struct ReportFileBytes {
    QByteArray bytes;
    qsizetype replaced = 0;
};
ReportFileBytes reportFileBytes(const QString& panelText);

// What the user is told after a save that wrote `replaced` characters as "?".
QString replacedCharactersMessage(qsizetype replaced);

// Writes the report file, creating it or overwriting it without a question. An existing file is
// replaced atomically and keeps its permission bits (and its owner and group where the process may set
// them); a writable file in a folder where no temporary file can be made is written in place. A target
// that is not a regular file, or a read-only file (for every user, root included), is refused. Returns
// the error box's text when the file cannot be written, "Cannot create file <full name>." or in Russian
// "Файл <full name> не записан: <reason>."; nothing is written then.
std::optional<QString> writeReportFile(const QString& path, const QByteArray& bytes, survey::Messages messages);

// Why a file was not written: the target is no regular file, nobody may write it, or the system said
// no (errno; 0 where it gave no reason).
using WriteFailure = formats::FileWriteFailure;
// Writes a file through the program's one writer, formats::writeFileAtomically, with the rules told of
// writeReportFile; nothing when it was written.
std::optional<WriteFailure> writeFileAtomically(const QString& path, const QByteArray& bytes);
// The reason in words for a message: "это папка", "нет прав на запись", ...
QString writeFailureReason(const WriteFailure& failure);

}  // namespace shell
