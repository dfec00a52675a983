#include "shell/task_window.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <exception>

#include "shell/application_identity.h"
#include "shell/placement.h"
#include "shell/report_file.h"
#include "shell/report_panel.h"
#include "shell/report_printing.h"
#include "survey/command_runner.h"

namespace shell {
namespace {

// The designed sizes are outer sizes of a framed window: a 4-pixel frame on each side, a caption bar,
// and a menu bar when the window has one.
constexpr int frameWidth = 8;
constexpr int captionAndFrameHeight = 27;
constexpr int designedMenuHeight = 19;

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }
std::string toUtf8(const QString& text) { return text.toStdString(); }

}  // namespace

QString qtText(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QString designedSample(std::span<const survey::FieldDesign> fields, std::string_view control) {
    for (const survey::FieldDesign& field : fields)
        if (field.control == control) return qtText(field.sample);
    return {};
}

TaskWindow::TaskWindow(TaskWindowDesign design, QWidget* parent)
    : QMainWindow(parent), design_(std::move(design)), separator_(QLocale::system().decimalPoint()) {
    setObjectName(design_.objectName);
    setWindowTitle(design_.caption);
    setFont(windowFont());
    setAttribute(Qt::WA_QuitOnClose, false);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    // The designed size is the smallest the window can be made.
    client_->setMinimumSize(designedClientSize());
    client_->installEventFilter(this);
    setCentralWidget(client_);
    resizeToDesign();
    if (design_.position) move(*design_.position);
}

QLabel* TaskWindow::addLabel(const QString& name, int x, int y, const QString& caption) {
    auto* label = new QLabel(caption, client_);
    label->setObjectName(name);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QLineEdit* TaskWindow::addEdit(const QString& name, int x, int y, int w, int h, const QString& text) {
    auto* edit = new QLineEdit(text, client_);
    edit->setObjectName(name);
    edit->setGeometry(x, y, w, h);
    edit->setCursorPosition(0);
    return edit;
}

QPushButton* TaskWindow::addButton(const QString& name, int x, int y, int w, int h, const QString& caption) {
    auto* button = new QPushButton(caption, client_);
    button->setObjectName(name);
    button->setGeometry(x, y, w, h);
    return button;
}

QGroupBox* TaskWindow::addGroupBox(const QString& name, int x, int y, int w, int h, const QString& caption) {
    auto* box = new QGroupBox(caption, client_);
    box->setObjectName(name);
    box->setGeometry(x, y, w, h);
    return box;
}

QRadioButton* TaskWindow::addRadioButton(QWidget* parent, const QString& name, int x, int y, int w, int h,
                                         const QString& caption) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(x, y, w, h);
    return button;
}

QLabel* TaskWindow::addPicture(const QString& name, int x, int y, int w, int h, const QPixmap& pixmap) {
    auto* picture = new QLabel(client_);
    picture->setObjectName(name);
    picture->setGeometry(x, y, w, h);
    picture->setPixmap(pixmap);
    return picture;
}

ReportPanel* TaskWindow::addReport(int x, int y, int w, int h, const QString& initialText, bool verticalScrollBar) {
    report_ = new ReportPanel(client_);
    designedReport_ = QRect(x, y, w, h);
    fitReportToClient();
    report_->setPlainText(initialText);
    report_->setVerticalScrollBarPolicy(verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    return report_;
}

QLabel* TaskWindow::addClassLabel(const QString& name, int x, int y, int maxWidth) {
    classLabelMaxWidth_ = maxWidth;
    classLabel_ = addLabel(name, x, y, name);
    classLabel_->hide();
    return classLabel_;
}

QMenu* TaskWindow::addFileMenu(const QString& caption) {
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(QStringLiteral("N1"));
    menu->menuAction()->setObjectName(QStringLiteral("N1"));
    return menu;
}

QAction* TaskWindow::addMenuItem(QMenu* menu, const QString& name, const QString& caption,
                                 const std::function<void()>& handler) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [handler] { handler(); });
    return action;
}

void TaskWindow::addMenuSeparator(QMenu* menu, const QString& name) {
    QAction* separator = menu->addSeparator();
    if (!name.isEmpty()) separator->setObjectName(name);
}

void TaskWindow::runCommand(const std::function<void(survey::TaskPicture&)>& command) {
    survey::TaskPicture picture = takePicture();
    std::optional<survey::CommandFailure> failure;
    try {
        failure = survey::tryCommand(picture, command);
    } catch (const std::exception& fault) {
        failure = survey::CommandFailure{fault.what(), {}};
    }
    applyPicture(picture);
    if (!failure) return;
    userDialogs().showError(this, fromUtf8(failure->message));
    if (!failure->field.empty()) showFailedField(fromUtf8(failure->field));
}

// A field that stopped a command takes the focus with its whole text selected, so that the user sees
// which one it is and can type over it; a field the window does not show now is left alone.
void TaskWindow::showFailedField(const QString& control) {
    auto* edit = client_->findChild<QLineEdit*>(control);
    if (edit == nullptr || !edit->isVisibleTo(this)) return;
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

survey::TaskPicture TaskWindow::takePicture() const {
    survey::TaskPicture picture;
    picture.separator = toUtf8(separator_);
    for (const QLineEdit* edit : client_->findChildren<QLineEdit*>())
        picture.fields.emplace(toUtf8(edit->objectName()), toUtf8(edit->text()));
    for (const QRadioButton* button : client_->findChildren<QRadioButton*>())
        picture.checked.emplace(toUtf8(button->objectName()), button->isChecked());
    if (classLabel_ != nullptr) {
        picture.label.text = toUtf8(classLabel_->text());
        picture.label.visible = !classLabel_->isHidden();
        picture.label.red = classLabel_->property("red").toBool();
    }
    return picture;
}

void TaskWindow::applyPicture(const survey::TaskPicture& picture) {
    for (const auto& [control, text] : picture.fields) {
        auto* edit = client_->findChild<QLineEdit*>(fromUtf8(control));
        const QString newText = fromUtf8(text);
        if (edit != nullptr && edit->text() != newText) {
            edit->setText(newText);
            edit->setCursorPosition(0);
        }
    }
    for (const auto& [control, checked] : picture.checked) {
        auto* button = client_->findChild<QRadioButton*>(fromUtf8(control));
        if (button != nullptr && button->isChecked() != checked) button->setChecked(checked);
    }
    if (classLabel_ != nullptr) {
        classLabel_->setText(fromUtf8(picture.label.text));
        classLabel_->setWordWrap(false);
        classLabel_->adjustSize();
        if (classLabelMaxWidth_ > 0 && classLabel_->width() > classLabelMaxWidth_) {
            classLabel_->setWordWrap(true);
            classLabel_->resize(classLabelMaxWidth_, classLabel_->heightForWidth(classLabelMaxWidth_));
        }
        classLabel_->setProperty("red", picture.label.red);
        // Red is the label's own colour; otherwise it takes the window's palette as it stands whenever it
        // is drawn, a palette changed later included.
        QPalette palette;
        if (picture.label.red) palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
        classLabel_->setPalette(palette);
        classLabel_->setVisible(picture.label.visible);
    }
    for (const std::string& line : picture.appended) report_->appendLine(fromUtf8(line));
    for (const std::string& message : picture.messages) userDialogs().showMessage(this, fromUtf8(message));
}

void TaskWindow::clearReport() { report_->clear(); }

void TaskWindow::saveReportAs() {
    const SaveDialogSetup setup{acceptedSavePath_.isEmpty() ? design_.saveFileName : acceptedSavePath_,
                                design_.defaultSuffix, design_.saveFilters};
    const std::optional<QString> chosen = userDialogs().chooseSaveFile(this, setup);
    if (!chosen) return;
    acceptedSavePath_ = *chosen;
    writeReport(acceptedSavePath_);
}

void TaskWindow::saveReport() { writeReport(saveTarget()); }

QString TaskWindow::saveTarget() const {
    if (!acceptedSavePath_.isEmpty()) return acceptedSavePath_;
    return QDir::current().absoluteFilePath(design_.saveFileName + QStringLiteral(".txt"));
}

void TaskWindow::writeReport(const QString& path) {
    const ReportFileBytes file = reportFileBytes(report_->toPlainText());
    if (const std::optional<QString> error = writeReportFile(path, file.bytes)) {
        userDialogs().showError(this, *error);
        return;
    }
    if (file.replaced > 0) userDialogs().showMessage(this, replacedCharactersMessage(file.replaced));
}

void TaskWindow::printReport() {
    QPrinter printer;
    if (!userDialogs().choosePrinter(this, printer)) return;
    if (!printReportRows(printer, report_->displayRows()))
        userDialogs().showError(this, QStringLiteral("Printing failed."));
}

void TaskWindow::setTabOrderChain(const QStringList& controlNames) {
    QWidget* previous = nullptr;
    for (const QString& name : controlNames) {
        auto* control = findChild<QWidget*>(name);
        if (control == nullptr) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

QSize TaskWindow::designedClientSize() const {
    return {design_.outerSize.width() - frameWidth,
            design_.outerSize.height() - captionAndFrameHeight - (design_.hasMenu ? designedMenuHeight : 0)};
}

// The client area gets its designed size; the menu bar, whose height is known once its items are in
// place, comes on top of it.
void TaskWindow::resizeToDesign() {
    const QSize clientSize = designedClientSize();
    resize(clientSize.width(), clientSize.height() + (design_.hasMenu ? menuBar()->sizeHint().height() : 0));
}

// Every control keeps its designed place; the report panel alone takes whatever the client area has
// beyond its designed size, in width and in height.
void TaskWindow::fitReportToClient() {
    if (report_ == nullptr) return;
    const QSize extra = (client_->size() - designedClientSize()).expandedTo(QSize(0, 0));
    report_->setGeometry(designedReport_.adjusted(0, 0, extra.width(), extra.height()));
}

bool TaskWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) fitReportToClient();
    return QMainWindow::eventFilter(watched, event);
}

// Enter and the keypad's Enter press the push button that has the focus, as Space does.
void TaskWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (enter && plain && button != nullptr && button->isEnabled()) {
        button->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TaskWindow::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        // Styled once their buttons are in: buttons added to a styled group would lose the window font.
        for (QGroupBox* group : client_->findChildren<QGroupBox*>()) group->setStyleSheet(optionGroupStyle);
        resizeToDesign();
        if (!design_.position) centreOnScreen(this);
    }
    QMainWindow::showEvent(event);
}

void TaskWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) separator_ = QLocale::system().decimalPoint();
    QMainWindow::changeEvent(event);
}

}  // namespace shell
