#pragma once

#include "shell/task_window.h"

namespace intersections {

// The resection window "Вычисление обратной засечки".
class TForm1 : public shell::TaskWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // Compute: Button1 and the menu item N7.
    void Button1Click();
};

}  // namespace intersections
