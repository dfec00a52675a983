#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli/cli_runner.h"

// A field named by its key is the field named by its control name, in every front end of the CLI: the
// arguments, a batch's header and a task file; keys and control names mix.
namespace {

using testing_support::CliResult;
using testing_support::Launch;
using testing_support::runCli;

void expectSameRun(const CliResult& byKeys, const CliResult& byControls) {
    EXPECT_EQ(byKeys.out, byControls.out);
    EXPECT_EQ(byKeys.err, byControls.err);
    EXPECT_EQ(byKeys.exitCode, byControls.exitCode);
    EXPECT_NE(byKeys.out, "");
}

CliResult run(std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), {"--separator=,", "--json"});
    return runCli(arguments);
}

// The later of a field's two names wins, as the later of the same name given twice does.
TEST(FieldKeysCli, ArgumentsNameFieldsByEitherName) {
    const struct {
        std::vector<std::string> byKeys;
        std::vector<std::string> byControls;
    } cases[] = {
        {{"resection", "a.name=Пункт 1", "alpha=67,7", "e.y=7627814", "sigma_angle=10"},
         {"resection", "Edit1=Пункт 1", "Edit4=67,7", "Edit15=7627814", "Edit17=10"}},
        {{"intersection", "--combined", "alpha=35", "delta=33", "Edit6=39,5"},
         {"intersection", "--combined", "Edit5=35", "Edit7=33", "Edit6=39,5"}},
        {{"linear", "b.distance=4001", "c.x=4850001", "sigma_distance=0,2"},
         {"linear", "Edit11=4001", "Edit4=4850001", "Edit14=0,2"}},
        {{"linear-angular", "--variant=3", "a.angle=61", "b.angle=63", "a.distance=4401"},
         {"linear-angular", "--variant=3", "Edit9=61", "Edit10=63", "Edit7=4401"}},
        {{"traverse", "--adds=3", "start.angle=105,6", "rows.3.leg=5500", "end.leg=5400", "end_dir.x=4612004"},
         {"traverse", "--adds=3", "Edit70=105,6", "Edit48=5500", "Edit76=5400", "Edit73=4612004"}},
        {{"resection", "a.name=ключ", "Edit1=имя"}, {"resection", "Edit1=имя"}},
        {{"resection", "Edit1=имя", "a.name=ключ"}, {"resection", "Edit1=ключ"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.byKeys[1]);
        expectSameRun(run(c.byKeys), run(c.byControls));
    }
    // A name no field has is refused as an unknown control, a key of another task's field among them.
    const CliResult unknown = runCli({"resection", "rows.1.name=1"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.starts_with("geotasks-cli: unknown control 'rows.1.name' for task resection\n"))
        << unknown.err;
}

CliResult batch(const std::vector<std::string>& command, const std::string& table) {
    std::vector<std::string> arguments{command.front(), "--batch", "-", "--separator=,"};
    arguments.insert(arguments.end(), command.begin() + 1, command.end());
    return runCli(arguments, Launch{.input = table, .environment = {}});
}

TEST(FieldKeysCli, BatchHeadersNameColumnsByEitherName) {
    const struct {
        std::vector<std::string> command;
        std::string byKeys;
        std::string byControls;
    } cases[] = {
        {{"resection"}, "p.name;alpha;b.x\nП-1;67,7;6267973\nП-2;abc;1\n",
         "Edit16;Edit4;Edit7\nП-1;67,7;6267973\nП-2;abc;1\n"},
        {{"intersection"}, "Edit1;beta;mode\nЕ;39,5;combined\n", "Edit1;Edit6;mode\nЕ;39,5;combined\n"},
        {{"traverse", "--adds=4"}, "rows.4.name;rows.4.angle;adds\nТочка;180;\n",
         "Edit12;Edit31;adds\nТочка;180;\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.byKeys);
        expectSameRun(batch(c.command, c.byKeys), batch(c.command, c.byControls));
    }
    // A field under both its names is a column that appears twice.
    const CliResult twice = batch({"resection"}, "a.name;alpha;Edit1\n");
    EXPECT_EQ(twice.exitCode, 2);
    EXPECT_EQ(twice.err, "geotasks-cli: standard input, line 1: column 'Edit1' appears twice\n");
}

// A task file in the temporary folder, named after the test (tests may run at the same time), removed when
// the test ends.
class TaskFile {
public:
    TaskFile(const std::string& name, const std::string& task, const std::string& fields)
        : path_(std::filesystem::path(testing::TempDir()) /
                (std::string("geotasks-cli-") + testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                 name + ".gtask")) {
        std::ofstream(path_, std::ios::binary)
            << "{\"format\": \"geotasks-task\", \"version\": 1, \"task\": \"" + task + "\", \"fields\": {" + fields +
                   "}}";
    }
    ~TaskFile() { std::filesystem::remove(path_); }
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

TEST(FieldKeysCli, TaskFilesNameFieldsByEitherName) {
    const struct {
        std::string task;
        std::string byKeys;
        std::string byControls;
    } cases[] = {
        {"resection", R"("a.name": "Пункт 1", "Edit6": "6263550", "gamma": "92,5")",
         R"("Edit1": "Пункт 1", "Edit6": "6263550", "Edit13": "92,5")"},
        {"linear-angular", R"("b.distance": "4410", "sigma_angle": "8")", R"("Edit8": "4410", "Edit11": "8")"},
        {"traverse", R"("start_dir.name": "Кут-2", "rows.2.angle": "259,3", "end.y": "8628001")",
         R"("Edit1": "Кут-2", "Edit29": "259,3", "Edit69": "8628001")"},
        {"resection", R"("Edit1": "имя", "a.name": "ключ")", R"("Edit1": "ключ")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.byKeys);
        const TaskFile byKeys("by-keys", c.task, c.byKeys);
        const TaskFile byControls("by-controls", c.task, c.byControls);
        expectSameRun(run({"--task-file", byKeys.path()}), run({"--task-file", byControls.path()}));
    }
}

TEST(FieldKeysCli, TheFieldListGivesTheControlNameThenTheKey) {
    const CliResult fields = runCli({"traverse", "--fields"});
    EXPECT_EQ(fields.exitCode, 0);
    EXPECT_TRUE(fields.out.starts_with("Edit1\tstart_dir.name\tstart-direction point: name\t\"Кут\"\n"));
    EXPECT_NE(fields.out.find("\nEdit46\trows.19.angle\trow 19: angle at point 19, degrees\t\"105,579\"\n"),
              std::string::npos);
}

}  // namespace
