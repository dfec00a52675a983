#include "cli/plan_file.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>

#include "cli/child_process.h"
#include "cli/plot_helper.h"
#include "formats/atomic_file.h"
#include "formats/bounded_file.h"
#include "formats/file_messages.h"
#include "formats/utf8.h"
#include "plan/dxf_file.h"
#include "plan/plan_builder.h"
#include "plan/sheet_text.h"

namespace cli {
namespace {

using formats::validUtf8;

constexpr std::string_view helperPrefix = "geotasks-plot: ";
// What geotasks-plot takes, before its other arguments, for its messages in Russian.
constexpr std::string_view russianMessagesFlag = "--russian-messages";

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

// Says that the plan file was not written, and why, in the words asked for.
void sayNotWritten(const PlanRequest& request, const survey::Wording& reason, survey::Messages messages,
                   std::ostream& err) {
    err << "geotasks-cli: ";
    if (messages == survey::Messages::russian) err << validUtf8(formats::fileNotWritten(request.path, reason.russian));
    else err << "cannot write " << validUtf8(request.path) << ": " << validUtf8(reason.original);
    err << '\n';
}

bool writeDxf(const PlanRequest& request, const plan::PlanSheet& sheet, survey::Messages messages,
              std::ostream& err) {
    const std::string bytes = plan::dxfBytes(sheet);
    if (bytes.empty()) {
        sayNotWritten(request, {"the plan could not be drawn", "план не удалось начертить"}, messages, err);
        return false;
    }
    if (const auto failure = formats::writeFileAtomically(request.path, bytes)) {
        sayNotWritten(request, {formats::writeFailureInEnglish(*failure), formats::writeFailureInRussian(*failure)},
                      messages, err);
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
void sayHelperFailed(const PlanRequest& request, const ChildOutcome& outcome, survey::Messages messages,
                     std::ostream& err) {
    if (const std::string_view own = lastLine(outcome.errors, helperPrefix); !own.empty()) {
        err << "geotasks-cli: " << validUtf8(own.substr(helperPrefix.size())) << '\n';
        return;
    }
    survey::Wording reason =
        outcome.signal != 0
            ? survey::Wording{"geotasks-plot was ended by signal " + std::to_string(outcome.signal),
                              "программа geotasks-plot прервана сигналом " + std::to_string(outcome.signal)}
            : survey::Wording{"geotasks-plot failed with exit status " + std::to_string(outcome.exitStatus),
                              "программа geotasks-plot завершилась с кодом " + std::to_string(outcome.exitStatus)};
    if (const std::string_view line = lastLine(outcome.errors); !line.empty()) {
        reason.original += " (" + std::string(line) + ")";
        reason.russian += " (" + std::string(line) + ")";
    }
    sayNotWritten(request, reason, messages, err);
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

bool paint(const PlanRequest& request, const plan::PlanSheet& sheet, survey::Messages messages, std::ostream& err) {
    const PlotHelperSearch helper = findPlotHelper();
    if (!helper.path) {
        std::string places;
        std::string russianPlaces;
        for (const std::string& place : helper.lookedAt) {
            places += (places.empty() ? "" : " nor ") + place;
            russianPlaces += (russianPlaces.empty() ? "" : " и ") + place;
        }
        sayNotWritten(request,
                      {"geotasks-plot, which paints PDF, SVG and PNG plans, is not installed" +
                           (places.empty() ? std::string() : " (not found at " + places + ")"),
                       "не установлена программа geotasks-plot, которая рисует планы PDF, SVG и PNG" +
                           (russianPlaces.empty() ? std::string() : " (её нет в " + russianPlaces + ")")},
                      messages, err);
        return false;
    }
    std::vector<std::string> arguments;
    // geotasks-plot says why it could not write the file in the words this run was asked for.
    if (messages == survey::Messages::russian) arguments.emplace_back(russianMessagesFlag);
    arguments.emplace_back(helperFormat(request.type));
    arguments.push_back(request.path);
    if (request.type == plan::PlanFileType::png) arguments.push_back(std::to_string(request.dotsPerInch));
    const ChildOutcome outcome = runChild(*helper.path, arguments, plan::sheetText(sheet));
    if (outcome.startError != 0) {
        sayNotWritten(request,
                      {"cannot start " + *helper.path + ": " + std::strerror(outcome.startError),
                       "не удалось запустить " + *helper.path + ": " +
                           formats::systemErrorReason(outcome.startError, formats::Access::starting)},
                      messages, err);
        return false;
    }
    if (outcome.exitStatus == 0) return true;
    sayHelperFailed(request, outcome, messages, err);
    return false;
}

}  // namespace

bool writePlanFile(const PlanRequest& request, const tasks::TaskEntry& task, const survey::TaskPicture& picture,
                   std::ostream& err) {
    const survey::Messages messages = picture.options.messages;
    if (!picture.plan) {
        sayNotWritten(request, {"the run computed nothing to draw", "ничего не вычислено, и плана нет"}, messages, err);
        return false;
    }
    const plan::PlanSheet sheet = plan::makePlanSheet(*picture.plan, picture.adjustment, request.sheet,
                                                      std::string(task.form().caption), today(), picture.separator);
    return request.type == plan::PlanFileType::dxf ? writeDxf(request, sheet, messages, err)
                                                   : paint(request, sheet, messages, err);
}

}  // namespace cli
