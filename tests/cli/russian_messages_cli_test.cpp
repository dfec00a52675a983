#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "cli/cli_runner.h"

// geotasks-cli --russian-messages: every error the CLI says, on standard error or as a JSON "error", in
// Russian; without the option each is the CLI's original text.
namespace {

namespace fs = std::filesystem;
using testing_support::CliResult;
using testing_support::Launch;
using testing_support::lines;
using testing_support::runCli;

const std::string flag = "--russian-messages";

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// Each test has a folder of its own, removed with whatever the test left in it.
class RussianMessagesCli : public testing::Test {
protected:
    void SetUp() override {
        std::string name = (fs::path(testing::TempDir()) / "geotasks-messages-cli-XXXXXX").string();
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        folder = name;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder, ignored);
    }
    std::string inFolder(const std::string& name) const { return (folder / name).string(); }

    fs::path folder;
};

struct Case {
    std::string what;
    std::vector<std::string> arguments;
    std::string table;  // standard input, for --batch -
    int status;
    std::string original;  // the first line of standard error without the option
    std::string russian;   // and with it
};

// The option counts also where it follows the argument a usage error is about.
TEST_F(RussianMessagesCli, EveryErrorOnStandardErrorIsSaidInRussian) {
    const std::string missingFolder = inFolder("missing/plan");
    const std::string readOnly = inFolder("read-only.dxf");
    std::ofstream(readOnly) << "old plan";
    ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);
    const std::string noFile = inFolder("day-3.gtask");
    const std::vector<Case> cases = {
        {"a field that is not a number", {"resection", "Edit4=abc"}, "", 1,
         "'abc' is not a valid floating point value.", "Поле «Угол альфа»: «abc» — не число."},
        {"a field of a traverse row", {"traverse", "Edit29=x"}, "", 1, "'x' is not a valid floating point value.",
         "Поле «Направление на пункте №2»: «x» — не число."},
        {"an arithmetic fault", {"linear-angular", "--variant=2", "Edit6=8440000"}, "", 1,
         "Floating point division by zero.",
         "Деление на ноль при вычислении линейно-угловой засечки по двум расстояниям и углу."},
        {"an unknown option", {"resection", "--bogus"}, "", 2,
         "geotasks-cli: unknown option '--bogus' for task resection",
         "geotasks-cli: неизвестный параметр «--bogus» для задачи resection"},
        {"a value a choice does not take", {"traverse", "--error=1:2000"}, "", 2,
         "geotasks-cli: error takes 1:5000, 1:3000 or 1:1000, not '1:2000'",
         "geotasks-cli: параметр «error» может быть 1:5000, 1:3000 или 1:1000, а не «1:2000»"},
        {"a task file that is not there", {"--task-file", noFile}, "", 2,
         "geotasks-cli: cannot read " + noFile + ": No such file or directory",
         "geotasks-cli: Не удалось прочитать файл " + noFile + ": файл не найден."},
        {"a plan the CLI writes into a folder that is not there", {"linear", "--plot=" + missingFolder + ".dxf"}, "", 2,
         "geotasks-cli: cannot write " + missingFolder + ".dxf: No such file or directory",
         "geotasks-cli: Файл " + missingFolder + ".dxf не записан: папка не найдена."},
        {"a plan geotasks-plot paints into a folder that is not there", {"linear", "--plot=" + missingFolder + ".svg"},
         "", 2, "geotasks-cli: cannot write " + missingFolder + ".svg: No such file or directory",
         "geotasks-cli: Файл " + missingFolder + ".svg не записан: папка не найдена."},
        {"a plan over a read-only file", {"linear", "--plot=" + readOnly}, "", 2,
         "geotasks-cli: cannot write " + readOnly + ": read-only file",
         "geotasks-cli: Файл " + readOnly + " не записан: файл только для чтения."},
        {"a table's unknown column", {"resection", "--batch", "-"}, "Edit4;Edit99\n1;2\n", 2,
         "geotasks-cli: standard input, line 1: unknown column 'Edit99' for task resection",
         "geotasks-cli: стандартный ввод, строка 1: неизвестный столбец «Edit99» для задачи resection"},
        {"a table without a header", {"resection", "--batch", "-"}, "# only a note\n", 2,
         "geotasks-cli: standard input: no header line naming the columns",
         "geotasks-cli: стандартный ввод: нет строки заголовка с именами столбцов"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool russian : {false, true}) {
            std::vector<std::string> arguments = c.arguments;
            arguments.push_back("--separator=,");
            if (russian) arguments.push_back(flag);
            const CliResult result = runCli(arguments, Launch{.input = c.table, .environment = {}});
            EXPECT_EQ(result.exitCode, c.status);
            EXPECT_EQ(firstLine(result.err), russian ? c.russian : c.original);
        }
    }
}

// A folder where nothing may be written: root may write anywhere, so only another user shows it.
TEST_F(RussianMessagesCli, APlanInAReadOnlyFolderSaysThatNothingMayBeWritten) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write in any folder: only another user shows this";
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    for (const std::string kind : {"dxf", "svg"}) {
        const std::string path = inFolder("plan." + kind);
        const CliResult result = runCli({"linear", flag, "--separator=,", "--plot=" + path});
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.err, "geotasks-cli: Файл " + path + " не записан: нет прав на запись.\n");
    }
}

// The JSON of a run and of a batch row: the "error" alone is Russian, every other member is as without the
// option; a row that cannot be set up says why in Russian too.
TEST_F(RussianMessagesCli, TheJsonErrorIsRussianAndNothingElseChanges) {
    const std::vector<std::string> run = {"resection", "--separator=,", "--json", "Edit4=abc"};
    std::vector<std::string> russianRun = run;
    russianRun.push_back(flag);
    const std::string original = runCli(run).out;
    const std::string russian = runCli(russianRun).out;
    const std::string originalError = "\"error\": \"'abc' is not a valid floating point value.\"";
    const std::size_t at = original.find(originalError);
    ASSERT_NE(at, std::string::npos) << original;
    EXPECT_EQ(russian, std::string(original).replace(at, originalError.size(),
                                                      "\"error\": \"Поле «Угол альфа»: «abc» — не число.\""));

    const std::string table = "Edit4;Edit6\nabc;1\n1\n";
    const CliResult rows =
        runCli({"resection", "--batch", "-", "--separator=,", flag}, Launch{.input = table, .environment = {}});
    EXPECT_EQ(rows.exitCode, 1);
    const std::vector<std::string> printed = lines(rows.out);
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_NE(printed[0].find("\"error\": \"Поле «Угол альфа»: «abc» — не число.\""), std::string::npos);
    EXPECT_EQ(printed[1], "{\"row\": 2, \"error\": \"строка 3: полей 1, а в заголовке 2\"}");
}

TEST_F(RussianMessagesCli, TheUsageTextNamesTheOption) {
    const CliResult help = runCli({"--help"});
    EXPECT_NE(help.out.find("  --russian-messages error messages in Russian, naming the field or the reason\n"),
              std::string::npos);
}

}  // namespace
