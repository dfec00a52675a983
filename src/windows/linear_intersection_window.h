#pragma once

#include "shell/task_window.h"

namespace windows {

// The linear intersection window TForm3 "Линейная засечка".
class LinearIntersectionWindow : public shell::TaskWindow {
    Q_OBJECT
public:
    explicit LinearIntersectionWindow(QWidget* parent = nullptr);

    // Compute: Button1 and the menu item N7.
    void Button1Click();
};

}  // namespace windows
