#pragma once

#include <QWidget>
#include <functional>

class QRadioButton;

namespace shell {

// The main window TForm4 "Геодезические задачи": the task chooser. Each radio button shows its window
// when it becomes selected, restored if it was minimised, raised and active; choosing the button already
// selected does nothing.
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

private:
    void showTaskWindow(std::size_t index);

    TaskWindows windows_;
    bool placed_ = false;
};

}  // namespace shell
