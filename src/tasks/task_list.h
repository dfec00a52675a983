#pragma once

#include <functional>
#include <map>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "survey/choice.h"
#include "survey/form.h"
#include "survey/messages.h"
#include "survey/task_picture.h"

// The tasks of the program, one entry each: the chooser, the windows, the CLI, task files, batch runs and
// plans all go through this list (tasks/each_task.h names its members).
namespace tasks {

// The values of a task's choices for one run, by choice name; a choice not given takes its designed value.
using ChoiceValues = std::map<std::string, std::string, std::less<>>;

// The task's radio button in the chooser: its row (1 at the top) and its designed caption and width.
struct ChooserButton {
    int row = 0;
    std::string_view caption;
    int width = 0;
};

struct TaskEntry {
    const survey::Form& (*form)();
    ChooserButton chooser;
    bool hasClassLabel = true;
    // One whole run as the CLI does it, on a picture whose radio buttons show the chosen values.
    void (*run)(survey::TaskPicture&, const ChoiceValues&) = nullptr;

    // The task's name in the CLI and in task files ("resection"), as its form gives it.
    std::string_view name() const { return form().taskName; }
    std::span<const survey::Choice> choices() const { return form().choices; }
    // The form's fields in the order of the field list.
    std::span<const survey::FieldDesign> fields() const;
};

// The entries of tasks/each_task.h, seen as references.
struct Dereference {
    const TaskEntry& operator()(const TaskEntry* task) const { return *task; }
};
using TaskRange = std::ranges::transform_view<std::span<const TaskEntry* const>, Dereference>;

// The run of a task whose one command is its Compute, whatever the choices.
template <void (*compute)(survey::TaskPicture&)>
void runCompute(survey::TaskPicture& picture, const ChoiceValues&) {
    compute(picture);
}

// Every task, in the order of the CLI's usage text.
TaskRange taskList();
// The task's place in that order, from 0.
std::size_t indexOf(const TaskEntry& task);

// The task of that name; nothing when there is none.
const TaskEntry* findTask(std::string_view name);

// A value given for a choice that it does not take: what() says it in the CLI's words, said() in the words
// asked for ("параметр «error» может быть 1:5000, 1:3000 или 1:1000, а не «1:2000»").
class BadChoiceValue : public std::invalid_argument {
public:
    BadChoiceValue(const survey::Choice& choice, std::string_view typed);
    std::string said(survey::Messages messages) const;

private:
    std::string russian_;
};

// The value a run takes for the choice: the given one as offered ("AC-1" is "АС-1"), else the designed one
// (a count's default). Throws BadChoiceValue for a value not offered.
std::string chosenValue(const survey::Choice& choice, const ChoiceValues& given);

// A fresh picture of the task's window: the sample texts, the class label's design caption, and the radio
// buttons showing the chosen values. Throws BadChoiceValue, as chosenValue, for a bad value.
survey::TaskPicture newPicture(const TaskEntry& task, const ChoiceValues& given, std::string separator);
// The same with every choice at its designed value.
survey::TaskPicture newPicture(const TaskEntry& task, std::string separator);

// The value a choice shown by radio buttons has in a picture: that of its checked button.
std::string_view shownValue(const survey::Choice& choice, const survey::TaskPicture& picture);

}  // namespace tasks
