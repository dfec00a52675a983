#pragma once

#include <QObject>
#include <span>
#include <vector>

#include "survey/option_table.h"
#include "survey/task_options.h"

namespace shell {

// The options of the option table, one set for every window, remembered between runs with QSettings
// (under the organisation and application names that main sets); a remembered value that is missing or
// that the option does not take is its default. Every task window shows them in its menu "Параметры" and
// follows a change made in any other.
class ProgramOptions : public QObject {
    Q_OBJECT
public:
    static ProgramOptions& instance();

    survey::TaskOptions taskOptions() const { return options_; }

    bool isOn(const survey::ProgramOption& option) const { return option.onOff()->isOn(options_); }
    void set(const survey::ProgramOption& option, bool on);
    std::vector<double> numbers(const survey::ProgramOption& option) const {
        return option.numbers()->get(options_);
    }
    void setNumbers(const survey::ProgramOption& option, std::span<const double> values);
    // Gives the option the value it has in `options`, and remembers it; false when it had that value already.
    bool take(const survey::ProgramOption& option, const survey::TaskOptions& options);

    bool checks() const { return options_.checks; }
    bool dmsAngles() const { return options_.angles == survey::AngleFormat::dms; }
    void setChecks(bool on);
    void setDmsAngles(bool on);
    survey::TraverseAccuracy traverseAccuracy() const { return options_.traverseAccuracy; }
    void setTraverseAccuracy(const survey::TraverseAccuracy& accuracy);

    // Reads the remembered options again (tests point QSettings at a temporary folder first).
    void reload();

signals:
    void changed();

private:
    ProgramOptions();

    survey::TaskOptions options_;
};

}  // namespace shell
