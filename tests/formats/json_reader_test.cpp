#include "formats/json_reader.h"

#include <gtest/gtest.h>

namespace formats {
namespace {

TEST(JsonReader, ReadsNestedValuesInOrder) {
    const auto read = readJson(" {\"b\": [1, -2.5e3, true, null], \"a\": {\"s\": \"Анташи \\u00b0\\n\\\"\"}} ");
    ASSERT_TRUE(std::holds_alternative<JsonValue>(read));
    const JsonValue& root = std::get<JsonValue>(read);
    ASSERT_TRUE(root.isObject());
    EXPECT_EQ(root.object()->front().name, "b");
    const JsonArray& items = std::get<JsonArray>(root.member("b")->data);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[1].number()->text, "-2.5e3");
    EXPECT_TRUE(*items[2].boolean());
    EXPECT_EQ(*root.member("a")->member("s")->string(), "Анташи °\n\"");
    EXPECT_EQ(*std::get<JsonValue>(readJson("\"\\ud83d\\ude00\"")).string(), "\xF0\x9F\x98\x80");
}

TEST(JsonReader, SaysWhereTheTextGoesWrong) {
    struct Row {
        std::string_view text;
        int line;
        int column;
    };
    const Row rows[] = {
        {"", 1, 1},
        {"{\"a\": 1,}", 1, 9},
        {"{\n  \"a\": tru\n}", 2, 8},
        {"{\"ж\": 01}", 1, 8},
        {"[1 2]", 1, 4},
        {"\"open", 1, 6},
        {"\"\xff\"", 1, 2},
        {"\"\xc0\xaf\"", 1, 2},
        {"\"\\ud800\"", 1, 8},
        {"\"a\tb\"", 1, 3},
        {"{} x", 1, 4},
        {"-", 1, 2},
        {"1.", 1, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const auto read = readJson(row.text);
        ASSERT_TRUE(std::holds_alternative<JsonError>(read));
        EXPECT_EQ(std::get<JsonError>(read).line, row.line);
        EXPECT_EQ(std::get<JsonError>(read).column, row.column);
        EXPECT_FALSE(std::get<JsonError>(read).reason.empty());
    }
    EXPECT_TRUE(std::holds_alternative<JsonError>(readJson(std::string(100, '[') + std::string(100, ']'))));
}

}  // namespace
}  // namespace formats
