/*
 * Forms the messages from the texts of the option table, so an option brings its own words with
 * it. The command-line messages come as an English and a Russian wording together, while the
 * task-file ones exist in Russian only. saidOnOpening picks its sentence by the option's kind and
 * takes the values from the opened options.
 */
#include "survey/option_words.h"

#include "survey/option_values.h"

namespace survey {

Wording badCliValue(const OnOff& option) {
    // Fits an option that takes values: with cliOff and cliOn empty the sentence would name
    // nothing.
    return {"--" + std::string(option.cliFlag) + " takes " + std::string(option.cliOff) + " or " +
                std::string(option.cliOn),
            "параметр --" + std::string(option.cliFlag) + " может быть " + std::string(option.cliOff) + " или " +
                std::string(option.cliOn)};
}

Wording badCliNumbers(const NumbersPart& part, std::string_view value) {
    return {"--" + std::string(part.cliFlag) + " takes " + std::string(part.cliTakes) + ", not '" +
                std::string(value) + "'",
            "параметр --" + std::string(part.cliFlag) + " может быть " + std::string(part.cliTakesInRussian) +
                ", а не " + quoted(value)};
}

std::string badFileMember(const OnOff& option) {
    return "\"" + std::string(option.fileMember) + "\" может быть \"" + std::string(option.fileOff) + "\" или \"" +
           std::string(option.fileOn) + "\"";
}

std::string badFileMember(const NumbersPart& part) {
    return "\"" + std::string(part.fileMember) + "\" должен быть " + std::string(part.fileTakes);
}

std::string missingFileMember(std::string_view present, std::string_view missing) {
    return "есть \"" + std::string(present) + "\", но нет \"" + std::string(missing) + "\"";
}

std::string saidOnOpening(const ProgramOption& option, const TaskOptions& opened, std::string_view separator) {
    if (const Numbers* numbers = option.numbers())
        return std::string(numbers->fileSaysTaken) + ": " + numbersLine(*numbers, numbers->get(opened), separator) +
               ".";
    // The variant has two alternatives and Numbers has returned above, so the pointer is not null.
    const OnOff& onOff = *option.onOff();
    const bool on = onOff.isOn(opened);
    return std::string(on ? onOff.fileSaysOn : onOff.fileSaysOff) + ": параметр «" + std::string(option.menuCaption) +
           "» " + (on ? "включён." : "выключен.");
}

}  // namespace survey
