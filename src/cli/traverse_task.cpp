/*
 * Runs the traverse from command-line options by imitating its window: newTraversePicture sets the
 * radio buttons the options ask for, then runTraverse issues the Start, add and Compute commands
 * on that picture. The options are checked while the picture is made, and a bad value throws
 * std::invalid_argument. The state between commands lives only inside runTraverse, so nothing
 * entered in one run carries over to the next.
 */
#include "cli/traverse_task.h"

#include <charconv>
#include <stdexcept>

#include "formats/task_file.h"
#include "tasks/traverse_commands.h"
#include "tasks/traverse_form.h"

namespace cli {
namespace {

constexpr int maxAdds = maxTraverseAdds;
constexpr int defaultAdds = 2;

using tasks::traverse::ChoiceGroup;

// Checks the radio button of the value and clears the others of its group.
void choose(survey::TaskPicture& picture, const ChoiceGroup& group, std::string_view value) {
    // Compares exactly, so `value` must be one of the group's own spellings; any other text would
    // leave every button of the group clear.
    for (std::size_t i = 0; i < group.count; ++i)
        picture.checked[std::string(group.buttons[i])] = group.values[i] == value;
}

// The value the option gives the group, the designed one when it is not given.
std::string_view chosenValue(const Options& options, const ChoiceGroup& group, std::string_view expected) {
    const auto given = options.find(group.choice);
    if (given == options.end()) return group.values.front();
    // Returns the group's spelling and not the user's, since sameChoiceValue decides what counts
    // as equal and choose() needs the exact text.
    for (std::size_t i = 0; i < group.count; ++i)
        if (formats::sameChoiceValue(given->second, group.values[i])) return group.values[i];
    throw std::invalid_argument("--" + std::string(group.choice) + " takes " + std::string(expected) + ", not '" +
                                given->second + "'");
}

int chosenAdds(const Options& options) {
    const auto given = options.find("adds");
    if (given == options.end()) return defaultAdds;
    const std::string& text = given->second;
    int adds = -1;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), adds);
    // The whole text must be the number: "3x" parses as 3 but stops before the x, and "-1" parses
    // but is below 0. An empty text or a number too large for int fails in from_chars. So 0 and
    // 100 pass and 101 is refused.
    if (failure != std::errc() || end != text.data() + text.size() || adds < 0 || adds > maxAdds)
        throw std::invalid_argument("--adds takes a whole number from 0 to " + std::to_string(maxAdds) + ", not '" +
                                    text + "'");
    return adds;
}

survey::TaskPicture newTraversePicture(const Options& options, const std::string& separator) {
    survey::TaskPicture picture = tasks::traverse::newPicture(separator);
    // Called only for its check: a bad --adds throws here, before the run starts. runTraverse
    // reads the number again.
    chosenAdds(options);
    if (options.contains("closed")) {
        picture.checked[std::string(tasks::traverse::openShape)] = false;
        picture.checked[std::string(tasks::traverse::closedShape)] = true;
    }
    using tasks::traverse::errorChoice, tasks::traverse::networkChoice;
    choose(picture, errorChoice, chosenValue(options, errorChoice, "1:5000, 1:3000 or 1:1000"));
    choose(picture, networkChoice,
           chosenValue(options, networkChoice,
                       "\u0410\u0421-0.4, \u0410\u0421-1 or \u0410\u0421-2 (Cyrillic \u0410 and \u0421)"));
    return picture;
}

// Start, the adds, and Compute once a point has been added; a failure stops the run where it happens.
void runTraverse(survey::TaskPicture& picture, const Options& options) {
    tasks::traverse::TraverseState state;
    tasks::traverse::start(picture, state);
    for (int add = chosenAdds(options); add > 0; --add) tasks::traverse::addPoint(picture, state);
    // Looks at what the state holds rather than at the number of adds asked for; --adds=0 skips
    // the loop above.
    if (state.entered.sideCount >= 2) tasks::traverse::compute(picture, state);
}

}  // namespace

const CliTask& traverseTask() {
    static const CliTask task{
        .name = "traverse",
        .fields = tasks::traverse::listedFields(),
        .options = {{.name = "closed", .takesValue = false, .usage = "closed"},
                    {.name = "error", .takesValue = true, .usage = "error=1:5000|1:3000|1:1000 (default 1:5000)"},
                    {.name = "network",
                     .takesValue = true,
                     .usage = "network=\u0410\u0421-0.4|\u0410\u0421-1|\u0410\u0421-2 (default \u0410\u0421-0.4, "
                              "Cyrillic \u0410 and \u0421)"},
                    {.name = "adds", .takesValue = true, .usage = "adds=N (default 2)"}},
        .hasClassLabel = false,
        .newPicture = newTraversePicture,
        .run = runTraverse,
        .extraJson = {},
    };
    return task;
}

}  // namespace cli
