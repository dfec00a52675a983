#include "task_windows/linear_angular_window.h"

#include <array>

#include "tasks/linear_angular_form.h"
#include "task_windows/linear_angular_sketch.h"

namespace task_windows {

namespace linear_angular = tasks::linear_angular;
using linear_angular::Variant;

LinearAngularWindow::LinearAngularWindow(QWidget* parent)
    : shell::TaskWindow(linear_angular::form(), {}, parent) {
    setPicture("Image1", linearAngularSketch());
    showVariant(Variant::twoAnglesTwoDistances);
}

void LinearAngularWindow::perform(survey::Command command) {
    switch (command) {
    case survey::Command::compute: runCommand(linear_angular::computeTwoAnglesTwoDistances); return;
    case survey::Command::computeVariant2: runCommand(linear_angular::computeTwoDistancesOneAngle); return;
    case survey::Command::computeVariant3: runCommand(linear_angular::computeTwoAnglesOneDistance); return;
    case survey::Command::showVariant1: showVariant(Variant::twoAnglesTwoDistances); return;
    case survey::Command::showVariant2: showVariant(Variant::twoDistancesOneAngle); return;
    case survey::Command::showVariant3: showVariant(Variant::twoAnglesOneDistance); return;
    default: shell::TaskWindow::perform(command);
    }
}

void LinearAngularWindow::showVariant(Variant variant) {
    shell::TaskWindow::showVariant(linear_angular::numberOf(variant));
}

}  // namespace task_windows
