#include "survey/check_report.h"

#include "numeric/fault_flags_kept.h"

namespace survey {

void addChecks(ReportLines& report, TaskPicture& picture, const std::function<std::vector<Check>()>& makeChecks) {
    if (!picture.options.checks) return;
    const numeric::FaultFlagsKept kept;
    std::vector<Check> checks = makeChecks();
    judgeAsPrinted(checks, picture.options.angles);
    for (std::string& line : checkLines(checks, picture.separator, picture.options.angles)) report.add(std::move(line));
    picture.checks = std::move(checks);
}

}  // namespace survey
