#pragma once

#include <QMessageBox>
#include <QStringList>
#include <memory>

class QFileDialog;
class QWidget;

namespace shell {

struct SaveDialogSetup;

// The program's file dialogs and message boxes, set up and not yet shown: the real dialogs run them, the
// tests look at them.

// The save dialog: it starts in the working folder (or in the folder of a full path given as the file
// name), never in a folder some other dialog visited last; it asks nothing about an existing file, the
// save-file chooser does.
std::unique_ptr<QFileDialog> newSaveDialog(QWidget* parent, const SaveDialogSetup& setup);
// The open dialog for an existing file, starting in the working folder.
std::unique_ptr<QFileDialog> newOpenDialog(QWidget* parent, const QStringList& filters);
// A box with the application's title as caption and an OK button, wide enough for its whole caption.
std::unique_ptr<QMessageBox> newMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& message);
// A question answered "Да" or "Нет", "Нет" the default and the answer to Escape.
std::unique_ptr<QMessageBox> newQuestion(QWidget* parent, QMessageBox::Icon icon, const QString& question);
// The question whether an existing file may be replaced.
std::unique_ptr<QMessageBox> newReplaceQuestion(QWidget* parent, const QString& path);

}  // namespace shell
