#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "formats/result_json.h"

namespace {

std::string numberText(Real value) {
    std::string out;
    formats::appendJsonNumber(out, value);
    return out;
}

// Each number reads back as the double nearest the extended value, whatever the digits it needs.
TEST(ResultJson, NumbersReadBackAsTheDoubleOfTheValue) {
    const Real values[] = {
        0.1L,
        1.0L / 3,
        6066610.43875628431L,
        -0.0L,
        1 + 0x1p-53L + 0x1p-63L,  // a tie for a plain double rounding, broken by the extended bits
        std::numeric_limits<double>::denorm_min(),
        DBL_MAX,
        1e21L,
        123.4L,
    };
    for (const Real value : values) {
        const std::string text = numberText(value);
        SCOPED_TRACE(text);
        EXPECT_EQ(text.find_first_not_of("0123456789-+.e"), std::string::npos) << "a JSON number";
        double back = 0;
        const auto read = std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(read.ptr, text.data() + text.size());
        EXPECT_EQ(back, static_cast<double>(value));
        EXPECT_EQ(std::signbit(back), std::signbit(value));
    }
    EXPECT_EQ(numberText(1 + 0x1p-53L + 0x1p-63L), "1.0000000000000002");
    EXPECT_EQ(numberText(123.4L), "123.4");
}

TEST(ResultJson, NoFiniteDoubleIsNull) {
    for (const Real value : {std::numeric_limits<Real>::quiet_NaN(), std::numeric_limits<Real>::infinity(),
                             -std::numeric_limits<Real>::infinity(), 1e4000L})
        EXPECT_EQ(numberText(value), "null");
}

TEST(ResultJson, MembersInTheirOrderNestedAsRecorded) {
    survey::Result result;
    EXPECT_EQ(formats::resultJson(result), "null");
    result.point("mean", 1.5L, -2);
    result.openArray("bearings");
    result.number({}, 90);
    result.number({}, 180.25L);
    result.close();
    result.openArray("points");
    result.point({}, 1, 2);
    result.point({}, 3, 4);
    result.close();
    result.openArray("none");
    result.close();
    result.number("m", 0.5L);
    EXPECT_EQ(formats::resultJson(result),
              "{\"mean\": {\"x\": 1.5, \"y\": -2}, \"bearings\": [90, 180.25], "
              "\"points\": [{\"x\": 1, \"y\": 2}, {\"x\": 3, \"y\": 4}], \"none\": [], \"m\": 0.5}");
}

}  // namespace
