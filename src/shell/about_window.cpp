#include "shell/about_window.h"

#include <QLabel>
#include <algorithm>

#include "build_identity.h"

#include "shell/application_identity.h"
#include "shell/placement.h"

namespace shell {

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TForm7"));
    setWindowTitle(QStringLiteral("О программе"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(windowFont());
    setFixedSize(199, 96);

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
