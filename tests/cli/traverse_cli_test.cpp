#include <gtest/gtest.h>

#include "cli/cli_runner.h"
#include "tasks/traverse_sample_report.h"

namespace {

using testing_support::lines;
using testing_support::runCli;


std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

TEST(TraverseCli, TheSampleProblemByDefault) {
    const auto result = runCli({"traverse", "--separator=,"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(lines(result.out), testing_support::traverseSampleReport);

    const auto json = runCli({"traverse", "--separator=,", "--json"});
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_TRUE(json.out.starts_with("{\"report\": [\"Вычисление полигонометрического хода\", "
                                     "\"Направление с пункта=Кут X=4624395,3   Y=8622924,7  Дир угол=247,163288594532\""))
        << json.out;
    EXPECT_NE(json.out.find("\"На пункт  Пахта X=4612004,1 Y=8627002,0  Дир угол=269,839572236614\"], "
                            "\"label\": null, \"messages\": [], \"error\": null, \"fields\": {\"Edit1\": \"Кут\""),
              std::string::npos)
        << json.out;
}

// The class options choose the limits; their messages come in order, on stderr or in "messages".
TEST(TraverseCli, ClassOptionsAndTheirLimitMessages) {
    const struct {
        std::vector<std::string> arguments;
        std::size_t reportLines;
        std::string messages;
    } cases[] = {
        {{"--adds=3"}, 11, "Больше 8 километров хода нельзя\n"},
        {{"--closed", "--error=1:1000"}, 10, "Больше 0,8 километров хода нельзя\n"},
        {{"--adds=19", "--network=\u0410\u0421-1"}, 27, repeated("Больше 20 километров хода нельзя\n", 15)},
        // Seven points, the length warned from the second add on, then the side limit refuses the eighth.
        {{"--closed", "--adds=8", "--network=\u0410\u0421-0.4", "--error=1:5000"}, 15,
         repeated("Больше 4 километров хода нельзя\n", 6) + "Больше 8 сторон хода нельзя\n" +
             "Больше 4 километров хода нельзя\n"},
        {{"--adds=0"}, 0, ""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments{"traverse", "--separator=,"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const auto result = runCli(arguments);
        SCOPED_TRACE(arguments.back());
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(lines(result.out).size(), c.reportLines);
        EXPECT_EQ(result.err, c.messages);
    }
    const auto closed = runCli({"traverse", "--separator=,", "--closed", "--adds=1", "--json"});
    EXPECT_NE(closed.out.find("\"messages\": [], \"error\": null"), std::string::npos) << closed.out;
    EXPECT_EQ(lines(closed.out).size(), 1u);
}

// A failure stops the run where it happens: no Compute after a failed add.
TEST(TraverseCli, FailuresStopTheRunWithExitStatusOne) {
    const struct {
        std::vector<std::string> arguments;
        std::string err;
    } cases[] = {
        {{"Edit73=4612006,9"}, "Floating point division by zero.\n"},
        {{"Edit5=4624007.2"}, "'4624007.2' is not a valid floating point value.\n"},
        {{"Edit9=пять"}, "'пять' is not a valid floating point value.\n"},
        {{"--adds=3", "Edit30=x"}, "Больше 8 километров хода нельзя\n'x' is not a valid floating point value.\n"},
        {{"Edit76="}, "'' is not a valid floating point value.\n"},
        {{"Edit71=0", "Edit9=0", "Edit76=0"}, "Invalid floating point operation.\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments{"traverse", "--separator=,"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const auto result = runCli(arguments);
        SCOPED_TRACE(arguments.back());
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.err);
    }
    const auto json = runCli({"traverse", "--separator=,", "--json", "--adds=3", "Edit30=x"});
    EXPECT_EQ(json.exitCode, 1);
    EXPECT_TRUE(json.out.starts_with("{\"report\": [], \"label\": null, \"messages\": [\"Больше 8 километров хода "
                                     "нельзя\"], \"error\": \"'x' is not a valid floating point value.\""))
        << json.out;
    EXPECT_NE(json.out.find("\"Edit30\": \"x\""), std::string::npos);
}

TEST(TraverseCli, BadOptionValuesAreUsageErrors) {
    for (const char* option : {"--error=1:2000", "--error", "--network=AC-3", "--network=\u0410\u0421-3", "--adds=-1",
                               "--adds=x", "--adds=101", "--adds=", "--closed=yes", "--combined"}) {
        const auto result = runCli({"traverse", option});
        EXPECT_EQ(result.exitCode, 2) << option;
        EXPECT_TRUE(result.err.starts_with("geotasks-cli: ")) << result.err;
        EXPECT_EQ(result.out, "");
    }
    const auto help = runCli({"--help"});
    EXPECT_NE(help.out.find("  traverse:  --closed  --error=1:5000|1:3000|1:1000 (default 1:5000)  "
                            "--network=\u0410\u0421-0.4|\u0410\u0421-1|\u0410\u0421-2 (default \u0410\u0421-0.4, "
                            "Cyrillic \u0410 and \u0421)  --adds=N (default 2)\n"),
              std::string::npos)
        << help.out;
}

}  // namespace
