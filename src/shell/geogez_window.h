#pragma once

#include <QWidget>
#include <array>

class QRadioButton;

namespace shell {

// The main window TForm4 "Геодезические задачи": the task chooser. Each radio button shows its window
// when it becomes selected, restored if it was minimised, raised and active; choosing the button already
// selected does nothing.
class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    // The windows shown by RadioButton1 to RadioButton6, in that order (not owned).
    void setTaskWindows(const std::array<QWidget*, 6>& windows) { windows_ = windows; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showTaskWindow(std::size_t index);

    std::array<QWidget*, 6> windows_{};
    bool placed_ = false;
};

}  // namespace shell
