#pragma once

#include "shell/task_window.h"

namespace task_windows {

// The forward and combined intersection window TForm2 "Прямая и комбинированная засечки".
class IntersectionWindow : public shell::TaskWindow {
    Q_OBJECT
public:
    explicit IntersectionWindow(QWidget* parent = nullptr);
};

}  // namespace task_windows
