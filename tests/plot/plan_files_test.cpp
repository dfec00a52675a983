#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "plan/plan_captions.h"
#include "plot/paper_text.h"
#include "plot/plan_files.h"
#include "plot/plot_test_support.h"
#include "window_test_support.h"
#include "plot/sample_sheets.h"
#include "test_names.h"
#include "window_test_support.h"

namespace {

using namespace plot_samples;
using namespace plot_test_support;

struct FormatCase {
    std::string what;
    plan::SheetFormat format;
    QString svgWidth, svgHeight, viewBox;
    QString pdfPageSize;
};

void PrintTo(const FormatCase& format, std::ostream* out) { *out << format.what; }

const FormatCase formatCases[] = {
    {"A4 landscape", a4Landscape, "297mm", "210mm", "0 0 297 210", "842 x 595 pts"},
    {"A3 portrait", {plan::Paper::a3, plan::Orientation::portrait}, "297mm", "420mm", "0 0 297 420",
     "842 x 1191 pts"},
};

// What an SVG file says of itself and the texts it writes.
struct SvgContent {
    QString width, height, viewBox, title;
    QStringList texts;
};

SvgContent readSvg(const QByteArray& bytes) {
    SvgContent content;
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        if (reader.name() == u"svg") {
            content.width = reader.attributes().value("width").toString();
            content.height = reader.attributes().value("height").toString();
            content.viewBox = reader.attributes().value("viewBox").toString();
        } else if (reader.name() == u"title") {
            content.title = reader.readElementText();
        } else if (reader.name() == u"text") {
            content.texts.append(reader.readElementText());
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return content;
}

QString pdfFile(const QTemporaryDir& folder, const plan::PlanSheet& sheet) {
    const QString path = folder.filePath(QStringLiteral("plan.pdf"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(plot::pdfBytes(sheet));
    return path;
}

// The texts every file must carry: the names of the sheet's marks, the title block's task and scale, and
// the captions of the magnified ellipses and misclosure.
QStringList sheetTexts(const plan::PlanSheet& sheet) {
    QStringList texts{QString::fromStdString(plan::scaleCaption(sheet.scale)), QString::fromStdString(sheet.title.task)};
    for (const auto* marks : {&sheet.stations, &sheet.points})
        for (const plan::Mark& mark : *marks) texts.append(QString::fromStdString(mark.name));
    if (!sheet.ellipses.empty()) texts.append(QString::fromStdString(plan::ellipsesCaption(sheet.ellipseFactor)));
    if (sheet.misclosure)
        texts.append(QString::fromStdString(plan::misclosureCaption(*sheet.misclosure, sheet.separator)));
    return texts;
}

class PlanFileFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(PlanFileFormats, TheSvgIsTheSheetInMillimetresWithItsTexts) {
    const plan::PlanSheet sheet = traverseSheet(GetParam().format);
    const SvgContent svg = readSvg(plot::svgBytes(sheet));
    EXPECT_EQ(svg.width, GetParam().svgWidth);
    EXPECT_EQ(svg.height, GetParam().svgHeight);
    EXPECT_EQ(svg.viewBox, GetParam().viewBox);
    EXPECT_EQ(svg.title, QStringLiteral("ТЕОДОЛИТНЫЙ ХОД"));
    // A text mixing Cyrillic and Latin letters comes in one element for each run of a script.
    const QString allText = svg.texts.join(QString());
    for (const QString& text : sheetTexts(sheet)) EXPECT_TRUE(allText.contains(text)) << text.toStdString();
    for (const plan::Mark& station : sheet.stations)
        EXPECT_TRUE(svg.texts.contains(QString::fromStdString(station.name))) << station.name;
}

TEST_P(PlanFileFormats, ThePdfIsOnePageOfTheSheetsPaperWithItsTexts) {
    SKIP_WITHOUT_PDF_TOOLS();
    const QTemporaryDir folder;
    const plan::PlanSheet sheet = resectionSheet(GetParam().format);
    const QString pdf = pdfFile(folder, sheet);

    const QString info = QString::fromUtf8(toolOutput(QStringLiteral("pdfinfo"), {pdf}));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages: +1\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size: +") + GetParam().pdfPageSize)))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title: +ОБРАТНАЯ ЗАСЕЧКА\n")))) << info.toStdString();

    const QString text = testing_support::pdfText(pdf);
    for (const QString& expected : sheetTexts(sheet)) EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Масштаб 1:5000")));
    // The inset of the two solutions, its caption in lines.
    EXPECT_TRUE(text.contains(QStringLiteral("Решения пункта Р15:")));
    EXPECT_TRUE(text.contains(QStringLiteral("10 000 раз")));
}

INSTANTIATE_TEST_SUITE_P(Sheets, PlanFileFormats, ::testing::ValuesIn(formatCases), testing_support::namedByWhat);

TEST(PlanFiles, ThePngFollowsTheResolution) {
    const plan::PlanSheet sheet = resectionSheet();
    for (const int dotsPerInch : {20, 96, 300}) {
        SCOPED_TRACE(dotsPerInch);
        const QImage image = QImage::fromData(plot::pngBytes(sheet, dotsPerInch), "PNG");
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), std::lround(297 / 25.4 * dotsPerInch));
        EXPECT_EQ(image.height(), std::lround(210 / 25.4 * dotsPerInch));
        EXPECT_EQ(image.dotsPerMeterX(), std::lround(dotsPerInch / 0.0254));
        EXPECT_EQ(image.dotsPerMeterY(), std::lround(dotsPerInch / 0.0254));
        EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
        // The frame's left side runs down the middle of the sheet's height.
        EXPECT_LT(qGray(image.pixel(int(20.1 / 25.4 * dotsPerInch), image.height() / 2)), 200);
    }
    EXPECT_TRUE(plot::pngBytes(sheet, 0).isEmpty());
    EXPECT_TRUE(plot::pngBytes(sheet, -300).isEmpty());
}

class SheetMedia : public ::testing::TestWithParam<Medium> {};

// Every file places the marks where the sheet puts them and writes its texts at their size in
// millimetres.
TEST_P(SheetMedia, DrawTheSheetToScale) {
    if (GetParam() == Medium::pdf) SKIP_WITHOUT_PDF_TOOLS();
    if (GetParam() == Medium::svg && !canRenderSvg)
        GTEST_SKIP() << "built without Qt SVG, which would render the SVG";
    const plan::PlanSheet sheet = resectionSheet();
    const QImage picture = sheetPicture(sheet, GetParam());
    // A PDF page's size is in whole points: A4 is 842 by 595.
    ASSERT_NEAR(picture.width(), 2970, 1);
    ASSERT_NEAR(picture.height(), 2100, 1);

    for (const plan::Mark& station : sheet.stations) {
        const plan::Paper2D at = sheet.onSheet(station.at);
        EXPECT_TRUE(darkNear(picture, at.x, at.y)) << station.name << " has no dot at its place";
    }
    // The point's circle: white inside, over the rays that meet there, and its outline on the diameter.
    const plan::Paper2D point = sheet.onSheet(sheet.points.at(0).at);
    EXPECT_FALSE(darkNear(picture, point.x, point.y, 2));
    EXPECT_TRUE(darkNear(picture, point.x - plan::pointDiameter / 2, point.y, 1));
    EXPECT_TRUE(darkNear(picture, point.x, point.y + plan::pointDiameter / 2, 1));

    // The task in the title block's top row: its capitals 3.5 mm tall (the round ones overshoot a little)
    // and as long as the text's advance, less the side bearings of its first and last letters.
#ifdef _WIN32
    // The Windows build's offscreen platform draws the letters a little smaller than it measures them.
    return;
#endif
    const plan::SheetRect& block = sheet.layout.titleBlock;
    const InkExtent task = inkIn(picture, {block.left + 1, block.top + 1, block.width - 2, 8});
    EXPECT_NEAR(task.height, 3.6, 0.15);
    EXPECT_NEAR(task.width, plot::PaperText(3.5, true).width(QString::fromStdString(sheet.title.task)), 0.5);
    // A name's capitals are plan::nameHeight tall: Лес has no letter below the line or above the capitals.
    const auto les = std::find_if(sheet.stations.begin(), sheet.stations.end(),
                                  [](const plan::Mark& mark) { return mark.name == "Лес"; });
    ASSERT_NE(les, sheet.stations.end());
    const plan::Paper2D at = sheet.onSheet(les->at);
    EXPECT_NEAR(inkIn(picture, {at.x + 2.1, at.y - 6, 12, 5.5}).height, plan::nameHeight, 0.15);
}

INSTANTIATE_TEST_SUITE_P(Files, SheetMedia,
                         ::testing::Values(Medium::png, Medium::pdf, Medium::svg),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

}  // namespace
