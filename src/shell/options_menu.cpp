#include "shell/options_menu.h"

#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "shell/option_values_dialog.h"
#include "shell/program_options.h"
#include "shell/qt_text.h"
#include "shell/task_window.h"

namespace shell {
namespace {

void addOnOffItem(QMenu* menu, QWidget* window, const survey::ProgramOption& option) {
    ProgramOptions& options = ProgramOptions::instance();
    QAction* item = menu->addAction(qtText(option.menuCaption));
    item->setObjectName(qtText(option.menuObjectName));
    item->setCheckable(true);
    item->setChecked(options.isOn(option));
    QObject::connect(&options, &ProgramOptions::changed, item,
                     [item, &option, &options] { item->setChecked(options.isOn(option)); });
    QObject::connect(item, &QAction::toggled, window, [&option, &options](bool on) { options.set(option, on); });
}

void addDialogItem(QMenu* menu, QWidget* window, const survey::ProgramOption& option) {
    QAction* item = menu->addAction(qtText(option.menuCaption));
    item->setObjectName(qtText(option.menuObjectName));
    QObject::connect(item, &QAction::triggered, window, [window, &option] {
        // The dialog reads and writes numbers with the task window's decimal separator.
        const auto* taskWindow = qobject_cast<const TaskWindow*>(window);
        openOptionValuesDialog(window, option,
                               taskWindow != nullptr ? taskWindow->decimalSeparator()
                                                     : QString(QLocale::system().decimalPoint()));
    });
}

}  // namespace

QMenu* addOptionsMenu(QWidget* window, QMenuBar* menuBar, std::string_view task) {
    QMenu* menu = menuBar->addMenu(QStringLiteral("Параметры"));
    menu->setObjectName(QStringLiteral("optionsMenu"));
    menu->menuAction()->setObjectName(QStringLiteral("optionsMenu"));
    const auto options = survey::programOptions();
    for (const survey::ProgramOption& option : options)
        if (option.isFor(task) && option.onOff() != nullptr) addOnOffItem(menu, window, option);
    const auto hasDialog = [task](const survey::ProgramOption& option) {
        return option.isFor(task) && option.numbers() != nullptr;
    };
    if (std::ranges::any_of(options, hasDialog)) menu->addSeparator();
    for (const survey::ProgramOption& option : options)
        if (hasDialog(option)) addDialogItem(menu, window, option);
    return menu;
}

}  // namespace shell
