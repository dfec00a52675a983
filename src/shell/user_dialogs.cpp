#include "shell/user_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "shell/dialog_boxes.h"

namespace shell {
namespace {

class RealDialogs final : public UserDialogs {
public:
    std::optional<QString> showSaveDialog(QWidget* parent, const SaveDialogSetup& setup) override {
        const auto dialog = newSaveDialog(parent, setup);
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
        return dialog->selectedFiles().constFirst();
    }

    bool confirmReplace(QWidget* parent, const QString& path) override {
        return newReplaceQuestion(parent, path)->exec() == QMessageBox::Yes;
    }

    std::optional<QString> chooseOpenFile(QWidget* parent, const QStringList& filters) override {
        const auto dialog = newOpenDialog(parent, filters);
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
        return dialog->selectedFiles().constFirst();
    }

    bool choosePrinter(QWidget* parent, QPrinter& printer) override {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }

    void showError(QWidget* parent, const QString& message) override {
        newMessageBox(parent, QMessageBox::Critical, message)->exec();
    }

    void showMessage(QWidget* parent, const QString& message) override {
        newMessageBox(parent, QMessageBox::NoIcon, message)->exec();
    }

    bool ask(QWidget* parent, const QString& question) override {
        return newQuestion(parent, QMessageBox::Question, question)->exec() == QMessageBox::Yes;
    }
};

UserDialogs* installed = nullptr;

}  // namespace

QStringList fileTypeFilters(const QString& pairs) {
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
    return filters;
}

QString filterSuffix(const QString& filter) {
    const qsizetype star = filter.lastIndexOf(QLatin1String("(*."));
    if (star < 0 || !filter.endsWith(QLatin1Char(')'))) return {};
    return filter.mid(star + 3).chopped(1);
}

void SaveDialogSetup::propose(const QString& name) {
    fileName = name;
    if (!suffixFollowsFilter) return;
    const QString suffix = QFileInfo(name).suffix();
    for (const QString& filter : filters) {
        if (!suffix.isEmpty() && filterSuffix(filter).compare(suffix, Qt::CaseInsensitive) == 0) {
            selectedFilter = filter;
            defaultSuffix = filterSuffix(filter);
            return;
        }
    }
}

std::optional<QString> UserDialogs::chooseSaveFile(QWidget* parent, const SaveDialogSetup& setup) {
    SaveDialogSetup shown = setup;
    for (;;) {
        std::optional<QString> path = showSaveDialog(parent, shown);
        if (!path || !QFileInfo::exists(*path) || confirmReplace(parent, *path)) return path;
        shown.propose(*path);
    }
}

UserDialogs& userDialogs() {
    static RealDialogs real;
    return installed != nullptr ? *installed : real;
}

void installUserDialogs(UserDialogs* dialogs) { installed = dialogs; }

}  // namespace shell
