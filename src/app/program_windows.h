#pragma once

#include <QWidget>
#include <array>
#include <memory>

namespace shell {
class AboutWindow;
class TaskChooser;
}  // namespace shell
namespace windows {
class ForwardIntersectionWindow;
class LinearAngularIntersectionWindow;
class LinearIntersectionWindow;
class ResectionWindow;
class TraverseWindow;
}  // namespace windows

namespace app {

// The windows of the program: the task chooser TForm4, built at once, and the windows it shows, each
// built, hidden, when it is first asked for; they all live until the program ends.
class ProgramWindows {
public:
    ProgramWindows();
    ~ProgramWindows();

    shell::TaskChooser& chooser() const { return *chooser_; }

    // The windows of the chooser's buttons, built when first asked for.
    windows::ForwardIntersectionWindow& forwardIntersection();
    windows::ResectionWindow& resection();
    windows::LinearIntersectionWindow& linearIntersection();
    windows::LinearAngularIntersectionWindow& linearAngularIntersection();
    windows::TraverseWindow& traverse();
    shell::AboutWindow& about();

    // The window of chooser button 1 to 6 if it has been built, else nothing.
    QWidget* built(int button) const;

private:
    QWidget& window(int button);

    std::unique_ptr<shell::TaskChooser> chooser_;
    std::array<std::unique_ptr<QWidget>, 6> windows_;
};

}  // namespace app
