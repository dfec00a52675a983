#pragma once

class QWidget;

namespace shell {

// Moves a top-level window to the centre of its screen.
void centreOnScreen(QWidget* window);

}  // namespace shell
