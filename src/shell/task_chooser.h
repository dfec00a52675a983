#pragma once

#include <QWidget>
#include <functional>
#include <vector>

class QRadioButton;

namespace shell {

// The main window TForm4 "Геодезические задачи": the task chooser. Choosing a radio button, the one
// already selected included, shows its window restored if it was minimised or closed, raised and active;
// a window shown for the first time goes beside the chooser.
class TaskChooser : public QWidget {
    Q_OBJECT
public:
    explicit TaskChooser(QWidget* parent = nullptr);

    // The window that RadioButton1 to RadioButton6 shows, by the button's number; asked for only when the
    // button is chosen (not owned).
    using TaskWindows = std::function<QWidget*(int button)>;
    void setTaskWindows(TaskWindows windows) { windows_ = std::move(windows); }

protected:
    void showEvent(QShowEvent* event) override;
    // Closing the main window ends the program: the task windows close first, the last shown first, and a
    // window that will not close (the traverse, when the user keeps its points) keeps the program open.
    void closeEvent(QCloseEvent* event) override;

private:
    void showTaskWindow(std::size_t index);

    TaskWindows windows_;
    bool centred_ = false;
    // The windows shown so far, in the order of their first showing; each was placed beside the chooser then.
    std::vector<QWidget*> shown_;
};

}  // namespace shell
