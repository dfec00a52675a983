#pragma once

#include <QFont>
#include <QIcon>
#include <QString>

namespace shell {

// The application's title: the caption of the main window and of the error and message boxes.
inline const QString applicationTitle = QStringLiteral("Геодезические задачи");

// The windows' font: a plain sans serif of 11 pixels, the size the windows' boxes were laid out for.
QFont windowFont();

// The program's icon, drawn once on first use.
QIcon programIcon();

}  // namespace shell
