#pragma once

#include <functional>
#include <optional>
#include <string>

#include "survey/command_runner.h"
#include "survey/task_picture.h"
#include "tasks/task_list.h"
#include "tasks/traverse_state.h"

// A traverse entered again from its fields: Start and a number of adds, as a CLI run presses them and as an
// opened task file holds them.
namespace tasks::traverse {

// What a replay does with an add that the side limit refuses (the add says why and adds no point).
enum class RefusedAdd {
    pressAgain,  // the next add tries again, as pressing "Добавить пункт" once more does
    stop,        // the replay stops there
};

// Where a replay stopped short, and why.
struct ReplayStop {
    int add = 0;          // the add that failed or was refused, from 1; 0 for Start
    std::string message;  // the failure's error text, or what the refusal said (empty when it said nothing)
};

// Runs one command of the replay on the picture: why it failed, or nothing (a runner may also let the
// command's exception through, which then stops the replay and goes on up).
using ReplayRunner =
    std::function<std::optional<survey::CommandFailure>(const std::function<void(survey::TaskPicture&)>& command)>;

// Start, then `adds` adds, each run by `runner`; the first failure stops the replay, and so does a refused add
// when `refused` says so.
std::optional<ReplayStop> replay(survey::TaskPicture& picture, TraverseState& state, int adds, RefusedAdd refused,
                                 const ReplayRunner& runner);

// One whole run as the CLI does it: Start, the adds the choice "adds" asks for (a refused add pressed again),
// and Compute once a point has been added. A failure stops the run where it happens.
void run(survey::TaskPicture& picture, const ChoiceValues& given);

}  // namespace tasks::traverse
