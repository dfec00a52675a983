#include "formats/atomic_file.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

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
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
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
#ifndef _WIN32
    ASSERT_EQ(::mkfifo(utf8(folder / "pipe.txt").c_str(), 0666), 0);
    fs::create_symlink(folder / "pipe.txt", folder / "link to pipe.txt");
#endif
    const struct {
        fs::path path;
        std::string reason;
    } cases[] = {
        {folder / "missing" / "plan.dxf", "No such file or directory"},
        {folder / "folder.txt", "Is a directory"},
        {readOnly, "read-only file"},
#ifndef _WIN32
        {folder / "pipe.txt", "not a regular file"},
        {folder / "link to pipe.txt", "not a regular file"},
        {"/dev/null", "not a regular file"},
#endif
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

#ifndef _WIN32
struct stat statusOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(utf8(path).c_str(), &status), 0) << path;
    return status;
}

// A new file takes the old one's place (another inode: a reader of the old file never sees half of the new
// one) with the old file's permission bits, however few.
TEST_F(AtomicFile, AReplacedFileKeepsItsPermissionBits) {
    for (const mode_t mode : {0644, 0600, 0640, 0604, 0200}) {
        SCOPED_TRACE(mode);
        const fs::path path = folder / "plan.dxf";
        std::ofstream(path) << "an older and longer plan";
        ASSERT_EQ(::chmod(utf8(path).c_str(), mode), 0);
        const ino_t before = statusOf(path).st_ino;

        ASSERT_FALSE(writeFileAtomically(utf8(path), "new").has_value());
        const struct stat after = statusOf(path);
        EXPECT_NE(after.st_ino, before);
        EXPECT_EQ(after.st_mode & 07777, mode);
        ::chmod(utf8(path).c_str(), 0600);
        EXPECT_EQ(bytesOf(path), "new");
        fs::remove(path);
    }
}

// Where the folder forbids new files, a file that may be written is written in place, whole and no longer
// than the new bytes; a new name there fails, and a read-only file stays refused.
TEST_F(AtomicFile, AWritableFileInAFolderThatForbidsNewFilesIsWrittenInPlace) {
    const fs::path report = folder / "report.txt";
    const fs::path readOnly = folder / "read-only.txt";
    std::ofstream(report) << "an older and longer report";
    std::ofstream(readOnly) << "old";
    ASSERT_EQ(::chmod(utf8(report).c_str(), 0640), 0);
    ASSERT_EQ(::chmod(utf8(readOnly).c_str(), 0444), 0);
    ASSERT_EQ(::chmod(utf8(folder).c_str(), 0555), 0);
    if (::access(utf8(folder).c_str(), W_OK) == 0) GTEST_SKIP() << "this user (root) may make files in any folder";
    const ino_t before = statusOf(report).st_ino;

    ASSERT_FALSE(writeFileAtomically(utf8(report), "new").has_value());
    EXPECT_EQ(bytesOf(report), "new");
    EXPECT_EQ(statusOf(report).st_ino, before);
    EXPECT_EQ(statusOf(report).st_mode & 07777, 0640u);

    const struct {
        fs::path path;
        std::string reason;
    } refused[] = {
        {folder / "new.txt", "Permission denied"},
        {readOnly, "read-only file"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.path);
        const std::optional<FileWriteFailure> failure = writeFileAtomically(utf8(c.path), "new");
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(writeFailureInEnglish(*failure), c.reason);
    }
    EXPECT_EQ(bytesOf(readOnly), "old");
    EXPECT_EQ(filesIn(folder), (std::vector<fs::path>{"read-only.txt", "report.txt"}));
}
#endif

}  // namespace
}  // namespace formats
