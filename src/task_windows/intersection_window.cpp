#include "task_windows/intersection_window.h"

#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <array>

#include "shell/sketch.h"
#include "tasks/intersection.h"
#include "tasks/intersection_form.h"
#include "task_windows/new_task_window.h"

namespace task_windows {
namespace {

namespace intersection = tasks::intersection;

// The 105 × 105 diagram: A on the left, B at the bottom, C on the right, P at the top; the sides A-B and
// B-C black, the sight lines to P green; α at A, β and γ at B, δ at C, ω and φ at P.
QPixmap intersectionDiagram() {
    return shell::drawSketch(11, [](QPainter& painter) {
        const QPointF a(12, 64), b(52, 92), c(93, 64), p(52, 16);
        painter.setPen(QPen(Qt::black, 1.5));
        painter.drawLine(a, b);
        painter.drawLine(b, c);
        painter.setPen(QPen(QColor(0, 128, 0), 1));
        for (const QPointF& station : {a, b, c}) painter.drawLine(station, p);

        painter.setPen(Qt::blue);
        painter.drawText(QPointF(22, 70), QStringLiteral("α"));
        painter.drawText(QPointF(40, 80), QStringLiteral("β"));
        painter.drawText(QPointF(57, 80), QStringLiteral("γ"));
        painter.drawText(QPointF(76, 70), QStringLiteral("δ"));
        painter.drawText(QPointF(40, 38), QStringLiteral("ω"));
        painter.drawText(QPointF(57, 38), QStringLiteral("φ"));

        painter.setPen(Qt::black);
        painter.setBrush(Qt::black);
        for (const QPointF& station : {a, b, c}) painter.drawEllipse(station, 2.5, 2.5);
        painter.setPen(Qt::red);
        painter.setBrush(Qt::red);
        painter.drawEllipse(p, 2.5, 2.5);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(a.x() - 8, a.y() - 5), QStringLiteral("A"));
        painter.drawText(QPointF(b.x() + 5, b.y() + 8), QStringLiteral("B"));
        painter.drawText(QPointF(c.x() + 1, c.y() - 5), QStringLiteral("C"));
        painter.setPen(Qt::red);
        painter.drawText(QPointF(p.x() + 5, p.y() - 2), QStringLiteral("P"));
    });
}

// The Greek letters of rows A and P: α and δ for forward mode, ω and φ for combined mode.
void showModeLetters(shell::TaskWindow& window, intersection::Mode mode) {
    const intersection::ModeLetters letters = intersection::modeLetters(mode);
    window.findChild<QLabel*>(shell::qtText(intersection::rowALetter))->setText(shell::qtText(letters.rowA));
    window.findChild<QLabel*>(shell::qtText(intersection::rowPLetter))->setText(shell::qtText(letters.rowP));
}

}  // namespace

IntersectionWindow::IntersectionWindow(QWidget* parent)
    : shell::TaskWindow(intersection::form(), intersection::compute, parent) {
    setPicture("Image1", intersectionDiagram());
    // A radio button reports only a change to selected, whether the user or a computation made it.
    connect(named<QRadioButton>(intersection::fields::forwardMode), &QRadioButton::toggled, this,
            [this](bool checked) {
                if (checked) showModeLetters(*this, intersection::Mode::forward);
            });
    connect(named<QRadioButton>(intersection::fields::combinedMode), &QRadioButton::toggled, this,
            [this](bool checked) {
                if (checked) showModeLetters(*this, intersection::Mode::combined);
            });
}

namespace window_builders::intersection {
std::unique_ptr<shell::TaskWindow> newWindow() { return std::make_unique<IntersectionWindow>(); }
}  // namespace window_builders::intersection

}  // namespace task_windows
