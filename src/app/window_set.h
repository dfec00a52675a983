#pragma once

#include <QWidget>
#include <memory>
#include <string_view>
#include <vector>

#include "shell/task_chooser.h"

namespace shell {
class AboutWindow;
}  // namespace shell
namespace task_windows {
class IntersectionWindow;
class LinearAngularWindow;
class LinearWindow;
class ResectionWindow;
class TraverseWindow;
}  // namespace task_windows

namespace app {

// The chooser's buttons: the tasks of the list in the order of their rows, then About.
std::vector<shell::ChooserItem> chooserItems();

// The windows of the program: the task chooser TForm4, built at once with a button for each task of the
// list and one for About below them, and the windows it shows, each built, hidden, when it is first asked
// for; they all live until the program ends.
class WindowSet {
public:
    WindowSet();
    ~WindowSet();

    shell::TaskChooser& chooser() const { return *chooser_; }

    // The window of a chooser button, by the button's row, built when first asked for.
    QWidget& window(int button);
    // The window of the task of that name.
    QWidget& taskWindow(std::string_view task);
    task_windows::IntersectionWindow& forwardIntersection();
    task_windows::ResectionWindow& resection();
    task_windows::LinearWindow& linearIntersection();
    task_windows::LinearAngularWindow& linearAngularIntersection();
    task_windows::TraverseWindow& traverse();
    shell::AboutWindow& about();

    // The number of chooser buttons: one for each task, and About.
    int buttonCount() const { return int(windows_.size()); }
    // The window of a chooser button if it has been built, else nothing.
    QWidget* built(int button) const;

private:
    std::unique_ptr<shell::TaskChooser> chooser_;
    std::vector<std::unique_ptr<QWidget>> windows_;
};

}  // namespace app
