#include "shell/about_window.h"

#include <QDir>
#include <QLabel>
#include <algorithm>

#include "build_identity.h"

#include "shell/application_identity.h"
#include "shell/component_notices.h"
#include "shell/link_label.h"
#include "shell/placement.h"
#include "shell/system_viewer.h"
#include "shell/user_dialogs.h"

namespace shell {

AboutWindow::AboutWindow(QWidget* parent) : AboutWindow(componentNotices(), parent) {}

AboutWindow::AboutWindow(const QString& notices, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TForm7"));
    setWindowTitle(QStringLiteral("О программе"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(windowFont());
    // The link to the notices takes a line of its own below the others.
    setFixedSize(199, notices.isEmpty() ? 96 : 120);

    const auto addLine = [this](const char* name, int x, int y, int w, const QString& text) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QString::fromLatin1(name));
        // As wide as designed, or as its text when that is wider.
        label->setGeometry(x, y, std::max(w, label->sizeHint().width()), 13);
    };
    // The build's version, the one geotasks-cli --version prints.
    addLine("Label1", 4, 12, 58, QStringLiteral("Версия %1 ").arg(QString::fromLatin1(build_identity::version)));
    addLine("Label2", 4, 36, 189, QStringLiteral("Автор  разработчики geotasks"));
    addLine("Label3", 4, 64, 165, QStringLiteral("Проект geotasks"));

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(92, 4, 32, 32);
    image->setPixmap(programIcon().pixmap(32, 32));

    if (notices.isEmpty()) return;
    auto* link = new LinkLabel(QStringLiteral("Лицензии компонентов"), this);
    link->setObjectName(QStringLiteral("NoticesLink"));
    link->setToolTip(QDir::toNativeSeparators(notices));
    link->setGeometry(4, 88, link->sizeHint().width(), 13);
    connect(link, &LinkLabel::activated, this, [this, notices] {
        if (openInSystemViewer(notices)) return;
        userDialogs().showError(this, QStringLiteral("Не удалось открыть %1.").arg(QDir::toNativeSeparators(notices)));
    });
}

void AboutWindow::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        // Centred unless placed already (beside the chooser).
        if (!testAttribute(Qt::WA_Moved)) centreOnScreen(this);
    }
    QDialog::showEvent(event);
}

}  // namespace shell
