#include "task_windows/resection_window.h"

#include "tasks/resection.h"
#include "tasks/resection_form.h"
#include "task_windows/resection_sketch.h"

namespace task_windows {

ResectionWindow::ResectionWindow(QWidget* parent)
    : shell::TaskWindow(tasks::resection::form(), tasks::resection::compute, parent) {
    setPicture("Image1", resectionSketch());
}

}  // namespace task_windows
