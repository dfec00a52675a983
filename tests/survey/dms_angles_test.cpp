#include "survey/dms_angles.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <optional>
#include <string_view>

#include "survey/command_error.h"
#include "survey/number_reading.h"

namespace survey {
namespace {

struct AngleText {
    std::string_view text;
    std::string_view separator;
    std::optional<long double> degrees;  // nothing: not an angle
};

constexpr long double sample = 67.663L;  // 67°39'46,8"

constexpr AngleText angleTexts[] = {
    // Each mark, the typographic ones, spaces, hyphens and mixtures.
    {"67°39'46,8\"", ",", sample},
    {"67°39′46,8″", ",", sample},
    {"67 39 46,8", ",", sample},
    {"67   39  46,8", ",", sample},
    {"67-39-46,8", ",", sample},
    {"67° 39' 46,8\"", ",", sample},
    {"67°39 46,8", ",", sample},
    {"67-39'46,8", ",", sample},
    {"67°39'46.8\"", ".", sample},
    // Fewer parts, a fraction on the last one.
    {"67°39'", ",", 67.65L},
    {"67°", ",", 67.0L},
    {"67 39", ",", 67.65L},
    {"67°39,5'", ",", 67.0L + 39.5L / 60},
    {"67,5°", ",", 67.5L},
    {"0°00'00,1\"", ",", 0.1L / 3600},
    {"359°59'59,9\"", ",", 360.0L - 0.1L / 3600},
    {"0°00'59,99\"", ",", 59.99L / 3600},
    // Signs and spaces around the whole text.
    {"-67°39'46,8\"", ",", -sample},
    {"+67 39 46,8", ",", sample},
    {"  67°39'46,8\"  ", ",", sample},
    // Plain numbers stay decimal degrees.
    {"67,663", ",", sample},
    {"-67,663", ",", -sample},
    {" 67 ", ",", 67.0L},
    {"1E-3", ",", 0.001L},
    // Errors: 60 or more, fractions before further parts, signs, empty parts, wrong marks, the other
    // decimal separator, anything else.
    {"67°60'", ",", std::nullopt},
    {"67°39'60\"", ",", std::nullopt},
    {"67 39 60,0", ",", std::nullopt},
    {"67,5°30'", ",", std::nullopt},
    {"67°39,5'10\"", ",", std::nullopt},
    {"--67°", ",", std::nullopt},
    {"+-67°", ",", std::nullopt},
    {"67°-39'", ",", std::nullopt},
    {"67 -39", ",", std::nullopt},
    {"- 67°", ",", std::nullopt},
    {"67-", ",", std::nullopt},
    {"67--39", ",", std::nullopt},
    {"67°°", ",", std::nullopt},
    {"°39'", ",", std::nullopt},
    {"67'39", ",", std::nullopt},
    {"67°39\"", ",", std::nullopt},
    {"67 39 46 10", ",", std::nullopt},
    {"67°39'46.8\"", ",", std::nullopt},
    {"67°39'46,8\"x", ",", std::nullopt},
    {"67°39'46,\"", ",", std::nullopt},
    {"", ",", std::nullopt},
    {"  ", ",", std::nullopt},
};

TEST(DmsAngles, ReadsDegreesMinutesSecondsOrPlainDegrees) {
    for (const AngleText& row : angleTexts) {
        SCOPED_TRACE(row.text);
        const std::optional<Real> value = parseAngle(row.text, row.separator, AngleFormat::dms);
        ASSERT_EQ(value.has_value(), row.degrees.has_value());
        if (value) {
            EXPECT_NEAR(*value, *row.degrees, 1e-16L * std::fmax(1.0L, std::fabs(*row.degrees)));
        }
    }
}

TEST(DmsAngles, DecimalDegreesFormatReadsNumbersOnly) {
    EXPECT_EQ(parseAngle("67,663", ",", AngleFormat::degrees), parseNumber("67,663", ","));
    EXPECT_FALSE(parseAngle("67°39'46,8\"", ",", AngleFormat::degrees));
    EXPECT_FALSE(parseAngle("67 39", ",", AngleFormat::degrees));
}

TEST(DmsAngles, AWrongAngleStopsWithTheNumberError) {
    for (const AngleFormat format : {AngleFormat::degrees, AngleFormat::dms}) {
        // A fault pending from earlier arithmetic would be raised first.
        std::feclearexcept(FE_ALL_EXCEPT);
        try {
            readAngle("67°60'", ",", format);
            FAIL() << "read";
        } catch (const CommandError& error) {
            EXPECT_STREQ(error.what(), "'67°60'' is not a valid floating point value.");
        }
    }
}

TEST(DmsAngles, PrintsTenthsOfASecondWithCarries) {
    struct Printed {
        long double degrees;
        std::string_view separator;
        std::string_view text;
    };
    const Printed cases[] = {
        {sample, ",", "67°39'46,8\""},
        {sample, ".", "67°39'46.8\""},
        {-sample, ",", "-67°39'46,8\""},
        {0.0L, ",", "0°00'00,0\""},
        {-0.00001L, ",", "0°00'00,0\""},
        {5.0L + 59.94L / 3600, ",", "5°00'59,9\""},
        {5.0L + 59.96L / 3600, ",", "5°01'00,0\""},
        {5.0L + 59.0L / 60 + 59.96L / 3600, ",", "6°00'00,0\""},
        {360.0L - 0.04L / 3600, ",", "360°00'00,0\""},
        {-(10.0L + 9.96L / 3600), ",", "-10°00'10,0\""},
        {123.0L + 4.0L / 60 + 5.25L / 3600, ",", "123°04'05,3\""},
    };
    for (const Printed& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(dmsText(row.degrees, row.separator), row.text);
    }
}

TEST(DmsAngles, PrintedAnglesReadBackToTheTenth) {
    for (const long double degrees : {0.0L, 1.5L, 67.663L, 179.99999L, 359.999L, -42.123456L}) {
        const std::optional<Real> back = parseAngle(dmsText(degrees, ","), ",", AngleFormat::dms);
        ASSERT_TRUE(back);
        EXPECT_NEAR(*back, degrees, 0.05L / 3600);
    }
}

}  // namespace
}  // namespace survey
