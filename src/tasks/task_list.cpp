#include "tasks/task_list.h"

#include <array>
#include <stdexcept>

#include "tasks/intersection.h"
#include "tasks/intersection_form.h"
#include "tasks/linear_angular.h"
#include "tasks/linear_angular_form.h"
#include "tasks/linear.h"
#include "tasks/linear_form.h"
#include "tasks/resection.h"
#include "tasks/resection_form.h"
#include "tasks/traverse_commands.h"
#include "tasks/traverse_form.h"

namespace tasks {
namespace {

void runLinearAngular(survey::TaskPicture& picture, const ChoiceValues& given) {
    const survey::Choice& variant = linear_angular::form().choices.front();
    const int number = std::stoi(chosenValue(variant, given));
    linear_angular::compute(*linear_angular::variantNumbered(number), picture);
}

// Start, the adds, and Compute once a point has been added; a failure stops the run where it happens.
void runTraverse(survey::TaskPicture& picture, const ChoiceValues& given) {
    traverse::TraverseState state;
    traverse::start(picture, state);
    const survey::Choice& adds = *survey::findChoice(traverse::choices, "adds");
    for (int add = std::stoi(chosenValue(adds, given)); add > 0; --add) traverse::addPoint(picture, state);
    if (state.entered.sideCount >= 2) traverse::compute(picture, state);
}

const std::array<TaskEntry, 5> tasks{{
    {.form = resection::form,
     .fields = resection::listedFields,
     .chooser = {2, "Обратная засечка", 113},
     .compute = resection::compute,
     .run = [](survey::TaskPicture& picture, const ChoiceValues&) { resection::compute(picture); }},
    {.form = intersection::form,
     .fields = intersection::listedFields,
     .chooser = {1, "Прямая и комбинированная засечка", 213},
     .compute = intersection::compute,
     .run = [](survey::TaskPicture& picture, const ChoiceValues&) { intersection::compute(picture); }},
    {.form = linear::form,
     .fields = linear::listedFields,
     .chooser = {3, "Линейная засечка", 113},
     .compute = linear::compute,
     .run = [](survey::TaskPicture& picture, const ChoiceValues&) { linear::compute(picture); }},
    {.form = linear_angular::form,
     .fields = linear_angular::listedFields,
     .chooser = {4, "Линейно-угловая засечка", 157},
     .run = runLinearAngular},
    {.form = traverse::form,
     .fields = traverse::listedFields,
     .chooser = {5, "Полигонометрический ход", 161},
     .hasClassLabel = false,
     .run = runTraverse},
}};

}  // namespace

std::span<const TaskEntry> taskList() { return tasks; }

const TaskEntry* findTask(std::string_view name) {
    for (const TaskEntry& task : tasks)
        if (task.name() == name) return &task;
    return nullptr;
}

BadChoiceValue::BadChoiceValue(const survey::Choice& choice, std::string_view typed)
    : std::invalid_argument(survey::badChoiceInEnglish(choice, typed)),
      russian_(survey::badChoiceInRussian(choice, typed)) {}

std::string BadChoiceValue::said(survey::Messages messages) const {
    return messages == survey::Messages::russian ? russian_ : std::string(what());
}

std::string chosenValue(const survey::Choice& choice, const ChoiceValues& given) {
    const auto found = given.find(choice.name);
    if (found == given.end())
        return choice.isCount() ? std::to_string(choice.defaultCount) : std::string(choice.values.front().value);
    std::optional<std::string> offered = survey::offeredValue(choice, found->second);
    if (!offered) throw BadChoiceValue(choice, found->second);
    return std::move(*offered);
}

survey::TaskPicture newPicture(const TaskEntry& task, const ChoiceValues& given, std::string separator) {
    const survey::Form& form = task.form();
    survey::TaskPicture picture(task.fields(), form.classLabel, std::move(separator));
    for (const survey::Choice& choice : form.choices) {
        const std::string value = chosenValue(choice, given);
        if (choice.shown != survey::ChoiceShown::radioButtons) continue;
        for (const survey::ChoiceValue& offered : choice.values) picture.checked[offered.button] = offered.value == value;
    }
    return picture;
}

std::string_view shownValue(const survey::Choice& choice, const survey::TaskPicture& picture) {
    for (const survey::ChoiceValue& offered : choice.values)
        if (picture.isChecked(offered.button)) return offered.value;
    return choice.values.front().value;
}

}  // namespace tasks
