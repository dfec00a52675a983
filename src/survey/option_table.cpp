#include "survey/option_table.h"

#include <array>

namespace survey {
namespace {

const std::array<ProgramOption, 4> options{{
    {.name = "checks",
     .settingsKey = "options/checks",
     .menuCaption = "Контроль невязок и геометрии",
     .menuObjectName = "checksOption",
     .cliFlag = "checks",
     .cliUsage = "append the acceptance checks (misclosures, geometry) to the report",
     .isOn = [](const TaskOptions& options) { return options.checks; },
     .set = [](TaskOptions& options, bool on) { options.checks = on; }},
    {.name = "dmsAngles",
     .settingsKey = "options/dmsAngles",
     .menuCaption = "Углы в градусах, минутах и секундах",
     .menuObjectName = "dmsAnglesOption",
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
     .keptFor = hasAngleFields,
     .isOn = [](const TaskOptions& options) { return options.angles == AngleFormat::dms; },
     .set = [](TaskOptions& options, bool on) { options.angles = on ? AngleFormat::dms : AngleFormat::degrees; }},
    {.name = "leastSquares",
     .settingsKey = "options/leastSquares",
     .menuCaption = "Уравнивание по методу наименьших квадратов",
     .menuObjectName = "leastSquaresOption",
     .cliFlag = "lsq",
     .cliUsage = "append the least-squares adjustment (statistics, error ellipses) to the report",
     .isOn = [](const TaskOptions& options) { return options.leastSquares; },
     .set = [](TaskOptions& options, bool on) { options.leastSquares = on; }},
    {.name = "russianMessages",
     .settingsKey = "options/russianMessages",
     .menuCaption = "Сообщения на русском",
     .menuObjectName = "russianMessagesOption",
     .cliFlag = "russian-messages",
     .cliUsage = "error messages in Russian, naming the field or the reason",
     .isOn = [](const TaskOptions& options) { return options.messages == Messages::russian; },
     .set = [](TaskOptions& options, bool on) { options.messages = on ? Messages::russian : Messages::original; }},
}};

}  // namespace

std::span<const ProgramOption> programOptions() { return options; }

const ProgramOption* findCliOption(std::string_view flag) {
    for (const ProgramOption& option : options)
        if (option.cliFlag == flag) return &option;
    return nullptr;
}

std::optional<bool> cliValue(const ProgramOption& option, std::string_view value) {
    if (value == option.cliOn) return true;
    if (value == option.cliOff) return false;
    return std::nullopt;
}

std::string badOptionInEnglish(const ProgramOption& option) {
    return "--" + std::string(option.cliFlag) + " takes " + std::string(option.cliOff) + " or " +
           std::string(option.cliOn);
}

std::string badOptionInRussian(const ProgramOption& option) {
    return "\"" + std::string(option.fileMember) + "\" может быть \"" + std::string(option.fileOff) + "\" или \"" +
           std::string(option.fileOn) + "\"";
}

std::string switchedByTaskFile(const ProgramOption& option, bool on) {
    return std::string(on ? option.fileSaysOn : option.fileSaysOff) + ": параметр «" + std::string(option.menuCaption) +
           "» " + (on ? "включён." : "выключен.");
}

}  // namespace survey
