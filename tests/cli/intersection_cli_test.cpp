#include <gtest/gtest.h>

#include "cli/cli_runner.h"

namespace {

using testing_support::lines;
using testing_support::runCli;

TEST(IntersectionCli, ForwardSampleReport) {
    const auto result = runCli({"intersection", "--separator=,"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    const auto report = lines(result.out);
    ASSERT_EQ(report.size(), 18u);
    EXPECT_EQ(report[0], "Прямая засечка");
    EXPECT_EQ(report[2], "Горизонтальный уголa PAB =33,4747");
    EXPECT_EQ(report[9], "Координаты по пунктам \u0410\u0412:  X= 7017303,5 Y=8524955,1");
    EXPECT_EQ(report[16], "Cреднее СКП определения места M= 0,35");
}

// A combined run rewrites the angle fields and leaves the window in forward mode; the JSON shows both.
TEST(IntersectionCli, CombinedJsonShowsTheRewrittenFieldsAndTheModeAfterTheRun) {
    auto result = runCli({"intersection", "--combined", "--separator=,", "--json"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(result.out.starts_with("{\"report\": [\"Комбинированная засечка\", ")) << result.out;
    EXPECT_NE(result.out.find("\"label\": {\"text\": \"Большое расхождение координат\", \"visible\": true, "
                              "\"red\": true}, \"messages\": [], \"error\": null, \"fields\": {\"Edit1\": "),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("\"Edit5\": \"107,0828\""), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("\"Edit7\": \"107,0828\""), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("\"Edit15\": \"15\"}, \"mode\": \"forward\", \"checks\": null, \"adjustment\": null, \"result\": {"),
              std::string::npos)
        << result.out;

    // Stopped before the rewrite: still combined, nothing reported.
    result = runCli({"intersection", "--combined", "--separator=,", "--json", "Edit11=?"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.out.starts_with("{\"report\": [], \"label\": {\"text\": \"Label12\", \"visible\": false, "
                                       "\"red\": false}"))
        << result.out;
    EXPECT_NE(result.out.find("\"error\": \"'?' is not a valid floating point value.\""), std::string::npos);
    EXPECT_NE(result.out.find("\"Edit5\": \"33,4747\""), std::string::npos) << result.out;
    EXPECT_TRUE(result.out.ends_with("\"mode\": \"combined\", \"checks\": null, \"adjustment\": null, \"result\": null}\n")) << result.out;

    result = runCli({"intersection", "--separator=,", "--json"});
    EXPECT_NE(result.out.find("\"mode\": \"forward\", \"checks\": null, \"adjustment\": null, \"result\": {"), std::string::npos)
        << result.out;
}

TEST(IntersectionCli, ConsistentProblemInBothModes) {
    for (const bool combined : {false, true}) {
        std::vector<std::string> arguments{"intersection", "--separator=.", "Edit8=0",  "Edit12=200", "Edit9=0",
                                           "Edit13=400",   "Edit10=0",      "Edit14=600", "Edit5=45",  "Edit6=90",
                                           "Edit11=90",    "Edit7=45"};
        if (combined) arguments.push_back("--combined");
        const auto result = runCli(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        const auto report = lines(result.out);
        ASSERT_EQ(report.size(), 18u);
        EXPECT_EQ(report[0], combined ? "Комбинированная засечка" : "Прямая засечка");
        // The class text keeps its comma whatever the separator.
        EXPECT_EQ(report[12], "Расхождение координат удовлетворяет требованиям для AC-0,4");
        EXPECT_EQ(report[13], "Средние координаты:  X=200.0 Y=400.0");
        EXPECT_EQ(report[16], "Cреднее СКП определения места M= 0.04");
    }
}

TEST(IntersectionCli, FailuresAndUsageErrors) {
    auto result = runCli({"intersection", "--separator=,", "Edit6=0", "Edit8=x"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "Floating point division by zero.\n");

    result = runCli({"intersection", "--combined=1"});
    EXPECT_EQ(result.exitCode, 2);
    result = runCli({"linear", "--combined"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("geotasks-cli: "), std::string::npos);
}

}  // namespace
