#pragma once

#include <string>
#include <vector>

#include "survey/task_picture.h"

namespace survey {

// The lines of one computation's report, formed in full before the first of them is appended, so that a
// computation appends all of its lines or none. Each line is checked for a pending arithmetic fault as
// it is added, at the step where appending it would check, so the fault named stays the same. The
// computation's figures are recorded beside the lines and reach the picture with them.
class ReportLines {
public:
    void add(std::string line);
    Result& result() { return result_; }
    // Appends every line to the picture's report and gives the picture the recorded figures.
    void appendTo(TaskPicture& picture) &&;

private:
    std::vector<std::string> lines_;
    Result result_;
};

}  // namespace survey
