#include "shell/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <optional>

namespace shell {
namespace {

const QScreen* screenOf(const QWidget* window) {
    return window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
}

// The frame moved as little as it takes to lie within `available`, its top-left corner kept when it is
// larger than that.
QRect keptOnScreen(QRect frame, const QRect& available) {
    frame.moveRight(std::min(frame.right(), available.right()));
    frame.moveBottom(std::min(frame.bottom(), available.bottom()));
    frame.moveLeft(std::max(frame.left(), available.left()));
    frame.moveTop(std::max(frame.top(), available.top()));
    return frame;
}


// The frame of a top-level window from its platform window's margins: QWidget::frameGeometry() can lag
// behind the window manager's frame (on X11 it has been seen to pair the frame's corner with the client
// area's size).
QMargins frameMargins(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

}  // namespace

void centreOnScreen(QWidget* window) {
    const QScreen* screen = screenOf(window);
    if (screen == nullptr) return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

SideBySide besideAnchor(const QRect& available, const QRect& anchor, const QSize& size) {
    const std::array<QPoint, 4> corners{
        QPoint(anchor.right() + 1, anchor.top()),
        QPoint(anchor.left() - size.width(), anchor.top()),
        QPoint(anchor.left(), anchor.bottom() + 1),
        QPoint(anchor.left(), anchor.top() - size.height()),
    };
    for (const QPoint& corner : corners) {
        const QRect frame = keptOnScreen(QRect(corner, size), available);
        if (!frame.intersects(anchor)) return {anchor.topLeft(), frame.topLeft()};
    }
    // The anchor moved aside: of the arrangements the screen has room for, the one that moves it least.
    std::optional<SideBySide> best;
    int bestShift = 0;
    const auto consider = [&](const QRect& movedAnchor, const QPoint& windowCorner) {
        if (keptOnScreen(movedAnchor, available) != movedAnchor) return;
        const QRect frame = keptOnScreen(QRect(windowCorner, size), available);
        if (frame.intersects(movedAnchor)) return;
        const int shift = (movedAnchor.topLeft() - anchor.topLeft()).manhattanLength();
        if (!best || shift < bestShift) {
            best = SideBySide{movedAnchor.topLeft(), frame.topLeft()};
            bestShift = shift;
        }
    };
    const int besideWidth = anchor.width() + size.width();
    const int besideHeight = anchor.height() + size.height();
    QRect moved = anchor;
    moved.moveLeft(available.right() + 1 - besideWidth);
    consider(moved, QPoint(moved.right() + 1, moved.top()));
    moved.moveLeft(available.left() + size.width());
    consider(moved, QPoint(available.left(), moved.top()));
    moved = anchor;
    moved.moveTop(available.bottom() + 1 - besideHeight);
    consider(moved, QPoint(moved.left(), moved.bottom() + 1));
    moved.moveTop(available.top() + size.height());
    consider(moved, QPoint(moved.left(), available.top()));
    if (best) return *best;
    return {anchor.topLeft(), keptOnScreen(QRect(corners.front(), size), available).topLeft()};
}

void keepOnScreen(QWidget* window) {
    const QScreen* screen = screenOf(window);
    if (screen == nullptr || !window->isVisible()) return;
    const QMargins frame = frameMargins(window);
    const QRect outer = window->geometry().marginsAdded(frame);
    const QRect kept = keptOnScreen(outer, screen->availableGeometry());
    // Moved by the difference, so that it does not matter whether the platform takes move() for the
    // frame's corner or the client area's: pos() is in the same terms.
    if (kept != outer) window->move(window->pos() + (kept.topLeft() - outer.topLeft()));
}

void placeBeside(QWidget* window, QWidget* anchor) {
    const QScreen* screen = screenOf(anchor);
    if (screen == nullptr) return;
    const QMargins frame = frameMargins(anchor);
    const QRect anchorFrame = anchor->geometry().marginsAdded(frame);
    const QSize frameSize = window->size().grownBy(frame);
    const SideBySide place = besideAnchor(screen->availableGeometry(), anchorFrame, frameSize);
    // Moved by the difference, as keepOnScreen does.
    if (place.anchor != anchorFrame.topLeft()) anchor->move(anchor->pos() + (place.anchor - anchorFrame.topLeft()));
    // A window not made yet would take the corner for its frame's or its client area's, as the platform
    // has it; once made, move() places its client area, the frame coming round it.
    window->createWinId();
    window->move(place.window + QPoint(frame.left(), frame.top()));
}

}  // namespace shell
