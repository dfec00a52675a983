#include "shell/system_viewer.h"

#include <QDesktopServices>
#include <QUrl>

namespace shell {
namespace {

std::function<bool(const QString&)>& installed() {
    static std::function<bool(const QString&)> viewer;
    return viewer;
}

}  // namespace

bool openInSystemViewer(const QString& path) {
    if (installed()) return installed()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void installSystemViewer(std::function<bool(const QString&)> viewer) { installed() = std::move(viewer); }

}  // namespace shell
