#include "tasks/traverse_replay.h"

#include "tasks/traverse_commands.h"
#include "tasks/traverse_form.h"

namespace tasks::traverse {

std::optional<ReplayStop> replay(survey::TaskPicture& picture, TraverseState& state, int adds, RefusedAdd refused,
                                 const ReplayRunner& runner) {
    if (auto failure = runner([&](survey::TaskPicture& p) { start(p, state); }))
        return ReplayStop{0, std::move(failure->message)};
    for (int add = 1; add <= adds; ++add) {
        const int sides = state.entered.sideCount;
        const std::size_t told = picture.messages.size();
        if (auto failure = runner([&](survey::TaskPicture& p) { addPoint(p, state); }))
            return ReplayStop{add, std::move(failure->message)};
        if (state.entered.sideCount == sides && refused == RefusedAdd::stop)
            return ReplayStop{add, picture.messages.size() > told ? picture.messages[told] : std::string()};
    }
    return std::nullopt;
}

void run(survey::TaskPicture& picture, const ChoiceValues& given) {
    TraverseState state;
    const survey::Choice& adds = *survey::findChoice(choices, "adds");
    replay(picture, state, std::stoi(chosenValue(adds, given)), RefusedAdd::pressAgain,
           [&](const std::function<void(survey::TaskPicture&)>& command) {
               command(picture);
               return std::optional<survey::CommandFailure>();
           });
    if (state.entered.sideCount >= 2) compute(picture, state);
}

}  // namespace tasks::traverse
