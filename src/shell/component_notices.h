#pragma once

#include <QString>

namespace shell {

// Where the licences and copyright notices of the code built into the program lie, looked for from the folder
// that holds the program: the folder "licenses" beside it (the Windows packages), else the installed
// package's copyright file (on Linux /usr/share/doc/geotasks/copyright beside /usr/bin); empty when neither is
// there (a build folder).
QString componentNotices(const QString& programFolder);

// The same for the running program.
QString componentNotices();

}  // namespace shell
