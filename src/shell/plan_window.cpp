#include "shell/plan_window.h"

#include <QAction>
#include <QActionGroup>
#include <QDate>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <array>

#include "plan/dxf_file.h"
#include "plan/plan_builder.h"
#include "plan/plan_file_type.h"
#include "plot/plan_files.h"
#include "shell/application_identity.h"
#include "shell/plan_view.h"
#include "shell/program_options.h"
#include "shell/report_file.h"
#include "shell/user_dialogs.h"

namespace shell {
namespace {

const QString sheetKey = QStringLiteral("plan/sheet");
const QString resolutionKey = QStringLiteral("plan/pngDotsPerInch");

struct SheetItem {
    const char* objectName;
    const char* caption;
    plan::SheetFormat format;
};

constexpr std::array sheetItems{
    SheetItem{"sheetA4", "A4 книжный", {plan::Paper::a4, plan::Orientation::portrait}},
    SheetItem{"sheetA4L", "A4 альбомный", {plan::Paper::a4, plan::Orientation::landscape}},
    SheetItem{"sheetA3", "A3 книжный", {plan::Paper::a3, plan::Orientation::portrait}},
    SheetItem{"sheetA3L", "A3 альбомный", {plan::Paper::a3, plan::Orientation::landscape}},
};

constexpr std::array resolutions{150, 300, 600};

QString fromUtf8(const char* text) { return QString::fromUtf8(text); }

QByteArray planBytes(const plan::PlanSheet& sheet, plan::PlanFileType type, int dotsPerInch) {
    switch (type) {
    case plan::PlanFileType::pdf: return plot::pdfBytes(sheet);
    case plan::PlanFileType::svg: return plot::svgBytes(sheet);
    case plan::PlanFileType::png: return plot::pngBytes(sheet, dotsPerInch);
    case plan::PlanFileType::dxf: return QByteArray::fromStdString(plan::dxfBytes(sheet));
    }
    return {};
}

}  // namespace

PlanWindow::PlanWindow(const QString& taskCaption, QWidget* parent)
    : QMainWindow(parent, Qt::Window), taskCaption_(taskCaption) {
    setObjectName(QStringLiteral("planWindow"));
    setWindowTitle(QStringLiteral("План — ") + taskCaption);
    setAttribute(Qt::WA_QuitOnClose, false);
    view_ = new PlanView(this);
    setCentralWidget(view_);
    const QSettings settings;
    format_ = plan::sheetFormatNamed(settings.value(sheetKey).toString().toStdString()).value_or(plan::SheetFormat{});
    const int remembered = settings.value(resolutionKey, dotsPerInch_).toInt();
    if (std::find(resolutions.begin(), resolutions.end(), remembered) != resolutions.end()) dotsPerInch_ = remembered;
    buildMenus();
    resize(900, 680);
    view_->setFocus();
}

void PlanWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
    QAction* save = file->addAction(QStringLiteral("&Сохранить план как..."), this, &PlanWindow::savePlanAs);
    save->setObjectName(QStringLiteral("savePlanAs"));
    save->setShortcut(QKeySequence::Save);
    file->addSeparator();
    QAction* close = file->addAction(QStringLiteral("&Закрыть"), this, &QWidget::close);
    close->setObjectName(QStringLiteral("closePlan"));
    close->setShortcut(QKeySequence(Qt::Key_Escape));

    QMenu* sheet = menuBar()->addMenu(QStringLiteral("&Лист"));
    formats_ = new QActionGroup(this);
    for (const SheetItem& item : sheetItems) {
        QAction* action = sheet->addAction(fromUtf8(item.caption));
        action->setObjectName(fromUtf8(item.objectName));
        action->setCheckable(true);
        action->setChecked(item.format == format_);
        action->setActionGroup(formats_);
        connect(action, &QAction::triggered, this, [this, format = item.format] { setSheetFormat(format); });
    }
    sheet->addSeparator();
    resolutions_ = new QActionGroup(this);
    for (const int dotsPerInch : resolutions) {
        QAction* action = sheet->addAction(QStringLiteral("PNG %1 точек на дюйм").arg(dotsPerInch));
        action->setObjectName(QStringLiteral("png%1").arg(dotsPerInch));
        action->setCheckable(true);
        action->setChecked(dotsPerInch == dotsPerInch_);
        action->setActionGroup(resolutions_);
        connect(action, &QAction::triggered, this, [this, dotsPerInch] { setPngDotsPerInch(dotsPerInch); });
    }

    QMenu* view = menuBar()->addMenu(QStringLiteral("&Вид"));
    QAction* zoomIn = view->addAction(QStringLiteral("&Крупнее"), view_, &PlanView::zoomIn);
    zoomIn->setObjectName(QStringLiteral("zoomIn"));
    zoomIn->setShortcuts({QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)});
    QAction* zoomOut = view->addAction(QStringLiteral("&Мельче"), view_, &PlanView::zoomOut);
    zoomOut->setObjectName(QStringLiteral("zoomOut"));
    zoomOut->setShortcut(QKeySequence(Qt::Key_Minus));
    QAction* fit = view->addAction(QStringLiteral("&Весь лист"), view_, &PlanView::fitSheet);
    fit->setObjectName(QStringLiteral("fitSheet"));
    fit->setShortcut(QKeySequence(Qt::Key_Home));
}

void PlanWindow::showComputation(const PlannedComputation& computation) {
    computation_ = computation;
    redraw();
}

void PlanWindow::setSheetFormat(plan::SheetFormat format) {
    format_ = format;
    for (std::size_t i = 0; i < sheetItems.size(); ++i) formats_->actions()[qsizetype(i)]->setChecked(sheetItems[i].format == format);
    QSettings().setValue(sheetKey, QString::fromUtf8(nameOf(format).data(), qsizetype(nameOf(format).size())));
    redraw();
}

void PlanWindow::setPngDotsPerInch(int dotsPerInch) {
    dotsPerInch_ = dotsPerInch;
    for (QAction* action : resolutions_->actions())
        action->setChecked(action->objectName() == QStringLiteral("png%1").arg(dotsPerInch));
    QSettings().setValue(resolutionKey, dotsPerInch);
}

void PlanWindow::redraw() {
    if (!computation_) {
        view_->showSheet(std::nullopt);
        return;
    }
    view_->showSheet(plan::makePlanSheet(computation_->plan, computation_->adjustment, format_,
                                         taskCaption_.toStdString(),
                                         QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString(),
                                         computation_->separator.toStdString()));
}

void PlanWindow::savePlanAs() {
    if (!view_->sheet()) {
        userDialogs().showError(this, fromUtf8(nothingToDrawYet));
        return;
    }
    SaveDialogSetup setup{{}, QStringLiteral("pdf"),
                          fileTypeFilters(QStringLiteral("Документ PDF|*.pdf|Рисунок SVG|*.svg|Рисунок PNG|*.png|"
                                                         "Чертёж DXF|*.dxf"))};
    setup.suffixFollowsFilter = true;
    setup.propose(lastSaved_.isEmpty() ? QStringLiteral("План") : lastSaved_);
    const std::optional<QString> path = userDialogs().chooseSaveFile(this, setup);
    if (path && savePlan(*path)) lastSaved_ = *path;
}

bool PlanWindow::savePlan(const QString& path) {
    if (!view_->sheet()) return false;
    const std::optional<plan::PlanFileType> type = plan::planFileTypeOf(path.toStdString());
    if (!type) {
        userDialogs().showError(this, QStringLiteral("План сохраняется в файл PDF, SVG, PNG или DXF: "
                                                     "имя файла должно кончаться на .pdf, .svg, .png или .dxf."));
        return false;
    }
    const std::optional<QString> error = writeReportFile(path, planBytes(*view_->sheet(), *type, dotsPerInch_),
                                                         ProgramOptions::instance().taskOptions().messages);
    if (error) userDialogs().showError(this, *error);
    return !error;
}

}  // namespace shell
