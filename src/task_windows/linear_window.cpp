#include "task_windows/linear_window.h"

#include <QPainter>

#include "shell/sketch.h"
#include "tasks/linear.h"
#include "tasks/linear_form.h"
#include "task_windows/new_task_window.h"

namespace task_windows {
namespace {

// The 105 × 105 diagram: C at the top left, B in the middle and A at the bottom on a broken line, P to
// the right of it; the sides A-B and B-C black, the distances Da, Db, Dc green.
QPixmap linearDiagram() {
    return shell::drawSketch(10, [](QPainter& painter) {
        const QPointF c(14, 12), b(30, 52), a(18, 94), p(88, 50);
        painter.setPen(QPen(Qt::black, 1.5));
        painter.drawLine(a, b);
        painter.drawLine(b, c);
        painter.setPen(QPen(QColor(0, 128, 0), 1));
        for (const QPointF& station : {a, b, c}) painter.drawLine(station, p);
        painter.drawText(QPointF(52, 84), QStringLiteral("Da"));
        painter.drawText(QPointF(54, 49), QStringLiteral("Db"));
        painter.drawText(QPointF(46, 24), QStringLiteral("Dc"));

        painter.setPen(Qt::black);
        painter.setBrush(Qt::black);
        for (const QPointF& station : {a, b, c}) painter.drawEllipse(station, 2.5, 2.5);
        painter.setPen(Qt::red);
        painter.setBrush(Qt::red);
        painter.drawEllipse(p, 2.5, 2.5);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(a.x() - 10, a.y() + 4), QStringLiteral("A"));
        painter.drawText(QPointF(b.x() - 12, b.y() + 4), QStringLiteral("B"));
        painter.drawText(QPointF(c.x() - 10, c.y() + 4), QStringLiteral("C"));
        painter.setPen(Qt::red);
        painter.drawText(QPointF(p.x() + 4, p.y() - 5), QStringLiteral("P"));
    });
}

}  // namespace

LinearWindow::LinearWindow(QWidget* parent)
    : shell::TaskWindow(tasks::linear::form(), tasks::linear::compute, parent) {
    setPicture("Image1", linearDiagram());
}

namespace window_builders::linear {
std::unique_ptr<shell::TaskWindow> newWindow() { return std::make_unique<LinearWindow>(); }
}  // namespace window_builders::linear

}  // namespace task_windows
