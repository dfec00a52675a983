#include "formats/bounded_file.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace formats {
namespace {

// Whatever the path names, reading returns at once: a pipe without a writer or a device that never ends
// is not waited on, and a file larger than the limit is not read.
TEST(BoundedFile, ReadsOnlyARegularFileWithinTheLimit) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "geotasks-bounded";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "task.gtask") << "{}";
#ifndef _WIN32
    std::filesystem::remove(folder / "pipe");
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
#endif
    std::ofstream(folder / "large.gtask").close();
    std::filesystem::resize_file(folder / "large.gtask", 5'000'000);

    constexpr std::size_t limit = 4 * 1024 * 1024;
    const auto text = readBoundedFile((folder / "task.gtask").string(), limit);
    ASSERT_TRUE(std::holds_alternative<std::string>(text));
    EXPECT_EQ(std::get<std::string>(text), "{}");
    // The name is UTF-8 on every system, Windows too, where its letters need not be in the ANSI code page.
    const std::filesystem::path cyrillic = folder / u8"задача.gtask";
    std::ofstream(cyrillic) << "{}";
    const std::u8string cyrillicName = cyrillic.u8string();
    const auto named = readBoundedFile(std::string(cyrillicName.begin(), cyrillicName.end()), limit);
    ASSERT_TRUE(std::holds_alternative<std::string>(named));
    EXPECT_EQ(std::get<std::string>(named), "{}");

    struct Row {
        std::string path;
        Special special;
        std::string reason;
    };
    const Row rows[] = {
        {folder.string(), Special::refused, "это папка"},
#ifdef _WIN32
        {"NUL", Special::refused, "это не обычный файл"},
#else
        {(folder / "pipe").string(), Special::refused, "это не обычный файл"},
        {"/dev/zero", Special::refused, "это не обычный файл"},
        {"/dev/zero", Special::readUpToLimit, "файл больше 4\u00A0МБ"},
#endif
        {(folder / "large.gtask").string(), Special::refused, "файл больше 4\u00A0МБ"},
        {(folder / "missing.gtask").string(), Special::refused, "файл не найден"},
#ifndef _WIN32
        {(folder / "task.gtask" / "inside").string(), Special::refused, "в пути к файлу не папка"},
#endif
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        const auto read = readBoundedFile(row.path, limit, row.special);
        ASSERT_TRUE(std::holds_alternative<FileReadFailure>(read));
        EXPECT_EQ(failureReason(std::get<FileReadFailure>(read), limit), row.reason);
    }
#ifndef _WIN32
    if (geteuid() != 0) {
        std::filesystem::permissions(folder / "task.gtask", std::filesystem::perms::none);
        const auto read = readBoundedFile((folder / "task.gtask").string(), limit);
        ASSERT_TRUE(std::holds_alternative<FileReadFailure>(read));
        EXPECT_EQ(failureReason(std::get<FileReadFailure>(read), limit), "нет прав на чтение");
    }
#endif
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace formats
