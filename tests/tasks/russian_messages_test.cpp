// The option "Сообщения на русском" through the computing core: every error a command stops on, in the
// original words with the option off and in Russian with it on, naming the field or the computation.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "formats/windows_1251.h"
#include "survey/command_runner.h"
#include "tasks/task_list.h"

namespace {

using survey::Messages;

// Whether every character of the text is one that Windows-1251 holds (the text holds no '?' of its own).
bool inWindows1251(const std::string& text) { return formats::windows1251(text).find('?') == std::string::npos; }

// The words of a title that mix Latin and Cyrillic letters: "Пункт A" is two words of one alphabet each,
// "Пункт(А)" with a Latin A would be one word of both. A Cyrillic letter starts with a byte D0 to D3 in UTF-8.
std::vector<std::string> mixedWords(std::string_view title) {
    std::vector<std::string> mixed;
    std::size_t start = 0;
    while (start < title.size()) {
        const std::size_t end = std::min(title.find(' ', start), title.size());
        const std::string_view word = title.substr(start, end - start);
        const bool latin =
            std::ranges::any_of(word, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
        const bool cyrillic = std::ranges::any_of(word, [](char c) {
            return static_cast<unsigned char>(c) >= 0xD0 && static_cast<unsigned char>(c) <= 0xD3;
        });
        if (latin && cyrillic) mixed.emplace_back(word);
        start = end + 1;
    }
    return mixed;
}

// Every field a command may read has a name for Russian messages: a name of its own in its window, which a
// message can hold whole and which reads as the window's letters do.
TEST(RussianMessages, EveryFieldHasAShortRussianName) {
    for (const tasks::TaskEntry& task : tasks::taskList()) {
        SCOPED_TRACE(task.name());
        std::set<std::string_view> titles;
        for (const survey::FieldDesign& field : task.fields()) {
            SCOPED_TRACE(field.control);
            EXPECT_FALSE(field.title.empty());
            EXPECT_TRUE(titles.insert(field.title).second) << "named twice: " << field.title;
            EXPECT_TRUE(inWindows1251(std::string(field.title))) << field.title;
            EXPECT_EQ(mixedWords(field.title), std::vector<std::string>{}) << field.title;
        }
    }
}

struct Case {
    const char* what;
    const char* task;
    tasks::ChoiceValues choices;
    std::vector<std::pair<std::string, std::string>> texts;
    bool dmsAngles = false;
    bool leastSquares = false;
    std::string original;
    std::string russian;
    std::string field;  // the field the failure names; empty for none
};

survey::CommandFailure runWith(const Case& c, Messages messages) {
    const tasks::TaskEntry& task = *tasks::findTask(c.task);
    survey::TaskPicture picture = tasks::newPicture(task, c.choices, ",");
    picture.options.angles = c.dmsAngles ? survey::AngleFormat::dms : survey::AngleFormat::degrees;
    picture.options.leastSquares = c.leastSquares;
    picture.options.messages = messages;
    for (const auto& [control, text] : c.texts) picture.fields[control] = text;
    const std::optional<survey::CommandFailure> failure =
        survey::tryCommand(picture, [&](survey::TaskPicture& p) { task.run(p, c.choices); });
    return failure.value_or(survey::CommandFailure{"(no failure)", {}});
}

const std::string notANumber = "'abc' is not a valid floating point value.";
const std::string divisionByZero = "Floating point division by zero.";
const std::string overflow = "Floating point overflow.";

// With the option off each message is the program's original one; with it on the same failure is said in
// Russian, and a field's failure still names its control (the window focuses that field).
TEST(RussianMessages, EachFailureIsSaidInTheWordsTheOptionChooses) {
    const Case cases[] = {
        {"a coordinate that is not a number", "resection", {}, {{"Edit6", "abc"}}, false, false, notANumber,
         "Поле «X пункта A»: «abc» — не число.", "Edit6"},
        {"an angle in decimal degrees that is not a number", "resection", {}, {{"Edit4", "abc"}}, false, false,
         notANumber, "Поле «Угол альфа»: «abc» — не число.", "Edit4"},
        {"an angle that is no angle in degrees, minutes and seconds", "resection", {}, {{"Edit4", "67°61'"}}, true,
         false, "'67°61'' is not a valid floating point value.", "Поле «Угол альфа»: «67°61'» — не угол.", "Edit4"},
        {"the leg of a traverse row", "traverse", {}, {{"Edit9", "abc"}}, false, false, notANumber,
         "Поле «Расстояние до пункта №2»: «abc» — не число.", "Edit9"},
        {"the field the third linear-angular variant reads hidden", "linear-angular", {{"variant", "3"}},
         {{"Edit8", "abc"}}, false, false, notANumber, "Поле «Дистанция BP»: «abc» — не число.", "Edit8"},
        {"an accuracy that is not positive", "resection", {}, {{"Edit17", "0"}}, false, true,
         "СКП измерений должна быть положительным числом.",
         "Поле «СКП измерения углов»: СКП измерений должна быть положительным числом.", "Edit17"},
        {"a division by zero in the resection", "resection", {}, {{"Edit4", "0"}}, false, false, divisionByZero,
         "Деление на ноль при вычислении обратной засечки.", ""},
        {"an overflow in the resection", "resection", {}, {{"Edit6", "1e4930"}}, false, false, overflow,
         "Переполнение при вычислении обратной засечки.", ""},
        {"an invalid operation in the linear intersection", "linear", {},
         {{"Edit10", "1"}, {"Edit11", "1"}, {"Edit12", "1"}}, false, false, "Invalid floating point operation.",
         "Недопустимая операция при вычислении линейной засечки.", ""},
        {"the forward intersection", "intersection", {}, {{"Edit5", "0"}}, false, false, divisionByZero,
         "Деление на ноль при вычислении прямой засечки.", ""},
        {"the combined intersection", "intersection", {{"mode", "combined"}}, {{"Edit5", "0"}, {"Edit7", "0"}},
         false, false, divisionByZero, "Деление на ноль при вычислении комбинированной засечки.", ""},
        {"the first linear-angular variant", "linear-angular", {{"variant", "1"}}, {{"Edit7", "1e4932"}}, false,
         false, overflow, "Переполнение при вычислении линейно-угловой засечки по двум углам и двум расстояниям.", ""},
        {"the second linear-angular variant", "linear-angular", {{"variant", "2"}}, {{"Edit6", "8440000"}}, false,
         false, divisionByZero, "Деление на ноль при вычислении линейно-угловой засечки по двум расстояниям и углу.",
         ""},
        {"the third linear-angular variant", "linear-angular", {{"variant", "3"}}, {{"Edit9", "0"}, {"Edit10", "0"}},
         false, false, divisionByZero,
         "Деление на ноль при вычислении линейно-угловой засечки по двум углам и расстоянию.", ""},
        {"the traverse's start", "traverse", {}, {{"Edit2", "4624007,2"}}, false, false, divisionByZero,
         "Деление на ноль при вычислении дирекционных углов исходных направлений.", ""},
        {"a traverse add", "traverse", {}, {{"Edit71", "1e4932"}, {"Edit9", "1e4932"}}, false, false, overflow,
         "Переполнение при вычислении сумм углов и длин сторон хода.", ""},
        {"the traverse's computation", "traverse", {}, {{"Edit5", "1e4930"}}, false, false, overflow,
         "Переполнение при вычислении полигонометрического хода.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const survey::CommandFailure original = runWith(c, Messages::original);
        EXPECT_EQ(original.message, c.original);
        EXPECT_EQ(original.field, c.field);
        const survey::CommandFailure russian = runWith(c, Messages::russian);
        EXPECT_EQ(russian.message, c.russian);
        EXPECT_EQ(russian.field, c.field);
        EXPECT_TRUE(inWindows1251(russian.message)) << russian.message;
    }
}

}  // namespace
