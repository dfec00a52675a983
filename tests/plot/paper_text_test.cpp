#include <algorithm>
#include <gtest/gtest.h>

#include "plot/paper_text.h"

namespace {

// The inset's caption is written in lines across its width; a number's groups of digits stay together.
TEST(PaperText, WrapsBetweenWordsWithinTheWidth) {
    const plot::PaperText text(1.8);
    const QString caption = QStringLiteral("Решения пункта Р15: расхождение увеличено в 10 000 раз");
    for (const double width : {25.0, 37.0, 200.0}) {
        SCOPED_TRACE(width);
        const QStringList lines = text.wrapped(caption, width);
        for (const QString& line : lines) EXPECT_LE(text.width(line), width) << line.toStdString();
        EXPECT_EQ(lines.join(QLatin1Char(' ')), caption);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [](const QString& line) { return line.contains(QStringLiteral("10 000")); }));
    }
    EXPECT_EQ(text.wrapped(caption, 200).size(), 1);
    // A word longer than the line is cut.
    const QStringList cut = text.wrapped(QStringLiteral("Длиннющеенаименованиепункта"), 10);
    ASSERT_EQ(cut.size(), 1);
    EXPECT_LE(text.width(cut[0]), 10);
    EXPECT_TRUE(cut[0].endsWith(QChar(0x2026)));
}

}  // namespace
