#include "cli/task_file_run.h"

#include <algorithm>
#include <stdexcept>
#include <optional>

#include "cli/task_choices.h"
#include "cli/traverse_task.h"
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

// What a choice of a task file may be, in the words the windows use for a file's choices.
std::string expectedValues(std::string_view choice) {
    if (choice == "mode") return "forward или combined";
    if (choice == "variant") return "1, 2 или 3";
    if (choice == "error") return "1:5000, 1:3000 или 1:1000";
    if (choice == "network") return "\u0410\u0421-0.4, \u0410\u0421-1 или \u0410\u0421-2";
    if (choice == "adds") return "целым числом от 0 до " + std::to_string(maxTraverseAdds);
    return "true или false";
}

// A choice's value that the task does not take is the file's fault, said as a window says it.
std::optional<std::string> badChoice(const CliTask& task, const std::string& name, const std::string& value) {
    try {
        Options options;
        applyChoice(options, name, value);
        task.newPicture(options, ".");
    } catch (const std::invalid_argument&) {
        return "параметр «" + name + "» может быть " + expectedValues(name) + ", а не «" + value + "»";
    }
    return std::nullopt;
}

}  // namespace

std::variant<TaskFileRun, std::string> readTaskFileRun(std::string_view text, const CliTask* given) {
    text = formats::withoutByteOrderMark(text);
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

    TaskFileRun run{.task = task, .options = {}, .texts = file.fields, .angles = file.angles};
    for (const auto& [name, value] : file.options) {
        if (std::optional<std::string> error = badChoice(*task, name, value)) return std::move(*error);
        applyChoice(run.options, name, value);
    }
    // A traverse saved before Start holds no adds: the window opens it idle, where computing does nothing;
    // Start with no add computes nothing either, and an --adds given on the command line still counts.
    const std::vector<std::string_view> choices = choiceNames(*task);
    const bool takesAdds = std::find(choices.begin(), choices.end(), "adds") != choices.end();
    if (takesAdds && file.option("adds") == nullptr) run.options.emplace("adds", "0");
    return run;
}

}  // namespace cli
