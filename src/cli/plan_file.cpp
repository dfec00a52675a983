#include "cli/plan_file.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>

#include "cli/child_process.h"
#include "cli/plot_helper.h"
#include "formats/atomic_file.h"
#include "formats/utf8.h"
#include "plan/dxf_file.h"
#include "plan/plan_builder.h"
#include "plan/sheet_text.h"

namespace cli {
namespace {

using formats::validUtf8;

constexpr std::string_view helperPrefix = "geotasks-plot: ";

// Today's local date as the title block prints it: "17.12.2026".
std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    if (::localtime_s(&local, &now) != 0) return {};
#else
    if (::localtime_r(&now, &local) == nullptr) return {};
#endif
    char date[32];
    std::snprintf(date, sizeof date, "%02d.%02d.%04d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
    return date;
}

void sayNotWritten(const PlanRequest& request, std::string_view reason, std::ostream& err) {
    err << "geotasks-cli: cannot write " << validUtf8(request.path) << ": " << validUtf8(reason) << '\n';
}

bool writeDxf(const PlanRequest& request, const plan::PlanSheet& sheet, std::ostream& err) {
    const std::string bytes = plan::dxfBytes(sheet);
    if (bytes.empty()) {
        sayNotWritten(request, "the plan could not be drawn", err);
        return false;
    }
    if (const auto failure = formats::writeFileAtomically(request.path, bytes)) {
        sayNotWritten(request, formats::writeFailureInEnglish(*failure), err);
        return false;
    }
    return true;
}

// The last line of the text that is not empty and starts with the prefix; empty when there is none.
std::string_view lastLine(std::string_view text, std::string_view prefix = {}) {
    std::string_view found;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (!line.empty() && line.starts_with(prefix)) found = line;
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return found;
}

// What went wrong in geotasks-plot: its own last line ("geotasks-plot: cannot write FILE: ...") said as this
// program's, or how it ended and the last line it wrote.
void sayHelperFailed(const PlanRequest& request, const ChildOutcome& outcome, std::ostream& err) {
    if (const std::string_view own = lastLine(outcome.errors, helperPrefix); !own.empty()) {
        err << "geotasks-cli: " << validUtf8(own.substr(helperPrefix.size())) << '\n';
        return;
    }
    std::string reason = outcome.signal != 0
                             ? "geotasks-plot was ended by signal " + std::to_string(outcome.signal)
                             : "geotasks-plot failed with exit status " + std::to_string(outcome.exitStatus);
    if (const std::string_view line = lastLine(outcome.errors); !line.empty()) reason += " (" + std::string(line) + ")";
    sayNotWritten(request, reason, err);
}

std::string_view helperFormat(plan::PlanFileType type) {
    switch (type) {
        case plan::PlanFileType::pdf: return "pdf";
        case plan::PlanFileType::svg: return "svg";
        case plan::PlanFileType::png: return "png";
        case plan::PlanFileType::dxf: break;
    }
    return "dxf";
}

bool paint(const PlanRequest& request, const plan::PlanSheet& sheet, std::ostream& err) {
    const PlotHelperSearch helper = findPlotHelper();
    if (!helper.path) {
        std::string places;
        for (const std::string& place : helper.lookedAt) places += (places.empty() ? "" : " nor ") + place;
        sayNotWritten(request,
                      "geotasks-plot, which paints PDF, SVG and PNG plans, is not installed" +
                          (places.empty() ? std::string() : " (not found at " + places + ")"),
                      err);
        return false;
    }
    std::vector<std::string> arguments{std::string(helperFormat(request.type)), request.path};
    if (request.type == plan::PlanFileType::png) arguments.push_back(std::to_string(request.dotsPerInch));
    const ChildOutcome outcome = runChild(*helper.path, arguments, plan::sheetText(sheet));
    if (outcome.startError != 0) {
        sayNotWritten(request, "cannot start " + *helper.path + ": " + std::strerror(outcome.startError), err);
        return false;
    }
    if (outcome.exitStatus == 0) return true;
    sayHelperFailed(request, outcome, err);
    return false;
}

}  // namespace

bool writePlanFile(const PlanRequest& request, const tasks::TaskEntry& task, const survey::TaskPicture& picture,
                   std::ostream& err) {
    if (!picture.plan) {
        sayNotWritten(request, "the run computed nothing to draw", err);
        return false;
    }
    const plan::PlanSheet sheet = plan::makePlanSheet(*picture.plan, picture.adjustment, request.sheet,
                                                      std::string(task.form().caption), today(), picture.separator);
    return request.type == plan::PlanFileType::dxf ? writeDxf(request, sheet, err) : paint(request, sheet, err);
}

}  // namespace cli
