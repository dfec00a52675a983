#include "shell/user_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "shell/application_identity.h"

namespace shell {
namespace {

class RealDialogs final : public UserDialogs {
public:
    std::optional<QString> chooseSaveFile(QWidget* parent, const SaveDialogSetup& setup) override {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setNameFilters(setup.filters);
        dialog.setDefaultSuffix(setup.defaultSuffix);
        dialog.selectFile(setup.fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }

    std::optional<QString> chooseOpenFile(QWidget* parent, const QStringList& filters) override {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters(filters);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }

    bool choosePrinter(QWidget* parent, QPrinter& printer) override {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }

    void showError(QWidget* parent, const QString& message) override {
        QMessageBox box(QMessageBox::Critical, applicationTitle, message, QMessageBox::Ok, parent);
        box.exec();
    }

    void showMessage(QWidget* parent, const QString& message) override {
        QMessageBox box(QMessageBox::NoIcon, applicationTitle, message, QMessageBox::Ok, parent);
        box.exec();
    }

    bool ask(QWidget* parent, const QString& question) override {
        QMessageBox box(QMessageBox::Question, applicationTitle, question, QMessageBox::NoButton, parent);
        const QAbstractButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
        box.setDefaultButton(no);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes;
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

UserDialogs& userDialogs() {
    static RealDialogs real;
    return installed != nullptr ? *installed : real;
}

void installUserDialogs(UserDialogs* dialogs) { installed = dialogs; }

}  // namespace shell
