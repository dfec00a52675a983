#pragma once

class QWidget;

namespace shell {

// For the start-up benchmark: when the environment variable GEOTASKS_QUIT_AFTER_FIRST_PAINT is set, the
// application quits as soon as the window has been painted once.
void quitAfterFirstPaintIfAsked(QWidget& window);

}  // namespace shell
