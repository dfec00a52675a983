#include "shell/report_printing.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "shell/report_file.h"

namespace shell {
namespace {

class PlainTextPage {
public:
    PlainTextPage(QPagedPaintDevice& printer, int resolution, QPainter& painter)
        : printer_(printer),
          painter_(painter),
          metrics_(painter.font(), &printer),
          width_(printer.pageLayout().paintRectPixels(resolution).width()),
          height_(printer.pageLayout().paintRectPixels(resolution).height()),
          lineHeight_(metrics_.height()),
          tabWidth_(8 * metrics_.averageCharWidth()) {}

    void printRow(const QString& row) {
        beginLine();
        QString piece;
        qreal x = 0;
        for (const QChar c : row) {
            if (c == QLatin1Char('\t')) {
                draw(piece, x);
                x = (std::floor(x / tabWidth_) + 1) * tabWidth_;
                if (x >= width_) {
                    breakLine();
                    x = 0;
                }
                continue;
            }
            if (x + metrics_.horizontalAdvance(piece + c) > width_ && (x > 0 || !piece.isEmpty())) {
                draw(piece, x);
                breakLine();
                x = 0;
            }
            piece += c;
        }
        draw(piece, x);
        y_ += lineHeight_;
    }

private:
    // A printed line starts on a new page when it would come closer to the bottom than two line heights.
    void beginLine() {
        if (y_ > 0 && height_ - y_ < 2 * lineHeight_) {
            printer_.newPage();
            y_ = 0;
        }
    }

    void breakLine() {
        y_ += lineHeight_;
        beginLine();
    }

    void draw(QString& piece, qreal& x) {
        if (piece.isEmpty()) return;
        painter_.drawText(QPointF(x, y_ + metrics_.ascent()), piece);
        x += metrics_.horizontalAdvance(piece);
        piece.clear();
    }

    QPagedPaintDevice& printer_;
    QPainter& painter_;
    QFontMetricsF metrics_;
    qreal width_;
    qreal height_;
    qreal lineHeight_;
    qreal tabWidth_;
    qreal y_ = 0;
};

// Margins in whole device pixels, rounded up: the printable area starts on a pixel, and a margin rounded
// down would come nearer the edge than it should.
void keepPageMargins(QPagedPaintDevice& printer, int resolution) {
    const qreal pointsPerPixel = 72.0 / resolution;
    const qreal smallest = smallestPageMargin / 25.4 * 72.0;
    const auto kept = [&](qreal points) {
        return std::ceil(std::max(points, smallest) / pointsPerPixel - 1e-6) * pointsPerPixel;
    };
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Point);
    printer.setPageMargins(
        QMarginsF(kept(margins.left()), kept(margins.top()), kept(margins.right()), kept(margins.bottom())),
        QPageLayout::Point);
}

bool paintRows(QPagedPaintDevice& printer, int resolution, const QStringList& rows) {
    keepPageMargins(printer, resolution);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    PlainTextPage page(printer, resolution, painter);
    for (const QString& row : rows) page.printRow(row);
    return painter.end();
}

// A PDF file chosen in the print dialog: the same pages painted in memory, then written by the program's one
// file writer, as every file it writes.
bool printToPdfFile(const QPrinter& printer, const QStringList& rows) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter file(&buffer);
        file.setPdfVersion(printer.pdfVersion());
        file.setResolution(printer.resolution());
        file.setPageLayout(printer.pageLayout());
        file.setTitle(printer.docName());
        file.setCreator(printer.creator());
        if (!paintRows(file, file.resolution(), rows)) return false;
    }
    return !writeFileAtomically(printer.outputFileName(), buffer.data());
}

}  // namespace

bool printReportRows(QPrinter& printer, const QStringList& rows) {
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return printToPdfFile(printer, rows);
    return paintRows(printer, printer.resolution(), rows);
}

}  // namespace shell
