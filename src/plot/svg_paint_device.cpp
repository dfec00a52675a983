#include "plot/svg_paint_device.h"

#include <climits>
#include <cmath>

#include "plot/svg_markup.h"
#include "plot/svg_paint_engine.h"

namespace plot {
namespace {

// A whole number of device units to the inch, the unit being the millimetre.
constexpr int dotsPerInch = 25;

int wholeUnits(double millimetres) {
    return millimetres > 0 && millimetres < INT_MAX ? int(std::ceil(millimetres)) : 0;
}

}  // namespace

SvgPaintDevice::SvgPaintDevice(QSizeF millimetres, QString title, QString description)
    : size_(millimetres),
      title_(std::move(title)),
      description_(std::move(description)),
      engine_(std::make_unique<SvgPaintEngine>()) {}

SvgPaintDevice::~SvgPaintDevice() = default;

QPaintEngine* SvgPaintDevice::paintEngine() const { return engine_.get(); }

QByteArray SvgPaintDevice::document() const {
    const QByteArray width = svg::number(size_.width());
    const QByteArray height = svg::number(size_.height());
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
    text += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + width + "mm\" height=\"" + height +
            "mm\" viewBox=\"0 0 " + width + ' ' + height + "\">\n";
    text += "<title>" + svg::escaped(title_) + "</title>\n";
    text += "<desc>" + svg::escaped(description_) + "</desc>\n";
    text += engine_->body();
    text += "</svg>\n";
    return text;
}

int SvgPaintDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
    case PdmWidthMM: return wholeUnits(size_.width());
    case PdmHeight:
    case PdmHeightMM: return wholeUnits(size_.height());
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return dotsPerInch;
    case PdmNumColors: return INT_MAX;
    case PdmDepth: return 32;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    default: return QPaintDevice::metric(metric);
    }
}

}  // namespace plot
