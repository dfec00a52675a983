#pragma once

#include <string>
#include <string_view>

#include "survey/messages.h"
#include "survey/option_table.h"

// What the program says of the option table's options: values they do not take, and what opening a task
// file changed.
namespace survey {

// A command-line value that an on/off option does not take: "--angles takes degrees or dms",
// "параметр --angles может быть degrees или dms".
Wording badCliValue(const OnOff& option);
// Numbers a part's flag does not take: "--sigma-angle takes a positive number of seconds, not 'x'".
Wording badCliNumbers(const NumbersPart& part, std::string_view value);

// A task file's member that does not hold a value of the option: "\"angles\" может быть \"degrees\" или \"dms\"",
// "\"sigma_angle\" должен быть положительным числом секунд".
std::string badFileMember(const OnOff& option);
std::string badFileMember(const NumbersPart& part);
// A task file that holds one member of an option's tuple without another: "есть \"sigma_angle\", но нет \"sigma_distance\"".
std::string missingFileMember(std::string_view present, std::string_view missing);

// What a window says when an opened task file gave the option the value it has in `opened`:
// "Углы в файле задачи записаны в градусах с долями: параметр «Углы в градусах, минутах и секундах» выключен.",
// "Точность измерений в ходе взята из файла задачи: 5\", 2 мм + 1,5 мм/км." (numbers written with the separator).
std::string saidOnOpening(const ProgramOption& option, const TaskOptions& opened, std::string_view separator);

}  // namespace survey
