#include <gtest/gtest.h>

#include "cli/cli_runner.h"

namespace {

using testing_support::runCli;

// A value that overflows only in the last figures of a report (the means or the mean position error),
// after the class is formed: the command stops with the overflow and appends no line at all.
TEST(WholeReportCli, AnOverflowInTheLastFiguresAppendsNoLine) {
    const struct {
        const char* what;
        std::vector<std::string> arguments;
    } cases[] = {
        // The stations a hundred times farther apart: the position errors grow a hundredfold.
        {"resection: the mean of the position errors",
         {"resection", "Edit6=626355330", "Edit9=761943170", "Edit7=626797320", "Edit10=762135320",
          "Edit8=626643320", "Edit11=762634240", "Edit14=625841740", "Edit15=762781460", "Edit17=1E4931"}},
        {"forward intersection: the mean X",
         {"intersection", "Edit8=7E4931", "Edit9=7E4931", "Edit10=7E4931", "Edit5=60", "Edit6=60", "Edit11=60",
          "Edit7=60"}},
        {"combined intersection: the mean X",
         {"intersection", "--combined", "Edit8=7E4931", "Edit9=7E4931", "Edit10=7E4931"}},
        {"linear intersection: the mean of the position errors", {"linear", "Edit14=5E4931"}},
        {"linear-angular 1: the mean X", {"linear-angular", "--variant=1", "Edit3=1E4932", "Edit4=1E4932"}},
        {"linear-angular 2: the mean X", {"linear-angular", "--variant=2", "Edit3=1E4932", "Edit4=1E4932"}},
        {"linear-angular 3: the mean X", {"linear-angular", "--variant=3", "Edit3=1E4932"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.begin() + 1, {"--separator=,", "--json"});
        const auto result = runCli(arguments);
        EXPECT_EQ(result.exitCode, 1);
        // The class was formed before the overflow, but a command that stops leaves the label as it was.
        EXPECT_TRUE(result.out.starts_with("{\"report\": [], \"label\": {\"text\": ")) << result.out;
        EXPECT_NE(result.out.find("\"visible\": false, \"red\": false}"), std::string::npos) << result.out;
        EXPECT_NE(result.out.find("\"error\": \"Floating point overflow.\""), std::string::npos) << result.out;
    }
}

}  // namespace
