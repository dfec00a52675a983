#include "shell/report_commands.h"

#include <QDir>
#include <QPrinter>
#include <optional>

#include "shell/program_options.h"
#include "shell/qt_text.h"
#include "shell/report_file.h"
#include "shell/report_panel.h"
#include "shell/report_printing.h"
#include "shell/user_dialogs.h"

namespace shell {
namespace {

survey::Messages messages() { return ProgramOptions::instance().taskOptions().messages; }

}  // namespace

ReportCommands::ReportCommands(QWidget& window, const survey::Form& form, ReportPanel* report)
    : window_(window), form_(form), report_(report) {}

void ReportCommands::clear() { report_->clear(); }

void ReportCommands::saveAs() {
    const QString designedName = qtText(form_.saveFileName);
    const SaveDialogSetup setup{acceptedSavePath_.isEmpty() ? designedName : acceptedSavePath_,
                                qtText(form_.defaultSuffix), fileTypeFilters(qtText(form_.saveFilters))};
    const std::optional<QString> chosen = userDialogs().chooseSaveFile(&window_, setup);
    if (!chosen) return;
    acceptedSavePath_ = *chosen;
    write(acceptedSavePath_);
}

void ReportCommands::save() { write(saveTarget()); }

QString ReportCommands::saveTarget() const {
    if (!acceptedSavePath_.isEmpty()) return acceptedSavePath_;
    return QDir::current().absoluteFilePath(qtText(form_.saveFileName) + QStringLiteral(".txt"));
}

void ReportCommands::write(const QString& path) {
    const ReportFileBytes file = reportFileBytes(report_->toPlainText());
    if (const std::optional<QString> error = writeReportFile(path, file.bytes, messages())) {
        userDialogs().showError(&window_, *error);
        return;
    }
    if (file.replaced > 0) userDialogs().showMessage(&window_, replacedCharactersMessage(file.replaced));
}

void ReportCommands::print() {
    QPrinter printer;
    if (!userDialogs().choosePrinter(&window_, printer)) return;
    if (printReportRows(printer, report_->displayRows())) return;
    userDialogs().showError(&window_, messages() == survey::Messages::russian
                                          ? QStringLiteral("Отчёт не напечатан: не удалось начать печать.")
                                          : QStringLiteral("Printing failed."));
}

}  // namespace shell
