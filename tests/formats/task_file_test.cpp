#include "formats/task_file.h"

#include <gtest/gtest.h>

namespace formats {
namespace {

constexpr std::string_view controls[] = {"Edit1", "Edit2", "Edit5"};
constexpr std::string_view traverseOptions[] = {"closed", "error", "network", "adds"};
const TaskFileShape traverseShape{"traverse", controls, traverseOptions};

TEST(TaskFile, RoundTripKeepsEveryTextAndChoice) {
    const TaskFile saved{"traverse",
                         {{"closed", "true"}, {"error", "1:3000"}, {"network", "АС-1"}, {"adds", "3"}},
                         {{"Edit1", "Анташи "}, {"Edit2", "a \"quoted\"\\ text\t"}, {"Edit5", ""}}};
    const auto read = readTaskFile(taskFileText(saved), traverseShape);
    ASSERT_TRUE(std::holds_alternative<TaskFile>(read)) << std::get<std::string>(read);
    const TaskFile& file = std::get<TaskFile>(read);
    EXPECT_EQ(file.task, saved.task);
    EXPECT_EQ(file.options, saved.options);
    EXPECT_EQ(file.fields, saved.fields);
    EXPECT_NE(taskFileText(saved).find("\"closed\": true"), std::string::npos);
    EXPECT_NE(taskFileText(saved).find("\"adds\": 3"), std::string::npos);
}

TEST(TaskFile, BadFilesSayWhatIsWrong) {
    struct Row {
        std::string_view text;
        std::string_view message;
    };
    const Row rows[] = {
        {"{\"format\": \"geotasks-task\",", "неверный JSON в строке 1, столбце 28: ожидалось имя в кавычках"},
        {"[1]", "это не файл задачи geotasks (нет \"format\": \"geotasks-task\")"},
        {"{\"format\": \"other\", \"version\": 1}", "это не файл задачи geotasks (нет \"format\": \"geotasks-task\")"},
        {"{\"format\": \"geotasks-task\", \"version\": 2, \"task\": \"traverse\", \"fields\": {}}",
         "файл записан более новой версией программы (версия формата 2, эта программа читает версию 1)"},
        {"{\"format\": \"geotasks-task\", \"version\": 1, \"task\": \"resection\", \"fields\": {}}",
         "файл задачи «resection», а не «traverse»"},
        {"{\"format\": \"geotasks-task\", \"version\": 1, \"task\": \"traverse\", \"fields\": {\"Edit9\": \"1\"}}",
         "неизвестное поле «Edit9»"},
        {"{\"format\": \"geotasks-task\", \"version\": 1, \"task\": \"traverse\", \"fields\": {\"Edit1\": 12.5}}",
         "текст поля «Edit1» — число, а не строка"},
        {"{\"format\": \"geotasks-task\", \"version\": 1, \"task\": \"traverse\", \"options\": {\"variant\": 2}, "
         "\"fields\": {}}",
         "неизвестный параметр «variant» в \"options\""},
        {"{\"format\": \"geotasks-task\", \"version\": 1, \"task\": \"traverse\", \"options\": {\"closed\": \"yes\"}, "
         "\"fields\": {}}",
         "параметр «closed» должен быть true или false"},
        {"{\"format\": \"geotasks-task\", \"version\": 1, \"task\": \"traverse\", \"options\": {\"adds\": -1}, "
         "\"fields\": {}}",
         "параметр «adds» должен быть целым числом"},
        {"{\"format\": \"geotasks-task\", \"version\": 1, \"task\": \"traverse\"}", "нет текстов полей (\"fields\")"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const auto read = readTaskFile(row.text, traverseShape);
        ASSERT_TRUE(std::holds_alternative<std::string>(read));
        EXPECT_EQ(std::get<std::string>(read), row.message);
    }
}

}  // namespace
}  // namespace formats
