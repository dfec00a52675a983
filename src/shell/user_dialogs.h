#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QPrinter;
class QWidget;

namespace shell {

// How a window's save dialog is set up: the current file name (the designed name, or the full path of
// the last accepted Save as), the default extension without a period ("" for none) and the file-type
// filters in Qt's form ("Текстовой файл (*.txt)").
struct SaveDialogSetup {
    QString fileName;
    QString defaultSuffix;
    QStringList filters;
    // The default extension becomes that of the file type chosen in the dialog, and so does the extension
    // of the name typed.
    bool suffixFollowsFilter = false;
    // The file type chosen when the dialog opens; "" for the first.
    QString selectedFilter = {};

    // Proposes `name`: where the extension follows the file type, the type of the name's extension is
    // chosen with it, when one of the filters has that extension.
    void propose(const QString& name);
};

// The extension a file-type filter gives a name: "svg" for "Рисунок SVG (*.svg)"; "" for none.
QString filterSuffix(const QString& filter);

// File-type filters from "description|pattern|description|pattern" pairs, in Qt's form.
QStringList fileTypeFilters(const QString& pairs);

// The modal dialogs and boxes of the program, behind one seam that tests replace so that no test ever
// blocks on a modal window.
class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    // The save-file chooser of every save dialog: the path the user accepted, or nothing when cancelled.
    // A file that exists already is replaced only when the user says so; otherwise the save dialog
    // comes again with the name refused.
    std::optional<QString> chooseSaveFile(QWidget* parent, const SaveDialogSetup& setup);
    // The save dialog itself: the path the user accepted, or nothing when cancelled.
    virtual std::optional<QString> showSaveDialog(QWidget* parent, const SaveDialogSetup& setup) = 0;
    // True when the user agrees to replace the existing file `path`.
    virtual bool confirmReplace(QWidget* parent, const QString& path) = 0;
    // The existing file the user chose to open, or nothing when cancelled.
    virtual std::optional<QString> chooseOpenFile(QWidget* parent, const QStringList& filters) = 0;
    // True when the user accepted the print dialog for `printer`.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;
    // The error box: error icon, one OK button, the application's title as caption.
    virtual void showError(QWidget* parent, const QString& message) = 0;
    // The plain message box with an OK button.
    virtual void showMessage(QWidget* parent, const QString& message) = 0;
    // A question with the buttons "Да" and "Нет" ("Нет" the default): true for "Да".
    virtual bool ask(QWidget* parent, const QString& question) = 0;
};

// The dialogs in use: the real ones unless a test installed its own.
UserDialogs& userDialogs();
// Installs `dialogs` (not owned) in place of the real ones; nullptr restores the real ones.
void installUserDialogs(UserDialogs* dialogs);

}  // namespace shell
