#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QSizeF>
#include <QString>
#include <memory>

namespace plot {

class SvgPaintEngine;

// A drawing in millimetres whose painting becomes an SVG 1.1 document of that size: the painter's unit is
// the millimetre, and the document's viewBox is 0 0 width height.
class SvgPaintDevice : public QPaintDevice {
public:
    SvgPaintDevice(QSizeF millimetres, QString title, QString description);
    ~SvgPaintDevice() override;

    QPaintEngine* paintEngine() const override;
    // The whole document, UTF-8, once the painter has ended.
    QByteArray document() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSizeF size_;
    QString title_;
    QString description_;
    std::unique_ptr<SvgPaintEngine> engine_;
};

}  // namespace plot
