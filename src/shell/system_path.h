#pragma once

#include <QFile>
#include <QString>
#include <string>

namespace shell {

// A file's name as the program's Qt-free file functions take it: the system's encoding of names on Linux; UTF-8
// on Windows, where they open files through the wide-character API.
inline std::string systemPath(const QString& path) {
#ifdef _WIN32
    return path.toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

}  // namespace shell
