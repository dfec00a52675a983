#pragma once

#include "shell/task_window.h"

namespace intersections {

// The linear intersection window "Линейная засечка".
class TForm3 : public shell::TaskWindow {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    // Compute: Button1 and the menu item N7.
    void Button1Click();
};

}  // namespace intersections
