#pragma once

#include <string_view>

class QMenu;
class QMenuBar;
class QWidget;

namespace shell {

// Adds the menu "Параметры" to a window's menu bar with the options of the option table that the window's
// task has: a checkable item for each on/off option, following the options; then, after a separator, an
// item for each option with values, which opens its dialog over the window.
QMenu* addOptionsMenu(QWidget* window, QMenuBar* menuBar, std::string_view task);

}  // namespace shell
