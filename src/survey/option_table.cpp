/*
 * Holds the table of program options and the lookups over it. An entry ties one setting to its
 * menu item, settings key, command-line flag and, where a task file keeps it, file member, with
 * functions that read and write it in TaskOptions; callers can so walk the table without knowing
 * single options. An entry is either on/off or a list of numbers cut into parts, each part with
 * its own flag and count. The lookups hand out pointers into the table, and a part's place in the
 * list follows from the order of the parts.
 */
#include "survey/option_table.h"

#include <array>
#include <cmath>

namespace survey {

// The bound itself passes only with leastIncluded, which is what separates a positive range from
// one that takes zero. NaN and the infinities are refused first, as positive infinity would pass
// the comparison.
bool NumberRange::holds(double value) const {
    return std::isfinite(value) && (value > least || (leastIncluded && value == least));
}

// Three conditions must hold: there is a file member, the option belongs to the form's task, and
// keptFor, where set, agrees. The entries checks, leastSquares and russianMessages name no
// fileMember, so for them the answer is no whatever the form.
bool ProgramOption::isKeptFor(const Form& form) const {
    // Options with numbers name their file members in the parts, so they count as having one here.
    const bool hasMember = onOff() == nullptr || !onOff()->fileMember.empty();
    return hasMember && isFor(form.taskName) && (keptFor == nullptr || keptFor(form));
}

// The array is built on the first call and lives until the program ends, so the span and any
// pointer to an option or part taken from it stay valid.
std::span<const ProgramOption> programOptions() {
    // Designated initialisers must follow the order in which the fields are declared; a field left
    // out takes its default.
    static const std::array<ProgramOption, 5> options{{
        {.name = "checks",
         .task = {},
         .menuCaption = "Контроль невязок и геометрии",
         .menuObjectName = "checksOption",
         .kind = OnOff{.settingsKey = "options/checks",
                       .cliFlag = "checks",
                       .cliUsage = "append the acceptance checks (misclosures, geometry) to the report",
                       .isOn = [](const TaskOptions& options) { return options.checks; },
                       .set = [](TaskOptions& options, bool on) { options.checks = on; }}},
        {.name = "dmsAngles",
         .task = {},
         .menuCaption = "Углы в градусах, минутах и секундах",
         .menuObjectName = "dmsAnglesOption",
         .keptFor = hasAngleFields,
         .kind = OnOff{.settingsKey = "options/dmsAngles",
                       .cliFlag = "angles",
                       .cliOff = "degrees",
                       .cliOn = "dms",
                       .cliSynopsis = "angles=F",
                       .cliUsage = "angle fields and printed angles: degrees (default) or dms",
                       .fileMember = "angles",
                       .fileOff = "degrees",
                       .fileOn = "dms",
                       .fileSaysOff = "Углы в файле задачи записаны в градусах с долями",
                       .fileSaysOn = "Углы в файле задачи записаны в градусах, минутах и секундах",
                       .isOn = [](const TaskOptions& options) { return options.angles == AngleFormat::dms; },
                       .set = [](TaskOptions& options, bool on) {
                           // Off writes degrees instead of leaving the field alone, so a task file
                           // in degrees can undo dms in the given options.
                           options.angles = on ? AngleFormat::dms : AngleFormat::degrees;
                       }}},
        {.name = "leastSquares",
         .task = {},
         .menuCaption = "Уравнивание по методу наименьших квадратов",
         .menuObjectName = "leastSquaresOption",
         .kind = OnOff{.settingsKey = "options/leastSquares",
                       .cliFlag = "lsq",
                       .cliUsage = "append the least-squares adjustment (statistics, error ellipses) to the report",
                       .isOn = [](const TaskOptions& options) { return options.leastSquares; },
                       .set = [](TaskOptions& options, bool on) { options.leastSquares = on; }}},
        {.name = "russianMessages",
         .task = {},
         .menuCaption = "Сообщения на русском",
         .menuObjectName = "russianMessagesOption",
         .kind = OnOff{.settingsKey = "options/russianMessages",
                       .cliFlag = "russian-messages",
                       .cliUsage = "error messages in Russian, naming the field or the reason",
                       .isOn = [](const TaskOptions& options) { return options.messages == Messages::russian; },
                       .set = [](TaskOptions& options, bool on) {
                           options.messages = on ? Messages::russian : Messages::original;
                       }}},
        // What the least-squares adjustment of a traverse takes as the accuracy of its measurements, which
        // the traverse window has no fields for.
        {.name = "traverseAccuracy",
         .task = traverseTask,
         .menuCaption = "Точность измерений в ходе...",
         .menuObjectName = "traverseAccuracyOption",
         .inUse = [](const TaskOptions& options) { return options.leastSquares; },
         .kind = Numbers{
             .numbers = {{.settingsKey = "options/traverseSigmaAngle",
                          .range = positive,
                          .joint = "",
                          .unit = "\"",
                          .fieldName = "sigmaAngleField",
                          .fieldLabel = "СКП измерения угла, секунды",
                          .fieldTitle = "СКП измерения угла",
                          .outOfRange = notPositiveSigma,
                          .outOfRangeInRussian = notPositiveSigma},
                         {.settingsKey = "options/traverseSigmaDistanceA",
                          .range = positive,
                          .joint = ", ",
                          .unit = " мм",
                          .fieldName = "sigmaDistanceAField",
                          .fieldLabel = "СКП измерения расстояния a, мм",
                          .fieldTitle = "СКП измерения расстояния a",
                          .outOfRange = notPositiveSigma,
                          .outOfRangeInRussian = notPositiveSigma},
                         {.settingsKey = "options/traverseSigmaDistanceB",
                          .range = zeroOrPositive,
                          .joint = " + ",
                          .unit = " мм/км",
                          .fieldName = "sigmaDistanceBField",
                          .fieldLabel = "b, мм/км",
                          .fieldTitle = "СКП измерения расстояния b",
                          .outOfRange = "Часть СКП расстояния на километр (b) должна быть нулём или положительным "
                                        "числом.",
                          .outOfRangeInRussian = "часть СКП расстояния на километр должна быть нулём или "
                                                 "положительным числом."}},
             .parts = {{.count = 1,
                        .cliFlag = "sigma-angle",
                        .cliSynopsis = "sigma-angle=SEC",
                        .cliUsage = "with --lsq: an angle's standard deviation in seconds (default 10)",
                        .cliTakes = "a positive number of seconds",
                        .cliTakesInRussian = "положительным числом секунд",
                        .fileMember = "sigma_angle",
                        .fileTakes = "положительным числом секунд"},
                       {.count = 2,
                        .cliFlag = "sigma-distance",
                        .cliSynopsis = "sigma-distance=A[,B]",
                        .cliUsage = "with --lsq: a leg's standard deviation A + B·S mm, S its length in kilometres "
                                    "(default\n"
                                    "5,5: 5 mm + 5 mm/km; B is 5 when only A is given); A positive, B zero or "
                                    "positive;\n"
                                    "both take numbers with a decimal point, whatever --separator says",
                        .cliTakes = "A or A,B in millimetres and millimetres per kilometre, A positive, B zero or "
                                    "positive",
                        .cliTakesInRussian = "A или A,B в миллиметрах и миллиметрах на километр, A положительное, "
                                             "B ноль или положительное",
                        .fileMember = "sigma_distance",
                        .fileTakes = "парой чисел [a, b]: a в мм больше нуля, b в мм/км не меньше нуля"}},
             .dialogName = "traverseAccuracyDialog",
             .dialogTitle = "Точность измерений в ходе",
             .dialogNote = "σS = a + b·S, S — длина стороны в километрах",
             .fileSaysTaken = "Точность измерений в ходе взята из файла задачи",
             .get = [](const TaskOptions& options) {
                 // The lists of get, set and numbers share one order: angle, a, b. The parts cut
                 // it in sequence, one number and then two, so their counts must add up to its
                 // length of 3.
                 const TraverseAccuracy& accuracy = options.traverseAccuracy;
                 return std::vector{accuracy.angleSeconds, accuracy.distanceMillimetres,
                                    accuracy.distanceMillimetresPerKilometre};
             },
             .set = [](TaskOptions& options, std::span<const double> values) {
                 // Needs three values and replaces the whole accuracy, so a caller that changes
                 // one number passes the others as get returned them.
                 options.traverseAccuracy = {.angleSeconds = values[0],
                                             .distanceMillimetres = values[1],
                                             .distanceMillimetresPerKilometre = values[2]};
             }}},
    }};
    return options;
}

// Finds the option a flag belongs to by its exact name, without leading dashes; an unknown flag
// gives null. For a flag of numbers, part, unless null, receives the matching part: sigma-distance
// gives traverseAccuracy and its second part. For an on/off flag part is not written, so a caller
// that tells the two kinds apart by it must set it to null beforehand.
const ProgramOption* findCliOption(std::string_view flag, const NumbersPart** part) {
    for (const ProgramOption& option : programOptions()) {
        if (const OnOff* onOff = option.onOff(); onOff != nullptr && onOff->cliFlag == flag) return &option;
        if (const Numbers* numbers = option.numbers())
            for (const NumbersPart& given : numbers->parts)
                if (given.cliFlag == flag) {
                    // This is the table's own element, not a copy, which is what firstNumberOf
                    // needs to recognise it.
                    if (part != nullptr) *part = &given;
                    return &option;
                }
    }
    return nullptr;
}

// Gives the index of the part's first number in the list that get returns and set takes, by adding
// the counts of the parts before it: sigma-angle starts at 0, sigma-distance at 1.
std::size_t firstNumberOf(const Numbers& numbers, const NumbersPart& part) {
    std::size_t first = 0;
    for (const NumbersPart& before : numbers.parts) {
        // Parts are compared by address, so part must be an element of numbers.parts. A copy would
        // match none and yield the total count, 3 for traverseAccuracy, one past the last number.
        if (&before == &part) break;
        first += before.count;
    }
    return first;
}

}  // namespace survey
