/*
 * Checks how a sheet is painted when parts of it cannot be placed: lines and marks off the map,
 * coordinates that are huge or not finite, and scales of 0, below 0 or 1. Sample sheets are
 * spoiled by the helpers or in the test, then drawn through svgBytes, pngBytes and pdfBytes. Most
 * is judged by reading the SVG back, drawnPlaces giving coordinates and svgTexts the names; the
 * PNG is checked by its width and the PDF only for having content.
 */
#include <QImage>
#include <QRectF>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "plot/plan_files.h"
#include "plot/plot_test_support.h"
#include "plot/sample_sheets.h"
#include "test_names.h"

namespace {

using namespace plot_samples;

// The places an SVG file draws its lines, polygons, circles and ellipses at; its texts are left out, being
// drawn under a scale.
std::vector<QPointF> drawnPlaces(const QByteArray& svg) {
    std::vector<QPointF> places;
    // Command letters of a path are skipped and its numbers taken in pairs as absolute places:
    // "M10,20 L30,40" gives (10, 20) and (30, 40). Control points of a curve therefore count as
    // places too.
    const auto addPairs = [&](const QString& numbers) {
        static const QRegularExpression number(QStringLiteral("-?[0-9.]+(e-?[0-9]+)?"));
        std::vector<double> values;
        for (const QRegularExpressionMatch& match : number.globalMatch(numbers)) values.push_back(match.captured().toDouble());
        for (std::size_t k = 0; k + 1 < values.size(); k += 2) places.emplace_back(values[k], values[k + 1]);
    };
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == u"polyline" || reader.name() == u"polygon") addPairs(attributes.value("points").toString());
        else if (reader.name() == u"path") addPairs(attributes.value("d").toString());
        else if (reader.name() == u"circle" || reader.name() == u"ellipse")
            places.emplace_back(attributes.value("cx").toDouble(), attributes.value("cy").toDouble());
        else if (reader.name() == u"line")
            for (const char* end : {"1", "2"})
                places.emplace_back(attributes.value(QStringLiteral("x") + end).toDouble(),
                                    attributes.value(QStringLiteral("y") + end).toDouble());
    }
    // A parse error also makes atEnd() true, so without this check a broken file would just give
    // fewer places.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return places;
}

QStringList svgTexts(const QByteArray& svg) {
    QStringList texts;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"text")
            texts.append(reader.readElementText());
    return texts;
}

QRectF rectOf(const plan::SheetRect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }

// A ground point as far off the map to the east and north as the map is wide.
plan::Ground farOff(const plan::PlanSheet& sheet) {
    const double away = sheet.groundMetres(sheet.layout.map.width);
    return {sheet.centre.x + away, sheet.centre.y + away};
}

// The lines that run off the map are cut at its edge, not left to a clip (a reader of the file may ignore
// one), and a mark off the map is left out with its name.
TEST(PlanPainting, NothingOfTheMapIsDrawnOffIt) {
    plan::PlanSheet sheet = traverseSheet();
    const plan::Ground inside = sheet.points.at(0).at;
    const plan::Ground outside = farOff(sheet);
    // The mirror image of outside in the sheet's centre: with the centre at 1000 and outside at
    // 1300, 2 * 1000 - 1300 = 700.
    const plan::Ground southWest{2 * sheet.centre.x - outside.x, 2 * sheet.centre.y - outside.y};
    sheet.stations.push_back({"Далеко", outside});
    sheet.rays.push_back({inside, outside});
    sheet.arcs.push_back({inside, std::hypot(outside.x - inside.x, outside.y - inside.y) * 0.99, 0, 90});
    sheet.arcs.push_back({southWest, 1000, 0, 359});
    sheet.traverse.push_back({southWest, inside, outside});
    sheet.directions.push_back({inside, southWest});
    sheet.misclosure = plan::Misclosure{inside, outside, 0.05, 1000};
    // The three corners are far points, yet the side from southWest to outside runs through the
    // sheet's centre, so testing corners alone would not be enough.
    sheet.ellipses.push_back({{southWest, outside, {outside.x, southWest.y}}});

    // The slack of a thousandth of a millimetre lets a point cut exactly at the edge pass after
    // its coordinates are rounded.
    const QRectF map = rectOf(sheet.layout.map).adjusted(-1e-3, -1e-3, 1e-3, 1e-3);
    const QRectF titleBlock = rectOf(sheet.layout.titleBlock).adjusted(-1e-3, -1e-3, 1e-3, 1e-3);
    const QByteArray svg = plot::svgBytes(sheet);
    const std::vector<QPointF> places = drawnPlaces(svg);
    // With no shapes read, the loop below would pass without checking anything.
    EXPECT_GT(places.size(), 100u);
    for (const QPointF& place : places)
        EXPECT_TRUE(map.contains(place) || titleBlock.contains(place)) << place.x() << ", " << place.y();
    const QStringList texts = svgTexts(svg);
    EXPECT_FALSE(texts.contains(QStringLiteral("Далеко")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Т1")));
}

// The sheet is a function so that it is built inside the running test, not while the table is
// initialised. Empty names ask nothing; they do not claim that no name is drawn.
struct UnusableCase {
    std::string what;
    std::function<plan::PlanSheet()> sheet;
    QStringList names;  // the names the plan still shows
};

// The odd station joins the network before the plan is made, so makePlanSheet has to cope with it
// as well as the painting. Id 3 is Р15, added after stations 0 to 2; its angle is computed from
// the odd position and can itself be NaN.
survey::NetworkPlan withStationAt(double x, double y) {
    survey::NetworkPlan computed = resectionPlan();
    const auto odd = computed.network.addFixedPoint("Х", {x, y});
    addExactAngle(computed.network, 3, odd, 0);
    computed.network.addDistance("distance", odd, 3, 100, 0.01);
    return computed;
}

// The values go into a finished sheet, so its centre and scale stay those of the sound traverse
// and only the painting meets them. Hence Т1 and Т4 are still expected.
plan::PlanSheet withEveryPartAt(double value) {
    plan::PlanSheet sheet = traverseSheet();
    const plan::Ground odd{value, 0};
    sheet.stations.push_back({"Х", odd});
    sheet.rays.push_back({odd, sheet.centre});
    sheet.arcs.push_back({sheet.centre, value, 0, 90});
    sheet.arcs.push_back({sheet.centre, 100, value, 90});
    sheet.traverse.push_back({odd, sheet.centre, odd});
    sheet.directions.push_back({sheet.centre, odd});
    sheet.misclosure = plan::Misclosure{sheet.centre, odd, value, value};
    sheet.ellipses.push_back({{odd, sheet.centre, odd}});
    sheet.ellipseFactor = value;
    sheet.solutions = plan::Solutions{"1", odd, sheet.centre, sheet.centre, true, value};
    return sheet;
}

plan::PlanSheet atScale(long long scale) {
    plan::PlanSheet sheet = resectionSheet();
    sheet.scale = scale;
    return sheet;
}

// Must stay above unusableCases, which copies it: statics of one file are initialised in order.
const QStringList resectionNames{"Гора", "Лес", "Мост", "Р15"};

const UnusableCase unusableCases[] = {
    {"a station at NaN", [] { return sheetOf(withStationAt(NAN, 4312000), "task"); }, resectionNames},
    {"a station at infinity", [] { return sheetOf(withStationAt(6065300, -INFINITY), "task"); }, resectionNames},
    {"a station 1e7 m away", [] { return sheetOf(withStationAt(1e7, 1e7), "task"); }, resectionNames + QStringList{"Х"}},
    {"a station at 1e300", [] { return sheetOf(withStationAt(1e300, -1e300), "task"); }, {}},
    {"every part at NaN", [] { return withEveryPartAt(NAN); }, {"Т1", "Т4"}},
    {"every part at infinity", [] { return withEveryPartAt(INFINITY); }, {"Т1", "Т4"}},
    {"every part at 1e300", [] { return withEveryPartAt(1e300); }, {"Т1", "Т4"}},
    {"a scale of 0", [] { return atScale(0); }, {}},
    {"a negative scale", [] { return atScale(-500); }, {}},
    {"a scale of 1", [] { return atScale(1); }, {}},
};

void PrintTo(const UnusableCase& unusable, std::ostream* out) { *out << unusable.what; }

class UnusableNumbers : public ::testing::TestWithParam<UnusableCase> {};

TEST_P(UnusableNumbers, PaintTheRestOfTheSheet) {
    const plan::PlanSheet sheet = GetParam().sheet();
    const QImage image = QImage::fromData(plot::pngBytes(sheet, 30), "PNG");
    // For A4 landscape 297 / 25.4 * 30 is 350.8, so 351 dots; an unreadable PNG gives width 0 and
    // fails here.
    EXPECT_EQ(image.width(), std::lround(sheet.layout.width / 25.4 * 30));
    EXPECT_FALSE(plot::pdfBytes(sheet).isEmpty());
    const QByteArray svg = plot::svgBytes(sheet);
    const QStringList texts = svgTexts(svg);
    for (const QString& name : GetParam().names) EXPECT_TRUE(texts.contains(name)) << name.toStdString();
    // Comparing with an empty list makes a failure print the offending attributes; the call also
    // reports malformed XML, which svgTexts does not.
    EXPECT_EQ(plot_test_support::nonFiniteAttributes(svg), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Sheets, UnusableNumbers, ::testing::ValuesIn(unusableCases), testing_support::namedByWhat);

}  // namespace
