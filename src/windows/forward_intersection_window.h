#pragma once

#include "shell/task_window.h"

namespace intersections {

// The forward and combined intersection window "Прямая и комбинированная засечки".
class TForm2 : public shell::TaskWindow {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    // Compute: Button1 and the menu item N6.
    void Button1Click();
    // The Greek letters of rows A and P for forward mode (α, δ) and for combined mode (ω, φ).
    void RadioButton1Click();
    void RadioButton2Click();
};

}  // namespace intersections
