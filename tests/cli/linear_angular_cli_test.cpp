#include <gtest/gtest.h>

#include "cli/cli_runner.h"

namespace {

using testing_support::lines;
using testing_support::runCli;

TEST(LinearAngularCli, EachVariantPrintsItsReport) {
    const struct {
        std::vector<std::string> arguments;
        std::size_t lineCount;
        std::size_t secondFix;
        std::string secondFixLine;
    } cases[] = {
        {{"linear-angular", "--separator=,"}, 17, 9, "Координаты с пункта \u0412:  X= 4853885,0 Y=8441934,3"},
        {{"linear-angular", "--separator=,", "--variant=1"}, 17, 9,
         "Координаты с пункта \u0412:  X= 4853885,0 Y=8441934,3"},
        {{"linear-angular", "--separator=,", "--variant=2"}, 16, 8,
         "Координаты по двум расстояниям:  X= 4853919,2 Y=8442000,0"},
        {{"linear-angular", "--variant=3", "--separator=,"}, 16, 8, "Координаты по двум углам:  X= 4853761,5 Y=8442000,0"},
    };
    for (const auto& c : cases) {
        const auto result = runCli(c.arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.err, "");
        const auto report = lines(result.out);
        ASSERT_EQ(report.size(), c.lineCount) << result.out;
        EXPECT_EQ(report[0], "Вычисление линейно-угловой засечки");
        EXPECT_EQ(report[c.secondFix], c.secondFixLine);
    }
}

TEST(LinearAngularCli, TheThirdVariantReadsTheDistanceFromBThatItsWindowHides) {
    auto result = runCli({"linear-angular", "--variant=3", "--separator=.", "Edit12=0.5", "Edit8=8800"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const auto report = lines(result.out);
    ASSERT_EQ(report.size(), 16u);
    EXPECT_EQ(report[13], "СКП определения места M2= 0.51");

    // A bad text there stops it before the label is set: the label keeps its design caption, hidden.
    result = runCli({"linear-angular", "--variant=3", "--separator=,", "--json", "Edit8=44OO"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.out.starts_with("{\"report\": [], \"label\": {\"text\": \"Label12\", \"visible\": false, "
                                       "\"red\": false}, \"messages\": [], "
                                       "\"error\": \"'44OO' is not a valid floating point value.\", "
                                       "\"fields\": {\"Edit1\": \"Суслоново\""))
        << result.out;
    EXPECT_NE(result.out.find("\"Edit8\": \"44OO\""), std::string::npos) << result.out;
    EXPECT_TRUE(result.out.ends_with("\"Edit13\": \"Гаврюшино\"}, \"checks\": null, \"adjustment\": null, \"result\": null}\n")) << result.out;
}

TEST(LinearAngularCli, JsonOfACompletedRunCarriesTheRedLabel) {
    const auto result = runCli({"linear-angular", "--separator=,", "--json", "--variant=2"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.out.find("\"label\": {\"text\": \"Большое расхождение координат\", \"visible\": true, "
                              "\"red\": true}, \"messages\": [], \"error\": null"),
              std::string::npos)
        << result.out;
}

TEST(LinearAngularCli, FailuresGoToStandardErrorWithExitStatusOne) {
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{"linear-angular", "--separator=,", "--variant=2", "Edit4=4850000", "Edit6=8440000"},
         "Floating point division by zero.\n"},
        {{"linear-angular", "--separator=,", "--variant=3", "Edit10=0"}, "Floating point division by zero.\n"},
        {{"linear-angular", "--separator=,", "Edit10=x", "Edit9=y"}, "'y' is not a valid floating point value.\n"},
        {{"linear-angular", "--separator=,", "--variant=2", "Edit8=x", "Edit7=y"},
         "'y' is not a valid floating point value.\n"},
    };
    for (const auto& c : cases) {
        const auto result = runCli(c.arguments);
        EXPECT_EQ(result.exitCode, 1) << c.error;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.error);
    }
}

TEST(LinearAngularCli, BadVariantIsAUsageError) {
    for (const char* option : {"--variant=4", "--variant=0", "--variant=", "--variant=12", "--variant"}) {
        const auto result = runCli({"linear-angular", option});
        EXPECT_EQ(result.exitCode, 2) << option;
        EXPECT_TRUE(result.err.starts_with("geotasks-cli: ")) << result.err;
        EXPECT_EQ(result.out, "");
    }
    // Worded as the windows word it, from the same entry: "параметр «variant» может быть 1, 2 или 3, а не «4»".
    EXPECT_EQ(runCli({"linear-angular", "--variant=4"}).err, "geotasks-cli: variant takes 1, 2 or 3, not '4'\n");
    const auto help = runCli({"--help"});
    EXPECT_NE(help.out.find("  linear-angular:  --variant=1|2|3 (default 1)\n"), std::string::npos) << help.out;
}

}  // namespace
