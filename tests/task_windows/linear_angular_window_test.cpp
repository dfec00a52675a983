#include "task_windows/linear_angular_window.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "tasks/linear_angular.h"
#include "task_windows/linear_angular_sketch.h"
#include "window_test_support.h"
#include "tasks/linear_angular_form.h"

namespace {

using namespace testing_support;

QString qt(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The controls that the menu "Вид" shows and hides, and which of them each variant shows.
const QStringList switchedControls{"Button1", "N5",     "Button2", "N13",    "Button4",
                                   "N14",     "Edit8",  "Edit10",  "Shape1", "Shape2"};
const std::map<int, QStringList> shownByVariant{
    {1, {"Button1", "N5", "Edit8", "Edit10"}},
    {2, {"Button2", "N13", "Edit8", "Shape1"}},
    {3, {"Button4", "N14", "Edit10", "Shape2"}},
};
const std::map<int, QString> variantItem{{1, "N15"}, {2, "N11"}, {3, "N12"}};

class LinearAngularWindow : public ::testing::Test {
protected:
    LinearAngularWindow() { window.setDecimalSeparator(QStringLiteral(",")); }

    QLabel* classLabel() { return window.findChild<QLabel*>(QStringLiteral("Label12")); }
    bool labelIsRed() { return classLabel()->palette().color(QPalette::WindowText) == QColor(255, 0, 0); }
    QStringList reportLines() { return reportText(window).split(QLatin1Char('\n')); }

    bool isShown(const QString& control) {
        if (auto* item = window.findChild<QAction*>(control)) return item->isVisible();
        auto* widget = window.findChild<QWidget*>(control);
        if (widget == nullptr) {
            ADD_FAILURE() << "no control " << control.toStdString();
            return false;
        }
        return !widget->isHidden();
    }

    void expectVariantShown(int variant) {
        for (const QString& control : switchedControls)
            EXPECT_EQ(isShown(control), shownByVariant.at(variant).contains(control))
                << control.toStdString() << " in variant " << variant;
    }

    // The sketch as it shows on screen, with the white covers over it.
    QImage sketchOnScreen() {
        window.show();
        QApplication::processEvents();
        return window.findChild<QWidget*>(QStringLiteral("client"))->grab(QRect(400, 4, 105, 105)).toImage();
    }

    RecordingDialogs dialogs;
    task_windows::LinearAngularWindow window;
};

int countPixels(const QImage& image, const std::function<bool(QColor)>& matches) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (matches(image.pixelColor(x, y))) ++count;
    return count;
}

TEST_F(LinearAngularWindow, OpensInTheFirstVariantWithTheSampleTexts) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Линейно-угловая засечка"));
    for (const survey::FieldDesign& field : tasks::linear_angular::entry.fields())
        EXPECT_EQ(controlText(window, qt(field.control)), qt(field.sample));
    expectVariantShown(1);
    EXPECT_TRUE(classLabel()->isHidden());
    EXPECT_EQ(classLabel()->text(), QStringLiteral("Label12"));
    EXPECT_EQ(reportText(window), QStringLiteral("\n"));
    EXPECT_EQ(controlText(window, QStringLiteral("Label3")), QStringLiteral("Определяемый  пункт"));
    for (const char* button : {"Button1", "Button2", "Button4"})
        EXPECT_EQ(window.findChild<QPushButton*>(button)->text(), QStringLiteral("Рассчет"));
}

// From every state (the start, then each variant) to every variant: the designed visibility, the fields
// keeping their texts, the report and the class label untouched.
TEST_F(LinearAngularWindow, EveryVariantSwitchShowsTheDesignedControlsAndKeepsTheTexts) {
    typeInto(window, QStringLiteral("Edit8"), QStringLiteral("4410"));
    typeInto(window, QStringLiteral("Edit10"), QStringLiteral("61,5"));
    click(window, QStringLiteral("Button1"));
    const QString report = reportText(window);
    ASSERT_TRUE(labelIsRed());

    for (const int from : {0, 1, 2, 3}) {
        for (const int to : {1, 2, 3}) {
            SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
            if (from != 0) trigger(window, variantItem.at(from));
            trigger(window, variantItem.at(to));
            expectVariantShown(to);
            EXPECT_EQ(controlText(window, QStringLiteral("Edit8")), QStringLiteral("4410"));
            EXPECT_EQ(controlText(window, QStringLiteral("Edit10")), QStringLiteral("61,5"));
            EXPECT_EQ(reportText(window), report);
            EXPECT_FALSE(classLabel()->isHidden());
            EXPECT_EQ(classLabel()->text(), QStringLiteral("Большое расхождение координат"));
            EXPECT_TRUE(labelIsRed());
        }
    }
}

TEST_F(LinearAngularWindow, EachVariantComputesByItsButtonAndItsMenuItem) {
    const struct {
        QString variantItem, button, menuItem;
        int lineCount;
        QString secondFix;
    } variants[] = {
        {"N15", "Button1", "N5", 17, "Координаты с пункта \u0412:  X= 4853885,0 Y=8441934,3"},
        {"N11", "Button2", "N13", 16, "Координаты по двум расстояниям:  X= 4853919,2 Y=8442000,0"},
        {"N12", "Button4", "N14", 16, "Координаты по двум углам:  X= 4853761,5 Y=8442000,0"},
    };
    for (const auto& v : variants) {
        SCOPED_TRACE(v.button.toStdString());
        trigger(window, v.variantItem);
        click(window, QStringLiteral("Button3"));  // Clear
        click(window, v.button);
        trigger(window, v.menuItem);
        const QStringList lines = reportLines();
        // Two runs of the command, each line ended by a line break.
        ASSERT_EQ(lines.size(), 2 * v.lineCount + 1);
        EXPECT_EQ(lines[0], QStringLiteral("Вычисление линейно-угловой засечки"));
        EXPECT_EQ(lines[v.lineCount - 8], v.secondFix);
        EXPECT_EQ(lines[v.lineCount], QStringLiteral("Вычисление линейно-угловой засечки"));
        EXPECT_TRUE(dialogs.errors.isEmpty());
        EXPECT_TRUE(labelIsRed());
    }
}

TEST_F(LinearAngularWindow, TheFirstComputationsTitleIsTheReportsSecondLine) {
    click(window, QStringLiteral("Button1"));
    const QStringList lines = reportLines();
    ASSERT_EQ(lines.size(), 19);
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[1], QStringLiteral("Вычисление линейно-угловой засечки"));
}

TEST_F(LinearAngularWindow, TheThirdVariantReadsTheHiddenDistanceFromB) {
    typeInto(window, QStringLiteral("Edit8"), QStringLiteral("8800"));
    trigger(window, QStringLiteral("N12"));
    click(window, QStringLiteral("Button4"));
    EXPECT_EQ(reportLines()[14], QStringLiteral("СКП определения места M2= 0,51"));

    // A bad text in the hidden field stops the command; showing another variant brings it back.
    typeInto(window, QStringLiteral("Edit8"), QStringLiteral("88OO"));
    const QString report = reportText(window);
    click(window, QStringLiteral("Button4"));
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors[0], QStringLiteral("'88OO' is not a valid floating point value."));
    EXPECT_EQ(reportText(window), report);
    trigger(window, QStringLiteral("N11"));
    EXPECT_TRUE(isShown(QStringLiteral("Edit8")));
    EXPECT_EQ(controlText(window, QStringLiteral("Edit8")), QStringLiteral("88OO"));
}

TEST_F(LinearAngularWindow, FailuresLeaveTheLabelAndTheReport) {
    trigger(window, QStringLiteral("N11"));
    typeInto(window, QStringLiteral("Edit4"), QStringLiteral("4850000"));
    typeInto(window, QStringLiteral("Edit6"), QStringLiteral("8440000"));
    click(window, QStringLiteral("Button2"));
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors[0], QStringLiteral("Floating point division by zero."));
    EXPECT_TRUE(classLabel()->isHidden());
    EXPECT_EQ(reportText(window), QStringLiteral("\n"));
}

TEST_F(LinearAngularWindow, MenusAsDesigned) {
    const auto items = [this](const char* menu) {
        QStringList captions;
        for (const QAction* item : window.findChild<QMenu*>(menu)->actions())
            captions << (item->isSeparator() ? QStringLiteral("-") : item->objectName() + ' ' + item->text());
        return captions;
    };
    EXPECT_EQ(window.findChild<QMenu*>("N1")->title(), QStringLiteral("&Файл"));
    EXPECT_EQ(items("N1"), (QStringList{"OpenTask Открыть &задачу...", "SaveTask Сохранить за&дачу...", "PointCatalogue &Каталог пунктов...", "ShowPlan П&лан...", "-", "N2 &Сохранить как... ", "N3 С&охранить", "-", "N5 &Вычислить",
                                        "N13 &Вычислить", "N14 &Вычислить", "-", "N7 &Печать", "-", "N9 В&ыход"}));
    EXPECT_EQ(window.findChild<QMenu*>("N10")->title(), QStringLiteral("Ви&д"));
    EXPECT_EQ(items("N10"), (QStringList{"N15 Два угла и два &расстояния", "N11 Дв&а расстояния и угол",
                                         "N12 Два &угла и расстояние"}));
    for (const QAction* item : window.findChild<QMenu*>("N10")->actions()) EXPECT_FALSE(item->isCheckable());
}

TEST_F(LinearAngularWindow, SaveAsOffersTheWindowsFileNameAndExitHides) {
    trigger(window, QStringLiteral("N2"));
    ASSERT_EQ(dialogs.saveDialogs.size(), 1u);
    EXPECT_EQ(dialogs.saveDialogs[0].fileName, QStringLiteral("Линейно_угловая"));
    EXPECT_EQ(dialogs.saveDialogs[0].defaultSuffix, QStringLiteral("txt"));
    EXPECT_EQ(dialogs.saveDialogs[0].filters, (QStringList{"Текстовые  (*.txt)", "Все файлы (*.*)"}));

    window.show();
    trigger(window, QStringLiteral("N9"));
    EXPECT_TRUE(window.isHidden());
}

// Each white cover hides its mark of the sketch and nothing else: the arc at Б (blue) in the second
// variant, the label "Db" (green) in the third; the sides and stations (black) stay whole. This runs once
// more on displays scaled by 1.5 and by 2.
TEST_F(LinearAngularWindow, TheCoversHideTheUnusedMarksOfTheSketch) {
    const auto isArc = [](QColor c) { return c == task_windows::sketchArcColour; };
    const auto isDistanceLabel = [](QColor c) { return c == task_windows::sketchDistanceColour; };
    const auto isBlack = [](QColor c) { return c == QColor(Qt::black); };
    // In the sketch's own coordinates, whatever the display's pixel ratio.
    const auto rightHalf = [](const QImage& image) {
        const qreal ratio = image.devicePixelRatio();
        return image.copy(QRectF(53 * ratio, 0, 52 * ratio, 105 * ratio).toRect());
    };

    const QImage whole = sketchOnScreen();
    ASSERT_GT(countPixels(rightHalf(whole), isArc), 0);
    ASSERT_GT(countPixels(rightHalf(whole), isDistanceLabel), 0);
    const int black = countPixels(whole, isBlack);
    const int arcs = countPixels(whole, isArc);
    const int distanceLabels = countPixels(whole, isDistanceLabel);

    trigger(window, QStringLiteral("N11"));
    QImage shown = sketchOnScreen();
    EXPECT_EQ(countPixels(rightHalf(shown), isArc), 0);
    EXPECT_GT(countPixels(shown, isArc), 0);  // the arc at A
    EXPECT_EQ(countPixels(shown, isDistanceLabel), distanceLabels);
    EXPECT_EQ(countPixels(shown, isBlack), black);

    trigger(window, QStringLiteral("N12"));
    shown = sketchOnScreen();
    EXPECT_EQ(countPixels(rightHalf(shown), isDistanceLabel), 0);
    EXPECT_GT(countPixels(shown, isDistanceLabel), 0);  // "Da"
    EXPECT_EQ(countPixels(shown, isArc), arcs);
    EXPECT_EQ(countPixels(shown, isBlack), black);
}

TEST_F(LinearAngularWindow, TabOrderFollowsTheFieldsThenTheReportAndTheButtons) {
    const QStringList order{"Edit1", "Edit2", "Edit3",  "Edit4", "Edit5",   "Edit6",   "Edit7",   "Edit8",  "Edit9",
                            "Edit10", "Edit11", "Edit12", "Edit13", "Memo1", "Button1", "Button2", "Button3", "Button4"};
    expectTabOrder(window, order);
    // Each variant's walk meets only what it shows: its own compute button, and the fields it uses.
    for (const char* variant : {"N15", "N11", "N12"}) {
        SCOPED_TRACE(variant);
        trigger(window, QString::fromLatin1(variant));
        expectTabWalk(window, order);
    }
}

}  // namespace
