#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "survey/command_runner.h"
#include "survey/task_picture.h"

// The checks that every computing command's tests make the same way.
namespace testing_support {

// A report line by line, then its length: a wrong line is named by its number.
inline void expectReport(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i)
        EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;
    EXPECT_EQ(actual.size(), expected.size());
}

// The fields in the order a command first reads them. For each field of `order`: with it and every later
// field holding `badPrefix` and the field's name, a text that is not a number, the command run on `start`
// names exactly that field, appends no report line, and leaves the class label as it was (also for a field
// read after the agreement check has formed the label).
inline void expectReadingOrder(const survey::TaskPicture& start,
                               const std::function<void(survey::TaskPicture&)>& command,
                               const std::vector<std::string>& order, const std::string& badPrefix) {
    for (std::size_t first = 0; first < order.size(); ++first) {
        SCOPED_TRACE(order[first]);
        survey::TaskPicture picture = start;
        for (std::size_t i = first; i < order.size(); ++i) picture.fields.at(order[i]) = badPrefix + order[i];
        EXPECT_EQ(survey::runCommand(picture, command),
                  "'" + badPrefix + order[first] + "' is not a valid floating point value.");
        EXPECT_EQ(picture.appended, start.appended);
        EXPECT_EQ(picture.label, start.label);
    }
}

}  // namespace testing_support
