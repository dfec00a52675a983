#include "plot/plan_files.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

#include "plot/plan_painting.h"
#include "plot/svg_paint_device.h"

namespace plot {
namespace {

constexpr double millimetresPerInch = 25.4;
// The PDF's device units per inch: the painter's coordinates are scaled from millimetres to them.
constexpr int pdfResolution = 1200;
const QString documentDescription = QStringLiteral("geotasks plan");

QString documentTitle(const plan::PlanSheet& sheet) {
    return sheet.title.task.empty() ? QStringLiteral("geotasks plan") : QString::fromStdString(sheet.title.task);
}

QPageLayout pageLayoutOf(plan::SheetFormat format) {
    const QPageSize size(format.paper == plan::Paper::a4 ? QPageSize::A4 : QPageSize::A3);
    const auto orientation =
        format.orientation == plan::Orientation::landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

}  // namespace

QByteArray pdfBytes(const plan::PlanSheet& sheet) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(pageLayoutOf(sheet.format));
        writer.setResolution(pdfResolution);
        writer.setTitle(documentTitle(sheet));
        writer.setCreator(QStringLiteral("geotasks"));
        QPainter painter(&writer);
        painter.scale(pdfResolution / millimetresPerInch, pdfResolution / millimetresPerInch);
        paintSheet(painter, sheet);
    }
    return buffer.data();
}

QByteArray svgBytes(const plan::PlanSheet& sheet) {
    SvgPaintDevice drawing(QSizeF(sheet.layout.width, sheet.layout.height), documentTitle(sheet), documentDescription);
    {
        QPainter painter(&drawing);
        paintSheet(painter, sheet);
    }
    return drawing.document();
}

QByteArray pngBytes(const plan::PlanSheet& sheet, int dotsPerInch) {
    if (dotsPerInch <= 0) return {};
    const double dotsPerMillimetre = dotsPerInch / millimetresPerInch;
    const double width = std::round(sheet.layout.width * dotsPerMillimetre);
    const double height = std::round(sheet.layout.height * dotsPerMillimetre);
    if (!(width >= 1 && height >= 1 && width * height < double(1 << 29))) return {};
    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull()) return {};
    image.fill(Qt::white);
    const int dotsPerMetre = int(std::lround(dotsPerInch * 1000 / millimetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    {
        QPainter painter(&image);
        painter.scale(dotsPerMillimetre, dotsPerMillimetre);
        paintSheet(painter, sheet);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

}  // namespace plot
