#include "shell/dialog_boxes.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <algorithm>

#include "shell/application_identity.h"
#include "shell/user_dialogs.h"

namespace shell {
namespace {

// Room a window manager's caption takes besides the title: the window's icon and its buttons.
constexpr int captionButtonsWidth = 140;

std::unique_ptr<QFileDialog> newFileDialog(QWidget* parent, const QStringList& filters) {
    auto dialog = std::make_unique<QFileDialog>(parent);
    dialog->setDirectory(QDir::currentPath());
    dialog->setNameFilters(filters);
    return dialog;
}

// A message box is as wide as its text and buttons need; a short message would cut its caption, which
// window managers draw in a bold font.
void fitCaption(QMessageBox& box) {
    QFont captionFont = QApplication::font("QMdiSubWindowTitleBar");
    captionFont.setBold(true);
    const int width = QFontMetrics(captionFont).horizontalAdvance(box.windowTitle()) + captionButtonsWidth;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) return;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// The file type `filter` chosen in a save dialog gives its extension to a name typed without one and to a
// name typed with another of the `filters`' extensions.
void followFilter(QFileDialog& dialog, const QStringList& filters, const QString& filter) {
    const QString suffix = filterSuffix(filter);
    if (suffix.isEmpty()) return;
    dialog.setDefaultSuffix(suffix);
    const QStringList typed = dialog.selectedFiles();
    if (typed.size() != 1) return;
    const QString path = typed.constFirst();
    const QString typedSuffix = QFileInfo(path).suffix();
    const auto givesTypedSuffix = [&](const QString& other) {
        return !typedSuffix.isEmpty() && filterSuffix(other).compare(typedSuffix, Qt::CaseInsensitive) == 0;
    };
    if (!givesTypedSuffix(filter) && std::any_of(filters.begin(), filters.end(), givesTypedSuffix))
        dialog.selectFile(path.chopped(typedSuffix.size()) + suffix);
}

}  // namespace

std::unique_ptr<QFileDialog> newSaveDialog(QWidget* parent, const SaveDialogSetup& setup) {
    auto dialog = newFileDialog(parent, setup.filters);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setDefaultSuffix(setup.defaultSuffix);
    if (!setup.selectedFilter.isEmpty()) dialog->selectNameFilter(setup.selectedFilter);
    dialog->selectFile(setup.fileName);
    if (setup.suffixFollowsFilter) {
        QFileDialog* shown = dialog.get();
        QObject::connect(shown, &QFileDialog::filterSelected, shown,
                         [shown, filters = setup.filters](const QString& filter) { followFilter(*shown, filters, filter); });
    }
    return dialog;
}

std::unique_ptr<QFileDialog> newOpenDialog(QWidget* parent, const QStringList& filters) {
    auto dialog = newFileDialog(parent, filters);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return dialog;
}

std::unique_ptr<QMessageBox> newMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& message) {
    auto box = std::make_unique<QMessageBox>(icon, applicationTitle, message, QMessageBox::Ok, parent);
    fitCaption(*box);
    return box;
}

std::unique_ptr<QMessageBox> newQuestion(QWidget* parent, QMessageBox::Icon icon, const QString& question) {
    auto box = std::make_unique<QMessageBox>(icon, applicationTitle, question, QMessageBox::Yes | QMessageBox::No,
                                             parent);
    box->button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    box->button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    fitCaption(*box);
    return box;
}

std::unique_ptr<QMessageBox> newReplaceQuestion(QWidget* parent, const QString& path) {
    return newQuestion(parent, QMessageBox::Warning,
                       QStringLiteral("Файл %1 уже существует.\nЗаменить его?").arg(QDir::toNativeSeparators(path)));
}

}  // namespace shell
