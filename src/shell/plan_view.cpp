#include "shell/plan_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "plot/plan_painting.h"

namespace shell {
namespace {

// Room around the fitted sheet, in pixels, and the zoom step of a key or a wheel notch.
constexpr double fitMargin = 12;
constexpr double zoomStep = 1.25;
constexpr double fewestPixelsPerMillimetre = 0.05;
constexpr double mostPixelsPerMillimetre = 2000;
// An arrow key pans by this share of the view.
constexpr double panShare = 0.1;

}  // namespace

const char* const nothingToDrawYet = "Плана ещё нет: выполните вычисление в окне задачи.";

PlanView::PlanView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("planView"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(200, 150);
    setCursor(Qt::OpenHandCursor);
}

void PlanView::showSheet(std::optional<plan::PlanSheet> sheet) {
    sheet_ = std::move(sheet);
    laidOut_ = sheet_ ? std::optional(plot::layOutSheet(*sheet_)) : std::nullopt;
    fitSheet();
}

void PlanView::fitSheet() {
    if (sheet_) {
        const double width = sheet_->layout.width;
        const double height = sheet_->layout.height;
        zoom_ = std::max(fewestPixelsPerMillimetre,
                         std::min((this->width() - 2 * fitMargin) / width, (this->height() - 2 * fitMargin) / height));
        origin_ = {(this->width() - width * zoom_) / 2, (this->height() - height * zoom_) / 2};
    }
    update();
}

void PlanView::zoomIn() { zoomAbout(rect().center(), zoomStep); }
void PlanView::zoomOut() { zoomAbout(rect().center(), 1 / zoomStep); }

void PlanView::zoomAbout(QPointF pixel, double factor) {
    const double zoom = std::clamp(zoom_ * factor, fewestPixelsPerMillimetre, mostPixelsPerMillimetre);
    // The sheet point under the pixel stays under it.
    origin_ = pixel - (pixel - origin_) * (zoom / zoom_);
    zoom_ = zoom;
    update();
}

void PlanView::pan(QPointF pixels) {
    origin_ += pixels;
    update();
}

void PlanView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    if (!laidOut_) {
        painter.fillRect(rect(), palette().color(QPalette::Window));
        painter.drawText(rect().adjusted(10, 10, -10, -10), Qt::AlignCenter | Qt::TextWordWrap,
                         QString::fromUtf8(nothingToDrawYet));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(origin_);
    painter.scale(zoom_, zoom_);
    plot::paintSheet(painter, *laidOut_);
}

void PlanView::resizeEvent(QResizeEvent*) { fitSheet(); }

void PlanView::wheelEvent(QWheelEvent* event) {
    const int notches = event->angleDelta().y() / 120;
    if (notches != 0) zoomAbout(event->position(), std::pow(zoomStep, notches));
    event->accept();
}

void PlanView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    dragFrom_ = event->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
}

void PlanView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragFrom_) return QWidget::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    pan(at - *dragFrom_);
    dragFrom_ = at;
}

void PlanView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    dragFrom_.reset();
    setCursor(Qt::OpenHandCursor);
}

void PlanView::keyPressEvent(QKeyEvent* event) {
    const double stepX = width() * panShare;
    const double stepY = height() * panShare;
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: zoomIn(); return;
    case Qt::Key_Minus: zoomOut(); return;
    case Qt::Key_Home: fitSheet(); return;
    // An arrow moves the view over the sheet: the sheet moves the other way.
    case Qt::Key_Left: pan({stepX, 0}); return;
    case Qt::Key_Right: pan({-stepX, 0}); return;
    case Qt::Key_Up: pan({0, stepY}); return;
    case Qt::Key_Down: pan({0, -stepY}); return;
    default: QWidget::keyPressEvent(event);
    }
}

}  // namespace shell
