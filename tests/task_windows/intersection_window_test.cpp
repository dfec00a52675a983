#include "task_windows/intersection_window.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "tasks/intersection.h"
#include "window_test_support.h"
#include "tasks/intersection_form.h"

namespace {

using namespace testing_support;

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

class IntersectionWindow : public ::testing::Test {
protected:
    IntersectionWindow() { window.setDecimalSeparator(QStringLiteral(",")); }

    QLabel* classLabel() { return window.findChild<QLabel*>(QStringLiteral("Label12")); }
    bool labelIsRed() { return classLabel()->palette().color(QPalette::WindowText) == QColor(255, 0, 0); }
    QRadioButton* radio(const char* name) { return window.findChild<QRadioButton*>(QString::fromLatin1(name)); }
    QStringList reportLines() { return reportText(window).split(QLatin1Char('\n')); }
    QString letters() {
        return controlText(window, QStringLiteral("Label6")) + controlText(window, QStringLiteral("Label7")) +
               controlText(window, QStringLiteral("Label8")) + controlText(window, QStringLiteral("Label9"));
    }

    RecordingDialogs dialogs;
    task_windows::IntersectionWindow window;
};

TEST_F(IntersectionWindow, OpensInForwardModeWithTheSampleTextsAndOneEmptyReportLine) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Прямая и комбинированная засечки"));
    for (const survey::FieldDesign& field : tasks::intersection::entry.fields())
        EXPECT_EQ(controlText(window, fromUtf8(field.control)), fromUtf8(field.sample)) << field.control;
    EXPECT_TRUE(radio("RadioButton1")->isChecked());
    EXPECT_FALSE(radio("RadioButton2")->isChecked());
    EXPECT_EQ(letters(), QStringLiteral("αβγδ"));
    EXPECT_TRUE(classLabel()->isHidden());
    EXPECT_EQ(classLabel()->text(), QStringLiteral("Label12"));
    EXPECT_EQ(reportText(window), QStringLiteral("\n"));
}

TEST_F(IntersectionWindow, ComputeAppendsTheReportAfterTheEmptyLine) {
    click(window, QStringLiteral("Button1"));
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(classLabel()->text(), QStringLiteral("Большое расхождение координат"));
    EXPECT_FALSE(classLabel()->isHidden());
    EXPECT_TRUE(labelIsRed());
    QStringList lines = reportLines();
    ASSERT_EQ(lines.size(), 20);  // the empty line, 18 lines, each ended by a line break
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[1], QStringLiteral("Прямая засечка"));
    EXPECT_EQ(lines[18], QStringLiteral("При СКП измерения углов теодолитом m= 15 секунд"));

    trigger(window, QStringLiteral("N6"));  // File > Вычислить
    EXPECT_EQ(reportLines().size(), 38);
}

TEST_F(IntersectionWindow, TheRadioButtonsSwitchOnlyTheLetters) {
    click(window, QStringLiteral("Button1"));
    const QString report = reportText(window);
    radio("RadioButton2")->click();
    EXPECT_EQ(letters(), QStringLiteral("ωβγφ"));
    radio("RadioButton1")->click();
    EXPECT_EQ(letters(), QStringLiteral("αβγδ"));
    radio("RadioButton2")->click();
    EXPECT_EQ(controlText(window, QStringLiteral("Edit5")), QStringLiteral("33,4747"));
    EXPECT_EQ(controlText(window, QStringLiteral("Edit7")), QStringLiteral("33,4747"));
    EXPECT_EQ(reportText(window), report);
    EXPECT_EQ(classLabel()->text(), QStringLiteral("Большое расхождение координат"));
}

// A combined run rewrites the angles of rows A and P and leaves the window in forward mode with its
// letters, so a second run computes the same point in forward mode.
TEST_F(IntersectionWindow, CombinedRunRewritesTheAnglesAndSwitchesToForwardMode) {
    radio("RadioButton2")->click();
    click(window, QStringLiteral("Button1"));
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(controlText(window, QStringLiteral("Edit5")), QStringLiteral("107,0828"));
    EXPECT_EQ(controlText(window, QStringLiteral("Edit7")), QStringLiteral("107,0828"));
    EXPECT_TRUE(radio("RadioButton1")->isChecked());
    EXPECT_FALSE(radio("RadioButton2")->isChecked());
    EXPECT_EQ(letters(), QStringLiteral("αβγδ"));
    QStringList lines = reportLines();
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[1], QStringLiteral("Комбинированная засечка"));
    EXPECT_EQ(lines[3], QStringLiteral("Горизонтальный уголa APB =107,0828"));

    click(window, QStringLiteral("Button1"));
    lines = reportLines();
    ASSERT_EQ(lines.size(), 38);
    EXPECT_EQ(lines[19], QStringLiteral("Прямая засечка"));
    EXPECT_EQ(lines[28], lines[10]);  // first solution
    EXPECT_EQ(lines[29], lines[11]);  // second solution
}

TEST_F(IntersectionWindow, FailureShowsTheErrorBoxAndKeepsTheRewriteAndTheSwitch) {
    radio("RadioButton2")->click();
    typeInto(window, QStringLiteral("Edit9"), QStringLiteral("7018153.7"));
    click(window, QStringLiteral("Button1"));
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors[0], QStringLiteral("'7018153.7' is not a valid floating point value."));
    EXPECT_EQ(controlText(window, QStringLiteral("Edit5")), QStringLiteral("107,0828"));
    EXPECT_TRUE(radio("RadioButton1")->isChecked());
    EXPECT_EQ(letters(), QStringLiteral("αβγδ"));
    EXPECT_TRUE(classLabel()->isHidden());
    EXPECT_EQ(reportText(window), QStringLiteral("\n"));
    EXPECT_EQ(controlText(window, QStringLiteral("Edit9")), QStringLiteral("7018153.7"));
}

TEST_F(IntersectionWindow, MenuAndTabOrderAsDesigned) {
    const QMenu* file = window.findChild<QMenu*>(QStringLiteral("N1"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->title(), QStringLiteral("&Файл"));
    EXPECT_EQ(menuItems(window, QStringLiteral("N1")), (QStringList{"OpenTask Открыть &задачу...", "SaveTask Сохранить за&дачу...", "PointCatalogue &Каталог пунктов...", "ShowPlan П&лан...", "-", "N2 &Сохранить как...", "N3 С&охранить", "-", "N5 &Печать...", "-",
                                  "N6 &Вычислить", "-", "N9 В&ыход"}));

    window.show();
    trigger(window, QStringLiteral("N9"));  // Exit hides the window
    EXPECT_FALSE(window.isVisible());

    const QStringList order{"Edit1", "Edit2",  "Edit3",  "Edit4",  "Edit5",   "Edit6", "Edit7",
                            "Edit8", "Edit9",  "Edit10", "Edit11", "Edit12",  "Edit13", "Edit14",
                            "Button1", "Memo1", "Edit15", "RadioButton1", "RadioButton2", "Button2"};
    expectTabOrder(window, order);
    expectTabWalk(window, order);
}

}  // namespace
