#include "cli/task_file_run.h"

#include <algorithm>
#include <stdexcept>

#include "cli/task_choices.h"
#include "formats/json_reader.h"
#include "formats/task_file.h"

namespace cli {
namespace {

std::variant<formats::TaskFile, std::string> readFor(std::string_view text, const CliTask& task) {
    std::vector<std::string_view> controls;
    for (const survey::FieldDesign& field : task.fields) controls.push_back(field.control);
    const std::vector<std::string_view> choices = choiceNames(task);
    return formats::readTaskFile(text, {.task = task.name, .controls = controls, .options = choices});
}

// The task named by the file's "task" member, when it is one of the CLI's.
const CliTask* namedTask(std::string_view text) {
    const auto json = formats::readJson(text);
    const formats::JsonValue* root = std::get_if<formats::JsonValue>(&json);
    const formats::JsonValue* task = root != nullptr ? root->member("task") : nullptr;
    if (task == nullptr || task->string() == nullptr) return nullptr;
    for (const CliTask* known : allTasks())
        if (known->name == *task->string()) return known;
    return nullptr;
}

}  // namespace

std::variant<TaskFileRun, std::string> readTaskFileRun(std::string_view text, const CliTask* given) {
    const CliTask* task = given != nullptr ? given : namedTask(text);
    if (task == nullptr) {
        // No task of the CLI's: the file's own fault (not JSON, not a task file, a newer version, no task)
        // reads the same whichever task it is read for; the rest is a task this program does not know.
        const std::string asFirst = std::get<std::string>(readFor(text, *allTasks().front()));
        const std::string asLast = std::get<std::string>(readFor(text, *allTasks().back()));
        if (asFirst == asLast) return asFirst;
        const auto json = formats::readJson(text);
        return "неизвестная задача «" + *std::get<formats::JsonValue>(json).member("task")->string() + "»";
    }
    auto read = readFor(text, *task);
    if (std::string* error = std::get_if<std::string>(&read)) return std::move(*error);
    const formats::TaskFile& file = std::get<formats::TaskFile>(read);

    TaskFileRun run{.task = task, .options = {}, .texts = file.fields};
    for (const auto& [name, value] : file.options) {
        try {
            applyChoice(run.options, name, value);
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
    }
    // A traverse saved before Start holds no adds: the window opens it idle, where computing does nothing;
    // Start with no add computes nothing either, and an --adds given on the command line still counts.
    const std::vector<std::string_view> choices = choiceNames(*task);
    const bool takesAdds = std::find(choices.begin(), choices.end(), "adds") != choices.end();
    if (takesAdds && file.option("adds") == nullptr) run.options.emplace("adds", "0");
    return run;
}

}  // namespace cli
