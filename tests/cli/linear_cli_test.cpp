#include <gtest/gtest.h>

#include "cli/cli_runner.h"

namespace {

using testing_support::lines;
using testing_support::runCli;

TEST(LinearCli, SampleReport) {
    const auto result = runCli({"linear", "--separator=,"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    const auto report = lines(result.out);
    ASSERT_EQ(report.size(), 17u);
    EXPECT_EQ(report[0], "Вычисление линейной засечки");
    EXPECT_EQ(report[10], "Расхождение по \u0425= 0,0Расхождение по Y= 122,5");
    EXPECT_EQ(report[16], "При СКП измерения расстояний m= 0,5 метров");
}

TEST(LinearCli, JsonOfTheConsistentProblem) {
    const auto result = runCli({"linear", "--separator=,", "--json", "Edit6=0", "Edit7=0", "Edit5=300", "Edit8=400",
                                "Edit4=0", "Edit9=800", "Edit12=400", "Edit11=300", "Edit10=400", "Edit13=P"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("\"Координаты по пунктам \u0410\u0412:  X= 0,0 Y=400,0\", "
                              "\"Координаты по пунктам \u0412\u0421:  X= 0,0 Y=400,0\""),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("\"label\": {\"text\": \"AC-0,4\", \"visible\": true, \"red\": false}"),
              std::string::npos);
    EXPECT_NE(result.out.find("\"Edit13\": \"P\", \"Edit14\": \"0,5\"}, \"checks\": null, \"adjustment\": null, \"result\": {"),
              std::string::npos)
        << result.out;
}

// Circles that do not meet: the class is formed, then the error estimate stops the command, which leaves
// the label as it was.
TEST(LinearCli, CirclesThatDoNotMeet) {
    const auto result = runCli({"linear", "--separator=,", "--json", "Edit12=100", "Edit11=3000"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.out.starts_with("{\"report\": [], \"label\": {\"text\": \"Label8\", "
                                       "\"visible\": false, \"red\": false}"))
        << result.out;
    EXPECT_NE(result.out.find("\"error\": \"Invalid floating point operation.\""), std::string::npos);
}

}  // namespace
