#include "formats/atomic_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace formats {
namespace {

namespace fs = std::filesystem;

std::string utf8(const fs::path& path) {
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}

std::string bytesOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

class AtomicFile : public testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }
    // A folder of each test's own: the tests run side by side.
    const fs::path folder = fs::path(testing::TempDir()) /
                            ("geotasks-atomic-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
};

// A name in UTF-8 whatever the system (Windows' ANSI code page lacks Cyrillic letters), the bytes as given
// (no LF written as CR LF), and a file that is there replaced with nothing else left in the folder.
TEST_F(AtomicFile, WritesAndReplacesAFileNamedInUtf8) {
    const fs::path plan = folder / u8"план участка.dxf";
    ASSERT_FALSE(writeFileAtomically(utf8(plan), "0\nSECTION\r\n").has_value());
    EXPECT_EQ(bytesOf(plan), "0\nSECTION\r\n");
    ASSERT_FALSE(writeFileAtomically(utf8(plan), "new").has_value());
    EXPECT_EQ(bytesOf(plan), "new");
    EXPECT_EQ(filesIn(folder), std::vector<fs::path>{plan.filename()});
}

// A name that cannot take the file leaves the folder as it was, and the reason reads as on Linux.
TEST_F(AtomicFile, ANameThatCannotBeWrittenLeavesTheFolderAsItWas) {
    const fs::path readOnly = folder / "read-only.txt";
    std::ofstream(readOnly) << "old";
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_directory(folder / "folder.txt");
    const struct {
        fs::path path;
        std::string reason;
    } cases[] = {
        {folder / "missing" / "plan.dxf", "No such file or directory"},
        {folder / "folder.txt", "Is a directory"},
        {readOnly, "read-only file"},
    };
    const std::vector<fs::path> before = filesIn(folder);
    for (const auto& c : cases) {
        SCOPED_TRACE(utf8(c.path));
        const std::optional<FileWriteFailure> failure = writeFileAtomically(utf8(c.path), "new");
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(writeFailureInEnglish(*failure), c.reason);
        EXPECT_EQ(filesIn(folder), before);
    }
    EXPECT_EQ(bytesOf(readOnly), "old");
}

}  // namespace
}  // namespace formats
