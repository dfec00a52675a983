#include "windows/resection_window.h"

#include "tasks/resection.h"
#include "tasks/resection_form.h"
#include "windows/resection_sketch.h"

namespace windows {

ResectionWindow::ResectionWindow(QWidget* parent) : shell::TaskWindow(tasks::resection::form(), parent) {
    setPicture("Image1", resectionSketch());
}

void ResectionWindow::Button1Click() { runCommand(tasks::resection::compute); }

void ResectionWindow::perform(survey::Command command) {
    if (command == survey::Command::compute) Button1Click();
    else shell::TaskWindow::perform(command);
}

}  // namespace windows
