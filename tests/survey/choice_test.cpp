#include "survey/choice.h"

#include <gtest/gtest.h>

#include "tasks/intersection_form.h"
#include "tasks/linear_angular_form.h"
#include "tasks/traverse_form.h"

namespace survey {
namespace {

const Choice& choiceOf(const Form& form, std::string_view name) { return *findChoice(form.choices, name); }

TEST(Choice, ValuesTakeLatinLookAlikes) {
    struct Row {
        std::string_view typed;
        std::string_view offered;
        bool same;
    };
    const Row rows[] = {
        {"АС-1", "АС-1", true},  {"AC-1", "АС-1", true},   {"AС-0.4", "АС-0.4", true}, {"AC-2", "АС-1", false},
        {"AC-1 ", "АС-1", false}, {"АC", "АС-1", false},   {"1:5000", "1:5000", true},  {"", "1:5000", false},
        {"a", "а", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(sameChoiceValue(row.typed, row.offered), row.same);
    }
    EXPECT_EQ(offeredValue(choiceOf(tasks::traverse::form(), "network"), "AC-2"), "АС-2");
}

// Counts are whole numbers within their range, written without sign or spaces.
TEST(Choice, ACountIsAWholeNumberInItsRange) {
    const Choice& adds = choiceOf(tasks::traverse::form(), "adds");
    for (std::string_view good : {"0", "7", "100"}) EXPECT_EQ(offeredValue(adds, good), std::string(good));
    for (std::string_view bad : {"", "-1", "+1", "101", "1.5", " 1", "1 ", "x", "99999999999"})
        EXPECT_FALSE(offeredValue(adds, bad)) << bad;
}

// One entry forms the CLI's words, the windows' words and the usage: the same values, in the same order.
TEST(Choice, OneEntryWordsABadValueAndTheUsageAlike) {
    struct Row {
        const Form& form;
        std::string_view choice;
        std::string_view typed;
        std::string_view english;
        std::string_view russian;
        std::string_view usage;
    };
    const Row rows[] = {
        {tasks::intersection::form(), "mode", "both", "mode takes forward or combined, not 'both'",
         "параметр «mode» может быть forward или combined, а не «both»", "--combined"},
        {tasks::linear_angular::form(), "variant", "4", "variant takes 1, 2 or 3, not '4'",
         "параметр «variant» может быть 1, 2 или 3, а не «4»", "--variant=1|2|3 (default 1)"},
        {tasks::traverse::form(), "closed", "yes", "closed takes false or true, not 'yes'",
         "параметр «closed» может быть false или true, а не «yes»", "--closed"},
        {tasks::traverse::form(), "network", "AC-3", "network takes АС-0.4, АС-1 or АС-2, not 'AC-3'",
         "параметр «network» может быть АС-0.4, АС-1 или АС-2, а не «AC-3»",
         "--network=АС-0.4|АС-1|АС-2 (default АС-0.4, Cyrillic А and С)"},
        {tasks::traverse::form(), "adds", "x", "adds takes a whole number from 0 to 100, not 'x'",
         "параметр «adds» может быть целым числом от 0 до 100, а не «x»", "--adds=N (default 2)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.choice);
        const Choice& choice = choiceOf(row.form, row.choice);
        EXPECT_EQ(badChoiceInEnglish(choice, row.typed), row.english);
        EXPECT_EQ(badChoiceInRussian(choice, row.typed), row.russian);
        EXPECT_EQ(choiceUsage(choice), row.usage);
    }
}

}  // namespace
}  // namespace survey
