#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <gtest/gtest.h>

#include "plan/plan_sheet.h"
#include "plot/plan_files.h"

#ifdef GEOTASKS_TEST_QT_SVG
#include <QSvgRenderer>
#endif

// Running the poppler tools on a plan's files, and what a picture of a sheet shows, for the plot tests.
namespace plot_test_support {

// The kinds of file a sheet is drawn to.
enum class Medium { png, pdf, svg };

inline const char* nameOf(Medium medium) {
    switch (medium) {
    case Medium::png: return "Png";
    case Medium::pdf: return "Pdf";
    case Medium::svg: return "Svg";
    }
    return "";
}
inline void PrintTo(Medium medium, std::ostream* out) { *out << nameOf(medium); }

inline constexpr double dotsPerMillimetre = 10;

// Qt SVG renders the SVG files where the tests are built with it (the Windows build has none).
#ifdef GEOTASKS_TEST_QT_SVG
inline constexpr bool canRenderSvg = true;
#else
inline constexpr bool canRenderSvg = false;
#endif

// The height and width, in millimetres, of what is dark in a picture.
struct InkExtent {
    double height = 0;
    double width = 0;
};

inline constexpr int dotsPerInch = 254;
inline constexpr int darkGrey = 128;

inline bool dark(QRgb pixel) { return qGray(pixel) < darkGrey; }

// The standard output of a program run with C conventions; a test failure when it cannot run or fails.
inline QByteArray toolOutput(const QString& program, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return process.readAllStandardOutput();
}

// The sheet at 10 dots to the millimetre as each file gives it: the PNG file, the PDF file rendered by
// pdftoppm, and the SVG file rendered by Qt SVG (a null picture without Qt SVG).
inline QImage sheetPicture(const plan::PlanSheet& sheet, Medium medium) {
    switch (medium) {
    case Medium::png:
        return QImage::fromData(plot::pngBytes(sheet, dotsPerInch), "PNG");
    case Medium::pdf: {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("plan.pdf"));
        QFile file(pdf);
        if (!file.open(QIODevice::WriteOnly) || file.write(plot::pdfBytes(sheet)) <= 0) return {};
        file.close();
        const QString stem = folder.filePath(QStringLiteral("page"));
        toolOutput(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-png"),
                    QStringLiteral("-singlefile"), pdf, stem});
        return QImage(stem + QStringLiteral(".png"));
    }
    case Medium::svg: {
#ifdef GEOTASKS_TEST_QT_SVG
        QSvgRenderer renderer(plot::svgBytes(sheet));
        QImage picture(int(std::lround(sheet.layout.width * dotsPerMillimetre)),
                       int(std::lround(sheet.layout.height * dotsPerMillimetre)), QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        renderer.render(&painter);
        return picture;
#else
        return {};
#endif
    }
    }
    return {};
}

// Whether the picture is dark somewhere within `radius` dots of a place on the sheet (in millimetres).
inline bool darkNear(const QImage& picture, double x, double y, int radius = 0) {
    const int column = int(std::floor(x * dotsPerMillimetre));
    const int row = int(std::floor(y * dotsPerMillimetre));
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (picture.valid(column + dx, row + dy) && dark(picture.pixel(column + dx, row + dy))) return true;
    return false;
}

// What is dark inside a rectangle of the sheet (in millimetres).
inline InkExtent inkIn(const QImage& picture, const plan::SheetRect& rect) {
    const int left = int(std::ceil(rect.left * dotsPerMillimetre));
    const int right = int(std::floor(rect.right() * dotsPerMillimetre));
    const int top = int(std::ceil(rect.top * dotsPerMillimetre));
    const int bottom = int(std::floor(rect.bottom() * dotsPerMillimetre));
    int inkTop = bottom, inkBottom = top - 1, inkLeft = right, inkRight = left - 1;
    for (int row = top; row < bottom; ++row)
        for (int column = left; column < right; ++column)
            if (picture.valid(column, row) && dark(picture.pixel(column, row))) {
                inkTop = std::min(inkTop, row);
                inkBottom = std::max(inkBottom, row);
                inkLeft = std::min(inkLeft, column);
                inkRight = std::max(inkRight, column);
            }
    if (inkBottom < inkTop) return {};
    return {(inkBottom - inkTop + 1) / dotsPerMillimetre, (inkRight - inkLeft + 1) / dotsPerMillimetre};
}

// The attributes that hold a number that is not finite ("nan", "inf"), as name="value".
inline QStringList nonFiniteAttributes(const QByteArray& svg) {
    QStringList found;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
            const QString value = attribute.value().toString().toLower();
            if (value.contains(QStringLiteral("nan")) || value.contains(QStringLiteral("inf")))
                found.append(attribute.name().toString() + QStringLiteral("=\"") + value + QLatin1Char('"'));
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return found;
}

}  // namespace plot_test_support
