#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli/cli_runner.h"

// Input that never ends, never fits or is not a file: every run ends soon, within a memory limit far below
// what reading it whole would take, and says why.
namespace {

using testing_support::runScript;

// The script's run of $CLI under a memory limit and a time limit: 300 MB of address space, or, where
// AddressSanitizer reserves far more address space than that for itself, 600 MB of resident memory, which
// it watches itself (its quarantine of freed memory made small, so that it does not count).
std::string bounded(const std::string& run) {
    // Wine reserves gigabytes of address space for itself: the Windows build's runs are limited in time only.
    if (testing_support::cliIsForeign()) return "(timeout 60 " + run + ")";
#ifdef GEOTASKS_SANITIZED
    const std::string limit = "export ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16:hard_rss_limit_mb=600\"";
#else
    const std::string limit = "ulimit -v 300000";
#endif
    return "(" + limit + "; timeout 60 " + run + ")";
}

TEST(InputLimitsCli, InputWithoutLineEndsOrEndEndsWithItsReason) {
    const struct {
        const char* what;
        std::string script;
        int exitCode;
        std::string message;
    } cases[] = {
        {"a batch of zero bytes from standard input", bounded("$CLI resection --batch - < /dev/zero"), 2,
         "geotasks-cli: standard input, line 1: the header line is longer than 1048576 bytes\n"},
        {"a batch file that is a device", bounded("$CLI resection --batch /dev/zero"), 2,
         "geotasks-cli: /dev/zero, line 1: the header line is longer than 1048576 bytes\n"},
        {"a task file that is a device", bounded("$CLI --task-file /dev/zero"), 2,
         "geotasks-cli: cannot read /dev/zero: larger than 4 MB, which no task file is\n"},
        {"a header of 120 MB", "head -c 120000000 /dev/zero | tr '\\0' 'E' | " + bounded("$CLI resection --batch -"), 2,
         "geotasks-cli: standard input, line 1: the header line is longer than 1048576 bytes\n"},
        {"standard input that is a folder", bounded("$CLI resection --batch - < /"), 2,
         "geotasks-cli: cannot read standard input: Is a directory\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Windows cannot give a program a folder as its standard input.
        if (testing_support::cliIsForeign() && std::string_view(c.what) == "standard input that is a folder") continue;
        const auto result = runScript(c.script);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.message);
    }
}

// A row of 100 MB is that row's error; the rows around it run, with the line numbers of the file.
TEST(InputLimitsCli, AnOverlongRowIsItsRowsErrorAndTheOthersRun) {
    const auto result = runScript(
        "{ printf 'Edit4;Edit5\\n67,7;75\\n'; head -c 100000000 /dev/zero | tr '\\0' '1'; printf '\\n68;75,1\\n'; } | " +
        bounded("$CLI resection --separator=, --json --batch -"));
    EXPECT_EQ(result.exitCode, 1);
    const auto rows = testing_support::lines(result.out);
    ASSERT_EQ(rows.size(), 3u) << result.err;
    EXPECT_TRUE(rows[0].starts_with("{\"row\": 1, \"report\": ")) << rows[0];
    EXPECT_EQ(rows[1], "{\"row\": 2, \"error\": \"line 3: longer than 1048576 bytes\"}");
    EXPECT_TRUE(rows[2].starts_with("{\"row\": 3, \"report\": ")) << rows[2];
}

// A task file far larger than any is refused by its size before it is read; a pipe is read as far as that
// size and no further.
TEST(InputLimitsCli, ALargeTaskFileIsRefusedUnread) {
    const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / "geotasks-cli-large.gtask";
    std::ofstream(path).close();
    std::filesystem::resize_file(path, 2'000'000'000);
    const auto sparse = runScript(bounded("$CLI --task-file " + path.string()));
    std::filesystem::remove(path);
    EXPECT_EQ(sparse.exitCode, 2);
    EXPECT_EQ(sparse.err, "geotasks-cli: cannot read " + path.string() + ": larger than 4 MB, which no task file is\n");

    // Nested arrays fill a file of a task file's size without reaching the memory limit.
    const auto nested = runScript("{ printf '['; yes '[[],[],[],[]],' | head -n 270000; printf '[]]'; } > " +
                                  testing::TempDir() + "/geotasks-nested.gtask; " +
                                  bounded("$CLI --task-file " + testing::TempDir() + "/geotasks-nested.gtask"));
    std::filesystem::remove(std::filesystem::path(testing::TempDir()) / "geotasks-nested.gtask");
    EXPECT_EQ(nested.exitCode, 2);
    EXPECT_NE(nested.err.find("это не файл задачи geotasks"), std::string::npos) << nested.err;
}

}  // namespace
