/*
 * Holds lines back from the picture; its append checks for a pending fault again, so the result is
 * replaced only after every line is in.
 */
#include "survey/report_lines.h"

#include "survey/arithmetic_faults.h"

namespace survey {

void ReportLines::add(std::string line) {
    raisePendingArithmeticFault();
    lines_.push_back(std::move(line));
}

void ReportLines::appendTo(TaskPicture& picture) && {
    for (std::string& line : lines_) picture.append(std::move(line));
    lines_.clear();
    picture.result = std::move(result_);
}

}  // namespace survey
