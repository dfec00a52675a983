#pragma once

#include "shell/task_window.h"
#include "tasks/linear_angular.h"

namespace task_windows {

// The linear-angular intersection window TForm5 "Линейно-угловая засечка" with its three variants. The
// variant shown is nothing but the set of visible controls that the menu "Вид" switches.
class LinearAngularWindow : public shell::TaskWindow {
    Q_OBJECT
public:
    explicit LinearAngularWindow(QWidget* parent = nullptr);

protected:
    // Each variant's Compute (Button1 and N5, Button2 and N13, Button4 and N14) and the menu "Вид"'s items
    // that show a variant.
    void perform(survey::Command command) override;

private:
    void showVariant(tasks::linear_angular::Variant variant);
};

}  // namespace task_windows
