#include "task_windows/resection_window.h"

#include "tasks/resection.h"
#include "tasks/resection_form.h"
#include "task_windows/resection_sketch.h"
#include "task_windows/new_task_window.h"

namespace task_windows {

ResectionWindow::ResectionWindow(QWidget* parent)
    : shell::TaskWindow(tasks::resection::form(), tasks::resection::compute, parent) {
    setPicture("Image1", resectionSketch());
}

namespace window_builders::resection {
std::unique_ptr<shell::TaskWindow> newWindow() { return std::make_unique<ResectionWindow>(); }
}  // namespace window_builders::resection

}  // namespace task_windows
