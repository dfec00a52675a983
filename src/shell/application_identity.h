#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace shell {

// The application's title: the caption of the main window and of the error and message boxes.
inline const QString applicationTitle = QStringLiteral("Геодезические задачи");

// The windows' font: a plain sans serif of 11 pixels, the size the windows' boxes were laid out for.
QFont windowFont();

// How option groups are framed in every window: the title on the frame line, so that a group one row
// high still has room for its buttons.
inline const QString optionGroupStyle = QStringLiteral(
    "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
    "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px; padding: 0 2px; }");

// The program's icon: the installed theme icon of the application id when the icon theme has it, else the
// program's own drawing. Made once on first use.
QIcon programIcon();

// The program's own drawing of its icon at size × size pixels; the installed icon files are made from it.
QPixmap programIconPicture(int size);

}  // namespace shell
