#include <gtest/gtest.h>

#include <locale.h>

#include "cli/cli_runner.h"

namespace {

using testing_support::Launch;
using testing_support::runCli;

bool isInstalled(const char* locale) {
    const locale_t found = newlocale(LC_NUMERIC_MASK, locale, static_cast<locale_t>(nullptr));
    if (found == static_cast<locale_t>(nullptr)) return false;
    freelocale(found);
    return true;
}

// Without --separator the C library's numeric locale decides, as the environment names it; a locale that is
// not installed leaves the point.
TEST(LocaleCli, TheCLibrarysLocaleGivesTheSeparator) {
    const auto withPoint = runCli({"resection", "--json", "--separator=."});
    const auto withComma = runCli({"resection", "--json", "--separator=,"});
    ASSERT_NE(withPoint.out, withComma.out);

    const auto inC = runCli({"resection", "--json"}, Launch{.input = "", .environment = {{"LC_ALL", "C"}}});
    EXPECT_EQ(inC.out, withPoint.out);
    if (!isInstalled("xx_XX.UTF-8")) {
        const auto absent =
            runCli({"resection", "--json"}, Launch{.input = "", .environment = {{"LC_ALL", "xx_XX.UTF-8"}}});
        EXPECT_EQ(absent.out, withPoint.out);
    }

    if (!isInstalled("ru_RU.UTF-8")) GTEST_SKIP() << "the locale ru_RU.UTF-8 is not installed";
    for (const auto& environment : std::vector<std::vector<std::pair<std::string, std::string>>>{
             {{"LC_ALL", "ru_RU.UTF-8"}}, {{"LC_ALL", ""}, {"LANG", "C"}, {"LC_NUMERIC", "ru_RU.UTF-8"}}}) {
        SCOPED_TRACE(environment.back().second);
        // Windows takes the separator from the user's regional settings, which Wine sets from LC_ALL, LC_CTYPE or
        // LANG, not from LC_NUMERIC.
        if (testing_support::cliIsForeign() && environment.back().first == "LC_NUMERIC") continue;
        const auto russian = runCli({"resection", "--json"}, Launch{.input = "", .environment = environment});
        EXPECT_EQ(russian.out, withComma.out);
        // --separator still overrides it.
        const auto overridden =
            runCli({"resection", "--json", "--separator=."}, Launch{.input = "", .environment = environment});
        EXPECT_EQ(overridden.out, withPoint.out);
    }
}

}  // namespace
