/*
 * Checks the resection task of geotasks-cli from the outside: the text report, the JSON, the error
 * messages, the exit statuses and the listing of fields. Each test starts the CLI with field
 * values given as EditN=value and compares what it prints. Fields that are not given keep the
 * values of a built-in sample, which is why a run without any succeeds. The statuses seen here are
 * 0 for success, 1 for a failed computation or bad number, and 2 for wrong usage.
 */
#include <gtest/gtest.h>

#include "cli/cli_runner.h"

namespace {

using testing_support::lines;
using testing_support::runCli;

TEST(ResectionCli, PrintsTheReportOfTheSampleProblem) {
    const auto result = runCli({"resection", "--separator=,"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    const auto report = lines(result.out);
    // This must be an ASSERT: the checks below index into the report, and a shorter one would be
    // read past its end.
    ASSERT_EQ(report.size(), 18u);
    EXPECT_EQ(report[0], "Вычисление обратной засечки");
    EXPECT_EQ(report[14], "СКП определения места по \u0410\u0412\u0421 M1= 0,52");
    EXPECT_EQ(report[15], "СКП определения места по \u0412\u0421E M2= 1,26");
}

TEST(ResectionCli, FieldsAndSeparatorAreTakenFromTheCommandLine) {
    // The separator rules both directions: the fields are read with a point and the mean
    // coordinates below are printed with one. The space in "P 1" belongs to the value, as the
    // whole field is one argument.
    const auto result = runCli({"resection", "--separator=.", "Edit4=67.663", "Edit5=74.995", "Edit13=92.41",
                                "Edit6=6263553.3", "Edit9=7619431.7", "Edit7=6267973.2", "Edit10=7621353.2",
                                "Edit8=6266433.2", "Edit11=7626342.4", "Edit14=6258417.4", "Edit15=7627814.6",
                                "Edit16=P 1"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const auto report = lines(result.out);
    ASSERT_EQ(report.size(), 18u);
    EXPECT_EQ(report[8], "Определяемый пункт P 1");
    EXPECT_EQ(report[13], "Средние координаты:  X=6263841.5 Y=7623411.1");
}

// The searched pieces run across neighbouring members, so they fix the order as well as the
// values: report, label, messages, error, fields, checks, adjustment, result.
TEST(ResectionCli, JsonCarriesReportLabelErrorAndFieldsInOrder) {
    auto result = runCli({"resection", "--separator=,", "--json"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.out.starts_with(
        "{\"report\": [\"Вычисление обратной засечки\", \"Пункт(\u0410) Анташи  X=6263553,3 Y=7619431,7\""))
        << result.out;
    EXPECT_NE(result.out.find("], \"label\": {\"text\": \"AC-0,4\", \"visible\": true, \"red\": false}, "
                              "\"messages\": [], \"error\": null, \"fields\": {\"Edit1\": \"Анташи \""),
              std::string::npos)
        << result.out;

    // A failure after the check: the label stays as it was, nothing is reported, the error keeps its full
    // stop.
    result = runCli({"resection", "--separator=,", "--json", "Edit17=\"12\""});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.out.find("{\"report\": [], \"label\": {\"text\": \"Label14\", \"visible\": false"),
              std::string::npos)
        << result.out;
    // The value is "12" with its quotes, which makes it no number. The message puts single quotes
    // around it, and JSON escapes the inner double quotes.
    EXPECT_NE(result.out.find("\"error\": \"'\\\"12\\\"' is not a valid floating point value.\""), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("\"Edit17\": \"\\\"12\\\"\"}, \"checks\": null, \"adjustment\": null, \"result\": null}"), std::string::npos) << result.out;
}

TEST(ResectionCli, FailuresGoToStandardErrorWithExitStatusOne) {
    // In the second row both fields are bad and Edit10 comes first on the command line, yet the
    // error names Edit9's value, so argument order does not decide which is reported. 1E4000 is
    // well formed but far above the largest double, about 1.8E308, hence an overflow and not an
    // invalid number.
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{"resection", "--separator=,", "Edit4=0"}, "Floating point division by zero.\n"},
        {{"resection", "--separator=,", "Edit10=x", "Edit9=y"}, "'y' is not a valid floating point value.\n"},
        // E on C: the second solution falls on C, then the zero distance C-E stops the command.
        {{"resection", "--separator=,", "Edit14=6266433,2", "Edit15=7626342,4"}, "Floating point division by zero.\n"},
        {{"resection", "--separator=,", "Edit6=1E4000"}, "Floating point overflow.\n"},
    };
    for (const auto& c : cases) {
        const auto result = runCli(c.arguments);
        EXPECT_EQ(result.exitCode, 1) << c.error;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.error);
    }
}

// The rows are, in order: no task, an unknown task, an option this task does not take, an unknown
// field, a word without an equals sign, and a separator of two characters.
TEST(ResectionCli, UsageErrorsExitWithTwo) {
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {}, {"survey"}, {"resection", "--variant=2"}, {"resection", "Edit99=1"}, {"resection", "loose"},
             {"resection", "--separator=,,"}}) {
        const auto result = runCli(arguments);
        // The first row is empty, and back() on an empty vector is undefined, so the failure text
        // has to test for it.
        EXPECT_EQ(result.exitCode, 2) << (arguments.empty() ? "" : arguments.back());
        EXPECT_NE(result.err.find("geotasks-cli: "), std::string::npos);
        EXPECT_EQ(result.out, "");
    }
}

TEST(ResectionCli, HelpAndFieldList) {
    auto result = runCli({"--help"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.out.starts_with("usage: geotasks-cli TASK"));
    result = runCli({"resection", "--fields"});
    EXPECT_EQ(result.exitCode, 0);
    const auto rows = lines(result.out);
    ASSERT_EQ(rows.size(), 17u);
    // Columns are separated by tabs, and the quotes around the default value keep its trailing
    // space visible.
    EXPECT_EQ(rows[0], "Edit1\ta.name\tstation A: name\t\"Анташи \"");
}

}  // namespace
