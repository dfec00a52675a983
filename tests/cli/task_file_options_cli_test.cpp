#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli/cli_runner.h"

namespace {

using testing_support::runCli;

// A linear intersection's file has no angle texts, so its "angles" member says nothing of them: the run
// keeps the command line's angle format, as a window opening the same file keeps the program's
// (tests/task_windows/task_file_options_window_test.cpp).
TEST(TaskFileOptionsCli, ALinearFilesAngleFormatIsNotTaken) {
    const std::filesystem::path path =
        std::filesystem::path(testing::TempDir()) / "geotasks-cli-linear-angles.gtask";
    std::ofstream(path, std::ios::binary)
        << "{\"format\": \"geotasks-task\", \"version\": 1, \"task\": \"linear\", \"fields\": {}, "
           "\"angles\": \"dms\"}";
    const auto run = runCli({"--task-file", path.string(), "--checks", "--separator=,"});
    std::filesystem::remove(path);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Угол засечки по АВ= 44,56°  допуск"), std::string::npos) << run.out;
}

}  // namespace
