#pragma once

#include <QPoint>
#include <QPointF>
#include <QWidget>
#include <optional>

#include "plan/plan_sheet.h"
#include "plot/furniture_layout.h"

namespace shell {

// The plan's sheet on screen, as on paper: the whole sheet fitted to the view, then zoomed and panned by the
// user. The mouse wheel zooms about the pointer, dragging pans; the keys + and − zoom about the centre,
// the arrows pan and Home fits the sheet again, as does a resize.
class PlanView : public QWidget {
    Q_OBJECT
public:
    explicit PlanView(QWidget* parent = nullptr);

    // Shows the sheet, fitted; none shows the line that there is nothing to draw yet.
    void showSheet(std::optional<plan::PlanSheet> sheet);
    const std::optional<plan::PlanSheet>& sheet() const { return sheet_; }

    void zoomIn();
    void zoomOut();
    void fitSheet();
    // Pixels per millimetre of the sheet, and where the sheet's top-left corner is in the view.
    double pixelsPerMillimetre() const { return zoom_; }
    QPointF sheetOrigin() const { return origin_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void zoomAbout(QPointF pixel, double factor);
    void pan(QPointF pixels);

    std::optional<plan::PlanSheet> sheet_;
    // The sheet as it is painted, laid out once.
    std::optional<plot::LaidOutSheet> laidOut_;
    double zoom_ = 1;
    QPointF origin_;
    std::optional<QPoint> dragFrom_;
};

// The line a plan window shows before its task window's first computation.
extern const char* const nothingToDrawYet;

}  // namespace shell
