#include "shell/program_options.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

namespace shell {
namespace {

const QString checksKey = QStringLiteral("options/checks");
const QString dmsAnglesKey = QStringLiteral("options/dmsAngles");

}  // namespace

ProgramOptions& ProgramOptions::instance() {
    static ProgramOptions options;
    return options;
}

ProgramOptions::ProgramOptions() { reload(); }

void ProgramOptions::reload() {
    const QSettings settings;
    options_.checks = settings.value(checksKey, false).toBool();
    options_.angles = settings.value(dmsAnglesKey, false).toBool() ? survey::AngleFormat::dms : survey::AngleFormat::degrees;
    emit changed();
}

void ProgramOptions::setChecks(bool on) {
    if (options_.checks == on) return;
    options_.checks = on;
    remember();
    emit changed();
}

void ProgramOptions::setDmsAngles(bool on) {
    if (dmsAngles() == on) return;
    options_.angles = on ? survey::AngleFormat::dms : survey::AngleFormat::degrees;
    remember();
    emit changed();
}

void ProgramOptions::remember() const {
    QSettings settings;
    settings.setValue(checksKey, options_.checks);
    settings.setValue(dmsAnglesKey, dmsAngles());
}

QMenu* addOptionsMenu(QWidget* window, QMenuBar* menuBar) {
    ProgramOptions& options = ProgramOptions::instance();
    QMenu* menu = menuBar->addMenu(QStringLiteral("Параметры"));
    menu->setObjectName(QStringLiteral("optionsMenu"));
    menu->menuAction()->setObjectName(QStringLiteral("optionsMenu"));

    QAction* checks = menu->addAction(QStringLiteral("Контроль невязок и геометрии"));
    checks->setObjectName(QStringLiteral("checksOption"));
    checks->setCheckable(true);
    QAction* dms = menu->addAction(QStringLiteral("Углы в градусах, минутах и секундах"));
    dms->setObjectName(QStringLiteral("dmsAnglesOption"));
    dms->setCheckable(true);

    const auto follow = [checks, dms, &options] {
        checks->setChecked(options.checks());
        dms->setChecked(options.dmsAngles());
    };
    follow();
    QObject::connect(&options, &ProgramOptions::changed, window, follow);
    QObject::connect(checks, &QAction::toggled, window, [&options](bool on) { options.setChecks(on); });
    QObject::connect(dms, &QAction::toggled, window, [&options](bool on) { options.setDmsAngles(on); });
    return menu;
}

}  // namespace shell
