#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace shell {

// The bytes of a report file: the panel's text with CR LF line ends in Windows-1251, no byte-order mark.
QByteArray reportFileBytes(const QString& panelText);

// Writes the report file atomically, creating or overwriting it without a question. Returns the error
// box's text ("Cannot create file <full name>.") when the file cannot be written; nothing is written then.
std::optional<QString> writeReportFile(const QString& path, const QString& panelText);

}  // namespace shell
