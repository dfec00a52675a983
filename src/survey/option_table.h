#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "survey/form.h"
#include "survey/task_options.h"

// The program's options, one typed entry each: the menu "Параметры" and its dialogs, the remembered
// settings, the CLI's flags and usage, task files (read and written) and the messages of opening one all
// read this table. An option is on or off, or a tuple of numbers (a number is a tuple of one).
namespace survey {

// An option that is on or off: a checkable item in "Параметры", remembered as true or false. The command
// line's --FLAG turns it on; or, with off and on values, --FLAG=VALUE sets it.
struct OnOff {
    std::string_view settingsKey;  // "options/checks"
    std::string_view cliFlag;
    std::string_view cliOff = {};
    std::string_view cliOn = {};
    std::string_view cliSynopsis = {};  // "angles=F"; the flag itself when empty
    std::string_view cliUsage = {};     // what it does, for the usage text
    // A task file's member holding it, written when on; empty when task files do not keep it.
    std::string_view fileMember = {};
    std::string_view fileOff = {};
    std::string_view fileOn = {};
    // What opening a task file that switches the option says: the file's side of it.
    std::string_view fileSaysOff = {};
    std::string_view fileSaysOn = {};

    bool (*isOn)(const TaskOptions&);
    void (*set)(TaskOptions&, bool);

    bool takesValue() const { return !cliOn.empty(); }
};

// The finite numbers above `least`, and `least` itself where it is included.
struct NumberRange {
    double least = 0;
    bool leastIncluded = false;

    bool holds(double value) const;
};
inline constexpr NumberRange positive{.least = 0, .leastIncluded = false};
inline constexpr NumberRange zeroOrPositive{.least = 0, .leastIncluded = true};

// One number of an option's tuple. Its default is its value in a default TaskOptions; a remembered value
// that is missing or out of its range is the default.
struct OptionNumber {
    std::string_view settingsKey;  // "options/traverseSigmaAngle"
    NumberRange range;
    // The option's line writes the number between these: "10\", 5 мм + 5 мм/км".
    std::string_view joint;  // before it
    std::string_view unit;   // after it
    // Its field in the option's dialog: object name, label, and the name Russian messages give the field.
    std::string_view fieldName;
    std::string_view fieldLabel;
    std::string_view fieldTitle;
    // What the error box says of a number out of its range, in the original words and in Russian.
    std::string_view outOfRange;
    std::string_view outOfRangeInRussian;
};

// The next `count` numbers of a tuple, which one command-line flag and one task-file member give together.
// The flag takes them separated by commas, written with a decimal point whatever the separator; the first
// one must be given, those left off take their defaults. The member holds a JSON number, or an array of
// exactly `count` of them.
struct NumbersPart {
    std::size_t count;
    std::string_view cliFlag;      // "sigma-angle"
    std::string_view cliSynopsis;  // "sigma-angle=SEC"
    std::string_view cliUsage;
    // What the flag takes, said of a value it does not: "--FLAG takes …, not '…'", "параметр --FLAG может быть …".
    std::string_view cliTakes;
    std::string_view cliTakesInRussian;
    std::string_view fileMember;  // "sigma_angle"
    // What the member must be: "\"MEMBER\" должен быть …".
    std::string_view fileTakes;
};

// A tuple of numbers, set in a dialog that its item in "Параметры" opens. A task file holds all of its
// members or none.
struct Numbers {
    std::vector<OptionNumber> numbers;
    std::vector<NumbersPart> parts;  // in the order of the numbers, covering them all
    std::string_view dialogName;
    std::string_view dialogTitle;
    std::string_view dialogNote;  // a line under the fields; none when empty
    // What opening a task file that holds other numbers says before them: "… взята из файла задачи".
    std::string_view fileSaysTaken;

    std::vector<double> (*get)(const TaskOptions&);
    void (*set)(TaskOptions&, std::span<const double>);
};

struct ProgramOption {
    std::string_view name;  // "checks"
    // The task whose windows, runs and files have it, by its CLI name; empty for every task.
    std::string_view task;
    std::string_view menuCaption;     // its item in "Параметры"
    std::string_view menuObjectName;  // the item's object name
    // Whether a task file of the form keeps it (only where the form's texts depend on it); null for every
    // form of its task.
    bool (*keptFor)(const Form&) = nullptr;
    // Whether the options make any use of it; a task file keeps it only then. Null for always.
    bool (*inUse)(const TaskOptions&) = nullptr;
    std::variant<OnOff, Numbers> kind;

    const OnOff* onOff() const { return std::get_if<OnOff>(&kind); }
    const Numbers* numbers() const { return std::get_if<Numbers>(&kind); }
    bool isFor(std::string_view taskName) const { return task.empty() || task == taskName; }
    // Whether a task file of the form keeps the option: one of its task with a member for it where the
    // form's texts depend on it.
    bool isKeptFor(const Form& form) const;
};

std::span<const ProgramOption> programOptions();

// The on/off option of that command-line flag, or the option with values that has a part of that flag
// (which `part` then points to); nothing when there is none.
const ProgramOption* findCliOption(std::string_view flag, const NumbersPart** part = nullptr);

// The index of the part's first number in its option's tuple.
std::size_t firstNumberOf(const Numbers& numbers, const NumbersPart& part);

}  // namespace survey
