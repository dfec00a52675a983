#pragma once

#include "shell/task_window.h"

namespace intersections {

// Placeholder: the window with its caption and size until its controls are built.
class TForm5 : public shell::TaskWindow {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
};

}  // namespace intersections
