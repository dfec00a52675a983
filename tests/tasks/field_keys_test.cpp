#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <set>
#include <string>

#include "survey/form.h"
#include "tasks/task_list.h"

namespace {

std::string inLowerCase(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Every field of every task has a key of the README's scheme that names no other field of its task and no
// choice of it (a batch header takes both). A station's fields and a traverse row's are keyed by the letter
// and the number that their meaning gives.
TEST(FieldKeys, EveryFieldHasAWellFormedKeyOfItsOwn) {
    const std::regex scheme("[a-z][a-z0-9_]*(\\.[a-z0-9_]+)*");
    const std::regex station("station ([A-Z]): (name|X|Y).*");
    const std::regex row("row ([0-9]+): (name|angle|leg) .*");
    for (const tasks::TaskEntry& task : tasks::taskList()) {
        SCOPED_TRACE(task.name());
        std::set<std::string_view> keys;
        for (const survey::FieldDesign& field : survey::listedFields(task.form())) {
            SCOPED_TRACE(field.control);
            const std::string key(field.key);
            EXPECT_TRUE(std::regex_match(key, scheme)) << key;
            EXPECT_TRUE(keys.insert(field.key).second) << "named twice: " << key;
            EXPECT_EQ(survey::findChoice(task.choices(), field.key), nullptr) << key;
            const std::string meaning(field.meaning);
            std::smatch part;
            if (std::regex_match(meaning, part, station)) {
                EXPECT_EQ(key, inLowerCase(part[1].str() + "." + part[2].str()));
            }
            if (std::regex_match(meaning, part, row)) {
                EXPECT_EQ(key, "rows." + part[1].str() + "." + part[2].str());
            }
        }
    }
}

// The other keys, by the names the windows show; either name finds the field.
TEST(FieldKeys, KeysNameTheFieldsTheWindowsShow) {
    const struct {
        std::string_view task;
        std::string_view key;
        std::string_view control;
    } cases[] = {
        {"resection", "alpha", "Edit4"},          {"resection", "gamma", "Edit13"},
        {"resection", "p.name", "Edit16"},        {"resection", "sigma_angle", "Edit17"},
        {"intersection", "alpha", "Edit5"},       {"intersection", "delta", "Edit7"},
        {"linear", "c.distance", "Edit10"},       {"linear", "sigma_distance", "Edit14"},
        {"linear-angular", "a.angle", "Edit9"},   {"linear-angular", "b.distance", "Edit8"},
        {"traverse", "start_dir.name", "Edit1"},  {"traverse", "start.angle", "Edit70"},
        {"traverse", "end.leg", "Edit76"},        {"traverse", "end_dir.y", "Edit74"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.task) + " " + std::string(c.key));
        const std::vector<survey::FieldDesign> fields = survey::listedFields(tasks::findTask(c.task)->form());
        const survey::FieldDesign* byKey = survey::findField(fields, c.key);
        ASSERT_NE(byKey, nullptr);
        EXPECT_EQ(byKey->control, c.control);
        EXPECT_EQ(survey::findField(fields, c.control), byKey);
    }
    const std::vector<survey::FieldDesign> resection = survey::listedFields(tasks::findTask("resection")->form());
    for (const std::string_view unknown : {"A.NAME", "Edit99", "rows.1.name", ""})
        EXPECT_EQ(survey::findField(resection, unknown), nullptr) << unknown;
}

}  // namespace
