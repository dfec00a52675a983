#include "task_windows/linear_window.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>

#include "tasks/linear.h"
#include "window_test_support.h"
#include "tasks/linear_form.h"

namespace {

using namespace testing_support;

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

class LinearWindow : public ::testing::Test {
protected:
    LinearWindow() { window.setDecimalSeparator(QStringLiteral(",")); }

    QLabel* classLabel() { return window.findChild<QLabel*>(QStringLiteral("Label8")); }
    bool labelIsRed() { return classLabel()->palette().color(QPalette::WindowText) == QColor(255, 0, 0); }
    QStringList reportLines() { return reportText(window).split(QLatin1Char('\n')); }

    RecordingDialogs dialogs;
    task_windows::LinearWindow window;
};

TEST_F(LinearWindow, OpensWithTheSampleTextsAndOneEmptyReportLine) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Линейная засечка"));
    for (const survey::FieldDesign& field : tasks::linear::entry.fields())
        EXPECT_EQ(controlText(window, fromUtf8(field.control)), fromUtf8(field.sample)) << field.control;
    EXPECT_EQ(controlText(window, QStringLiteral("Label9")), QStringLiteral("Точность измерения расстояниz"));
    EXPECT_TRUE(classLabel()->isHidden());
    EXPECT_EQ(classLabel()->text(), QStringLiteral("Label8"));
    EXPECT_EQ(reportText(window), QStringLiteral("\n"));
}

TEST_F(LinearWindow, ComputeAppendsSeventeenLinesEachTime) {
    click(window, QStringLiteral("Button1"));
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(classLabel()->text(), QStringLiteral("Большое расхождение координат"));
    EXPECT_TRUE(labelIsRed());
    QStringList lines = reportLines();
    ASSERT_EQ(lines.size(), 19);  // the empty line, 17 lines, each ended by a line break
    EXPECT_EQ(lines[1], QStringLiteral("Вычисление линейной засечки"));
    EXPECT_EQ(lines[17], QStringLiteral("При СКП измерения расстояний m= 0,5 метров"));

    // A consistent problem meets the strictest class; the label is back in the normal colour.
    typeInto(window, QStringLiteral("Edit6"), QStringLiteral("0"));
    typeInto(window, QStringLiteral("Edit7"), QStringLiteral("0"));
    typeInto(window, QStringLiteral("Edit5"), QStringLiteral("300"));
    typeInto(window, QStringLiteral("Edit8"), QStringLiteral("400"));
    typeInto(window, QStringLiteral("Edit4"), QStringLiteral("0"));
    typeInto(window, QStringLiteral("Edit9"), QStringLiteral("800"));
    typeInto(window, QStringLiteral("Edit12"), QStringLiteral("400"));
    typeInto(window, QStringLiteral("Edit11"), QStringLiteral("300"));
    typeInto(window, QStringLiteral("Edit10"), QStringLiteral("400"));
    trigger(window, QStringLiteral("N7"));  // File > Вычислить
    lines = reportLines();
    ASSERT_EQ(lines.size(), 36);
    EXPECT_EQ(lines[26], QStringLiteral("Координаты по пунктам \u0410\u0412:  X= 0,0 Y=400,0"));
    EXPECT_EQ(classLabel()->text(), QStringLiteral("AC-0,4"));
    EXPECT_FALSE(labelIsRed());
}

TEST_F(LinearWindow, CirclesThatDoNotMeetStopWithTheLabelAsItWas) {
    typeInto(window, QStringLiteral("Edit10"), QStringLiteral("100000"));
    click(window, QStringLiteral("Button1"));
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors[0], QStringLiteral("Invalid floating point operation."));
    EXPECT_TRUE(classLabel()->isHidden());
    EXPECT_EQ(reportText(window), QStringLiteral("\n"));
}

TEST_F(LinearWindow, MenuAndTabOrderAsDesigned) {
    const QMenu* file = window.findChild<QMenu*>(QStringLiteral("N1"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->title(), QStringLiteral("&Файл"));
    EXPECT_EQ(menuItems(window, QStringLiteral("N1")), (QStringList{"OpenTask Открыть &задачу...", "SaveTask Сохранить за&дачу...", "PointCatalogue &Каталог пунктов...", "ShowPlan П&лан...", "-", "N2 &Сохранить как...", "N3 С&охранить", "-", "N5 &Печать...", "-",
                                  "N7 &Вычислить", "-", "N9 В&ыход"}));

    window.show();
    trigger(window, QStringLiteral("N9"));  // Exit hides the window
    EXPECT_FALSE(window.isVisible());

    const QStringList order{"Edit1", "Edit2",  "Edit3",  "Edit4",   "Edit5", "Edit6", "Edit7",  "Edit8", "Edit9",
                            "Edit10", "Edit11", "Edit12", "Button1", "Edit13", "Memo1", "Edit14", "Button2"};
    expectTabOrder(window, order);
    expectTabWalk(window, order);
}

}  // namespace
