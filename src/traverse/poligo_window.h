#pragma once

#include "shell/task_window.h"

namespace traverse {

// Placeholder: the window with its caption and size until its controls are built.
class TForm6 : public shell::TaskWindow {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);
};

}  // namespace traverse
