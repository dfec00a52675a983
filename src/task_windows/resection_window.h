#pragma once

#include "shell/task_window.h"

namespace task_windows {

// The resection window TForm1 "Вычисление обратной засечки".
class ResectionWindow : public shell::TaskWindow {
    Q_OBJECT
public:
    explicit ResectionWindow(QWidget* parent = nullptr);
};

}  // namespace task_windows
