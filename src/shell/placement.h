#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace shell {

// Moves a top-level window to the centre of its screen.
void centreOnScreen(QWidget* window);

// Where the frames go when a window of `size` opens beside the frame `anchor` within the screen's `available`
// area. The window goes in the first place that leaves the anchor uncovered of these, kept on the screen: to
// its right, to its left (level with its top), below it, above it (level with its left edge). Where none
// does, the anchor moves aside as little as it takes for the two to stand side by side, or one above the
// other, on the screen. Where the screen is too small for that, the window goes to the anchor's right kept on
// the screen, over its right part: the anchor's left part stays in sight.
struct SideBySide {
    QPoint anchor;  // the anchor's frame's top-left corner, moved or not
    QPoint window;  // the window's frame's top-left corner
    bool operator==(const SideBySide&) const = default;
};
SideBySide besideAnchor(const QRect& available, const QRect& anchor, const QSize& size);

// Moves a shown top-level window as little as it takes for its frame to lie on its screen's available area
// (its top-left corner kept where it is larger than that).
void keepOnScreen(QWidget* window);

// Moves a top-level window not shown yet beside `anchor`, a shown top-level window, moving the anchor aside
// where the screen has no room for the window otherwise (see besideAnchor); the window's frame is taken to be
// as wide as the anchor's.
void placeBeside(QWidget* window, QWidget* anchor);

}  // namespace shell
