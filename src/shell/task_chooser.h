#pragma once

#include <QWidget>
#include <functional>
#include <set>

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

private:
    void showTaskWindow(std::size_t index);

    TaskWindows windows_;
    bool centred_ = false;
    // The windows placed beside the chooser when first shown.
    std::set<QWidget*> placed_;
};

}  // namespace shell
