#pragma once

#include <QString>
#include <functional>

namespace shell {

// Shows a file or a folder as the desktop opens it (a text file in its viewer, a folder in the file manager):
// through the system unless a test installed a stand-in. False when it could not be opened.
bool openInSystemViewer(const QString& path);

// Puts `viewer` in the system's place; an empty function puts the system back.
void installSystemViewer(std::function<bool(const QString&)> viewer);

}  // namespace shell
