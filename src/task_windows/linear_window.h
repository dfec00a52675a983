#pragma once

#include "shell/task_window.h"

namespace task_windows {

// The linear intersection window TForm3 "Линейная засечка".
class LinearWindow : public shell::TaskWindow {
    Q_OBJECT
public:
    explicit LinearWindow(QWidget* parent = nullptr);
};

}  // namespace task_windows
