#include <gtest/gtest.h>

#include "build_identity.h"
#include "cli/cli_runner.h"

namespace {

TEST(VersionCli, PrintsTheProjectVersion) {
    const auto result = testing_support::runCli({"--version"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, std::string("geotasks-cli ") + build_identity::version + "\n");
    EXPECT_EQ(result.err, "");
}

}  // namespace
