#include "shell/report_panel.h"

#include <gtest/gtest.h>

namespace {

using shell::ReportPanel;

TEST(ReportPanel, AppendFollowsTheRuleForALastLineWithoutBreak) {
    struct Case {
        const char* before;
        const char* after;
    } const cases[] = {
        {"", "a\nb\n"},                // empty panel: each line with its break
        {"\n", "\na\nb\n"},            // the initial empty line stays first
        {"typed", "typed\na\nb"},      // a typed last line: break first, no break after
        {"x\ntyped", "x\ntyped\na\nb"},
    };
    for (const Case& c : cases) {
        ReportPanel panel;
        panel.setPlainText(QString::fromUtf8(c.before));
        panel.appendLine(QStringLiteral("a"));
        panel.appendLine(QStringLiteral("b"));
        EXPECT_EQ(panel.toPlainText(), QString::fromUtf8(c.after)) << c.before;
    }
}

TEST(ReportPanel, DisplayRowsAreTheWrappedPartsOfEachLine) {
    ReportPanel panel;
    panel.resize(120, 200);
    panel.show();
    const QString longLine = QStringLiteral("Расхождение координат удовлетворяет требованиям для AC-2");
    panel.setPlainText(QStringLiteral("short\n") + longLine + QStringLiteral("\n"));
    const QStringList rows = panel.displayRows();
    ASSERT_GT(rows.size(), 4);
    EXPECT_EQ(rows.first(), QStringLiteral("short"));
    EXPECT_EQ(rows.last(), QString());
    EXPECT_EQ(rows.mid(1, rows.size() - 2).join(QString()), longLine);
}

}  // namespace
