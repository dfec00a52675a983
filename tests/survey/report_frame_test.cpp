#include "survey/report_frame.h"

#include <gtest/gtest.h>

namespace {

using namespace survey;

// Cyrillic Х in the first caption, Latin Y in the second, Latin C opening "Cреднее".
TEST(ReportFrame, SharedLinesLetterForLetter) {
    EXPECT_EQ(stationLine("\u0410", "Анташи ", "6263553,3", "7619431,7"),
              "Пункт(\u0410) Анташи  X=6263553,3 Y=7619431,7");
    EXPECT_EQ(solutionLine("Координаты:  X= ", 6263841.55L, -7623411.15L, ","),
              "Координаты:  X= 6263841,6 Y=-7623411,2");
    EXPECT_EQ(differencesLine(-0.04L, 0.05L, ","), "Расхождение по \u0425= 0,0Расхождение по \u0059= 0,1");
    EXPECT_EQ(differencesLine(0.12L, -0.06L, ".", ".  "), "Расхождение по \u0425= 0.1.  Расхождение по \u0059= -0.1");
    EXPECT_EQ(meansLine(6263841.6L, 7623411.2L, 6263841.5L, 7623411.1L, ","),
              "Средние координаты:  \u0058=6263841,6 \u0059=7623411,2");
    EXPECT_EQ(errorLine("СКП M1= ", 0.5L, ","), "СКП M1= 0,50");
    EXPECT_EQ(meanErrorLine(0.52L, 1.26L, ","), "\u0043реднее СКП определения места M= 0,89");
}

}  // namespace
