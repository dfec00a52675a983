#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace shell {

// Moves a top-level window to the centre of its screen.
void centreOnScreen(QWidget* window);

// Where the frame of a window of `size` goes beside the frame `anchor` within the screen's `available`
// area: the first place that leaves the anchor uncovered of these, kept on the screen: to its right, to its
// left (level with its top), below it, above it (level with its left edge). Where none does, to its
// right kept on the screen, over its right part: the anchor's left part stays in sight.
QPoint besideAnchor(const QRect& available, const QRect& anchor, const QSize& size);

// Moves a shown top-level window as little as it takes for its frame to lie on its screen's available area
// (its top-left corner kept where it is larger than that).
void keepOnScreen(QWidget* window);

// Moves a top-level window not shown yet beside `anchor`, a shown top-level window; the window's frame
// is taken to be as wide as the anchor's.
void placeBeside(QWidget* window, const QWidget* anchor);

}  // namespace shell
