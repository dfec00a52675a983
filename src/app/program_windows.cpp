#include "app/program_windows.h"

#include "shell/about_window.h"
#include "shell/task_chooser.h"
#include "windows/forward_intersection_window.h"
#include "windows/linear_angular_intersection_window.h"
#include "windows/linear_intersection_window.h"
#include "windows/resection_window.h"
#include "windows/traverse_window.h"

namespace app {
namespace {

template <typename Window>
std::unique_ptr<QWidget> build() {
    return std::make_unique<Window>();
}

// The window of each chooser button, in the order of the buttons.
constexpr std::array<std::unique_ptr<QWidget> (*)(), 6> builders{
    build<windows::ForwardIntersectionWindow>,
    build<windows::ResectionWindow>,
    build<windows::LinearIntersectionWindow>,
    build<windows::LinearAngularIntersectionWindow>,
    build<windows::TraverseWindow>,
    build<shell::AboutWindow>,
};

}  // namespace

ProgramWindows::ProgramWindows() : chooser_(std::make_unique<shell::TaskChooser>()) {
    chooser_->setTaskWindows([this](int button) { return &window(button); });
}

// The task windows go before the chooser, in the reverse order of their buttons.
ProgramWindows::~ProgramWindows() {
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) it->reset();
}

QWidget& ProgramWindows::window(int button) {
    std::unique_ptr<QWidget>& window = windows_.at(static_cast<std::size_t>(button - 1));
    if (!window) window = builders.at(static_cast<std::size_t>(button - 1))();
    return *window;
}

QWidget* ProgramWindows::built(int button) const { return windows_.at(static_cast<std::size_t>(button - 1)).get(); }

windows::ForwardIntersectionWindow& ProgramWindows::forwardIntersection() {
    return static_cast<windows::ForwardIntersectionWindow&>(window(1));
}
windows::ResectionWindow& ProgramWindows::resection() { return static_cast<windows::ResectionWindow&>(window(2)); }
windows::LinearIntersectionWindow& ProgramWindows::linearIntersection() {
    return static_cast<windows::LinearIntersectionWindow&>(window(3));
}
windows::LinearAngularIntersectionWindow& ProgramWindows::linearAngularIntersection() {
    return static_cast<windows::LinearAngularIntersectionWindow&>(window(4));
}
windows::TraverseWindow& ProgramWindows::traverse() { return static_cast<windows::TraverseWindow&>(window(5)); }
shell::AboutWindow& ProgramWindows::about() { return static_cast<shell::AboutWindow&>(window(6)); }

}  // namespace app
