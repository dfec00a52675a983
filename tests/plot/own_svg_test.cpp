#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <clocale>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <gtest/gtest.h>

#include "plot/plan_files.h"
#include "plot/plot_test_support.h"
#include "plot/sample_sheets.h"
#include "plot/svg_paint_device.h"
#include "test_names.h"

namespace {

using plot_test_support::nonFiniteAttributes;

// An SVG document of a 100 by 50 mm drawing, painted by `paint`.
QByteArray drawingOf(const std::function<void(QPainter&)>& paint) {
    plot::SvgPaintDevice drawing(QSizeF(100, 50), QStringLiteral("drawing"), QStringLiteral("test"));
    {
        QPainter painter(&drawing);
        paint(painter);
    }
    return drawing.document();
}

// The names of the elements a document draws, in order, and whether it reads as XML without error.
struct Elements {
    QStringList names;
    bool wellFormed = false;
};

Elements drawnElements(const QByteArray& svg) {
    static const QStringList drawing{"line", "polyline", "polygon", "rect", "circle", "ellipse", "path", "text"};
    Elements elements;
    QXmlStreamReader reader(svg);
    bool inClipPath = false;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EndElement && reader.name() == u"clipPath") inClipPath = false;
        if (token != QXmlStreamReader::StartElement) continue;
        if (reader.name() == u"clipPath") inClipPath = true;
        else if (!inClipPath && drawing.contains(reader.name())) elements.names.append(reader.name().toString());
    }
    elements.wellFormed = !reader.hasError();
    return elements;
}

TEST(OwnSvg, EscapesMarkupInTextsAndKeepsTheirLetters) {
    const QString odd = QStringLiteral("A&B <\"К\"> 'x'");
    plan::PlanSheet sheet = plot_samples::resectionSheet();
    sheet.title.task = odd.toStdString();
    sheet.stations.at(0).name = odd.toStdString();
    const QByteArray svg = plot::svgBytes(sheet);

    QXmlStreamReader reader(svg);
    QString title, allText;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        if (reader.name() == u"title") title = reader.readElementText();
        else if (reader.name() == u"text") allText += reader.readElementText() + QLatin1Char('|');
    }
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(title, odd);
    // The map's name and the title block's task, each perhaps in runs of one script.
    EXPECT_EQ(allText.remove(QLatin1Char('|')).count(odd), 2) << allText.toStdString();
    EXPECT_FALSE(svg.contains("<\"")) << "markup written as it is";
}

struct NonFiniteCase {
    std::string what;
    std::function<void(QPainter&)> paint;
};

void PrintTo(const NonFiniteCase& nonFinite, std::ostream* out) { *out << nonFinite.what; }

const NonFiniteCase nonFiniteCases[] = {
    {"a line's end", [](QPainter& p) { p.drawLine(QPointF(1, 1), QPointF(NAN, 2)); }},
    {"a polyline's vertex", [](QPainter& p) { p.drawPolyline(QPolygonF{{1, 1}, {2, INFINITY}, {3, 3}}); }},
    {"a polygon's vertex", [](QPainter& p) { p.drawPolygon(QPolygonF{{1, 1}, {-INFINITY, 2}, {3, 3}}); }},
    {"a rectangle's width", [](QPainter& p) { p.drawRect(QRectF(1, 1, NAN, 2)); }},
    {"an ellipse's centre", [](QPainter& p) { p.drawEllipse(QPointF(NAN, 5), 2, 2); }},
    {"a point", [](QPainter& p) { p.drawPoint(QPointF(INFINITY, 1)); }},
    // QPainterPath itself refuses points that are not finite, and QPainter places a text at one elsewhere:
    // those reach the writer only through the transform.
    {"the transform",
     [](QPainter& p) {
         p.save();
         p.translate(INFINITY, 0);
         p.drawLine(QPointF(1, 1), QPointF(2, 2));
         QPainterPath curve({1, 1});
         curve.cubicTo({2, 2}, {3, 3}, {4, 1});
         p.drawPath(curve);
         p.drawText(QPointF(1, 1), QStringLiteral("Т1"));
         p.restore();
     }},
};

class OwnSvgNonFinite : public ::testing::TestWithParam<NonFiniteCase> {};

// An element with a coordinate that is not finite is left out; what follows it is drawn.
TEST_P(OwnSvgNonFinite, IsLeftOut) {
    const QByteArray svg = drawingOf([](QPainter& painter) {
        painter.setPen(QPen(Qt::black, 0.25));
        painter.setBrush(Qt::white);
        GetParam().paint(painter);
        painter.drawLine(QPointF(10, 10), QPointF(20, 20));
    });
    const Elements elements = drawnElements(svg);
    EXPECT_TRUE(elements.wellFormed);
    EXPECT_EQ(elements.names, QStringList{"line"});
    EXPECT_EQ(nonFiniteAttributes(svg), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Coordinates, OwnSvgNonFinite, ::testing::ValuesIn(nonFiniteCases),
                         testing_support::namedByWhat);

// The numbers are written with a '.' and no group separators whatever the locale of the program and of C.
TEST(OwnSvg, IsTheSameInEveryLocale) {
    const plan::PlanSheet sheet = plot_samples::traverseSheet();
    const QByteArray inC = plot::svgBytes(sheet);
    EXPECT_TRUE(inC.contains("stroke-width=\"0.25\""));

    const QLocale programLocale;
    const std::string cLocale = std::setlocale(LC_ALL, nullptr);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // Where the system has no Russian locale, the program's own locale is still Russian.
    std::setlocale(LC_ALL, "ru_RU.UTF-8");
    const QByteArray inRussian = plot::svgBytes(sheet);
    QLocale::setDefault(programLocale);
    std::setlocale(LC_ALL, cLocale.c_str());

    EXPECT_EQ(inRussian, inC);
}

// The clip a painter sets holds for what it paints until the painter's state is restored.
TEST(OwnSvg, ClipsWhatThePainterClips) {
    const QByteArray svg = drawingOf([](QPainter& painter) {
        painter.setPen(QPen(Qt::black, 0.25));
        painter.save();
        painter.setClipRect(QRectF(10, 10, 30, 20));
        painter.drawLine(QPointF(0, 0), QPointF(50, 50));
        painter.setClipRect(QRectF(20, 0, 40, 15), Qt::IntersectClip);
        painter.drawLine(QPointF(0, 5), QPointF(50, 5));
        painter.restore();
        painter.drawLine(QPointF(0, 40), QPointF(90, 40));
    });
    // Each line's clip, as the bounds of the clip's outline; an empty rectangle for none.
    std::map<QString, QRectF> clipBounds;
    std::vector<QRectF> lineClips;
    std::vector<QString> groupClips;
    QString clipId;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EndElement && reader.name() == u"g") groupClips.pop_back();
        if (token != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == u"clipPath") {
            clipId = attributes.value("id").toString();
        } else if (reader.name() == u"path" && !clipId.isEmpty()) {
            QPolygonF outline;
            static const QRegularExpression pair(QStringLiteral("(-?[0-9.]+) (-?[0-9.]+)"));
            for (const auto& match : pair.globalMatch(attributes.value("d")))
                outline.append(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()));
            clipBounds[clipId] = outline.boundingRect();
            clipId.clear();
        } else if (reader.name() == u"g") {
            static const QRegularExpression url(QStringLiteral("^url\\(#(.+)\\)$"));
            groupClips.push_back(url.match(attributes.value("clip-path")).captured(1));
        } else if (reader.name() == u"line") {
            const bool clipped = !groupClips.empty() && !groupClips.back().isEmpty();
            lineClips.push_back(clipped ? clipBounds[groupClips.back()] : QRectF());
        }
    }
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    ASSERT_EQ(lineClips.size(), 3u);
    EXPECT_EQ(lineClips[0], QRectF(10, 10, 30, 20));
    EXPECT_EQ(lineClips[1], QRectF(20, 10, 20, 5));
    EXPECT_EQ(lineClips[2], QRectF());
}

}  // namespace
