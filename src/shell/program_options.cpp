#include "shell/program_options.h"

#include <QSettings>
#include <optional>
#include <stdexcept>
#include <string>

#include "shell/qt_text.h"
#include "survey/option_values.h"

namespace shell {
namespace {

const survey::ProgramOption& optionNamed(std::string_view name) {
    for (const survey::ProgramOption& option : survey::programOptions())
        if (option.name == name) return option;
    throw std::logic_error("no program option " + std::string(name));
}

// A remembered number in the range; nothing for one missing, not a number or out of the range.
std::optional<double> rememberedNumber(const QSettings& settings, std::string_view key, survey::NumberRange range) {
    bool isNumber = false;
    const double value = settings.value(qtText(key)).toDouble(&isNumber);
    if (!isNumber || !range.holds(value)) return std::nullopt;
    return value;
}

void remembered(const QSettings& settings, const survey::ProgramOption& option, survey::TaskOptions& options) {
    if (const survey::OnOff* onOff = option.onOff()) {
        onOff->set(options, settings.value(qtText(onOff->settingsKey), false).toBool());
        return;
    }
    const survey::Numbers& numbers = *option.numbers();
    std::vector<double> values = survey::defaultNumbers(numbers);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = rememberedNumber(settings, numbers.numbers[i].settingsKey, numbers.numbers[i].range).value_or(values[i]);
    numbers.set(options, values);
}

void remember(const survey::ProgramOption& option, const survey::TaskOptions& options) {
    QSettings settings;
    if (const survey::OnOff* onOff = option.onOff()) {
        settings.setValue(qtText(onOff->settingsKey), onOff->isOn(options));
        return;
    }
    const survey::Numbers& numbers = *option.numbers();
    const std::vector<double> values = numbers.get(options);
    for (std::size_t i = 0; i < values.size(); ++i) settings.setValue(qtText(numbers.numbers[i].settingsKey), values[i]);
}

}  // namespace

ProgramOptions& ProgramOptions::instance() {
    static ProgramOptions options;
    return options;
}

ProgramOptions::ProgramOptions() { reload(); }

void ProgramOptions::reload() {
    const QSettings settings;
    for (const survey::ProgramOption& option : survey::programOptions()) remembered(settings, option, options_);
    emit changed();
}

bool ProgramOptions::take(const survey::ProgramOption& option, const survey::TaskOptions& options) {
    if (survey::sameValue(option, options_, options)) return false;
    survey::copyValue(option, options, options_);
    remember(option, options_);
    emit changed();
    return true;
}

void ProgramOptions::set(const survey::ProgramOption& option, bool on) {
    survey::TaskOptions options = options_;
    option.onOff()->set(options, on);
    take(option, options);
}

void ProgramOptions::setNumbers(const survey::ProgramOption& option, std::span<const double> values) {
    survey::TaskOptions options = options_;
    option.numbers()->set(options, values);
    take(option, options);
}

void ProgramOptions::setChecks(bool on) { set(optionNamed("checks"), on); }
void ProgramOptions::setDmsAngles(bool on) { set(optionNamed("dmsAngles"), on); }

void ProgramOptions::setTraverseAccuracy(const survey::TraverseAccuracy& accuracy) {
    survey::TaskOptions options = options_;
    options.traverseAccuracy = accuracy;
    take(optionNamed("traverseAccuracy"), options);
}

}  // namespace shell
