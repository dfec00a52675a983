#pragma once

#include <QStringList>

class QPrinter;

namespace shell {

// The page margins of a printed report: the printer's own, and at least this many millimetres (a PDF
// file's own are 10 points, too near the paper's edge).
inline constexpr double smallestPageMargin = 10.0;

// Prints report rows as plain text in the printer's default font, within those margins: each row from
// the left edge of the printable area, one line height apart; a row too wide for the page continues on
// the next printed line, broken after the last character that fits; a tab advances to the next multiple
// of eight average character widths; a new page begins when the next line would come closer to the
// bottom than twice the line height. A PDF file chosen in the print dialog is written as every file the
// program writes (report_file.h: replaced atomically, never over a device, a pipe or a read-only file).
// Returns false when the printer could not be started or the file not written.
bool printReportRows(QPrinter& printer, const QStringList& rows);

}  // namespace shell
