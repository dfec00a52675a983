#include "task_windows/linear_angular_window.h"

#include "tasks/linear_angular_form.h"
#include "task_windows/linear_angular_sketch.h"
#include "task_windows/new_task_window.h"

namespace task_windows {

namespace linear_angular = tasks::linear_angular;
using linear_angular::Variant;

LinearAngularWindow::LinearAngularWindow(QWidget* parent)
    : shell::TaskWindow(linear_angular::form(), {}, parent) {
    setPicture("Image1", linearAngularSketch());
    showVariant(Variant::twoAnglesTwoDistances);
}

void LinearAngularWindow::perform(survey::Command command) {
    if (const std::optional<Variant> variant = linear_angular::variantComputedBy(command)) {
        runCommand([variant](survey::TaskPicture& picture) { linear_angular::compute(*variant, picture); });
        return;
    }
    if (const std::optional<Variant> variant = linear_angular::variantShownBy(command)) {
        showVariant(*variant);
        return;
    }
    shell::TaskWindow::perform(command);
}

void LinearAngularWindow::showVariant(Variant variant) {
    shell::TaskWindow::showVariant(linear_angular::numberOf(variant));
}

namespace window_builders::linear_angular {
std::unique_ptr<shell::TaskWindow> newWindow() { return std::make_unique<LinearAngularWindow>(); }
}  // namespace window_builders::linear_angular

}  // namespace task_windows
