#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "shell/user_dialogs.h"
#include "survey/task_picture.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace shell {

class ReportPanel;

// Text of the computation code (UTF-8) as a QString.
QString qtText(std::string_view text);

// The designed sample text of a window's field.
QString designedSample(std::span<const survey::FieldDesign> fields, std::string_view control);

// What a task window is as designed.
struct TaskWindowDesign {
    QString objectName;          // "TForm1"
    QString caption;
    QSize outerSize;             // outer width × height of the designed window, frame and caption included
    std::optional<QPoint> position;  // designed position; centred on the screen when absent
    bool hasMenu = true;
    QString saveFileName;        // the save dialog's designed file name
    QString defaultSuffix;       // "" for none
    QStringList saveFilters;     // Qt form: "Текстовой файл (*.txt)"
};

// A task window: its controls placed at their designed client coordinates, the report panel Memo1, the
// File menu N1 and the report commands (Clear, Save as, Save, Print, Exit), and the one place where a
// computing command runs: the window's picture is taken from its controls, the command runs on it, and
// whatever the command changed is copied back, also when it stopped on an error, which is then shown in
// the error box.
class TaskWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit TaskWindow(TaskWindowDesign design, QWidget* parent = nullptr);

    ReportPanel* report() const { return report_; }
    // The decimal separator in force: the system's, re-read on a locale change; tests may set one.
    QString decimalSeparator() const { return separator_; }
    void setDecimalSeparator(const QString& separator) { separator_ = separator; }

    // The report commands.
    void clearReport();
    void saveReportAs();
    void saveReport();
    void printReport();

    // The file that Save writes: the file of the last accepted Save as, else the designed name with
    // ".txt" in the current directory.
    QString saveTarget() const;

protected:
    // The client area in which controls are placed at their designed coordinates.
    QWidget* client() const { return client_; }

    QLabel* addLabel(const QString& name, int x, int y, const QString& caption);
    QLineEdit* addEdit(const QString& name, int x, int y, int w, int h, const QString& text);
    QPushButton* addButton(const QString& name, int x, int y, int w, int h, const QString& caption);
    QGroupBox* addGroupBox(const QString& name, int x, int y, int w, int h, const QString& caption);
    QRadioButton* addRadioButton(QWidget* parent, const QString& name, int x, int y, int w, int h,
                                 const QString& caption);
    // A picture (Image1, ...) at its designed place.
    QLabel* addPicture(const QString& name, int x, int y, int w, int h, const QPixmap& pixmap);
    // The report panel Memo1 at its designed place, with its initial text. It alone grows when the window
    // is made larger than designed; the designed size is the window's smallest.
    ReportPanel* addReport(int x, int y, int w, int h, const QString& initialText, bool verticalScrollBar);
    // The class label: hidden, showing its design caption (its object name). A caption wider than
    // `maxWidth` (when given) is wrapped onto more lines within that width.
    QLabel* addClassLabel(const QString& name, int x, int y, int maxWidth = 0);

    // The File menu N1 with the given caption ("Файл" or "&Файл").
    QMenu* addFileMenu(const QString& caption);
    QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption,
                         const std::function<void()>& handler);
    void addMenuSeparator(QMenu* menu, const QString& name = {});

    // Runs a computing command on the window's picture and copies back what it changed.
    void runCommand(const std::function<void(survey::TaskPicture&)>& command);

    // The window's picture: every QLineEdit's text and every QRadioButton's checked state by object
    // name, the class label, the decimal separator.
    virtual survey::TaskPicture takePicture() const;
    // Copies back field texts and checked states that differ, the class label, appends the report
    // lines, and shows the message boxes in order.
    virtual void applyPicture(const survey::TaskPicture& picture);

    // Sets the tab order of the named controls, in the order given.
    void setTabOrderChain(const QStringList& controlNames);

    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QLabel* classLabel_ = nullptr;

private:
    void showFailedField(const QString& control);
    void writeReport(const QString& path);
    QSize designedClientSize() const;
    void resizeToDesign();
    void fitReportToClient();

    TaskWindowDesign design_;
    QWidget* client_ = nullptr;
    ReportPanel* report_ = nullptr;
    QRect designedReport_;
    int classLabelMaxWidth_ = 0;
    QString separator_;
    QString acceptedSavePath_;
    bool placed_ = false;
};

}  // namespace shell
