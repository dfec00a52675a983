#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "shell/task_chooser.h"
#include "shell/task_window.h"

namespace shell {
class AboutWindow;
}  // namespace shell
namespace tasks {
struct TaskEntry;
}  // namespace tasks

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
    // The window of the task.
    shell::TaskWindow& taskWindow(const tasks::TaskEntry& task);
    // The same as its own class (tests reach a window's own parts so).
    template <typename Window>
    Window& window(const tasks::TaskEntry& task) {
        return dynamic_cast<Window&>(taskWindow(task));
    }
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
